/*
 * Turns each event handler into an automation call on the listener. A handler builds a temporary
 * Call, adds its arguments in the order that the listener reads them, and ends the chain with
 * fireCancellable, or with fire where the event carries no cancel flag. The by-reference arguments
 * point into the Call itself, so it has to stay in place until Invoke has returned; the chained
 * temporaries do, as they live to the end of the full expression. A Call serves one firing,
 * because fireCancellable appends the flag to its argument list.
 */
#include "display/QVEHostEventDispatcher.h"

#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "model/objects/EditorObjects.h"
#include "model/objects/QVEObject.h"
#include "platform/com/Variant.h"
#include "toolkit/util/QVDList.h"
#include "toolkit/util/QVXGeometry.h"
#include "views/QVEObjectView.h"

#include <algorithm>
#include <vector>

namespace qv {

/// The arguments of one event, in the order that the listener reads them.
class QVEHostEventDispatcher::Call {
public:
    // A null object still takes up its place, as a null IDispatch, so that the arguments after it
    // keep their positions.
    Call& object(QVCounted* object) {
        m_arguments.emplace_back(object ? object->pInterface() : static_cast<IDispatch*>(nullptr));
        return *this;
    }
    // What the listener gets is the drawing object's interface, not one of the QVEObject. The
    // parameter hides the method's name, hence the this->.
    Call& object(QVEObject* object) { return this->object(object ? &object->drawingObject() : nullptr); }
    /// A copy of the event's list, which often lives no longer than the event: a listener may keep what it was given.
    Call& list(const QVDList& list) { return object(makeRef<QVDList>(list).get()); }
    // Adds three arguments, in the fixed order nodes, edges, labels. An empty list is passed too,
    // so the count never varies.
    Call& edited(const QVEEditedObjects& objects) {
        return list(objects.nodes).list(objects.edges).list(objects.labels);
    }
    Call& value(Variant value) {
        m_arguments.push_back(std::move(value));
        return *this;
    }
    // Adds two separate numbers, x and then y, not one point.
    Call& offset(QVPoint offset) { return value(offset.x).value(offset.y); }
    /// By reference, so that the listener can replace it.
    Call& text(String& text) {
        // The listener sees m_textValue, not the String; fire copies the result back through
        // m_pText. The caller's String must therefore outlive the call. There is one slot, so a
        // Call can carry one text.
        m_pText = &text;
        m_textValue = Variant(StringView(text));
        m_arguments.push_back(Variant::referenceTo(m_textValue));
        return *this;
    }

    /// Without a cancel flag.
    void fire(IDispatch* listener, QVEHostEvent event) {
        // Leaves m_succeeded false, so that without a listener fireCancellable answers false and a
        // text stays as it was.
        if (!listener)
            return;
        const ComPtr<IDispatch> keepAlive(listener); // The listener may let its host go while it runs.
        // Invoke expects the last argument first. For onBeforeScroll the list centerX, centerY,
        // zoom, cancel goes out as cancel, zoom, centerY, centerX.
        std::vector<Variant> reversed(m_arguments.rbegin(), m_arguments.rend());
        DISPPARAMS parameters;
        parameters.rgvarg = reversed.data();
        parameters.cArgs = static_cast<UINT>(reversed.size());
        EXCEPINFO exception;
        UINT faultyArgument = 0;
        Variant result;
        // The enumerator's number is the dispatch id itself: BeforeMove calls member 27.
        // Renumbering the enum would make existing listeners receive the wrong events.
        const HRESULT status = listener->Invoke(static_cast<DISPID>(event), IID_NULL, 0, DISPATCH_METHOD, &parameters,
                                                &result, &exception, &faultyArgument);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        m_succeeded = SUCCEEDED(status);
        // The listener may have left another type in the text, so it is converted to a string in
        // place first. If the call or the conversion fails, the caller keeps its own text.
        if (m_succeeded && m_pText && SUCCEEDED(VariantChangeType(&m_textValue, &m_textValue, VT_BSTR)))
            *m_pText = fromBstr(m_textValue.bstrVal);
    }

