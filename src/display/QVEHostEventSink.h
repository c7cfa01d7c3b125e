#pragma once

#include "platform/String.h"
#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

class QVEData;
class QVEDataManager;
class QVEGraph;
class QVEObject;
class QVEObjectView;
class QVXRect;

/// The dispatch ids of the host events.
enum class QVEHostEvent {
    LButtonDown = 1,
    LButtonUp = 3,
    RButtonDown = 5,
    RButtonUp = 6,
    LButtonDblClk = 7,
    MouseMove = 11,
    AfterAdd = 13,
    BeforeAddEdge = 14,
    AfterPaste = 16,
    BeforeLayout = 18,
    AfterLayout = 19,
    BeforeSelect = 21,
    AfterSelect = 22,
    BeforeMove = 27,
    AfterMove = 28,
    BeforeTransfer = 30,
    AfterTransfer = 31,
    BeforeResize = 33,
    AfterResize = 34,
    GraphNotification = 36,
    BeforeScroll = 38,
    AfterScroll = 39,
    AfterDrawMarquee = 42,
    SwitchingToDefaultTool = 43,
    UserEvent = 45,
    GraphWritten = 47,
    ReadUserAttribute = 49,
    WriteUserAttributes = 50,
    BeforeDelete = 52,
    AfterDelete = 53,
    AfterEditText = 54,
    BeforeReconnect = 55,
    AfterReconnect = 56,
    AfterEdit = 58,
};

/// The name under which scripts know an event: its handler's name without "on", starting in lower case ("afterAdd").
/// Empty for a number that is no event.
StringView hostEventName(QVEHostEvent event);

/// A mouse message as a host hears it.
struct QVEHostMouseEvent {
    enum Button : LONG { Left = 1, Right = 2, Middle = 4 };
    enum Modifier : LONG { Shift = 1, Control = 2, Alt = 4 };

    QVEObject* object = nullptr; ///< Under the pointer, or else the graph that the pointer is in.
    LONG button = 0;             ///< The `Button` bits.
    LONG shift = 0;              ///< The `Modifier` bits.
    QVPoint point;               ///< In world coordinates.
};

/// The objects that an edit concerns.
struct QVEEditedObjects {
    const QVDList& nodes;
    const QVDList& edges;
    const QVDList& labels;
};

/// What a host overrides to hear of a display's events; see `QVEGraphDisplay::eventSink`.
///
/// A handler that answers true cancels. The "after" events of moving, transferring, resizing and reconnecting come when
/// the gesture is over but the graph is still unchanged, so they can be cancelled too. A handler may call back into the
/// library. Its arguments are valid until it returns, unless it takes references; `pInterface` gives their automation
/// interfaces.
class QVEHostEventSink {
public:
    virtual ~QVEHostEventSink() = default;

    // The mouse, once the display's two switches for it are cleared. A host keeps a cancelled message from the tools.
    virtual bool onMouseMove(const QVEHostMouseEvent&) { return false; }
    virtual bool onLButtonDown(const QVEHostMouseEvent&) { return false; }
    virtual bool onLButtonUp(const QVEHostMouseEvent&) { return false; }
    virtual bool onLButtonDblClk(const QVEHostMouseEvent&) { return false; }
    virtual bool onRButtonDown(const QVEHostMouseEvent&) { return false; }
    virtual bool onRButtonUp(const QVEHostMouseEvent&) { return false; }

    // Adding and deleting.
    virtual bool onBeforeAddEdge(QVEObject* /*sourceNode*/) { return false; }
    virtual bool onAfterAdd(QVEObject*) { return false; }
    virtual bool onAfterPaste(QVEObject* /*target*/, const QVEEditedObjects&) { return false; }
    virtual bool onBeforeDelete(QVEObject*) { return false; }
    virtual bool onAfterDelete() { return false; }

    // Selecting. `select` is 0 for deselecting.
    virtual bool onBeforeSelect(const QVEEditedObjects&, const QVDList& /*connectors*/, LONG /*select*/) {
        return false;
    }
    virtual bool onAfterSelect(const QVEEditedObjects&, const QVDList& /*connectors*/, LONG /*select*/) {
        return false;
    }
    virtual bool onAfterDrawMarquee(QVXRect&, bool /*flag*/) { return false; }

    // Editing.
    virtual bool onBeforeMove(const QVEEditedObjects&, QVPoint /*offset*/) { return false; }
    virtual bool onAfterMove(const QVEEditedObjects&, QVPoint /*offset*/) { return false; }
    virtual bool onBeforeTransfer(const QVDList& /*nodes*/, const QVDList& /*labels*/) { return false; }
    virtual bool onAfterTransfer(const QVEEditedObjects&, QVPoint /*offset*/, QVEObject* /*target*/) { return false; }
    virtual bool onBeforeResize(QVEObject*) { return false; }
    virtual bool onAfterResize(QVEObject*) { return false; }
    virtual bool onBeforeReconnect(QVEObject* /*edge*/, QVEdgeEnd) { return false; }
    virtual bool onAfterReconnect(QVEObject* /*edge*/, QVEObject* /*node*/, QVEObject* /*connector*/, QVEdgeEnd) {
        return false;
    }
    /// After any of the four edits above has been applied; too late to cancel.
    virtual bool onAfterEdit(const QVEEditedObjects&) { return false; }
    /// Before a name that was edited in place is applied. The handler may replace it.
    virtual bool onAfterEditText(QVEObject*, String& /*text*/) { return false; }
    virtual bool onBeforeLayout(QVEGraph*, QVELayoutStyle) { return false; }
    virtual bool onAfterLayout(QVEGraph*) { return false; }

    // The view and the tools.
    virtual bool onBeforeScroll(double /*centerX*/, double /*centerY*/, double /*zoom*/) { return false; }
    virtual bool onAfterScroll() { return false; }
    virtual bool onSwitchingToDefaultTool() { return false; }

    // Files. Answering true to an attribute keeps it from the view.
    virtual bool onReadUserAttribute(QVEObjectView&, QVEData&) { return false; }
    virtual void onWriteUserAttributes(QVEObjectView&, QVEDataManager&) {}
    virtual void onGraphWritten(QVEGraph*) {}

    // For hosts and extensions: the library sends neither.
    virtual bool onGraphNotification(QVEGraph*) { return false; }
    virtual void onUserEvent(LONG /*value*/) {}
};

} // namespace qv
