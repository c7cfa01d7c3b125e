#include "automation/LabelInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "views/QVELabelView.h"

namespace qv {

QV_WRAPPER(AWQVENodeLabel, QVNodeLabel, kEditorErrorSource);
QV_WRAPPER(AWQVEEdgeLabel, QVEdgeLabel, kEditorErrorSource);
QV_WRAPPER(AWQVEGraphLabel, QVGraphLabel, kEditorErrorSource);

} // namespace qv