    /// With the cancel flag last. A failed call cancels nothing.
    bool fireCancellable(IDispatch* listener, QVEHostEvent event) {
        // Added last here, so it comes first in the reversed array.
        m_arguments.push_back(Variant::referenceTo(m_cancel));
        fire(listener, event);
        // The order matters: a flag that was set by a call which then failed is not looked at. The
        // flag is converted before boolVal is read, since that member is valid only for VT_BOOL; a
        // value that cannot be converted cancels nothing.
        return m_succeeded && SUCCEEDED(VariantChangeType(&m_cancel, &m_cancel, VT_BOOL)) &&
               variantBoolToBool(m_cancel.boolVal);
    }

private:
    // In the listener's order; fire reverses a copy.
    std::vector<Variant> m_arguments;
    // Starts as false, so a listener that ignores the flag lets the event pass.
    Variant m_cancel = false;
    // Must live as long as m_arguments, which refers to it.
    Variant m_textValue;
    // Null unless the event carries a text.
    String* m_pText = nullptr;
    // Set by fire from the status of Invoke, and read by fireCancellable.
    bool m_succeeded = false;
};

// Handlers need no check of their own for a null listener, as fire makes it.
QVEHostEventDispatcher::QVEHostEventDispatcher(IDispatch* listener) : m_pListener(listener) {}

// A move gives the listener six arguments: object, buttons, modifiers, x, y and the cancel flag.
// The other mouse events give five, without the buttons, so their members on the listener have a
// different signature.
bool QVEHostEventDispatcher::fireMouse(QVEHostEvent event, const QVEHostMouseEvent& mouse) {
    // Only a move says which buttons are held; a press or a release is of the button that its event names.
    Call call;
    call.object(mouse.object);
    if (event == QVEHostEvent::MouseMove)
        call.value(mouse.button);
    return call.value(mouse.shift).value(mouse.point.x).value(mouse.point.y).fireCancellable(m_pListener.get(), event);
}

bool QVEHostEventDispatcher::onMouseMove(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::MouseMove, event);
}

bool QVEHostEventDispatcher::onLButtonDown(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::LButtonDown, event);
}

bool QVEHostEventDispatcher::onLButtonUp(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::LButtonUp, event);
}

bool QVEHostEventDispatcher::onLButtonDblClk(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::LButtonDblClk, event);
}

bool QVEHostEventDispatcher::onRButtonDown(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::RButtonDown, event);
}

bool QVEHostEventDispatcher::onRButtonUp(const QVEHostMouseEvent& event) {
    return fireMouse(QVEHostEvent::RButtonUp, event);
}

bool QVEHostEventDispatcher::onBeforeAddEdge(QVEObject* sourceNode) {
    return Call().object(sourceNode).fireCancellable(m_pListener.get(), QVEHostEvent::BeforeAddEdge);
}

bool QVEHostEventDispatcher::onAfterAdd(QVEObject* object) {
    return Call().object(object).fireCancellable(m_pListener.get(), QVEHostEvent::AfterAdd);
}

// The target comes before the lists here, whereas onAfterTransfer puts it after the offset.
bool QVEHostEventDispatcher::onAfterPaste(QVEObject* target, const QVEEditedObjects& objects) {
    return Call().object(target).edited(objects).fireCancellable(m_pListener.get(), QVEHostEvent::AfterPaste);
}

bool QVEHostEventDispatcher::onBeforeDelete(QVEObject* object) {
    return Call().object(object).fireCancellable(m_pListener.get(), QVEHostEvent::BeforeDelete);
}

// The cancel flag is the only argument.
bool QVEHostEventDispatcher::onAfterDelete() {
    return Call().fireCancellable(m_pListener.get(), QVEHostEvent::AfterDelete);
}

// The listener reads six arguments: nodes, edges, labels, connectors, select and the cancel flag.
// onAfterSelect has the same layout.
bool QVEHostEventDispatcher::onBeforeSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) {
    return Call()
        .edited(objects)
        .list(connectors)
        .value(select)
        .fireCancellable(m_pListener.get(), QVEHostEvent::BeforeSelect);
}

bool QVEHostEventDispatcher::onAfterSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) {
    return Call()
        .edited(objects)
        .list(connectors)
        .value(select)
        .fireCancellable(m_pListener.get(), QVEHostEvent::AfterSelect);
}

// Unlike the lists, the rectangle is not copied: the interface is that of the caller's own object.
bool QVEHostEventDispatcher::onAfterDrawMarquee(QVXRect& rect, bool flag) {
    return Call().object(&rect).value(flag).fireCancellable(m_pListener.get(), QVEHostEvent::AfterDrawMarquee);
}

bool QVEHostEventDispatcher::onBeforeMove(const QVEEditedObjects& objects, QVPoint offset) {
    return Call().edited(objects).offset(offset).fireCancellable(m_pListener.get(), QVEHostEvent::BeforeMove);
}

bool QVEHostEventDispatcher::onAfterMove(const QVEEditedObjects& objects, QVPoint offset) {
    return Call().edited(objects).offset(offset).fireCancellable(m_pListener.get(), QVEHostEvent::AfterMove);
}

// Carries no edges, so it cannot use edited; the listener reads two lists and the flag.
bool QVEHostEventDispatcher::onBeforeTransfer(const QVDList& nodes, const QVDList& labels) {
    return Call().list(nodes).list(labels).fireCancellable(m_pListener.get(), QVEHostEvent::BeforeTransfer);
}

