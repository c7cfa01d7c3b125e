/*
 * Turns shapes into horizontal runs of one colour, written straight into the bitmap. Polygons,
 * wide segments, square caps and joins that are not round share the scanline filler `fillCorners`,
 * while ellipses, discs and rims take their runs from `ellipseInset`. Both end in `fillRow`, which
 * trims columns but not rows, so its callers must keep `y` within the clip. Thin lines set single
 * pixels on an integer walk, and text is blended by coverage.
 */
#include "platform/Rasterizer.h"

#include "platform/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qv {

namespace {

using Wide = std::int64_t;

// The cast cuts towards zero, which already is the ceiling of a negative fraction: -1.5 gives -1,
// while 1.5 gives 1 and is raised to 2.
Wide ceiling(double value) {
    const auto whole = static_cast<Wide>(value);
    return static_cast<double>(whole) < value ? whole + 1 : whole;
}

/// How many pixels at each end of a row of the box lie outside its ellipse; all of them on a row outside the box.
Wide ellipseInset(const RECT& box, Wide y) {
    const Wide width = box.width();
    // `fillEllipseRim` also asks about rows beyond the box and about holes that have vanished; the
    // huge inset makes such a row count as outside from end to end.
    if (box.isEmpty() || y < box.top || y >= box.bottom)
        return std::numeric_limits<LONG>::max();
    const double height = box.height();
    // The height of the row's middle, on a scale from -1 at the top to 1 at the bottom. In a box
    // of 4 by 4 the top row has -0.75, a half chord of 1.32 and so the inset 1; the next row has
    // -0.25 and the inset 0.
    const double rise = (static_cast<double>(2 * (y - box.top) + 1) - height) / height;
    const double halfChord = static_cast<double>(width) / 2 * std::sqrt(std::max(0.0, 1 - rise * rise));
    // The upper limit leaves each row one pixel of an odd width or two of an even one, so the tips
    // do not vanish.
    return std::min(ceiling(static_cast<double>(width - 1) / 2 - halfChord), (width - 1) / 2);
}

/// One axis of a thin line.
struct Axis {
    Wide start;
    Wide step;
    Wide length;
    Wide clipStart;
    Wide clipEnd;

    // Widened before subtracting, because two LONG ends can lie further apart than a LONG can
    // hold.
    Axis(LONG from, LONG to, LONG clipFrom, LONG clipTo)
        : start(from), step(to < from ? -1 : 1), length(std::abs(Wide{to} - from)), clipStart(clipFrom),
          clipEnd(clipTo) {}

    Wide at(Wide steps) const { return start + step * steps; }
    // The clip's end is exclusive, hence the 1 on a backward walk: from 12 with a clip of 0 to 10,
    // step 3 is the first inside, at 9.
    Wide firstStepInClip() const { return std::max<Wide>(0, step > 0 ? clipStart - start : start - clipEnd + 1); }
    Wide endStepInClip() const { return step > 0 ? clipEnd - start : start - clipStart + 1; }
};

CBitmap::Pixel mixed(CBitmap::Pixel below, CBitmap::Pixel above, unsigned coverage) {
    // Coverage 255 becomes 256, so full coverage gives exactly the new colour.
    const unsigned weight = coverage + (coverage >> 7); // Out of 256.
    const auto mix = [&](CBitmap::Pixel channels) {
        return ((above & channels) * weight + (below & channels) * (256 - weight)) >> 8 & channels;
    };
    // The two outer channels share one multiplication: the empty byte above each takes up its
    // product, even at weight 256. The result is opaque.
    return 0xFF000000 | mix(0xFF00FF) | mix(0x00FF00);
}

} // namespace

void Rasterizer::fillRow(LONG y, Wide left, Wide right) const {
    left = std::max<Wide>(left, m_clip.left);
    right = std::min<Wide>(right, m_clip.right);
    if (left < right)
        std::fill_n(pixelAt(left, y), right - left, m_pixel);
}

void Rasterizer::fillBox(const RECT& box) const {
    const RECT area = box.intersected(m_clip);
    if (area.isEmpty())
        return;
    // A long row is copied faster than it is filled.
    constexpr int shortRow = 8;
    const int width = area.right - area.left;
    const CBitmap::Pixel* pFirstRow = pixelAt(area.left, area.top);
    for (LONG y = area.top; y < area.bottom; ++y) {
        if (y == area.top || width < shortRow)
            std::fill_n(pixelAt(area.left, y), width, m_pixel);
        else
            std::copy_n(pFirstRow, width, pixelAt(area.left, y));
    }
}

