#pragma once

#include "model/events/QVEInputEvents.h"
#include "platform/Cursor.h"
#include "platform/Input.h"
#include "platform/com/ComPtr.h"
#include "toolkit/util/QVRect.h"
#include "toolkit/util/Ref.h"
#include "tools/QVEHostHooks.h"

#include <memory>

namespace qv {

class QVEDrawInfo;
class QVEGraphDisplay;
class QVEGraphManager;
class QVENode;
class QVEToolManager;
class QVEVisualCue;

/// The base of every tool: it gets a display's input while it is the current tool of the display's tool manager, shows
/// feedback, and runs commands. What it does not handle goes on to the manager's base tool.
///
/// Tools form a chain: one may `startTool` a sub-tool for a gesture, which ends with `returnToParent`. The manager
/// holds a reference to each tool that it uses, and keeps one that has ended itself alive until its handler returns.
class QVETool : public QVCounted {
public:
    /// With `autoRelease`, a manager that drops the tool also releases its creator's reference, so that a tool can be
    /// made with `new` and forgotten. A tool made with `makeRef` leaves that reference to its `Ref`.
    explicit QVETool(bool autoRelease = true) : m_autoRelease(autoRelease) {}
    QVETool(const QVETool&) = delete;
    QVETool& operator=(const QVETool&) = delete;
    ~QVETool() override;

    // Input. A handler that answers does so with whether it took the event.