// Seven arguments in all: three lists, x, y, the target and the cancel flag.
bool QVEHostEventDispatcher::onAfterTransfer(const QVEEditedObjects& objects, QVPoint offset, QVEObject* target) {
    return Call().edited(objects).offset(offset).object(target).fireCancellable(m_pListener.get(),
                                                                                QVEHostEvent::AfterTransfer);
}

bool QVEHostEventDispatcher::onBeforeResize(QVEObject* object) {
    return Call().object(object).fireCancellable(m_pListener.get(), QVEHostEvent::BeforeResize);
}

bool QVEHostEventDispatcher::onAfterResize(QVEObject* object) {
    return Call().object(object).fireCancellable(m_pListener.get(), QVEHostEvent::AfterResize);
}

// The end travels as a boolean, true for the target end and false otherwise.
bool QVEHostEventDispatcher::onBeforeReconnect(QVEObject* edge, QVEdgeEnd end) {
    return Call()
        .object(edge)
        .value(end == QVEdgeEnd::Target)
        .fireCancellable(m_pListener.get(), QVEHostEvent::BeforeReconnect);
}

// Edge, node and connector have the same type here, so the compiler would not notice if two were
// swapped. A null one reaches the listener as a null interface.
bool QVEHostEventDispatcher::onAfterReconnect(QVEObject* edge, QVEObject* node, QVEObject* connector, QVEdgeEnd end) {
    return Call()
        .object(edge)
        .object(node)
        .object(connector)
        .value(end == QVEdgeEnd::Target)
        .fireCancellable(m_pListener.get(), QVEHostEvent::AfterReconnect);
}

bool QVEHostEventDispatcher::onAfterEdit(const QVEEditedObjects& objects) {
    return Call().edited(objects).fireCancellable(m_pListener.get(), QVEHostEvent::AfterEdit);
}

// The listener's text is taken back before the flag is read, so the String may have changed even
// when the answer is to cancel.
bool QVEHostEventDispatcher::onAfterEditText(QVEObject* object, String& text) {
    return Call().object(object).text(text).fireCancellable(m_pListener.get(), QVEHostEvent::AfterEditText);
}

// The cast selects the QVEObject overload of object, which passes the graph's drawing object. The
// style goes out as its plain number, so its enumerators' values are part of what listeners depend
// on.
bool QVEHostEventDispatcher::onBeforeLayout(QVEGraph* graph, QVELayoutStyle style) {
    return Call()
        .object(static_cast<QVEObject*>(graph))
        .value(static_cast<LONG>(style))
        .fireCancellable(m_pListener.get(), QVEHostEvent::BeforeLayout);
}

bool QVEHostEventDispatcher::onAfterLayout(QVEGraph* graph) {
    return Call().object(static_cast<QVEObject*>(graph)).fireCancellable(m_pListener.get(), QVEHostEvent::AfterLayout);
}

bool QVEHostEventDispatcher::onBeforeScroll(double centerX, double centerY, double zoom) {
    return Call().value(centerX).value(centerY).value(zoom).fireCancellable(m_pListener.get(),
                                                                            QVEHostEvent::BeforeScroll);
}

bool QVEHostEventDispatcher::onAfterScroll() {
    return Call().fireCancellable(m_pListener.get(), QVEHostEvent::AfterScroll);
}

bool QVEHostEventDispatcher::onSwitchingToDefaultTool() {
    return Call().fireCancellable(m_pListener.get(), QVEHostEvent::SwitchingToDefaultTool);
}

// The view and the attribute are passed themselves, through their own interfaces. A true answer
// comes from the cancel flag, as for the other events.
bool QVEHostEventDispatcher::onReadUserAttribute(QVEObjectView& view, QVEData& attribute) {
    return Call().object(&view).object(&attribute).fireCancellable(m_pListener.get(), QVEHostEvent::ReadUserAttribute);
}

// Uses fire, so the listener reads exactly two arguments and finds no cancel flag after them.
void QVEHostEventDispatcher::onWriteUserAttributes(QVEObjectView& view, QVEDataManager& writer) {
    Call().object(&view).object(&writer).fire(m_pListener.get(), QVEHostEvent::WriteUserAttributes);
}

void QVEHostEventDispatcher::onGraphWritten(QVEGraph* graph) {
    Call().object(static_cast<QVEObject*>(graph)).fire(m_pListener.get(), QVEHostEvent::GraphWritten);
}

// Takes a cancel flag, unlike onGraphWritten, although both carry just the graph.
bool QVEHostEventDispatcher::onGraphNotification(QVEGraph* graph) {
    return Call()
        .object(static_cast<QVEObject*>(graph))
        .fireCancellable(m_pListener.get(), QVEHostEvent::GraphNotification);
}

// The value is the only argument; no flag follows it.
void QVEHostEventDispatcher::onUserEvent(LONG value) {
    Call().value(value).fire(m_pListener.get(), QVEHostEvent::UserEvent);
}

} // namespace qv
