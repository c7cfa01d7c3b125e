/*
 * Passes a display's events to the host's sink. The typed methods all go through the one fire
 * template, which answers with a default when no host listens, and otherwise keeps this object
 * alive and records the event in m_firingEvent while the handler runs. The handler's answer goes
 * back to the caller unchanged, so acting on a cancel is up to the caller. Mouse messages are
 * first mapped to their handlers by fireMouseEvent, and hostEventName supplies the script names of
 * the same events.
 */
#include "display/QVEHostEventSource.h"

#include "platform/Input.h"
#include "toolkit/util/ScopedValue.h"

namespace qv {

using Sink = QVEHostEventSink;

// Has a case for each enumerator and no default, so that a compiler can warn when a new event is
// left out here. Scripts find handlers by these strings, so changing one breaks the scripts that
// use it.
StringView hostEventName(QVEHostEvent event) {
    using enum QVEHostEvent;
    switch (event) {
    case LButtonDown: return u"lButtonDown";
    case LButtonUp: return u"lButtonUp";
    case RButtonDown: return u"rButtonDown";
    case RButtonUp: return u"rButtonUp";
    case LButtonDblClk: return u"lButtonDblClk";
    case MouseMove: return u"mouseMove";
    case AfterAdd: return u"afterAdd";
    case BeforeAddEdge: return u"beforeAddEdge";
    case AfterPaste: return u"afterPaste";
    case BeforeLayout: return u"beforeLayout";
    case AfterLayout: return u"afterLayout";
    case BeforeSelect: return u"beforeSelect";
    case AfterSelect: return u"afterSelect";
    case BeforeMove: return u"beforeMove";
    case AfterMove: return u"afterMove";
    case BeforeTransfer: return u"beforeTransfer";
    case AfterTransfer: return u"afterTransfer";
    case BeforeResize: return u"beforeResize";
    case AfterResize: return u"afterResize";
    case GraphNotification: return u"graphNotification";
    case BeforeScroll: return u"beforeScroll";
    case AfterScroll: return u"afterScroll";
    case AfterDrawMarquee: return u"afterDrawMarquee";
    case SwitchingToDefaultTool: return u"switchingToDefaultTool";
    case UserEvent: return u"userEvent";
    case GraphWritten: return u"graphWritten";
    case ReadUserAttribute: return u"readUserAttribute";
    case WriteUserAttributes: return u"writeUserAttributes";
    case BeforeDelete: return u"beforeDelete";
    case AfterDelete: return u"afterDelete";
    case AfterEditText: return u"afterEditText";
    case BeforeReconnect: return u"beforeReconnect";
    case AfterReconnect: return u"afterReconnect";
    case AfterEdit: return u"afterEdit";
    }
    // Reached by a number cast to the enum that names no event, such as 2.
    return {};
}

// Handler parameters and arguments are deduced as separate packs because they need not match
// exactly: a handler takes a QVPoint by value, for instance, while the argument binds as a
// reference. Taking arguments by reference lets a handler change the caller's own text or
// rectangle, and means that callers must pass named objects, not temporaries.
template <class Result, class... Parameters, class... Arguments>
Result QVEHostEventSource::fire(QVEHostEvent event, Result (Sink::*handler)(Parameters...), Arguments&... arguments) {
    // The default is false for a bool handler, which means not cancelled; for a void handler the
    // same line simply returns.
    if (!isHostListening())
        return Result();
    // The handler may drop the last outside reference to this source. This is declared before the
    // scoped value so that it is destroyed after it; otherwise m_firingEvent could be restored in
    // an object that is already gone.
    const Ref<QVEHostEventSource> keepAlive = this;
    // Scoped because handlers may call back into the library and so cause another event: when the
    // inner one ends, the outer one is current again.
    const ScopedValue firing(m_firingEvent, event);
    // The call through the member pointer is still virtual, so the host's override runs. It relies
    // on m_pEventSink being set whenever isHostListening answers true.
    return (m_pEventSink->*handler)(arguments...);
}

// Messages without a case, such as those of the middle button or a double click of the right one,
// answer false and never reach the host from here.
bool QVEHostEventSource::fireMouseEvent(UINT message, const QVEHostMouseEvent& event) {
    switch (message) {
    case WM_MOUSEMOVE: return fire(QVEHostEvent::MouseMove, &Sink::onMouseMove, event);
    case WM_LBUTTONDOWN: return fire(QVEHostEvent::LButtonDown, &Sink::onLButtonDown, event);
    case WM_LBUTTONUP: return fire(QVEHostEvent::LButtonUp, &Sink::onLButtonUp, event);
    case WM_LBUTTONDBLCLK: return fire(QVEHostEvent::LButtonDblClk, &Sink::onLButtonDblClk, event);
    case WM_RBUTTONDOWN: return fire(QVEHostEvent::RButtonDown, &Sink::onRButtonDown, event);
    case WM_RBUTTONUP: return fire(QVEHostEvent::RButtonUp, &Sink::onRButtonUp, event);
    default: return false;
    }
}

// The node is handed on unchecked, so a handler sees null if the caller passes it.
bool QVEHostEventSource::fireBeforeAddEdge(QVEObject* node) {
    return fire(QVEHostEvent::BeforeAddEdge, &Sink::onBeforeAddEdge, node);
}

bool QVEHostEventSource::fireAfterAdd(QVEObject* object) {
    return fire(QVEHostEvent::AfterAdd, &Sink::onAfterAdd, object);
}

bool QVEHostEventSource::fireAfterPaste(QVEObject* target, const QVEEditedObjects& objects) {
    return fire(QVEHostEvent::AfterPaste, &Sink::onAfterPaste, target, objects);
}

bool QVEHostEventSource::fireBeforeDelete(QVEObject* object) {
    return fire(QVEHostEvent::BeforeDelete, &Sink::onBeforeDelete, object);
}

// With no arguments both packs are empty, and the template calls the handler with nothing.
bool QVEHostEventSource::fireAfterDelete() {
    return fire(QVEHostEvent::AfterDelete, &Sink::onAfterDelete);
}

bool QVEHostEventSource::fireBeforeSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) {
    return fire(QVEHostEvent::BeforeSelect, &Sink::onBeforeSelect, objects, connectors, select);
}

