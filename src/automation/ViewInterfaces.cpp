#include "automation/ViewInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {

QV_WRAPPER(AWQVEObjectView, QVObjectView, kEditorErrorSource);
QV_WRAPPER(AWQVENodeView, QVNodeView, kEditorErrorSource);
QV_WRAPPER(AWQVEEdgeView, QVEdgeView, kEditorErrorSource);
QV_WRAPPER(AWQVEConnectorView, QVConnectorView, kEditorErrorSource);
QV_WRAPPER(AWQVELabelView, QVLabelView, kEditorErrorSource);
QV_WRAPPER(AWQVEGraphView, QVGraphView, kEditorErrorSource);

} // namespace qv
