#pragma once

#include "display/QVEHostEventSink.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

namespace qv {

/// Hands a display's events to a host that listens through automation: each event becomes a call of its dispatch id
/// on the listener, with the automation interfaces of the objects and lists that it concerns, then whatever numbers
/// and flags it carries, and last a boolean by reference that the listener sets to cancel. Only the after-edit-text
/// event passes its text by reference too, and takes back what the listener leaves there.
///
/// A listener that fails, or knows no member of that id, cancels nothing.
class QVEHostEventDispatcher : public QVEHostEventSink {
public:
    /// Null listens to nothing.
    explicit QVEHostEventDispatcher(IDispatch* listener);

    IDispatch* listener() const { return m_pListener.get(); }

    bool onMouseMove(const QVEHostMouseEvent& event) override;
    bool onLButtonDown(const QVEHostMouseEvent& event) override;
    bool onLButtonUp(const QVEHostMouseEvent& event) override;
    bool onLButtonDblClk(const QVEHostMouseEvent& event) override;
    bool onRButtonDown(const QVEHostMouseEvent& event) override;
    bool onRButtonUp(const QVEHostMouseEvent& event) override;

    bool onBeforeAddEdge(QVEObject* sourceNode) override;
    bool onAfterAdd(QVEObject* object) override;
    bool onAfterPaste(QVEObject* target, const QVEEditedObjects& objects) override;
    bool onBeforeDelete(QVEObject* object) override;
    bool onAfterDelete() override;

    bool onBeforeSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) override;
    bool onAfterSelect(const QVEEditedObjects& objects, const QVDList& connectors, LONG select) override;
    bool onAfterDrawMarquee(QVXRect& rect, bool flag) override;

    bool onBeforeMove(const QVEEditedObjects& objects, QVPoint offset) override;
    bool onAfterMove(const QVEEditedObjects& objects, QVPoint offset) override;
    bool onBeforeTransfer(const QVDList& nodes, const QVDList& labels) override;
    bool onAfterTransfer(const QVEEditedObjects& objects, QVPoint offset, QVEObject* target) override;
    bool onBeforeResize(QVEObject* object) override;
    bool onAfterResize(QVEObject* object) override;
    bool onBeforeReconnect(QVEObject* edge, QVEdgeEnd end) override;
    bool onAfterReconnect(QVEObject* edge, QVEObject* node, QVEObject* connector, QVEdgeEnd end) override;
    bool onAfterEdit(const QVEEditedObjects& objects) override;
    bool onAfterEditText(QVEObject* object, String& text) override;
    bool onBeforeLayout(QVEGraph* graph, QVELayoutStyle style) override;
    bool onAfterLayout(QVEGraph* graph) override;

    bool onBeforeScroll(double centerX, double centerY, double zoom) override;
    bool onAfterScroll() override;
    bool onSwitchingToDefaultTool() override;

    bool onReadUserAttribute(QVEObjectView& view, QVEData& attribute) override;
    void onWriteUserAttributes(QVEObjectView& view, QVEDataManager& writer) override;
    void onGraphWritten(QVEGraph* graph) override;

    bool onGraphNotification(QVEGraph* graph) override;
    void onUserEvent(LONG value) override;

private:
    class Call;

    bool fireMouse(QVEHostEvent event, const QVEHostMouseEvent& mouse);

    ComPtr<IDispatch> m_pListener;
};

} // namespace qv
