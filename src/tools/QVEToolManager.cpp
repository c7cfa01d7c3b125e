/*
 * Holds the current, default and base tools and hands each input to the right one: mouse, keys,
 * timers and drawing to the current tool, host hooks to the base tool. `pCurrentTool` only swaps
 * the top of the chain, as sub-tools need, while `setCurrentTool` cancels and removes the old
 * chain first. `m_pCurrentTool` is not null once the constructor has run, so it is used without a
 * test; the display and the other two tools may be null.
 */
#include "tools/QVEToolManager.h"

#include "display/QVEGraphDisplay.h"
#include "tools/QVEAutoScroller.h"
#include "tools/QVETool.h"

namespace qv {

QVEToolManager::QVEToolManager()
    : QVCounted(0), m_pDefaultTool(makeRef<QVETool>()), m_pBaseTool(makeRef<QVETool>()),
      m_pAutoScroller(std::make_unique<QVEAutoScroller>(*this)) {
    pCurrentTool(makeRef<QVETool>());
}

QVEToolManager::~QVEToolManager() {
    cancel();
    // Cleared after the cancel but before the removal: a tool whose `onRemove` calls
    // `switchToDefaultTool` then starts no successor.
    m_pDisplay = nullptr;
    setBaseTool(nullptr);
    heldTool()->remove();
    setDefaultTool(nullptr);
}

void QVEToolManager::pGraphDisplay(QVEGraphDisplay* display) {
    if (display == m_pDisplay)
        return;
    // Must come before the exchange, because `capture` releases the mouse through the window of
    // the display in `m_pDisplay`.
    capture(false);
    QVEGraphDisplay* const previous = std::exchange(m_pDisplay, display);
    heldTool()->onSetFocus(previous);
}

void QVEToolManager::pCurrentTool(QVETool* tool) {
    if (!tool)
        return;
    m_pCurrentTool = tool;
    heldTool()->install(this);
}

void QVEToolManager::setCurrentTool(QVETool* tool) {
    // Held because the tool may belong to the chain that is about to be removed.
    const Ref<QVETool> successor = tool;
    if (!successor)
        return;
    // Cancelling may already return to a parent, so the current tool is read afresh for the
    // removal. It goes first, while the tool with the gesture is still on top.
    cancel();
    heldTool()->remove();
    pCurrentTool(successor);
}

void QVEToolManager::setBaseTool(QVETool* tool) {
    replace(m_pBaseTool, tool);
}

void QVEToolManager::setDefaultTool(QVETool* tool) {
    replace(m_pDefaultTool, tool);
}

void QVEToolManager::switchToDefaultTool() {
    if (!m_pDisplay || !m_pDefaultTool)
        return;
    const Ref<QVEToolManager> keepAlive = this;
    // True from the display means that the host refuses. The host's code runs here, so the manager
    // holds itself until the switch is done.
    if (!m_pDisplay->fireSwitchingToDefaultTool())
        setCurrentTool(m_pDefaultTool);
}

bool QVEToolManager::cancel() {
    return heldTool()->onCancel();
}

bool QVEToolManager::isFeedbackDrawn() const {
    return m_pCurrentTool->isFeedbackDrawn();
}

void QVEToolManager::updateBuffer(QVEGraphDisplay& display) {
    const Ref<QVETool> tool = heldTool();
    // Displays may share the manager, but the feedback lies in the buffer of the one it works for;
    // another display draws as usual.
    if (&display == m_pDisplay && tool->isFeedbackDrawn())
        tool->repaintUnderFeedback();
    else
        display.updateBuffer();
}

bool QVEToolManager::onKeyDown(const QVEKeyEvent& event) {
    return heldTool()->onKeyDown(event);
}

bool QVEToolManager::onKeyUp(const QVEKeyEvent& event) {
    return heldTool()->onKeyUp(event);
}

bool QVEToolManager::onMouseWheel(const QVEMouseWheelEvent& event) {
    if (m_pDisplay)
        m_pDisplay->hideToolTip();
    return heldTool()->onMouseWheel(event);
}

void QVEToolManager::onTimer(const QVETimerEvent& event) {
    const Ref<QVEToolManager> keepAlive = this;
    m_pAutoScroller->step();
    heldTool()->onTimer(event);
}

bool QVEToolManager::preHookA(const QVEMouseEvent& event, QVENode* node, QVEVisualCue* cue) {
    const Ref<QVETool> base = m_pBaseTool;
    return base && base->preHookA(event, node, cue);
}

void QVEToolManager::postHookA(const QVEMouseEvent& event, QVENode* node, QVEVisualCue* cue) {
    if (const Ref<QVETool> base = m_pBaseTool)
        base->postHookA(event, node, cue);
}

// Hooks go to the base tool, whichever tool is current; without one the answer is the same empty
// result as a tool's default.
#define QVE_FORWARD_HOOK(Result, name, count)                                                                          \
    Result QVEToolManager::name(QVE_HOOK_LIST_##count(QVE_HOOK_PARAMETER)) {                                           \
        const Ref<QVETool> base = m_pBaseTool;                                                                         \
        return base ? base->name(QVE_HOOK_LIST_##count(QVE_HOOK_ARGUMENT)) : Result();                                 \
    }
QVE_HOST_HOOKS(QVE_FORWARD_HOOK)

void QVEToolManager::onMouseEvent(const QVEMouseEvent& event) {
    const Ref<QVEToolManager> keepAlive = this;
    // An event from a display that uses this manager makes it the working display when there is
    // none, so that the capture below has a window.
    if (!m_pDisplay && event.display && event.display->toolManager() == this)
        pGraphDisplay(event.display);
    const bool isLeftPress = event.type == QVEMouseEventType::LButtonDown;
    if (isLeftPress || event.type == QVEMouseEventType::LButtonUp)
        capture(isLeftPress);
    else if (event.type == QVEMouseEventType::MouseMove)
        m_pAutoScroller->step();

    heldTool()->dispatchMouseEvent(event);
    if (isLeftPress)
        m_pCurrentTool->mouseDownCursor();
}

bool QVEToolManager::onSetCursor(const QVESetCursorEvent& event) {
    return heldTool()->onSetCursor(event);
}

void QVEToolManager::onDrawStart(QVEDrawInfo& drawInfo) {
    heldTool()->onDrawStart(drawInfo);
}

void QVEToolManager::onDrawEnd(QVEDrawInfo& drawInfo) {
    heldTool()->onDrawEnd(drawInfo);
}

void QVEToolManager::onSize(UINT type, int width, int height) {
    heldTool()->onSize(type, width, height);
}

Ref<QVETool> QVEToolManager::heldTool() const {
    // The returned reference lives to the end of the caller's statement, and so for the whole
    // handler call.
    return m_pCurrentTool;
}

// A standing tool learns its manager here without `install`, so its `onInstall` does not run, nor
// does `onRemove` for the one replaced.
void QVEToolManager::replace(Ref<QVETool>& standingTool, QVETool* tool) {
    if (tool)
        tool->m_pToolManager = this;
    if (const Ref<QVETool> previous = std::exchange(standingTool, tool))
        previous->releaseIfAutoRelease();
}

void QVEToolManager::capture(bool on) {
    // Only a capture taken here is released: a button release without an earlier press leaves the
    // window alone.
    if (!m_pDisplay || (!on && !m_hasCapture))
        return;
    m_hasCapture = on;
    if (on)
        m_pDisplay->hostWindow().setCapture();
    else
        m_pDisplay->hostWindow().releaseCapture();
}

} // namespace qv
