/*
 * Hosts a QVEGraphDisplay in a Qt scroll area. Qt events are translated and forwarded to the
 * display or its tools, and the messages of the display come back through m_pWindow and leave as
 * signals. Handlers may run code that deletes the widget, so the input paths hold references to
 * what they call and check a QPointer before they touch members again. While a gesture lasts,
 * afterInput keeps a timer running, which forwardTimer passes on and stops once the gesture is
 * over.
 */
#include "qt/QVEGraphWidget.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "qt/QtConversions.h"
#include "qt/QtDesktop.h"
#include "qt/QtInput.h"
#include "qt/QtPainterDC.h"
#include "qt/QtPlatform.h"
#include "qt/QtWindow.h"
#include "tools/QVEAutoScroller.h"
#include "tools/QVEToolManager.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace qv {
namespace {

// Gives 25 ticks a second during a gesture.
constexpr UINT kAutoScrollMilliseconds = 40;
constexpr double kPixelsPerNotch = 60;
// Zooming multiplies: two notches up give 1.44 times the level, and two down lead back.
constexpr double kZoomPerNotch = 1.2;

} // namespace

QVEGraphWidget::QVEGraphWidget(QWidget* parent)
    : QAbstractScrollArea(parent), m_pWindow(std::make_unique<QtWindow>(*this)) {
    // The text engine, decoder, desktop and clipboard have to be in place before the display is
    // created below.
    installQtPlatform();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so onDraw has to cover the whole rectangle that it is
    // given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is down, and tools would not see the
    // pointer hover.
    viewport()->setMouseTracking(true);
    m_pWindow->showScrollBar(ScrollBar::Horizontal, true);
    m_pWindow->showScrollBar(ScrollBar::Vertical, true);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { forwardScroll(ScrollBar::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { forwardScroll(ScrollBar::Vertical, action); });
    m_pWindow->onTimer = [this](UINT id) { forwardTimer(id); };
    m_pWindow->onMessage = [this](auto... message) { emitMessage(message...); };

    m_pDisplay = makeRef<QVEGraphDisplay>(m_pWindow.get());
    m_pDisplay->notifyWindow(m_pWindow.get());
    // Resize events are passed over as long as m_pDisplay is null, so the first size is handed
    // over here.
    m_pDisplay->onSize(0, viewport()->width(), viewport()->height());
}

/// A script or a running handler may hold the display for longer.
QVEGraphWidget::~QVEGraphWidget() {
    // The sink goes first, ahead of the steps that take the display apart. The display must then
    // let go of m_pWindow, which dies with the widget even if others still hold the display.
    eventSink(nullptr);
    m_pDisplay->notifyWindow(nullptr);
    m_pDisplay->releaseHostWindow();
    graphManager(nullptr);
}

void QVEGraphWidget::graphManager(QVEGraphManager* manager) {
    if (manager == m_pGraphManager)
        return;
    // The old manager is kept alive by this reference until the display is detached from it. The
    // member already names the new one by then. Setting the same manager again returns above,
    // without detaching and attaching.
    if (const Ref<QVEGraphManager> previous = std::exchange(m_pGraphManager, manager))
        previous->detachReceiver(m_pDisplay);
    if (manager)
        manager->attachReceiver(m_pDisplay);
}

void QVEGraphWidget::eventSink(QVEHostEventSink* sink) {
    m_pDisplay->eventSink(sink);
    // Without a sink the display is told not to raise events at all.
    m_pDisplay->suppressEvents(!sink);
}

/// In the middle of a gesture the keys belong to the tool, not to the application's shortcuts. An edit control in the
/// widget decides for itself.
bool QVEGraphWidget::event(QEvent* event) {
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as an ordinary press, which goes on to forwardKeyEvent.
    const QWidget* const focus = QApplication::focusWidget();
    const bool isChildFocused = focus && focus != this && isAncestorOf(focus);
    if (event->type() != QEvent::ShortcutOverride || isChildFocused || !isGestureUnderWay())
        return QAbstractScrollArea::event(event);
    event->accept();
    return true;
}

bool QVEGraphWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave && m_pDisplay)
        m_pDisplay->hideToolTip();
    return QAbstractScrollArea::viewportEvent(event);
}

