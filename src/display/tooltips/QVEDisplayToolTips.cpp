/*
 * Switches a display between two tooltips as the pointer moves. pointAt either hands the object's
 * text to the standing control or stores the view's content and starts a timer; when that fires,
 * onTimer builds the hover tooltip and captures the mouse. Stored content means that a hover
 * tooltip is waiting or shown, and hideHover undoes either state. Mouse messages other than moves,
 * suspension and leaving the window end both.
 */
#include "display/tooltips/QVEDisplayToolTips.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "display/tooltips/QVEToolTip.h"
#include "display/tooltips/QVEToolTipCtrl.h"
#include "display/tooltips/QVEToolTipData.h"
#include "model/objects/QVEObject.h"
#include "platform/Input.h"
#include "tools/QVEToolManager.h"
#include "views/QVEObjectView.h"

namespace qv {
namespace {

constexpr UINT kHoverMilliseconds = 500;

} // namespace

QVEDisplayToolTips::QVEDisplayToolTips(QVEGraphDisplay& display) : m_display(display) {}

QVEDisplayToolTips::~QVEDisplayToolTips() = default;

// Made on first use and again after leaveWindow. The balloon style is set on each call, so a
// changed preference takes effect.
QVEToolTipCtrl& QVEDisplayToolTips::control() {
    if (!m_pToolTipCtrl)
        m_pToolTipCtrl = std::make_unique<QVEToolTipCtrl>(m_display.hostWindow(), ToolTipCtrlTimer);
    m_pToolTipCtrl->balloon(m_display.preferences()->comicStyleToolTips());
    return *m_pToolTipCtrl;
}

bool QVEDisplayToolTips::isEnabled() const {
    return m_display.preferences()->showToolTips() && m_toolTipSuspendCount <= 0 && m_display.hostWindow().exists();
}

// Suspensions nest: two calls with true need two with false before isEnabled can hold again.
void QVEDisplayToolTips::suspend(bool suspend) {
    m_toolTipSuspendCount += suspend ? 1 : -1;
    if (suspend) {
        hideHover();
        showText(nullptr);
    }
}

void QVEDisplayToolTips::onMouseMessage(UINT message) {
    control().relayEvent(message);
    if (message != WM_MOUSEMOVE) {
        hideHover();
        showText(nullptr);
    }
}

void QVEDisplayToolTips::pointAt(POINT point, QVEObject* object) {
    // A move message that reports the same point leaves the hover tooltip up.
    if (std::exchange(m_hoverPoint, point) != point)
        hideHover();
    // Compared before the member is overwritten. The text is then set once per object, not on each
    // move.
    const bool isNewObject = object != m_pLastToolTipObject.get();
    m_pLastToolTipObject = object;

    if (!object || !m_display.hostWindow().hasFocus()) {
        hideHover();
        showText(nullptr);
    } else if (std::unique_ptr<QVEToolTipData> content = object->view() ? object->view()->toolTipData() : nullptr) {
        showText(nullptr);
        awaitHover(point, std::move(content));
    } else if (isNewObject) {
        showText(object);
    }
}

void QVEDisplayToolTips::onTimer(UINT id) {
    if (id == ToolTipCtrlTimer)
        control().onTimer();
    else if (id == HoverTimer && m_pToolTipData && !toolDrawsFeedback())
        showHover();
}

void QVEDisplayToolTips::hideHover() {
    // The tooltip goes before the content it was built from.
    m_pToolTip.reset();
    if (!std::exchange(m_pToolTipData, nullptr))
        return;
    m_display.hostWindow().killTimer(HoverTimer);
    // A tool that holds the capture keeps it.
    if (!m_display.toolManager() || !m_display.toolManager()->hasCapture())
        m_display.hostWindow().releaseCapture();
}

void QVEDisplayToolTips::leaveWindow() {
    hideHover();
    m_pToolTipCtrl.reset();
}

// An object with empty text switches the control off, just as null does.
void QVEDisplayToolTips::showText(const QVEObject* object) {
    control().text(object ? StringView(object->toolTipText()) : StringView());
    control().activate(!control().text().empty());
}

void QVEDisplayToolTips::awaitHover(POINT point, std::unique_ptr<QVEToolTipData> content) {
    if (isHoverShown() || toolDrawsFeedback())
        return;
    // Drops content that is still waiting, so the delay starts afresh.
    hideHover();
    m_hoverPoint = point;
    m_pToolTipData = std::move(content);
    m_display.hostWindow().setTimer(HoverTimer, kHoverMilliseconds);
}

/// The capture makes sure that the next mouse message, wherever it happens, comes to hide the tooltip.
void QVEDisplayToolTips::showHover() {
    CWnd& window = m_display.hostWindow();
    // Makes the timer fire once per hover.
    window.killTimer(HoverTimer);
    m_pToolTip = std::make_unique<QVEToolTip>(m_display.preferences()->toolTipStyle(), m_hoverPoint, *m_pToolTipData);
    // If creation fails, hideHover discards the tooltip and its content together.
    if (m_pToolTip->create(window))
        window.setCapture();
    else
        hideHover();
}

bool QVEDisplayToolTips::toolDrawsFeedback() const {
    return m_display.toolManager() && m_display.toolManager()->isFeedbackDrawn();
}

} // namespace qv
