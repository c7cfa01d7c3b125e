#pragma once

#include "display/QVEHostEventSink.h"

#include <optional>

namespace qv {

/// The part of a display that fires events at its host. Each operation calls the handler of the same name in
/// `QVEHostEventSink` and answers whether the host cancels; false when nothing is fired.
class QVEHostEventSource : public QVCounted {
public:
    /// Not owned; null for a host that wants no events.
    QVEHostEventSink* eventSink() const { return m_pEventSink; }
    void eventSink(QVEHostEventSink* sink) { m_pEventSink = sink; }

    /// On at first: the host clears it when it is ready.
    bool suppressEvents() const { return m_suppressEvents; }
    void suppressEvents(bool on) { m_suppressEvents = on; }

    /// The innermost event whose handler is running.
    std::optional<QVEHostEvent> firingEvent() const { return m_firingEvent; }

    bool fireBeforeAddEdge(QVEObject* node);
    bool fireAfterAdd(QVEObject* object);
    bool fireAfterPaste(QVEObject* target, const QVEEditedObjects& objects);
    bool fireBeforeDelete(QVEObject* object);
    bool fireAfterDelete();
    bool fireBeforeSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select);
    bool fireAfterSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select);
    bool fireAfterDrawMarquee(QVXRect& rect, bool flag);
    bool fireBeforeMove(const QVEEditedObjects& objects, QVPoint offset);
    bool fireAfterMove(const QVEEditedObjects& objects, QVPoint offset);
    bool fireBeforeTransfer(const QVDList& nodes, const QVDList& labels);
    bool fireAfterTransfer(const QVEEditedObjects& objects, QVPoint offset, QVEObject* target);
    bool fireBeforeResize(QVEObject* object);
    bool fireAfterResize(QVEObject* object);
    bool fireBeforeReconnect(QVEObject* edge, QVEdgeEnd end);
    bool fireAfterReconnect(QVEObject* edge, QVEObject* node, QVEObject* connector, QVEdgeEnd end);
    bool fireAfterEdit(const QVEEditedObjects& objects);
    bool fireAfterEditText(QVEObject* object, String& text);
    bool fireBeforeLayout(QVEGraph* graph, QVELayoutStyle style);
    bool fireAfterLayout(QVEGraph* graph);
    bool fireBeforeScroll(double centerX, double centerY, double zoom);
    bool fireAfterScroll();
    bool fireSwitchingToDefaultTool();
    bool fireReadUserAttribute(QVEObjectView* view, QVEData& attribute);
    void fireWriteUserAttributes(QVEObjectView* view, QVEDataManager& writer);
    void fireGraphWritten(QVEGraph* graph);
    bool fireGraphNotification(QVEGraph* graph);
    void fireUserEvent(LONG value);

protected:
    QVEHostEventSource() = default;

    bool isHostListening() const { return m_pEventSink && !m_suppressEvents; }
    /// Fires the event of a mouse message, if that has one.
    bool fireMouseEvent(UINT message, const QVEHostMouseEvent& event);

private:
    template <class Result, class... Parameters, class... Arguments>
    Result fire(QVEHostEvent event, Result (QVEHostEventSink::*handler)(Parameters...), Arguments&... arguments);

    QVEHostEventSink* m_pEventSink = nullptr;
    bool m_suppressEvents = true;
    std::optional<QVEHostEvent> m_firingEvent;
};

} // namespace qv