void QVEGraphWidget::paintEvent(QPaintEvent* event) {
    const RECT rect = fromQt(event->rect());
    // The painter exists only inside the callback, so it has ended by the time control is back in
    // the window's paint.
    m_pWindow->paint(rect, [&] {
        QPainter painter(viewport());
        QtPainterDC dc(painter, rect);
        m_pDisplay->onDraw(dc, rect);
    });
}

void QVEGraphWidget::resizeEvent(QResizeEvent*) {
    if (m_pDisplay)
        m_pDisplay->onSize(0, viewport()->width(), viewport()->height());
}

/// Until it is shown, a widget does not have the size that the graph is to be fitted to.
void QVEGraphWidget::showEvent(QShowEvent*) {
    m_pDisplay->onSize(0, viewport()->width(), viewport()->height());
    // The flag is set at the first showing whatever the preference says, so later showings leave
    // the user's view alone. The size has to be passed on before the fitting, which depends on it.
    if (!std::exchange(m_wasShown, true) && m_pDisplay->preferences()->fitInWindowOnSwitchGraph())
        m_pDisplay->fitInWindow();
}

void QVEGraphWidget::focusInEvent(QFocusEvent*) {
    m_pDisplay->onSetFocus();
}

/// A menu only borrows the keys.
void QVEGraphWidget::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        m_pDisplay->onKillFocus();
}

void QVEGraphWidget::wheelEvent(QWheelEvent* event) {
    const QPointer<QVEGraphWidget> alive = this;
    const Ref<QVEToolManager> tools = m_pDisplay->toolManager();
    const QVEMouseWheelEvent record(m_pDisplay, m_pDisplay->cursorPosition(), mouseButtonState(),
                                    event->angleDelta().y());
    // Tools come first; the wheel scrolls or zooms only if there is no tool manager or it
    // declines. The check of alive comes after the call, which may have deleted the widget.
    if (!(tools && tools->onMouseWheel(record)) && alive)
        followWheel(*event);
}

void QVEGraphWidget::forwardMouseEvent(const QMouseEvent& event) {
    const std::optional<QtMouseMessage> message = mouseMessageOf(event);
    if (!message)
        return;
    installQtPlatform().cursorWidget(viewport());
    const QPointer<QVEGraphWidget> alive = this;
    const Ref<QVEGraphDisplay> display = m_pDisplay;
    // What onMouseEvent does not handle is sent on as a mouse event of the display. The local
    // reference keeps the display usable here even if the widget is gone, but afterInput needs the
    // widget itself.
    if (!display->onMouseEvent(message->id, mouseButtonState(), display->cursorPosition()) && alive)
        display->sendMouseEvent(message->type);
    if (alive)
        afterInput(message->id);
}

void QVEGraphWidget::forwardKeyEvent(QKeyEvent& event) {
    const QPointer<QVEGraphWidget> alive = this;
    const Ref<QVEToolManager> tools = m_pDisplay->toolManager();
    const QVEKeyEvent record{m_pDisplay, virtualKeyOf(event), static_cast<UINT>(event.count()), 0};
    const bool isPress = event.type() == QEvent::KeyPress;
    // A key without a virtual key code, or one that no tool wants, stays unaccepted, so Qt offers
    // it to the parent widget.
    event.setAccepted(tools && record.keyCode != 0 && (isPress ? tools->onKeyDown(record) : tools->onKeyUp(record)));
    if (alive && event.isAccepted())
        afterInput(0);
}