/// Works relative to `anchor`, so that rounding does not depend on where the shape lies.
template <class Corner>
void Rasterizer::fillCorners(std::span<const Corner> corners, POINT anchor) const {
    // Needs at least one corner, as the extremes and `back()` are read unchecked.
    const auto [pTop, pBottom] =
        std::minmax_element(corners.begin(), corners.end(), [](Corner a, Corner b) { return a.y < b.y; });
    // Both ends are rounded up and the last is exclusive: a shape from 0.5 to 3 fills rows 1 and
    // 2.
    const Wide end = std::min<Wide>(anchor.y + ceiling(pBottom->y), m_clip.bottom);
    // Kept between calls to reuse its memory, and separate for each thread.
    static thread_local std::vector<Wide> crossings;
    for (Wide y = std::max<Wide>(anchor.y + ceiling(pTop->y), m_clip.top); y < end; ++y) {
        const auto level = static_cast<double>(y - anchor.y);
        crossings.clear();
        Corner previous = corners.back();
        for (const Corner& corner : corners) {
            // An edge counts when exactly one of its ends is at or above the level. Level edges
            // thus never count, a corner that the outline passes through counts once, and the
            // crossings come in pairs.
            if ((previous.y <= level) != (corner.y <= level)) {
                // Ordered by height, so an edge rounds alike in whichever direction it is walked.
                const auto [upper, lower] =
                    previous.y < corner.y ? std::pair(previous, corner) : std::pair(corner, previous);
                const double run = (1.0 * lower.x - upper.x) * (level - upper.y) / (1.0 * lower.y - upper.y);
                crossings.push_back(anchor.x + ceiling(upper.x + run));
            }
            previous = corner;
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            fillRow(static_cast<LONG>(y), crossings[i], crossings[i + 1]);
    }
}

void Rasterizer::fillPolygon(std::span<const POINT> points) const {
    if (points.size() >= 3)
        fillCorners(points, {});
}

void Rasterizer::fillEllipse(const RECT& box) const {
    const RECT area = box.intersected(m_clip);
    for (LONG y = area.top; y < area.bottom; ++y) {
        // Measured on the full box, not the clipped area, so clipping does not change the curve.
        const Wide inset = ellipseInset(box, y);
        fillRow(y, box.left + inset, box.right - inset);
    }
}

void Rasterizer::fillEllipseRim(const RECT& box, int width) const {
    const RECT area = box.intersected(m_clip);
    const RECT hole = box.inflated(-width);
    for (LONG y = area.top; y < area.bottom; ++y) {
        // In the 4 by 4 ellipse with insets 1, 0, 0, 1, a rim of width 1 takes both pixels of the
        // top row and the first and last of the next.
        const Wide outer = ellipseInset(box, y);
        // A thin rim is the pixels that have a neighbour outside, which keeps it unbroken.
        const Wide inner = width > 1
                               ? width + ellipseInset(hole, y)
                               : std::max({outer + 1, ellipseInset(box, Wide{y} - 1), ellipseInset(box, Wide{y} + 1)});
        // `inner` can reach past the middle or be huge, so both runs are held within the row's
        // outer ends. They may overlap, which does not show in one opaque colour.
        fillRow(y, box.left + outer, std::min(box.left + inner, box.right - outer));
        fillRow(y, std::max(box.right - inner, box.left + outer), box.right - outer);
    }
}

void Rasterizer::thinLines(std::span<const POINT> points, bool closed, PenStyle style) const {
    Wide pixelsBefore = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        thinLine(points[i - 1], points[i], style, pixelsBefore);
    if (closed)
        thinLine(points.back(), points.front(), style, pixelsBefore);
}

/// Bresenham's walk along the longer axis, entered at the first step that can lie in the clip.
void Rasterizer::thinLine(POINT from, POINT to, PenStyle style, Wide& pixelsBefore) const {
    const Axis x(from.x, to.x, m_clip.left, m_clip.right);
    const Axis y(from.y, to.y, m_clip.top, m_clip.bottom);
    const bool isSteep = y.length > x.length;
    const Axis& major = isSteep ? y : x;
    const Axis& minor = isSteep ? x : y;
    // Counts the full length before any early return, so the dots run on across corners and do not
    // shift with the clip.
    const Wide phase = std::exchange(pixelsBefore, pixelsBefore + major.length);

    const Wide first = major.firstStepInClip();
    // Stopping before the full length leaves the end point to the next segment. A segment without
    // length returns below, before anything is divided by it.
    const Wide end = std::min(major.length, major.endStepInClip());
    if (first >= end)
        return;
    Wide minorSteps = 0;
    Wide error = major.length / 2;
    if (first > 0) {
        // Reaches the state that `first` rounds of the loop would leave. With lengths 10 and 4 and
        // `first` 5, 25 gives 2 minor steps and the error 5. Unsigned, because the product can
        // exceed the signed range.
        const auto travelled = static_cast<std::uint64_t>(first) * minor.length + error;
        minorSteps = static_cast<Wide>(travelled / major.length);
        error = static_cast<Wide>(travelled % major.length);
    }
    for (Wide step = first; step < end; ++step) {
        const Wide across = minor.at(minorSteps);
        const bool isInked = style == PenStyle::Solid || (phase + step) / CPen::dotLength % 2 == 0;
        // Only the longer axis was clipped beforehand, so the other is tested for each pixel.
        if (isInked && across >= minor.clipStart && across < minor.clipEnd)
            *(isSteep ? pixelAt(across, major.at(step)) : pixelAt(major.at(step), across)) = m_pixel;
        error += minor.length;
        if (error >= major.length) {
            error -= major.length;
            ++minorSteps;
        }
    }
}

void Rasterizer::wideLines(std::span<const POINT> points, bool closed, const CPen& pen) const {
    std::vector<POINT> path(points.begin(), points.end());
    if (closed)
        path.push_back(path.front());
    // Repeated points have no direction, and `along` would divide by zero. The closing point is
    // added first so that it is checked too.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2)
        return;

    for (std::size_t i = 1; i < path.size(); ++i) {
        wideLine(path[i - 1], path[i], pen.width / 2.0);
        if (i + 1 < path.size())
            join(path[i - 1], path[i], path[i + 1], pen);
    }
    const POINT beforeLast = path[path.size() - 2];
    if (closed) {
        // The closed path ends on its first point, so the point after that corner is `path[1]`.
        join(beforeLast, path.front(), path[1], pen);
    } else {
        cap(path[1], path.front(), pen);
        cap(beforeLast, path.back(), pen);
    }
}

Rasterizer::Offset Rasterizer::along(POINT from, POINT to, double length) {
    const double dx = 1.0 * to.x - from.x;
    const double dy = 1.0 * to.y - from.y;
    const double distance = std::hypot(dx, dy);
    return {dx / distance * length, dy / distance * length};
}

void Rasterizer::wideLine(POINT from, POINT to, double halfWidth) const {
    const auto [x, y] = along(from, to, halfWidth);
    const Offset end{1.0 * to.x - from.x, 1.0 * to.y - from.y};
    // Swapping the offset's parts and negating one turns it by a right angle. A line from (0, 0)
    // to (10, 0) of width 4 has the offset (2, 0) and fills columns 0 to 9 of rows -2 to 1.
    const Offset corners[] = {{-y, x}, {end.x - y, end.y + x}, {end.x + y, end.y - x}, {y, -x}};
    fillCorners<Offset>(corners, from);
}

void Rasterizer::join(POINT before, POINT corner, POINT after, const CPen& pen) const {
    if (pen.join == PenJoin::Round) {
        disc(corner, pen.width);
        return;
    }
    const Offset in = along(before, corner, pen.width / 2.0);
    const Offset out = along(corner, after, pen.width / 2.0);
    // The ends of both segments' edges form a parallelogram around the corner, which closes the
    // wedge on the outer side whichever way the line turns.
    const Offset corners[] = {{-in.y, in.x}, {-out.y, out.x}, {in.y, -in.x}, {out.y, -out.x}};
    fillCorners<Offset>(corners, corner);
}

void Rasterizer::cap(POINT inner, POINT end, const CPen& pen) const {
    if (pen.cap == PenCap::Round) {
        disc(end, pen.width);
    } else if (pen.cap == PenCap::Square) {
        // The offset points away from the line, so the cap reaches half a width beyond its end. A
        // pen with neither cap ends flat.
        const auto [x, y] = along(inner, end, pen.width / 2.0);
        const Offset corners[] = {{-y, x}, {x - y, y + x}, {x + y, y - x}, {y, -x}};
        fillCorners<Offset>(corners, end);
    }
}

void Rasterizer::disc(POINT center, int diameter) const {
    // Around 10, diameter 5 covers 8 to 12 and diameter 4 covers 8 to 11, so the spare pixel of an
    // even width lies to the left and top.
    fillEllipse(RECT::at(center, {diameter, diameter}).translated(-(diameter / 2), -(diameter / 2)));
}

void Rasterizer::blend(const TextMask& mask, POINT position) const {
    const RECT placed = mask.bounds.translated(position.x, position.y);
    const RECT area = placed.intersected(m_clip);
    for (LONG y = area.top; y < area.bottom; ++y) {
        // The mask's rows follow each other without padding; rows and columns that the clip cuts
        // off are skipped.
        const std::uint8_t* pCoverage =
            mask.coverage.data() + Wide{y - placed.top} * mask.bounds.width() + (area.left - placed.left);
        CBitmap::Pixel* pPixel = pixelAt(area.left, y);
        for (LONG x = area.left; x < area.right; ++x, ++pPixel, ++pCoverage) {
            if (*pCoverage != 0)
                *pPixel = mixed(*pPixel, m_pixel, *pCoverage);
        }
    }
}

} // namespace qv
