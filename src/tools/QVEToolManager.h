#pragma once

#include "model/events/QVEInputEvents.h"
#include "toolkit/util/Ref.h"
#include "tools/QVEHostHooks.h"

#include <memory>

namespace qv {

class QVEAutoScroller;
class QVEDrawInfo;
class QVENode;
class QVETool;
class QVEVisualCue;

/// Routes a display's input to the current tool.
///
/// It keeps two more tools: the default tool, to which it returns after a gesture, and the base tool, which gets what
/// other tools pass on. All three are plain tools at first, which do nothing. Several displays may share a manager; it
/// then works for the one that has the focus. Its count starts at 0: its first holder takes it up.
class QVEToolManager : public QVCounted {
public:
    QVEToolManager();
    QVEToolManager(const QVEToolManager&) = delete;
    QVEToolManager& operator=(const QVEToolManager&) = delete;
    ~QVEToolManager() override;

    ULONG addRef() { return vAddRef(); }
    ULONG release() { return vRelease(); }

    /// The display that it works for; null after that has lost the focus.
    QVEGraphDisplay* pGraphDisplay() const { return m_pDisplay; }
    void pGraphDisplay(QVEGraphDisplay* display);

    // The tools.

    /// The top of the chain.
    QVETool* pCurrentTool() const { return m_pCurrentTool.get(); }
    /// Makes a tool the top of the chain and installs it, without a word to the tool that was.
    void pCurrentTool(QVETool* tool);
    /// Cancels the gesture under way, and replaces the whole chain by a tool. Null is ignored.
    void setCurrentTool(QVETool* tool);
    QVETool* baseTool() const { return m_pBaseTool.get(); }
    void setBaseTool(QVETool* tool);
    QVETool* defaultTool() const { return m_pDefaultTool.get(); }
    void setDefaultTool(QVETool* tool);
    /// Unless the host refuses.
    void switchToDefaultTool();
    /// Has the current tool give up its gesture; true when there was one.
    bool cancel();

    /// While it is on, as at first, a tool stays current after it has done its work once.
    bool active() const { return m_active; }
    void active(bool on) { m_active = on; }
    /// Whether it holds the mouse, as it does while the left button is down.
    bool hasCapture() const { return m_hasCapture; }
    bool isFeedbackDrawn() const;
    /// Brings the double buffer of a display up to date for a paint. Where the current tool's feedback is drawn in it,
    /// the graph goes into the clean copy under the feedback; otherwise the display draws it as usual.
    void updateBuffer(QVEGraphDisplay& display);
    QVEAutoScroller& autoScroller() const { return *m_pAutoScroller; }

    // From the host.

    bool onKeyDown(const QVEKeyEvent& event);
    bool onKeyUp(const QVEKeyEvent& event);
    bool onMouseWheel(const QVEMouseWheelEvent& event);
    /// Any timer also makes the autoscroller take a step.
    void onTimer(const QVETimerEvent& event);
    virtual bool preHookA(const QVEMouseEvent& event, QVENode* node, QVEVisualCue* cue);
    virtual void postHookA(const QVEMouseEvent& event, QVENode* node, QVEVisualCue* cue);
    QVE_HOST_HOOKS(QVE_DECLARE_HOOK)

    // From the display.

    void onMouseEvent(const QVEMouseEvent& event);
    bool onSetCursor(const QVESetCursorEvent& event);
    void onDrawStart(QVEDrawInfo& drawInfo);
    void onDrawEnd(QVEDrawInfo& drawInfo);
    void onSize(UINT type, int width, int height);

private:
    /// The current tool, which stays alive even if it ends itself in the handler.
    Ref<QVETool> heldTool() const;
    void replace(Ref<QVETool>& standingTool, QVETool* tool);
    void capture(bool on);

    Ref<QVETool> m_pCurrentTool;
    Ref<QVETool> m_pDefaultTool;
    Ref<QVETool> m_pBaseTool;
    std::unique_ptr<QVEAutoScroller> m_pAutoScroller;
    QVEGraphDisplay* m_pDisplay = nullptr; ///< Cleared by the display when it lets go of the manager.
    bool m_active = true;
    bool m_hasCapture = false;
};

} // namespace qv