// The slider position is read instead of the value, because Qt emits actionTriggered when the
// position has moved but the value has not followed yet.
void QVEGraphWidget::forwardScroll(ScrollBar bar, int action) {
    const Ref<QVEGraphDisplay> display = m_pDisplay;
    if (bar == ScrollBar::Horizontal)
        display->onHScroll(scrollCodeOf(action), horizontalScrollBar()->sliderPosition());
    else
        display->onVScroll(scrollCodeOf(action), verticalScrollBar()->sliderPosition());
    // Qt has moved the thumb already, also when the display has refused.
    display->transformer().updateScrollBar(bar);
}

void QVEGraphWidget::forwardTimer(UINT id) {
    const Ref<QVEGraphDisplay> display = m_pDisplay;
    // The first tick after a gesture stops the timer, but is still delivered below.
    if (id == HostTimer && !isGestureUnderWay())
        m_pWindow->killTimer(HostTimer);
    display->onTimer(id);
    if (const Ref<QVEToolManager> tools = display->toolManager())
        tools->onTimer({display, id});
}

// Two messages become signals and the rest are dropped. The zoom level is read from the display,
// not from the parameters.
void QVEGraphWidget::emitMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
    if (message == static_cast<UINT>(QVEDisplayMessage::MousePosition))
        Q_EMIT pointerMoved(static_cast<int>(wParam), static_cast<int>(lParam));
    else if (message == static_cast<UINT>(QVEDisplayMessage::ZoomChanged))
        Q_EMIT zoomChanged(m_pDisplay->zoomLevel());
}

void QVEGraphWidget::followWheel(const QWheelEvent& event) {
    const Ref<QVEGraphDisplay> display = m_pDisplay;
    QPointF notches = QPointF(event.angleDelta()) / WHEEL_DELTA;
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        const QPointF pointer = event.position();
        const QVTransform before = display->transform();
        display->zoomLevel(display->zoomLevel() * std::pow(kZoomPerNotch, notches.y()));
        // Scrolls by the distance that the graph point under the pointer has moved. If the left
        // edge stays at 0 while the zoom goes from 1 to 1.2, a pointer at 120 pixels is over 120
        // before and 100 after, so the view moves by 20. Measuring after the zoom keeps this right
        // even if the display settles on another level than asked.
        display->scrollBy(before.scaleX(pointer.x()) - display->transform().scaleX(pointer.x()),
                          before.scaleY(pointer.y()) - display->transform().scaleY(pointer.y()));
        return;
    }
    if (event.modifiers().testFlag(Qt::ShiftModifier))
        notches = notches.transposed();
    // Scrolling counts in graph units: at zoom 2 a notch is 30 units, which is still 60 pixels on
    // the screen.
    const double step = kPixelsPerNotch / display->zoomLevel();
    display->scrollBy(-notches.x() * step, notches.y() * step);
}

/// Asks for the cursor unless a drag holds it, and keeps a tick going for the autoscroller.
void QVEGraphWidget::afterInput(UINT mouseMessage) {
    if (!m_pWindow->hasCapture() && !m_pDisplay->onSetCursor({m_pDisplay, m_pWindow.get(), HTCLIENT, mouseMessage}))
        Desktop::current().cursor(SystemCursor::Arrow);
    // An existing timer is left running, so that a stream of mouse moves does not set it anew each
    // time.
    if (isGestureUnderWay() && !m_pWindow->hasTimer(HostTimer))
        m_pWindow->setTimer(HostTimer, kAutoScrollMilliseconds);
}

// Qt can deliver events before the constructor has made the display, hence the test for null.
// Capture, drawn feedback or an active autoscroller each suffice; event, afterInput and
// forwardTimer all rely on this one answer.
bool QVEGraphWidget::isGestureUnderWay() const {
    const QVEToolManager* const tools = m_pDisplay ? m_pDisplay->toolManager() : nullptr;
    return tools && (tools->hasCapture() || tools->isFeedbackDrawn() || tools->autoScroller().isActive());
}

} // namespace qv
