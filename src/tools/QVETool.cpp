/*
 * Gives tools their default behaviour: input goes on to the manager's base tool, and a cancel key
 * or the right button first tries to end the gesture under way. `m_pParent` links the chain:
 * `startTool` puts a sub-tool on top, `complete` takes it off and wakes the parent, and `remove`
 * takes down the whole chain. The manager is held weakly, so it is tested before use. A handler
 * may end the very tool that runs it, hence the references taken before such calls.
 */
#include "tools/QVETool.h"

#include "display/QVEGraphDisplay.h"
#include "platform/Desktop.h"
#include "tools/QVEAutoScroller.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

// Without an id or a file name the cursor stays as it is, and `onSetCursor` reports the event as
// not taken.
bool show(const Cursor& cursor) {
    if (cursor.id == 0 && cursor.fileName.empty())
        return false;
    Desktop::current().cursor(cursor);
    return true;
}

} // namespace

QVETool::~QVETool() = default;

void QVETool::dispatchMouseEvent(const QVEMouseEvent& event) {
    const Ref<QVETool> keepAlive = this;
    switch (event.type) {
    case QVEMouseEventType::LButtonDown: return onLButtonDown(event);
    case QVEMouseEventType::MButtonDown: return onMButtonDown(event);
    case QVEMouseEventType::RButtonDown: return onRButtonDown(event);
    case QVEMouseEventType::LButtonUp: return onLButtonUp(event);
    case QVEMouseEventType::MButtonUp: return onMButtonUp(event);
    case QVEMouseEventType::RButtonUp: return onRButtonUp(event);
    case QVEMouseEventType::LButtonDblClk: return onLButtonDblClk(event);
    case QVEMouseEventType::MButtonDblClk: return onMButtonDblClk(event);
    case QVEMouseEventType::RButtonDblClk: return onRButtonDblClk(event);
    case QVEMouseEventType::MouseMove: return onMouseMove(event);
    }
}

void QVETool::onRButtonDown(const QVEMouseEvent& event) {
    if (!cancelsGesture())
        passToBaseTool(event);
}

bool QVETool::onKeyDown(const QVEKeyEvent& event) {
    return (isCancelKey(event.keyCode) && cancelsGesture()) || passToBaseTool(event);
}

bool QVETool::onSetCursor(const QVESetCursorEvent& event) {
    return event.hitTest == HTCLIENT && show(m_cursor);
}

void QVETool::mouseDownCursor() const {
    show(m_mouseDownCursor);
}

// What a tool answers when it does not override a hook: `Result()` is false for a bool, and is
// valid for void too.
#define QVE_DEFINE_HOOK(Result, name, count)                                                                           \
    Result QVETool::name(QVE_HOOK_LIST_##count(QVE_HOOK_PARAMETER)) {                                                  \
        return Result();                                                                                               \
    }
QVE_HOST_HOOKS(QVE_DEFINE_HOOK)

QVEGraphDisplay* QVETool::pGraphDisplay() const {
    return m_pToolManager ? m_pToolManager->pGraphDisplay() : nullptr;
}

QVEGraphManager* QVETool::graphManager() const {
    const QVEGraphDisplay* const display = pGraphDisplay();
    return display ? display->graphManager() : nullptr;
}

bool QVETool::isCurrent() const {
    return m_pToolManager && m_pToolManager->pCurrentTool() == this;
}

void QVETool::startTool(QVETool* subTool) {
    if (!subTool || !isCurrent())
        return;
    // Set first, because it keeps this tool alive once the manager's reference moves to the
    // sub-tool, and lets the sub-tool return from its own `onInstall`.
    subTool->m_pParent = this;
    m_pToolManager->pCurrentTool(subTool);
}

void QVETool::startTool(QVETool* subTool, const QVEMouseEvent& event) {
    const Ref<QVETool> started = subTool;
    startTool(subTool);
    // A sub-tool that ended itself in `onInstall` is no longer current and must not get the event.
    if (started && started->isCurrent())
        started->dispatchMouseEvent(event);
}