    /// Calls the handler of the event's type.
    void dispatchMouseEvent(const QVEMouseEvent& event);
    virtual void onLButtonDown(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onMButtonDown(const QVEMouseEvent& event) { passToBaseTool(event); }
    /// Cancels a gesture under way, or else passes the event on.
    virtual void onRButtonDown(const QVEMouseEvent& event);
    virtual void onLButtonUp(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onMButtonUp(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onRButtonUp(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onLButtonDblClk(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onMButtonDblClk(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onRButtonDblClk(const QVEMouseEvent& event) { passToBaseTool(event); }
    virtual void onMouseMove(const QVEMouseEvent& event) { passToBaseTool(event); }
    /// Escape, Delete and Backspace cancel a gesture under way; otherwise the key is passed on.
    virtual bool onKeyDown(const QVEKeyEvent& event);
    virtual bool onKeyUp(const QVEKeyEvent&) { return false; }
    virtual void onTimer(const QVETimerEvent& event) { passToBaseTool(event); }
    virtual bool onMouseWheel(const QVEMouseWheelEvent& event) { return passToBaseTool(event); }
    /// Shows the tool's cursor, if it has one, over the client area.
    virtual bool onSetCursor(const QVESetCursorEvent& event);

    static bool isControlKeyDown(UINT keyFlags) { return (keyFlags & MK_CONTROL) != 0; }
    static bool isShiftKeyDown(UINT keyFlags) { return (keyFlags & MK_SHIFT) != 0; }
    /// Escape, Delete and Backspace, which end a gesture under way.
    static bool isCancelKey(UINT keyCode) { return keyCode == VK_ESCAPE || keyCode == VK_DELETE || keyCode == VK_BACK; }

    // The tool's life.

    /// Each time it becomes current, also when a sub-tool returns to it.
    virtual void onInstall() {}
    /// After the `onInstall` that follows the end of a sub-tool.
    virtual void onResume() {}
    /// Gives up the gesture under way; true when there was one.
    virtual bool onCancel() { return false; }
    /// When it leaves the chain.
    virtual void onRemove() {}
    /// When its manager starts to work for another display, or for none.
    virtual void onSetFocus(QVEGraphDisplay* /*previous*/) {}

    // The display's changes.

    /// Around a scroll by (dx, dy) pixels.
    virtual void onPreScroll(int /*dx*/, int /*dy*/) {}
    virtual void onPostScroll(int /*dx*/, int /*dy*/) {}
    /// Around each drawing of the graph into a buffer.
    virtual void onDrawStart(QVEDrawInfo&) {}
    virtual void onDrawEnd(QVEDrawInfo&) {}
    virtual void onSize(UINT /*type*/, int /*width*/, int /*height*/) {}

    /// Around a double click on a node's visual cue, for the base tool. True from the first keeps the cue from acting.
    virtual bool preHookA(const QVEMouseEvent&, QVENode*, QVEVisualCue*) { return false; }
    virtual void postHookA(const QVEMouseEvent&, QVENode*, QVEVisualCue*) {}
    QVE_HOST_HOOKS(QVE_DECLARE_HOOK)

    // The chain.

    QVEToolManager* toolManager() const { return m_pToolManager.get(); }
    QVETool* parentTool() const { return m_pParent; }
    /// Null while the tool has no manager, or that has no display.
    virtual QVEGraphDisplay* pGraphDisplay() const;
    /// The graph manager of that display; null without one.
    QVEGraphManager* graphManager() const;
    /// Whether it is its manager's current tool. One that has ended itself is not, and should do nothing more.
    bool isCurrent() const;

    /// Makes a sub-tool current, and gives it the event.
    void startTool(QVETool* subTool);
    void startTool(QVETool* subTool, const QVEMouseEvent& event);
    void startTool(QVETool* subTool, const QVEKeyEvent& event);
    /// Makes the parent current again, and gives it the events. Does nothing without a parent.
    void complete(const QVEMouseEvent* mouseEvent, const QVEKeyEvent* keyEvent);
    void returnToParent() { complete(nullptr, nullptr); }
    void returnToParent(const QVEMouseEvent& event) { complete(&event, nullptr); }
    void returnToParent(const QVEKeyEvent& event) { complete(nullptr, &event); }
    void switchToDefaultTool();
    /// Back to the parent tool, or, for a tool that was installed on its own, to the default tool.
    void endGesture() { parentTool() ? returnToParent() : switchToDefaultTool(); }
    /// Whether a tool is to stay current after it has done its work once.
    bool isManagerActive() const;

    void passToBaseTool(const QVEMouseEvent& event);
    bool passToBaseTool(const QVEMouseWheelEvent& event);
    bool passToBaseTool(const QVEKeyEvent& event);
    void passToBaseTool(const QVETimerEvent& event);

    // Feedback: what a gesture draws over a clean copy of the picture, so that the graph need not be drawn again.

    /// Starts a feedback pass, or starts it again after the picture under it has changed, in `extra` too.
    void hideFeedback(const QVRect* extra = nullptr, bool updateNow = true);
    /// Shows the present state through `onDrawFeedback`.
    void drawFeedback(bool updateNow = true);
    /// Removes the feedback and ends the pass.
    void clearFeedback();
    /// For a paint during the pass: draws what was invalidated into the clean copy, and the feedback over it there, so
    /// that the picture keeps the feedback and the next `drawFeedback` starts from a clean copy that is up to date.
    void repaintUnderFeedback();
    bool isFeedbackDrawn() const { return m_feedbackDrawn; }
    /// Draws the feedback, invisible objects too, and stores in `covered` the world rectangle that it drew in.
    virtual void onDrawFeedback(QVEDrawInfo&, QVRect& /*covered*/) {}

    /// A gesture that may leave the window starts autoscrolling, and ends it by keeping the view or by scrolling back.
    void startAutoScroll();
    void stopAutoScroll();
    void cancelAutoScroll();

    // Cursors. A positive id names a resource; otherwise the file is used, if there is one.

    LONG cursorID() const { return m_cursor.id; }
    void cursorID(LONG id) { m_cursor.id = id; }
    const String& cursorFileName() const { return m_cursor.fileName; }
    void cursorFileName(StringView name) { m_cursor.fileName = name; }
    LONG mouseDownCursorID() const { return m_mouseDownCursor.id; }
    void mouseDownCursorID(LONG id) { m_mouseDownCursor.id = id; }
    const String& mouseDownCursorFileName() const { return m_mouseDownCursor.fileName; }
    void mouseDownCursorFileName(StringView name) { m_mouseDownCursor.fileName = name; }
    /// Shows the cursor for the time that the left button is down.
    void mouseDownCursor() const;

    // For the host.

    /// Spares the display its search for a tooltip at each mouse move.
    bool disableHitTestOnMouseMove() const { return m_disableHitTestOnMouseMove; }
    void disableHitTestOnMouseMove(bool on) { m_disableHitTestOnMouseMove = on; }
    LONG userData() const { return m_userData; }
    void userData(LONG value) { m_userData = value; }
    /// The tool holds a reference to it.
    IUnknown* pUserObject() const { return m_pUserObject.get(); }
    void pUserObject(IUnknown* object) { m_pUserObject = object; }

    /// The cursors of the library or program in which an id is looked up first; null for the system's and the editor's.
    const CursorResources* cursorAppHandle() const { return m_cursor.resources; }
    void cursorAppHandle(const CursorResources* resources) { m_cursor.resources = resources; }
    const CursorResources* mouseDownCursorAppHandle() const { return m_mouseDownCursor.resources; }
    void mouseDownCursorAppHandle(const CursorResources* resources) { m_mouseDownCursor.resources = resources; }

    // For the tool manager and the display.

    void install(QVEToolManager* manager);
    /// Takes this tool and its parents out of the chain.
    void remove();
    void releaseIfAutoRelease();
    void creatorReferenceAdopted() { m_autoRelease = false; }
    void preScroll(int dx, int dy) { onPreScroll(dx, dy); }
    void postScroll(int dx, int dy);

private:
    friend class QVEToolManager;

    /// The tool that gets what this one passes on; null for the base tool itself, and without a manager.
    Ref<QVETool> nextTool() const;
    bool cancelsGesture();

    Ref<QVETool> m_pParent;
    WeakRef<QVEToolManager> m_pToolManager;
    QVRect m_feedbackRect;
    bool m_feedbackDrawn = false;
    bool m_autoRelease;
    bool m_disableHitTestOnMouseMove = false;
    Cursor m_cursor{0};
    Cursor m_mouseDownCursor{0};
    LONG m_userData = 0;
    ComPtr<IUnknown> m_pUserObject;
};

} // namespace qv
