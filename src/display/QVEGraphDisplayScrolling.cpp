// Scrolling and zooming. These operations change only the range model; the transformer does the rest.

#include "display/QVEGraphDisplay.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "model/objects/QVEGraph.h"
#include "platform/Input.h"

namespace qv {
namespace {

// In world units, because scrollBy() passes it to the range model unscaled: at zoom 2 a line step
// moves the picture by 50 pixels.
constexpr double kLineStep = 25.0;
constexpr double kSmallestAutoScrollStep = 10.0;

/// As much of a move as keeps the page inside the range.
double distanceWithinRange(const QVERangeModel& axis, double distance) {
    // With range 0 to 100 and page 80 to 95, a move of 10 is cut to 5 and a move of -90 to -80.
    if (axis.pageMax() + distance > axis.rangeMax())
        return axis.rangeMax() - axis.pageMax();
    return std::max(distance, axis.rangeMin() - axis.pageMin());
}

// With range 0 to 100 and a page of 20, a center of 95 becomes 90. The lower limit is applied
// last, so a page larger than the range starts at the range's minimum.
double centerWithinRange(const QVERangeModel& axis, double center) {
    const double half = axis.pageSize() / 2;
    return std::max(std::min(center, axis.rangeMax() - half), axis.rangeMin() + half);
}

// Leaves the range as it is, even where the new page sticks out of it.
QVERangeModel withPage(const QVERangeModel& axis, double center, double size) {
    return {center - size / 2, center + size / 2, axis.rangeMin(), axis.rangeMax()};
}

QVERangeModel grownOver(const QVERangeModel& axis, double min, double max) {
    return axis.withRange(std::min(axis.rangeMin(), min), std::max(axis.rangeMax(), max));
}

/// Along the bar, towards its end; 0 for a code that is no step. A page is the client size, whatever the zoom.
double stepOf(UINT code, double page) {
    switch (code) {
    case SB_LINEUP: return -kLineStep;
    case SB_LINEDOWN: return kLineStep;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    default: return 0;
    }
}

bool isThumbCode(UINT code) {
    return code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
}

// Half the overshoot, but at least the smallest step: 40 beyond the high end gives 20, 4 beyond it
// gives 10. The sign tells the direction, and a position between the ends gives 0.
double autoScrollDistance(double position, double low, double high) {
    if (position < low)
        return -std::max((low - position) / 2, kSmallestAutoScrollStep);
    return position > high ? std::max((position - high) / 2, kSmallestAutoScrollStep) : 0;
}

} // namespace

QVE2DRangeModel& QVEGraphDisplay::rangeModel() const {
    return m_pTransformer->rangeModel();
}

const QVTransform& QVEGraphDisplay::transform() const {
    return m_pTransformer->transform();
}

double QVEGraphDisplay::zoomLevel() const {
    return m_pTransformer->zoomLevel();
}

void QVEGraphDisplay::zoomLevel(double zoom) {
    // Under automatic fitting the zoom follows from the graph's extent and the window, so a
    // requested one is ignored.
    if (!m_pPreferences->autoFitInWindow())
        showPages(viewCenter(), zoom);
}

void QVEGraphDisplay::zoomToRect(const QVRect& worldRect) {
    // Automatic fitting replaces the requested rectangle with the graph's extent.
    const QVRect rect = m_pPreferences->autoFitInWindow() && m_pGraph ? graphExtent() : worldRect.normalized();
    const double width = static_cast<double>(rect.right) - rect.left;
    const double height = static_cast<double>(rect.top) - rect.bottom;
    const RECT client = hostWindow().clientRect();
    // The smaller ratio makes the whole rectangle visible: 400 by 200 units in a client area of
    // 800 by 600 give min(2, 3) = 2. A rectangle without width or height leaves the view
    // unchanged.
    if (width != 0 && height != 0)
        showPages({rect.left + width / 2, rect.bottom + height / 2},
                  std::min(client.width() / width, client.height() / height));
}

void QVEGraphDisplay::fitInWindow() {
    if (!m_pGraph || !hostWindow().exists())
        return;
    const Ref<QVEGraphDisplay> keepAlive = this;
    const QVRect extent = graphExtent();
    const RECT client = hostWindow().clientRect();
    if (!m_pGraph->nodes().isEmpty() || m_pGraph->qTree()) {
        // Scroll bars that go away leave more room.
        const bool barsMayGo =
            m_pPreferences->autoHideScrollBars() && !m_pPreferences->autoFitInWindow() &&
            (hostWindow().hasScrollBar(ScrollBar::Horizontal) || hostWindow().hasScrollBar(ScrollBar::Vertical));
        // The first call may hide the bars; the second then reads the larger client area and
        // computes the zoom again.
        zoomToRect(extent);
        if (barsMayGo)
            zoomToRect(extent);
    } else if (!client.isEmpty()) {
        // A graph with nothing to fit is shown at zoom 1: the page gets as many units as the
        // client area has pixels, and the range equals the page.
        const auto from = [](double start, double size) {
            return QVERangeModel(start, start + size, start, start + size);
        };
        rangeModel().set(from(extent.left, client.width()), from(extent.bottom, client.height()));
    }
    updateScrollRanges(true);
}

void QVEGraphDisplay::applyAutoFit() {
    // takeFitChange() stands last because asking it uses up the change; asked earlier, it would
    // lose a change that could not yet be fitted. It also ends nested calls caused by the fit
    // itself when extent and size are the same.
    if (!m_pPreferences->autoFitInWindow() || !m_pGraph || !hostWindow().exists() || !takeFitChange())
        return;
    const Ref<QVEGraphDisplay> keepAlive = this;
    fitInWindow();
    hostWindow().invalidate();
}

QVDTuple QVEGraphDisplay::viewCenter() const {
    return rangeModel().pageCenter();
}

void QVEGraphDisplay::centerOn(double x, double y) {
    if (m_pPreferences->disableScrollRangeGrowing()) {
        x = centerWithinRange(rangeModel().xRangeModel(), x);
        y = centerWithinRange(rangeModel().yRangeModel(), y);
    }
    if (!m_pPreferences->autoFitInWindow())
        rangeModel().centerPage(x, y);
}

// When ranges may not grow, the move is shortened so that the page stops at the end of the range.
void QVEGraphDisplay::scrollBy(double dx, double dy) {
    if (m_pPreferences->disableScrollRangeGrowing()) {
        dx = distanceWithinRange(rangeModel().xRangeModel(), dx);
        dy = distanceWithinRange(rangeModel().yRangeModel(), dy);
    }
    if (!m_pPreferences->autoFitInWindow())
        rangeModel().translatePage(dx, dy);
}

// With content at 0 to 500 and a range of -100 to 300, an exact update gives 0 to 500 and any
// other -100 to 500. Without content the range shrinks to the page if the update is exact or bars
// hide automatically; otherwise it stays.
void QVEGraphDisplay::updateScrollRanges(bool exact) {
    if (!m_pGraph)
        return;
    const QVERangeModel& x = rangeModel().xRangeModel();
    const QVERangeModel& y = rangeModel().yRangeModel();
    const std::optional<QVRect> extent = contentExtent();
    if (extent && exact)
        rangeModel().set(x.withRange(extent->left, extent->right), y.withRange(extent->bottom, extent->top));
    else if (extent)
        rangeModel().set(grownOver(x, extent->left, extent->right), grownOver(y, extent->bottom, extent->top));
    else if (exact || m_pPreferences->autoHideScrollBars())
        rangeModel().set(x.withRange(x.pageMin(), x.pageMax()), y.withRange(y.pageMin(), y.pageMax()));
}

bool QVEGraphDisplay::updateScrollBars() const {
    return m_pTransformer->updateScrollBars();
}

void QVEGraphDisplay::updateScrollBars(bool on) {
    m_pTransformer->updateScrollBars(on);
    // Catches up with the range changes that came while the updates were off.
    if (on)
        m_pTransformer->updateBothScrollBars();
}

// The vertical part is negated because device y grows downwards and world y upwards. For a client
// area of 800 by 600, the point (810, 300) gives a step of 10 to the right. No step is given while
// an event is being fired.
std::optional<QVDTuple> QVEGraphDisplay::autoScrollStep(POINT point) const {
    const RECT client = hostWindow().clientRect();
    const QVDTuple step{autoScrollDistance(point.x, client.left, client.right),
                        -autoScrollDistance(point.y, client.top, client.bottom)};
    return firingEvent() || step == QVDTuple{} ? std::nullopt : std::optional(step);
}

// Thumb codes carry a position for the transformer; the others become a step, and codes such as
// SB_ENDSCROLL yield 0 and do nothing.
void QVEGraphDisplay::onHScroll(UINT code, int position) {
    if (isThumbCode(code))
        m_pTransformer->hThumb(position);
    else if (const double step = stepOf(code, hostWindow().clientRect().width()); step != 0)
        scrollBy(step, 0);
}

void QVEGraphDisplay::onVScroll(UINT code, int position) {
    if (isThumbCode(code))
        m_pTransformer->vThumb(position);
    else if (const double step = stepOf(code, hostWindow().clientRect().height()); step != 0)
        scrollBy(0, -step);
}

void QVEGraphDisplay::showPages(QVDTuple center, double zoom) {
    const RECT client = hostWindow().clientRect();
    // The maximum is applied last and so wins over the minimum. The test below also turns away a
    // zoom that is not a number, which passes through both limits.
    zoom = std::min(std::max(zoom, m_pPreferences->minZoomLevel()), m_pPreferences->maxZoomLevel());
    if (!hostWindow().exists() || client.isEmpty() || !(zoom > 0))
        return;
    const Ref<QVEGraphDisplay> keepAlive = this;
    // The page is what fits into the client area at this zoom: 800 pixels at zoom 2 show 400
    // units.
    rangeModel().set(withPage(rangeModel().xRangeModel(), center.x, client.width() / zoom),
                     withPage(rangeModel().yRangeModel(), center.y, client.height() / zoom));
    if (m_pPreferences->disableScrollRangeGrowing())
        updateScrollRanges(true);
}

/// Whether the graph's extent or the client size has changed since this was last asked.
bool QVEGraphDisplay::takeFitChange() {
    const QVRect extent = graphExtent();
    const SIZE size = hostWindow().clientRect().size();
    // Stands in its own statement so that both stored values are renewed; joined by || with the
    // size test in front, a changed size would skip it.
    const bool extentChanged = std::exchange(m_fitBounds, extent) != extent;
    return std::exchange(m_clientSize, size) != size || extentChanged;
}

} // namespace qv