void QVETool::startTool(QVETool* subTool, const QVEKeyEvent& event) {
    const Ref<QVETool> started = subTool;
    startTool(subTool);
    if (started && started->isCurrent())
        started->onKeyDown(event);
}

void QVETool::complete(const QVEMouseEvent* mouseEvent, const QVEKeyEvent* keyEvent) {
    if (!m_pParent || !m_pToolManager)
        return;
    const Ref<QVETool> keepAlive = this;
    // With `m_pParent` emptied first, a second `complete`, say from `onRemove`, returns at once.
    // The parent is installed before this tool's `onRemove` runs, and its `onResume` comes after
    // that.
    const Ref<QVETool> parent = std::exchange(m_pParent, nullptr);
    m_pToolManager->pCurrentTool(parent);
    onRemove();
    parent->onResume();
    if (mouseEvent)
        parent->dispatchMouseEvent(*mouseEvent);
    if (keyEvent)
        parent->onKeyDown(*keyEvent);
    releaseIfAutoRelease();
}

void QVETool::switchToDefaultTool() {
    if (m_pToolManager)
        m_pToolManager->switchToDefaultTool();
}

bool QVETool::isManagerActive() const {
    return m_pToolManager && m_pToolManager->active();
}

void QVETool::passToBaseTool(const QVEMouseEvent& event) {
    if (const Ref<QVETool> next = nextTool())
        next->dispatchMouseEvent(event);
}

bool QVETool::passToBaseTool(const QVEMouseWheelEvent& event) {
    const Ref<QVETool> next = nextTool();
    return next && next->onMouseWheel(event);
}

bool QVETool::passToBaseTool(const QVEKeyEvent& event) {
    const Ref<QVETool> next = nextTool();
    return next && next->onKeyDown(event);
}

void QVETool::passToBaseTool(const QVETimerEvent& event) {
    if (const Ref<QVETool> next = nextTool())
        next->onTimer(event);
}

void QVETool::startAutoScroll() {
    if (m_pToolManager)
        m_pToolManager->autoScroller().start();
}

void QVETool::stopAutoScroll() {
    if (m_pToolManager)
        m_pToolManager->autoScroller().stop();
}

void QVETool::cancelAutoScroll() {
    if (m_pToolManager)
        m_pToolManager->autoScroller().cancel();
}

void QVETool::install(QVEToolManager* manager) {
    // A parent that becomes current again passes here too, so its next `drawFeedback` starts a new
    // pass.
    m_feedbackRect = {};
    m_feedbackDrawn = false;
    m_pToolManager = manager;
    onInstall();
}

void QVETool::remove() {
    const Ref<QVETool> keepAlive = this;
    // Runs from the top down: the sub-tool's `onRemove`, then the parent's; the creator's
    // references go afterwards, the parent's first.
    onRemove();
    if (const Ref<QVETool> parent = std::exchange(m_pParent, nullptr))
        parent->remove();
    releaseIfAutoRelease();
}

void QVETool::releaseIfAutoRelease() {
    // The flag is cleared before the release, which may destroy the tool, so the reference is
    // given up once at most.
    if (std::exchange(m_autoRelease, false))
        vRelease();
}

// Null for the base tool ends the forwarding; otherwise an unhandled event would come back to it
// without end.
Ref<QVETool> QVETool::nextTool() const {
    return m_pToolManager && m_pToolManager->baseTool() != this ? m_pToolManager->baseTool() : nullptr;
}

bool QVETool::cancelsGesture() {
    // `cancel` asks the current tool, not this one. The base tool is left out, since it would ask
    // again a tool that has just passed the event on.
    return m_pToolManager && m_pToolManager->baseTool() != this && m_pToolManager->cancel();
}

} // namespace qv
