/*
 * Places, draws and hit-tests the eight resize handles around a device rectangle. The table
 * kHandles ties it together: an entry's index is its QVETrackerHit value and its bit in the handle
 * mask, and its column and row give both its position and its QVEResizeHandle. Drawing and hit
 * testing get their squares from the same handleRect, so what is seen and what can be grabbed stay
 * aligned. init or the public fields must set the rectangle before either is used.
 */
#include "display/QVERectTracker.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "platform/CDC.h"
#include "platform/Desktop.h"

namespace qv {

namespace {

constexpr int kMiddle = 1;

struct Handle {
    int column;
    int row;
    SystemCursor cursor;

    // Numbers the cells of a 3 by 3 grid row by row and leaves out the centre, cell 4. The right
    // handle, column 2 in row 1, is cell 5 and so gets 4; the bottom right one is cell 8 and gets
    // 7.
    QVEResizeHandle resizeHandle() const {
        const int cell = 3 * row + column;
        return static_cast<QVEResizeHandle>(cell < 4 ? cell : cell - 1);
    }
};

/// In the order of `QVETrackerHit`.
constexpr Handle kHandles[] = {
    {0, 0, SystemCursor::SizeNWSE}, {2, 0, SystemCursor::SizeNESW}, {2, 2, SystemCursor::SizeNWSE},
    {0, 2, SystemCursor::SizeNESW}, {1, 0, SystemCursor::SizeNS},   {2, 1, SystemCursor::SizeWE},
    {1, 2, SystemCursor::SizeNS},   {0, 1, SystemCursor::SizeWE},
};

// Nothing is -1 and Middle is 8, both outside the table, so they must be sorted out before
// indexing.
const Handle* handleOf(QVETrackerHit hit) {
    return hit == QVETrackerHit::Nothing || hit == QVETrackerHit::Middle ? nullptr : &kHandles[static_cast<int>(hit)];
}

// Works by address: the argument must be an element of kHandles itself, not a copy.
QVETrackerHit hitOf(const Handle& handle) {
    return static_cast<QVETrackerHit>(&handle - kHandles);
}

/// The handle in the middle of a side needs a side this long.
constexpr LONG kShortestSideWithHandle = 6;
constexpr LONG kLongestTinySide = 3;

bool isTiny(const RECT& rect) {
    // The list form of minmax returns values; the form with two arguments would return references
    // to temporaries that are gone by the next line.
    const auto [shorter, longer] = std::minmax({rect.width(), rect.height()});
    return longer < kShortestSideWithHandle && shorter <= kLongestTinySide;
}

bool hasRoomFor(const Handle& handle, const RECT& rect) {
    return (handle.column != kMiddle || rect.width() >= kShortestSideWithHandle) &&
           (handle.row != kMiddle || rect.height() >= kShortestSideWithHandle);
}

// Outer handles lie wholly outside the range. For 10 to 30 and size 5 the starts are 5, 17 and 30.
// The shift rounds down for negative sums too, where a division would round towards zero.
LONG handleStart(int position, LONG low, LONG high, LONG size) {
    const std::int64_t before = std::int64_t{low} - size;
    return saturate(position < kMiddle ? before : position > kMiddle ? high : (before + high) >> 1);
}

/// Calls `dash(from, to)` along one axis, for the dashes that reach into the range from `low` to `high`.
template <class Dash>
void forEachDash(LONG start, LONG end, LONG low, LONG high, Dash dash) {
    constexpr std::int64_t dashLength = 4;
    constexpr std::int64_t period = 8;
    const std::int64_t step = start < end ? 1 : -1;
    const std::int64_t length = (std::int64_t{end} - start) * step;
    const auto [first, last] = std::minmax({(std::int64_t{low} - start) * step, (std::int64_t{high} - start) * step});
    // Distances count from the start of the side, not from the clip range, so a partial repaint
    // meets the dashes already there. From 0 to 20 with a range of 10 to 18, the dashes are 8 to
    // 12 and 16 to 20.
    for (std::int64_t at = std::max<std::int64_t>(first / period * period, 0); at < std::min(length, last + 1);
         at += period)
        dash(saturate(start + step * at), saturate(start + step * std::min(at + dashLength, length)));
}

} // namespace

void QVERectTracker::init(const RECT& deviceRect, QVEGraphDisplay* display, QVEHandleMode mode, bool dashed) {
    rect = deviceRect;
    handleMode = mode;
    dashedFrame = dashed;
    applyDisplayStyle(display);
}

void QVERectTracker::applyDisplayStyle(QVEGraphDisplay* display) {
    handleSize = display ? display->selectionHandleSize() : defaultHandleSize;
    handleColor = display ? display->preferences()->selectedColor() : defaultHandleColor;
}

UINT QVERectTracker::GetHandleMask() const {
    switch (handleMode) {
    case QVEHandleMode::All: return 0b1111'1111;
    case QVEHandleMode::Corners: return 0b0000'1111;
    case QVEHandleMode::LeftAndRight: return 0b1010'0000;
    case QVEHandleMode::TopAndBottom: return 0b0101'0000;
    default: return 0;
    }
}

bool QVERectTracker::isActive(QVETrackerHit handle) const {
    return (GetHandleMask() >> static_cast<int>(handle) & 1) != 0;
}

RECT QVERectTracker::handleRect(int column, int row) const {
    return RECT::at(
        {handleStart(column, rect.left, rect.right, handleSize), handleStart(row, rect.top, rect.bottom, handleSize)},
        {handleSize, handleSize});
}

void QVERectTracker::draw(CDC& dc) const {
    // A tiny rectangle gets one solid square over its middle, whatever the handle mode.
    if (isTiny(rect)) {
        dc.fillSolidRect(handleRect(kMiddle, kMiddle), handleColor);
    } else {
        for (const Handle& handle : kHandles) {
            if (!hasRoomFor(handle, rect))
                continue;
            const RECT square = handleRect(handle.column, handle.row);
            dc.fillSolidRect(square, handleColor);
            // A hollow handle is a solid one with its inside painted white, which leaves a border
            // of one pixel. Squares of two pixels or less have no inside and stay solid.
            if (const RECT inside = square.inflated(-1); !isActive(hitOf(handle)) && !inside.isEmpty())
                dc.fillSolidRect(inside, whiteColor);
        }
    }
    if (dashedFrame)
        drawDashedFrame(dc);
}

void QVERectTracker::drawDashedFrame(CDC& dc) const {
    const ScopedTools tools(dc, CPen{handleColor});
    const RECT& clip = dc.clipRect();
    const auto atY = [&dc](LONG y) { return [&dc, y](LONG from, LONG to) { dc.line({from, y}, {to, y}); }; };
    const auto atX = [&dc](LONG x) { return [&dc, x](LONG from, LONG to) { dc.line({x, from}, {x, to}); }; };
    if (rect.width() > 0) {
        // The four sides run clockwise, each starting its dashes at its own corner. Top and left
        // move out by one pixel; right and bottom already lie just outside.
        forEachDash(rect.left, rect.right, clip.left, clip.right, atY(saturatedDifference(rect.top, 1)));
        forEachDash(rect.right, rect.left, clip.left, clip.right, atY(rect.bottom));
    }
    if (rect.height() > 0) {
        forEachDash(rect.top, rect.bottom, clip.top, clip.bottom, atX(rect.right));
        forEachDash(rect.bottom, rect.top, clip.top, clip.bottom, atX(saturatedDifference(rect.left, 1)));
    }
}

QVETrackerHit QVERectTracker::HitTest(POINT point) const {
    // Corners come first in the table, so they win where handles overlap on a short side.
    for (const Handle& handle : kHandles) {
        if (isActive(hitOf(handle)) && handleRect(handle.column, handle.row).contains(point))
            return hitOf(handle);
    }
    return rect.inflated(1).contains(point) ? QVETrackerHit::Middle : QVETrackerHit::Nothing;
}

std::optional<QVEResizeHandle> QVERectTracker::handleAt(POINT point) const {
    const Handle* handle = handleOf(HitTest(point));
    return handle ? std::optional(handle->resizeHandle()) : std::nullopt;
}

bool QVERectTracker::SetCursor(const CWnd* window, UINT hitTest) const {
    if (!window || hitTest != HTCLIENT)
        return false;
    Desktop& desktop = Desktop::current();
    const QVETrackerHit hit = HitTest(window->screenToClient(desktop.pointerPosition()));
    if (hit == QVETrackerHit::Nothing)
        return false;
    const Handle* handle = handleOf(hit);
    desktop.cursor(handle ? handle->cursor : SystemCursor::TrackFourWay);
    return true;
}

} // namespace qv
