/*
 * Turns the page held by a range model into the transform from world to window coordinates and
 * into scroll bar positions. The constructor registers the object with the model, which then calls
 * receive() around each change: before it, when the host may cancel, and after it, when follow()
 * brings transform, buffer and bars into line. A pure move shifts the buffer's pixels, while other
 * changes set the transform anew and invalidate everything. Two switches, m_fireEvents and
 * m_updateScrollBars, hold back host events and bar updates. World y grows upwards and device y
 * downwards, so the vertical world extent is negative.
 */
#include "display/QVEGraphDisplayTransformer.h"

#include "display/QVEBuffer.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "platform/Desktop.h"
#include "toolkit/util/ScopedValue.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

/// A scroll bar runs from 0 to this, whatever range it shows.
constexpr int kBarLength = 10000;

QVDTuple extentOf(SIZE size) {
    return {static_cast<double>(size.cx), static_cast<double>(size.cy)};
}

// The smaller quotient counts: a device of 800 by 600 over a page of 400 by 200 gives 2. An empty
// page side gives 0 instead of a division by zero.
double zoomOf(QVDTuple device, QVDTuple page) {
    const auto quotient = [](double pixels, double units) { return units == 0 ? 0 : pixels / units; };
    return std::min(quotient(device.x, page.x), quotient(device.y, page.y));
}

// For a range of 0 to 2000 and a page of 500 to 1000, both the page and the position come to 2500
// on the bar.
ScrollInfo scrollInfoOf(const QVERangeModel& axis) {
    return {.maximum = kBarLength,
            .page = roundToLong(axis.pageSize() * kBarLength / axis.rangeSize()),
            .position = roundToLong((axis.pageMin() - axis.rangeMin()) * kBarLength / axis.rangeSize())};
}

double pageCenterAtThumb(const QVERangeModel& axis, int position) {
    const LONG thumbLength = truncateToLong(axis.pageSize() * kBarLength / axis.rangeSize());
    // A thumb at the end of the bar is put exactly at the range's end, so that rounding leaves no
    // rest out of reach: with range 0 to 2000 and page 500, position 7500 gives center 1750. The
    // saturated sum keeps a huge position from overflowing.
    if (saturatedSum(position, thumbLength) >= kBarLength)
        return axis.rangeMax() - axis.pageSize() / 2;
    // Undoes scrollInfoOf(): with the same range and page, position 2500 gives 0 + 0.25 * 2000 +
    // 250 = 750.
    return axis.rangeMin() + static_cast<double>(position) / kBarLength * axis.rangeSize() + axis.pageSize() / 2;
}

/// Makes each range the extent of the shown graph or, when there is nothing to show, its page.
void deriveRanges(const QVEGraphDisplay& display, QVERangeModel& x, QVERangeModel& y) {
    const std::optional<QVRect> extent = display.contentExtent();
    x = extent ? x.withRange(extent->left, extent->right) : x.withRange(x.pageMin(), x.pageMax());
    y = extent ? y.withRange(extent->bottom, extent->top) : y.withRange(y.pageMin(), y.pageMax());
}

} // namespace

QVEGraphDisplayTransformer::QVEGraphDisplayTransformer(QVEGraphDisplay& display) : m_display(display) {
    const RECT client = display.hostWindow().clientRect();
    // An empty client area is replaced by 1 by 1, since zoomLevel() and extendTo() divide by these
    // extents. Device and world extents start out equal in size, which is zoom 1.
    const QVDTuple extent = client.isEmpty() ? QVDTuple{1, 1} : extentOf(client.size());
    m_transform = QVTransform({}, {extent.x, -extent.y}, {}, extent);
    m_pRangeModel->attachReceiver(*this);
}

double QVEGraphDisplayTransformer::zoomLevel() const {
    const QVDTuple world = m_transform.worldExtent();
    return zoomOf(m_transform.deviceExtent(), {world.x, -world.y});
}

void QVEGraphDisplayTransformer::resize(SIZE client) {
    QVERangeModel x = m_pRangeModel->xRangeModel();
    QVERangeModel y = m_pRangeModel->yRangeModel();
    // Keeps the zoom and the top left corner, so the page gains or loses at its right and bottom:
    // at zoom 2, a width going from 800 to 1000 pixels takes the page from 400 to 500 units.
    if (const double zoom = zoomLevel(); zoom != 0) {
        x.pageMax(x.pageMin() + client.cx / zoom);
        y.pageMin(y.pageMax() - client.cy / zoom);
    }
    deriveRanges(m_display, x, y);
    // A nonzero result is answered by extending the transform directly, so that it covers the new
    // client area at the old scale.
    if (m_pRangeModel->set(x, y) != 0)
        extendTo(client);
}