bool QVEHostEventSource::fireAfterSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) {
    return fire(QVEHostEvent::AfterSelect, &Sink::onAfterSelect, objects, connectors, select);
}

// The handler gets the caller's own rectangle and can change it.
bool QVEHostEventSource::fireAfterDrawMarquee(QVXRect& rect, bool flag) {
    return fire(QVEHostEvent::AfterDrawMarquee, &Sink::onAfterDrawMarquee, rect, flag);
}

bool QVEHostEventSource::fireBeforeMove(const QVEEditedObjects& objects, QVPoint offset) {
    return fire(QVEHostEvent::BeforeMove, &Sink::onBeforeMove, objects, offset);
}

bool QVEHostEventSource::fireAfterMove(const QVEEditedObjects& objects, QVPoint offset) {
    return fire(QVEHostEvent::AfterMove, &Sink::onAfterMove, objects, offset);
}

// Takes two lists where the after event takes all three, so the handler is not told of edges yet.
bool QVEHostEventSource::fireBeforeTransfer(const QVDList& nodes, const QVDList& labels) {
    return fire(QVEHostEvent::BeforeTransfer, &Sink::onBeforeTransfer, nodes, labels);
}

bool QVEHostEventSource::fireAfterTransfer(const QVEEditedObjects& objects, QVPoint offset, QVEObject* target) {
    return fire(QVEHostEvent::AfterTransfer, &Sink::onAfterTransfer, objects, offset, target);
}

bool QVEHostEventSource::fireBeforeResize(QVEObject* object) {
    return fire(QVEHostEvent::BeforeResize, &Sink::onBeforeResize, object);
}

bool QVEHostEventSource::fireAfterResize(QVEObject* object) {
    return fire(QVEHostEvent::AfterResize, &Sink::onAfterResize, object);
}

bool QVEHostEventSource::fireBeforeReconnect(QVEObject* edge, QVEdgeEnd end) {
    return fire(QVEHostEvent::BeforeReconnect, &Sink::onBeforeReconnect, edge, end);
}

// The first three arguments share one type; their order must match onAfterReconnect, as the
// compiler cannot check it.
bool QVEHostEventSource::fireAfterReconnect(QVEObject* edge, QVEObject* node, QVEObject* connector, QVEdgeEnd end) {
    return fire(QVEHostEvent::AfterReconnect, &Sink::onAfterReconnect, edge, node, connector, end);
}

bool QVEHostEventSource::fireAfterEdit(const QVEEditedObjects& objects) {
    return fire(QVEHostEvent::AfterEdit, &Sink::onAfterEdit, objects);
}

// The caller should read the text again afterwards, since the handler may have replaced it.
// Without a listening host it is unchanged.
bool QVEHostEventSource::fireAfterEditText(QVEObject* object, String& text) {
    return fire(QVEHostEvent::AfterEditText, &Sink::onAfterEditText, object, text);
}

bool QVEHostEventSource::fireBeforeLayout(QVEGraph* graph, QVELayoutStyle style) {
    return fire(QVEHostEvent::BeforeLayout, &Sink::onBeforeLayout, graph, style);
}

bool QVEHostEventSource::fireAfterLayout(QVEGraph* graph) {
    return fire(QVEHostEvent::AfterLayout, &Sink::onAfterLayout, graph);
}

// The numbers reach the handler by value: it can refuse the scroll but not adjust it.
bool QVEHostEventSource::fireBeforeScroll(double centerX, double centerY, double zoom) {
    return fire(QVEHostEvent::BeforeScroll, &Sink::onBeforeScroll, centerX, centerY, zoom);
}

bool QVEHostEventSource::fireAfterScroll() {
    return fire(QVEHostEvent::AfterScroll, &Sink::onAfterScroll);
}

bool QVEHostEventSource::fireSwitchingToDefaultTool() {
    return fire(QVEHostEvent::SwitchingToDefaultTool, &Sink::onSwitchingToDefaultTool);
}

// A null view answers false without asking the host, so the attribute is not held back. The check
// must come first, because the view is dereferenced for the handler.
bool QVEHostEventSource::fireReadUserAttribute(QVEObjectView* view, QVEData& attribute) {
    return view && fire(QVEHostEvent::ReadUserAttribute, &Sink::onReadUserAttribute, *view, attribute);
}

// Without a view nothing is sent, as the handler takes a reference.
void QVEHostEventSource::fireWriteUserAttributes(QVEObjectView* view, QVEDataManager& writer) {
    if (view)
        fire(QVEHostEvent::WriteUserAttributes, &Sink::onWriteUserAttributes, *view, writer);
}

// The handler returns nothing, so the host cannot cancel here.
void QVEHostEventSource::fireGraphWritten(QVEGraph* graph) {
    fire(QVEHostEvent::GraphWritten, &Sink::onGraphWritten, graph);
}

bool QVEHostEventSource::fireGraphNotification(QVEGraph* graph) {
    return fire(QVEHostEvent::GraphNotification, &Sink::onGraphNotification, graph);
}

// The value goes to the handler uninterpreted.
void QVEHostEventSource::fireUserEvent(LONG value) {
    fire(QVEHostEvent::UserEvent, &Sink::onUserEvent, value);
}

} // namespace qv
