#pragma once

// The rows that the interfaces of the editor's model objects share: clicks, the view, selection and visibility, hit
// tests and bounds, the tooltip, the URL, the host's object and the child graph. Each list stands where an interface
// names it, in the interface's own order, so that the rows keep their places although an interface puts rows of its
// own between them.

#include "automation/BaseLevels.h"
#include "model/events/QVEInputEvents.h"

namespace qv {

class QVEGraphObject;
enum class QVELayoutStyle : LONG;
class QVEObject;

/// Offers the object a press at the display's pointer, and starts the tool that the object offers. Sets `handled` when
/// the object took the press, and never clears it.
void clickObject(QVEObject& object, QVEGraphDisplay& display, VARIANT_BOOL& handled, QVEMouseEventType type);

/// Makes the view the object's own. Only `VARIANT_TRUE` asks the view to sync, not any other true value.
template <class Object, class View>
void attachView(Object& object, View& view, VARIANT_BOOL syncLayout) {
    object.view(&view);
    if (syncLayout == VARIANT_TRUE)
        object.updateLayoutConstraints();
}

/// What the object's view paints; without a view, the rectangle that a new one starts as.
QVRect viewBoundsOrInitial(const QVEObject& object);

/// The links between an object and the graph that details it.
QVEGraph* childGraphOf(const QVEGraphObject& object);
void linkChildGraph(QVEGraphObject& object, QVEGraph* graph);
QVEGraph* addChildGraph(QVEGraphObject& object, QVELayoutStyle style);
void removeChildGraph(QVEGraphObject& object);

// clang-format off

#define QV_ROWS_Clicks(ROW) \
    ROW(Method, onLeftClick, (QVEGraphDisplay& graphDisplay, VARIANT_BOOL& handled), \
        clickObject(self, graphDisplay, handled, QVEMouseEventType::LButtonDown)) \
    ROW(Method, onRightClick, (QVEGraphDisplay& graphDisplay, VARIANT_BOOL& handled), \
        clickObject(self, graphDisplay, handled, QVEMouseEventType::RButtonDown)) \
    ROW(Method, onDoubleClick, (QVEGraphDisplay& graphDisplay, VARIANT_BOOL& handled), \
        clickObject(self, graphDisplay, handled, QVEMouseEventType::LButtonDblClk))

#define QV_ROWS_AttachView(ROW, View) \
    ROW(Method, attachView, (View& view, VARIANT_BOOL syncLayout), attachView(self, view, syncLayout))

#define QV_ROWS_GetView(ROW, View, accessor) \
    ROW(Get, View*, view, self.accessor())

#define QV_ROWS_SelectionAndTests(ROW) \
    ROW(Put, bool, selected, self.selected(value)) \
    ROW(Get, bool, selected, self.isSelected()) \
    ROW(Get, bool, visible, self.visible()) \
    ROW(Put, bool, visible, self.visible(value)) \
    ROW(Function, bool, isHit, (const QVPoint& point, const QVEDrawingLayerInfo& drawingLayerInfo), \
        self.hitTest(point, &drawingLayerInfo, false)) \
    ROW(Function, bool, isIntersecting, (const QVRect& rect, const QVEDrawingLayerInfo& drawingLayerInfo), \
        self.intersects(rect, &drawingLayerInfo, false))

/// The bounds of an object that has no flags for them.
#define QV_ROWS_ViewBounds(ROW) \
    ROW(Function, QVRect, getBounds, (), viewBoundsOrInitial(self))

#define QV_ROWS_ObjectStrings(ROW) \
    ROW(Method, syncLayoutData, (), self.updateLayoutConstraints()) \
    ROW(Put, String, toolTipText, self.toolTipText(value)) \
    ROW(Get, String, toolTipText, self.toolTipText()) \
    ROW(Put, String, url, self.url(value)) \
    ROW(Get, String, url, self.url()) \
    ROW(Function, bool, openURL, (bool addScheme), self.openURL(addScheme)) \
    ROW(Get, IUnknown*, userObject, self.userObject()) \
    ROW(Put, IUnknown*, userObject, self.userObject(value))

#define QV_ROWS_ChildGraph(ROW) \
    ROW(Get, QVEGraph*, childGraph, childGraphOf(self)) \
    ROW(PutNamed, childGraph, (QVEGraph* childGraph), linkChildGraph(self, childGraph)) \
    ROW(Function, QVEGraph*, addChildGraph, (QVELayoutStyle option), addChildGraph(self, option)) \
    ROW(Method, removeChildGraph, (), removeChildGraph(self)) \
    ROW(SecondName, get_associatedGraph, get_childGraph, 1) \
    ROW(SecondName, put_associatedGraph, put_childGraph, 1) \
    ROW(SecondName, addAssociatedGraph, addChildGraph, 2) \
    ROW(SecondName, removeAssociatedGraph, removeChildGraph, 0)

/// The whole editor level of a connector or a label, which add no rows of their own.
#define QV_ROWS_MemberLevel(ROW, View, accessor) \
    QV_ROWS_Clicks(ROW) \
    QV_ROWS_AttachView(ROW, View) \
    QV_ROWS_GetView(ROW, View, accessor) \
    QV_ROWS_SelectionAndTests(ROW) \
    QV_ROWS_ViewBounds(ROW) \
    QV_ROWS_ObjectStrings(ROW) \
    QV_ROWS_ChildGraph(ROW)

// clang-format on

} // namespace qv
