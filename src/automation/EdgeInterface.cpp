/*
 * Expands the edge's wrapper class and works out the rectangle that its getBounds row answers.
 */
#include "automation/EdgeInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVPath.h"
#include "views/QVEEdgeView.h"

namespace qv {

QVRect edgeBounds(const QVEEdge& edge, bool withLabels) {
    const QVRect bounds = viewBoundsOrInitial(edge);
    // Without a view, the initial rectangle itself is united with the labels' bounds.
    return withLabels ? bounds.united(edge.boundsWithLabels()) : bounds;
}

QV_WRAPPER(AWQVEEdge, QVEdge, kEditorErrorSource);

} // namespace qv
