#include "automation/EdgeInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVPath.h"
#include "views/QVEEdgeView.h"

namespace qv {

QVRect edgeBounds(const QVEEdge& edge, bool withLabels) {
    QVRect bounds = viewBoundsOrInitial(edge);
    if (withLabels)
        for (const QVEEdgeLabel* label : edge.labels().as<QVEEdgeLabel>())
            bounds.unite(label->viewBounds());
    return bounds;
}

QV_WRAPPER(AWQVEEdge, QVEdge, kEditorErrorSource);

} // namespace qv