void QVEGraphDisplayTransformer::hThumb(int position) {
    m_pRangeModel->centerPage(pageCenterAtThumb(axisOf(ScrollBar::Horizontal), position),
                              m_pRangeModel->pageCenter().y);
}

void QVEGraphDisplayTransformer::vThumb(int position) {
    // The bar works on the mirrored axis of axisOf(), so the center is negated to get back to
    // world y.
    m_pRangeModel->centerPage(m_pRangeModel->pageCenter().x, -pageCenterAtThumb(axisOf(ScrollBar::Vertical), position));
}

void QVEGraphDisplayTransformer::updateScrollBar(ScrollBar bar) {
    if (!m_display.hostWindow().exists())
        return;
    const Ref<QVEGraphDisplay> keepAlive = &m_display;
    if (m_display.preferences()->autoHideScrollBars())
        showOrHide(bar, scrollInfoOf(axisOf(bar)));
    // Asks for the bar and computes its values again, because showing or hiding it above can
    // change the client size and with it the page.
    if (m_display.hostWindow().hasScrollBar(bar))
        m_display.hostWindow().scrollInfo(bar, scrollInfoOf(axisOf(bar)));
}

void QVEGraphDisplayTransformer::updateBothScrollBars() {
    const Ref<QVEGraphDisplay> keepAlive = &m_display;
    updateScrollBar(ScrollBar::Horizontal);
    updateScrollBar(ScrollBar::Vertical);
}

void QVEGraphDisplayTransformer::receive(QVE2DRangeModelEvent* event) {
    const Ref<QVEGraphDisplay> keepAlive = &m_display;
    // Only the phase before a change can be cancelled, and the host is not asked while events are
    // held back.
    if (event->phase == QVERangeChangePhase::After)
        follow(event->kind);
    else if (m_fireEvents && hostRefuses(*event))
        event->cancel = 1;
}

// Gives the host the center and zoom that the proposed page would have, computed from the proposal
// because the transform still shows the old page.
bool QVEGraphDisplayTransformer::hostRefuses(const QVE2DRangeModelEvent& proposal) const {
    const QVDTuple client = extentOf(m_display.hostWindow().clientRect().size());
    const double zoom = zoomOf(client, {proposal.xRange.pageSize(), proposal.yRange.pageSize()});
    return m_display.fireBeforeScroll(proposal.xRange.pageCenter(), proposal.yRange.pageCenter(), zoom);
}

void QVEGraphDisplayTransformer::follow(QVERangeChangeKind kind) {
    if (m_display.preferences()->autoHideScrollBars())
        deriveRanges(m_display, m_pRangeModel->m_x, m_pRangeModel->m_y);
    if (kind == QVERangeChangeKind::MovePage)
        followScroll();
    else
        followZoom();
    if (m_updateScrollBars) {
        // Showing or hiding a bar can resize the client area and change the ranges again. Those
        // nested changes stay silent, and the switch is restored before fireAfterScroll(), so the
        // host hears of the outer change once.
        const ScopedValue quietly(m_fireEvents, false);
        updateBothScrollBars();
    }
    m_display.postToNotifyWindow(QVEDisplayMessage::ZoomChanged, 0, 0);
    if (m_fireEvents)
        m_display.fireAfterScroll();
}

void QVEGraphDisplayTransformer::followZoom() {
    const QVERangeModel& x = m_pRangeModel->xRangeModel();
    const QVERangeModel& y = m_pRangeModel->yRangeModel();
    // An empty client area keeps the previous device extent, as a zero extent would leave no
    // usable scale.
    if (const RECT client = m_display.hostWindow().clientRect(); !client.isEmpty())
        m_transform.deviceExtent(extentOf(client.size()));
    m_transform.worldOrigin({x.pageMin(), y.pageMax()});
    m_transform.worldExtent({x.pageSize(), -y.pageSize()});
    m_display.invalidateAll();
    // Feedback on the screen was drawn at the old scale and no longer fits the picture.
    if (const Ref<QVETool> tool = currentTool(); tool && tool->isFeedbackDrawn())
        tool->hideFeedback(nullptr, true);
}

