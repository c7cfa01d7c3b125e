#include "automation/ViewInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "model/QVEFactory.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "model/resources/AutomationFonts.h"
#include "model/resources/QVEFontHolder.h"
#include "platform/ClassName.h"
#include "toolkit/util/automation/ArgumentChecks.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

#include <typeinfo>

namespace qv {
namespace {

/// The owner that a view of the editor can have: the object itself, or null for a connector or a label of the drawing
/// graph that is not the editor's.
template <class Owner>
Owner* editorOwner(Owner* owner) {
    return owner;
}
QVEConnector* editorOwner(QVConnector* connector) {
    return dynamic_cast<QVEConnector*>(connector);
}
QVELabel* editorOwner(QVLabel* label) {
    return dynamic_cast<QVELabel*>(label);
}

/// The view's name font for a client; the default font for a view that has none.
ComPtr<IFontDisp> nameFontOf(const QVEFontHolder* font) {
    const LOGFONTW description = font ? font->logFont() : CFont().logFont();
    return fontDispFromLogFont(description);
}

/// The index that the view takes in the set; -1 when the set refuses it. The set counts its views.
LONG addToViewSet(QVENodeView& set, QVENodeView& view, LONG id) {
    const LONG count = set.addView(&view, id);
    return count == -1 ? -1 : count - 1;
}

void arrowHeadSizeOf(const QVEEdgeView& view, LONG& width, LONG& height) {
    const QVTuple size = view.arrowHeadSize();
    width = size.width;
    height = size.height;
}

} // namespace

QV_WRAPPER(AWQVEObjectView, QVObjectView, kEditorErrorSource);
QV_WRAPPER(AWQVENodeView, QVNodeView, kEditorErrorSource);
QV_WRAPPER(AWQVEEdgeView, QVEdgeView, kEditorErrorSource);
QV_WRAPPER(AWQVEConnectorView, QVConnectorView, kEditorErrorSource);
QV_WRAPPER(AWQVELabelView, QVLabelView, kEditorErrorSource);
QV_WRAPPER(AWQVEGraphView, QVGraphView, kEditorErrorSource);

} // namespace qv
