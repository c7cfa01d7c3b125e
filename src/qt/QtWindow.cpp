/*
 * Lets a Qt scroll area serve as a `CWnd`, with coordinates taken from its viewport. Invalid areas
 * gather in one bounding rectangle, which `updateWindow` repaints at once and `paint` clears when
 * it has covered it. Timers and posted messages come back through Qt's event loop to the host's
 * `onTimer` and `onMessage`.
 */
#include "qt/QtWindow.h"

#include "qt/QtConversions.h"
#include "qt/QtEditControl.h"
#include "toolkit/util/ScopedValue.h"

#include <QAbstractScrollArea>
#include <QBitmap>
#include <QLabel>
#include <QScrollBar>
#include <QTimerEvent>

namespace qv {
namespace {

constexpr UINT kShortestTimer = 10;
// The largest `int`, so that the cast in `setTimer` cannot overflow.
constexpr UINT kLongestTimer = std::numeric_limits<int>::max();

QScrollBar& barOf(const QAbstractScrollArea& area, ScrollBar bar) {
    return *(bar == ScrollBar::Horizontal ? area.horizontalScrollBar() : area.verticalScrollBar());
}

class QtPopup final : public Popup {
public:
    // The label is a window of its own, so `corner` is in screen coordinates. The mask cuts the
    // window to the picture's opaque pixels, and the attribute must be set before `show` to keep
    // the focus where it is.
    QtPopup(const QImage& picture, QPoint corner) {
        const QPixmap pixmap = QPixmap::fromImage(picture);
        m_label.setAttribute(Qt::WA_ShowWithoutActivating);
        m_label.setPixmap(pixmap);
        m_label.setMask(pixmap.mask());
        m_label.setGeometry({corner, picture.size()});
        m_label.show();
    }

private:
    QLabel m_label{nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput};
};

} // namespace

void QtWindow::paint(const RECT& rect, const std::function<void()>& draw) {
    // True only when `rect` covers the whole invalid area; a partial paint leaves all of it
    // pending. It is cleared before drawing, so that what `draw` invalidates is kept.
    if (rect.united(m_invalidRect) == rect)
        m_invalidRect = {};
    const ScopedValue painting(m_isPainting, true);
    draw();
}

RECT QtWindow::clientRect() const {
    return fromQt(m_area.viewport()->rect());
}

POINT QtWindow::screenOrigin() const {
    return fromQt(m_area.viewport()->mapToGlobal(QPoint()));
}

void QtWindow::invalidateRect(const RECT& rect) {
    const RECT visible = rect.intersected(clientRect());
    m_invalidRect = m_invalidRect.united(visible);
    m_area.viewport()->update(toQt(visible));
}

void QtWindow::updateWindow() {
    // While painting, a repaint would recurse, so the area stays pending. It is emptied before
    // `repaint`, which paints before it returns.
    if (!m_isPainting && !m_invalidRect.isEmpty())
        m_area.viewport()->repaint(toQt(std::exchange(m_invalidRect, {})));
}

bool QtWindow::hasScrollBar(ScrollBar bar) const {
    const bool isHorizontal = bar == ScrollBar::Horizontal;
    return (isHorizontal ? m_area.horizontalScrollBarPolicy() : m_area.verticalScrollBarPolicy()) !=
           Qt::ScrollBarAlwaysOff;
}

void QtWindow::showScrollBar(ScrollBar bar, bool show) {
    const Qt::ScrollBarPolicy policy = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (bar == ScrollBar::Horizontal)
        m_area.setHorizontalScrollBarPolicy(policy);
    else
        m_area.setVerticalScrollBarPolicy(policy);
}

/// Qt's maximum is the last position of the thumb's start, not the end of the bar.
ScrollInfo QtWindow::scrollInfo(ScrollBar bar) const {
    const QScrollBar& control = barOf(m_area, bar);
    return {control.minimum(), control.maximum() + control.pageStep(), control.pageStep(), control.value()};
}

// The inverse of the getter: 0 to 1000 with a page of 100 becomes a Qt range of 0 to 900. A page
// larger than the span leaves only the minimum as a position. The range comes before the value,
// which Qt clamps to it.
void QtWindow::scrollInfo(ScrollBar bar, const ScrollInfo& info) {
    QScrollBar& control = barOf(m_area, bar);
    control.setRange(info.minimum, info.maximum - info.page);
    control.setPageStep(info.page);
    control.setSingleStep(std::max(info.page / 20, 1));
    control.setValue(info.position);
}

bool QtWindow::hasFocus() const {
    return m_area.hasFocus();
}

void QtWindow::setFocus() {
    m_area.setFocus();
}

void QtWindow::setTimer(UINT id, UINT milliseconds) {
    // Otherwise an earlier timer of this id would run on with no entry to stop it by.
    killTimer(id);
    m_timers[id] = startTimer(static_cast<int>(std::clamp(milliseconds, kShortestTimer, kLongestTimer)));
}

void QtWindow::killTimer(UINT id) {
    // Unknown ids yield an empty node and do nothing. The qualified call takes Qt's id;
    // unqualified, it would call this method again.
    if (const auto timer = m_timers.extract(id))
        QObject::killTimer(timer.mapped());
}

void QtWindow::postMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
    const auto deliver = [this, message, wParam, lParam] {
        // A copy is called, so the handler may replace `onMessage` while it runs.
        if (const auto handler = onMessage)
            handler(message, wParam, lParam);
    };
    // Queued, so the handler never runs inside `postMessage`; Qt drops the call if the window is
    // destroyed first.
    QMetaObject::invokeMethod(static_cast<QObject*>(this), deliver, Qt::QueuedConnection);
}

std::unique_ptr<Popup> QtWindow::showPopup(const CBitmap& picture, POINT corner, COLORREF transparent) {
    return std::make_unique<QtPopup>(withTransparentColor(picture, transparent), toQt(corner));
}

std::unique_ptr<EditControl> QtWindow::createEditControl(const RECT& rect, const EditControlStyle& style,
                                                         EditControlClient& client) {
    return std::make_unique<QtEditControl>(*m_area.viewport(), rect, style, client);
}

void QtWindow::timerEvent(QTimerEvent* event) {
    // Qt reports its own id, while the map is keyed by the caller's, hence the search by value.
    const auto isDue = [&](const auto& timer) { return timer.second == event->timerId(); };
    const auto due = std::find_if(m_timers.begin(), m_timers.end(), isDue);
    if (const auto handler = onTimer; handler && due != m_timers.end())
        handler(due->first);
}

} // namespace qv