/// Moves the origin by whole pixels only, so that the buffer's pixels can move along and no error piles up.
void QVEGraphDisplayTransformer::followScroll() {
    extendTo(m_display.hostWindow().clientRect().size());
    const QVDTuple corner = m_transform.deviceOrigin();
    // Measured from the model's exact page, not from the last step: if the page starts at device x
    // 12.4 and the corner is 0, the origin moves by 12, and the remaining 0.4 counts in the next
    // measurement.
    const int dx = roundToLong(m_transform.deviceX(m_pRangeModel->xRangeModel().pageMin()) - corner.x);
    const int dy = roundToLong(m_transform.deviceY(m_pRangeModel->yRangeModel().pageMax()) - corner.y);

    // The tool hears of the scroll while transform and buffer are still in their old place, and
    // again once both have moved. It is fetched anew for the second call, as the first may have
    // changed the current tool.
    if (const Ref<QVETool> tool = currentTool())
        tool->preScroll(dx, dy);
    m_transform.worldOrigin({m_transform.scaleX(corner.x + dx), m_transform.scaleY(corner.y + dy)});
    m_display.doubleBuffer().scroll(dx, dy);
    if (const Ref<QVETool> tool = currentTool())
        tool->postScroll(dx, dy);

    if (!m_display.hostWindow().exists())
        return;
    m_display.hostWindow().invalidate();
    // Paints at once, so that the picture keeps pace with the bars.
    if (m_updateScrollBars)
        m_display.hostWindow().updateWindow();
}

/// Makes the transform cover another client size at the same scale.
void QVEGraphDisplayTransformer::extendTo(SIZE client) {
    const QVDTuple before = m_transform.deviceExtent();
    const QVDTuple after = extentOf(client);
    // Equal or empty sizes are left out; storing an empty one would make the next call divide by
    // zero.
    if (after == before || client.cx <= 0 || client.cy <= 0)
        return;
    const QVDTuple world = m_transform.worldExtent();
    // Both extents change by the same factor, so the scale stays: from 800 to 1000 pixels, 400
    // world units become 500.
    m_transform.worldExtent({world.x * after.x / before.x, world.y * after.y / before.y});
    m_transform.deviceExtent(after);
}

/// The vertical bar has the top of the world at its start.
QVERangeModel QVEGraphDisplayTransformer::axisOf(ScrollBar bar) const {
    if (bar == ScrollBar::Horizontal)
        return m_pRangeModel->xRangeModel();
    // Mirrors a copy, so the model itself stays unflipped.
    QVERangeModel flipped = m_pRangeModel->yRangeModel();
    flipped.flip();
    return flipped;
}

void QVEGraphDisplayTransformer::showOrHide(ScrollBar bar, const ScrollInfo& info) {
    const bool isHorizontal = bar == ScrollBar::Horizontal;
    RECT strip = m_display.hostWindow().clientRect();
    const std::int64_t clientLength = isHorizontal ? strip.width() : strip.height();
    // Counts the pixels of the client area that the page leaves uncovered. In 800 pixels, a page
    // of 9995 leaves 5 * 800 / 10000 = 0 and needs no bar, while 9980 leaves 1 and does. The
    // 64-bit length keeps the product from overflowing.
    const bool hasPixelsBeyond = (kBarLength - info.page) * clientLength / kBarLength != 0;
    const bool isNeeded = hasPixelsBeyond && !m_display.preferences()->autoFitInWindow();
    // Stopping when the bar is already as needed avoids another resize and ends the nested updates
    // that a change of the bar sets off.
    if (isNeeded == m_display.hostWindow().hasScrollBar(bar))
        return;

    m_display.hostWindow().showScrollBar(bar, isNeeded);
    if (isNeeded)
        return;
    if (isHorizontal)
        strip.left = strip.right - Desktop::current().scrollBarThickness(ScrollBar::Vertical);
    else
        strip.top = strip.bottom - Desktop::current().scrollBarThickness(ScrollBar::Horizontal);
    m_display.hostWindow().invalidateRect(strip);
}

/// A shared tool manager may be at work for another display.
QVETool* QVEGraphDisplayTransformer::currentTool() const {
    const QVEToolManager* const manager = m_display.toolManager();
    // Gives null without a manager or while it serves another display, so callers have to test the
    // result.
    return manager && manager->pGraphDisplay() == &m_display ? manager->pCurrentTool() : nullptr;
}

} // namespace qv
