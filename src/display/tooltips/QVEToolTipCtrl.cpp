#include "display/tooltips/QVEToolTipCtrl.h"

#include "display/tooltips/Balloon.h"
#include "platform/CDC.h"
#include "platform/Desktop.h"

namespace qv {
namespace {

constexpr UINT kTickMilliseconds = 500;
constexpr int kTicksOnScreen = 10;
constexpr int kMaxTipWidth = 1024;
constexpr int kFontTenthsOfPoint = 90;
constexpr int kPadding = 4;
constexpr int kBalloonRounding = 12;
/// From the pointer down to the tip: room for the cursor.
constexpr int kDrop = 22;
constexpr int kSidestep = 5;

} // namespace

void QVEToolTipCtrl::text(StringView text) {
    if (text == m_text)
        return;
    m_text = text;
    startWaiting();
}

void QVEToolTipCtrl::activate(bool active) {
    if (active && m_active && isShown())
        return;
    m_active = active;
    startWaiting();
}

void QVEToolTipCtrl::showNow() {
    hide();
    if (!m_active || m_text.empty())
        return;
    const Desktop& desktop = Desktop::current();
    const RECT monitor = desktop.monitorRect(desktop.pointerPosition());
    // The tip stays on the monitor, so a pointer off it counts as at its edge.
    const POINT pointer = keptOnMonitor(desktop.pointerPosition(), monitor);
    const CFont font(pointFont(kFontTenthsOfPoint, u"Tahoma"));
    constexpr UINT format = DT_WORDBREAK | DT_EDITCONTROL;
    const int rounding = m_balloon ? kBalloonRounding : 0;
    const int padding = kPadding + rounding / 4;

    const RECT wanted =
        RECT::at({pointer.x, pointer.y + kDrop + padding}, font.measureText(m_text, kMaxTipWidth, format));
    const RECT body = keptOffPointer(keptOnMonitor(wanted.inflated(padding), monitor, 1), pointer);
    const Balloon balloon{body.intersected(monitor), rounding, m_balloon ? std::optional(pointer) : std::nullopt,
                          desktop.systemColor(SystemColor::InfoText), desktop.systemColor(SystemColor::InfoBackground)};
    m_pPopup = balloon.show(m_window, [&](CDC& dc) {
        const ScopedFont selected(dc, font, balloon.frameColor);
        dc.drawText(m_text, body.inflated(-padding), format);
    });
    m_ticksShown = 0;
    if (m_pPopup)
        m_window.setTimer(m_timerId, kTickMilliseconds);
}

void QVEToolTipCtrl::relayEvent(UINT mouseMessage) {
    if (mouseMessage != WM_MOUSEMOVE)
        hide();
    else if (m_waiting)
        startWaiting();
}

void QVEToolTipCtrl::onTimer() {
    const bool isPointerInside =
        m_window.clientRect().contains(m_window.screenToClient(Desktop::current().pointerPosition()));
    if (m_waiting && isPointerInside)
        showNow();
    else if (!isPointerInside || ++m_ticksShown >= kTicksOnScreen)
        hide();
}

RECT QVEToolTipCtrl::keptOffPointer(const RECT& tip, POINT pointer) {
    if (!tip.contains(pointer))
        return tip;
    return tip.translated(pointer.x == tip.left ? kSidestep : pointer.x - kSidestep - tip.right, 0);
}

void QVEToolTipCtrl::hide() {
    if (m_waiting || m_pPopup)
        m_window.killTimer(m_timerId);
    m_waiting = false;
    m_pPopup.reset();
}

void QVEToolTipCtrl::startWaiting() {
    hide();
    m_waiting = m_active && !m_text.empty();
    if (m_waiting)
        m_window.setTimer(m_timerId, kTickMilliseconds);
}

} // namespace qv
