/*
 * Translates Qt's mouse events, keys and slider actions into Windows-style codes. The functions
 * keep no state and look at nothing but their argument. They differ in what they do with input
 * that has no match: a mouse event gives nothing, a key gives 0, and a slider action counts as
 * tracking the thumb.
 */
#include "qt/QtInput.h"

#include "platform/Input.h"

#include <QAbstractSlider>
#include <QKeyEvent>

namespace qv {

std::optional<QtMouseMessage> mouseMessageOf(const QMouseEvent& event) {
    using enum QVEMouseEventType;
    // Each row pairs an event type and button with the message id and the editor's own event type,
    // which must agree.
    static constexpr struct {
        QEvent::Type what;
        Qt::MouseButton button;
        QtMouseMessage message;
    } table[] = {
        {QEvent::MouseMove, Qt::NoButton, {WM_MOUSEMOVE, MouseMove}},
        {QEvent::MouseButtonPress, Qt::LeftButton, {WM_LBUTTONDOWN, LButtonDown}},
        {QEvent::MouseButtonPress, Qt::MiddleButton, {WM_MBUTTONDOWN, MButtonDown}},
        {QEvent::MouseButtonPress, Qt::RightButton, {WM_RBUTTONDOWN, RButtonDown}},
        {QEvent::MouseButtonRelease, Qt::LeftButton, {WM_LBUTTONUP, LButtonUp}},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, {WM_MBUTTONUP, MButtonUp}},
        {QEvent::MouseButtonRelease, Qt::RightButton, {WM_RBUTTONUP, RButtonUp}},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, {WM_LBUTTONDBLCLK, LButtonDblClk}},
        {QEvent::MouseButtonDblClick, Qt::MiddleButton, {WM_MBUTTONDBLCLK, MButtonDblClk}},
        {QEvent::MouseButtonDblClick, Qt::RightButton, {WM_RBUTTONDBLCLK, RButtonDblClk}},
    };
    for (const auto& row : table) {
        // The button is the one that caused the event, not those held down. Qt gives NoButton for
        // a move, so a drag matches the first row too, while a press of a side button matches
        // none.
        if (row.what == event.type() && row.button == event.button())
            return row.message;
    }
    return std::nullopt;
}

UINT virtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes for these keys are their ASCII values, as are the Windows virtual keys: A is 65
    // in both.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    // The main and the keypad Enter are one key here.
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

UINT scrollCodeOf(int sliderAction) {
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    // Dragging the slider ends up here, and so do jumps to either end.
    default: return SB_THUMBTRACK;
    }
}

} // namespace qv
