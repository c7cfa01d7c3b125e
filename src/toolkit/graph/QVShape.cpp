/*
 * Tests points and lines against a node's outline and converts between its box and the room
 * inside. Polygon corners are stored in per mil of half the box, so one shape serves boxes of any
 * size. For the tests a `PlacedShape` is made for the length of one call; it works in doubles
 * relative to the box's centre, and callers subtract that centre first. The inner rectangle is
 * worked out once, in the constructor, and `innerRect` and `boxAround` scale it.
 */
#include "toolkit/graph/QVShape.h"

#include <optional>

namespace qv {
namespace {

constexpr LONG kPerMil = QVShape::kPerMil;
constexpr QVRect kWholeBox{-kPerMil, kPerMil, kPerMil, -kPerMil};
/// Half the side of the square in a circle of radius `kPerMil`.
constexpr LONG kHalfSquareInCircle = 707;

struct Vector {
    double x;
    double y;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
    Vector operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Vector other) const { return x * other.x + y * other.y; }
    double cross(Vector other) const { return x * other.y - y * other.x; }
};

Vector toVector(QVPoint point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

/// The first and the last place, in lengths of `direction` from `start`, at which a line meets an outline.
struct Crossings {
    double first;
    double last;
};

/// A shape in a box. It measures from the box's centre, so that moving the box moves every answer by just as much.
class PlacedShape {
public:
    PlacedShape(const QVShape& shape, QVTuple size) : m_shape(shape), m_size(size), m_box(QVRect::around({}, size)) {}

    bool contains(Vector point) const {
        if (point.x < m_box.left || point.x > m_box.right || point.y < m_box.bottom || point.y > m_box.top)
            return false;
        if (isEllipse()) {
            // The ellipse is stretched to a circle of radius 1, where one distance decides. The
            // outline itself counts as inside.
            const Vector unit = onUnitCircle(point - middle());
            return unit.dot(unit) <= 1;
        }
        return !isPolygon() || polygonContains(point);
    }

    /// The first place from 0 to `limit`, in lengths of `direction` from `start`, at which a line meets the outline.
    std::optional<double> firstCrossing(Vector start, Vector direction, double limit) const {
        std::optional<double> first;
        const auto consider = [&](double place) {
            if (place >= 0 && place <= limit && (!first || place < *first))
                first = place;
        };
        if (!isEllipse()) {
            for (std::size_t i = 0; i < cornerCount(); ++i) {
                if (const std::optional<double> place = sideCrossing(start, direction, i))
                    consider(*place);
            }
        } else if (const std::optional<Crossings> crossings = ellipseCrossings(start, direction)) {
            // From a start inside the ellipse the first crossing lies behind, at a negative place,
            // and the last one is the answer.
            consider(crossings->first);
            consider(crossings->last);
        }
        return first;
    }

private:
    // An ellipse without width or height is treated as its box, which keeps `onUnitCircle` from
    // dividing by zero.
    bool isEllipse() const { return m_shape.kind() == QVShapeKind::Ellipse && m_size.width > 0 && m_size.height > 0; }
    bool isPolygon() const { return m_shape.points().size() >= 3; }

    // A box of odd size cannot lie evenly around a whole-number point, so its middle may differ
    // from the origin.
    Vector middle() const { return {(m_box.left + m_box.right) / 2.0, (m_box.top + m_box.bottom) / 2.0}; }
    Vector onUnitCircle(Vector offset) const { return {2 * offset.x / m_size.width, 2 * offset.y / m_size.height}; }

    std::size_t cornerCount() const { return isPolygon() ? m_shape.points().size() : 4; }
    Vector corner(std::size_t index) const {
        // Lets the side after the last corner close the outline.
        index %= cornerCount();
        if (isPolygon())
            return toVector(QVShape::place(m_shape.points()[index], {}, m_size));
        // Corners 0 to 3 are bottom left, top left, top right and bottom right, so that neighbours
        // share a side.
        return toVector({index < 2 ? m_box.left : m_box.right, index % 3 == 0 ? m_box.bottom : m_box.top});
    }

    bool polygonContains(Vector point) const {
        bool inside = false;
        for (std::size_t i = 0; i < cornerCount(); ++i) {
            const Vector a = corner(i) - point;
            const Vector b = corner(i + 1) - point;
            // The point lies on the side: in line with both corners, and not beyond either.
            if (a.cross(b) == 0 && a.dot(b) <= 0)
                return true;
            // Counts the sides that a ray to the right crosses; an odd count means inside. A
            // corner at the point's own height counts as below it, so two sides that meet there
            // are not counted wrongly. For a = (1, -1) and b = (1, 1) the cross product is 2 and
            // the side rises, so it lies to the right and counts.
            if ((a.y > 0) != (b.y > 0) && (a.cross(b) > 0) == (b.y > a.y))
                inside = !inside;
        }
        return inside;
    }

    /// A line that runs along the side meets the neighbouring sides at its ends, or starts on it.
    std::optional<double> sideCrossing(Vector start, Vector direction, std::size_t index) const {
        const Vector toSide = corner(index) - start;
        const Vector side = corner(index + 1) - corner(index);
        const double turn = direction.cross(side);
        // Parallel, or one of the two has no length. The answer is then place 0 if the start lies
        // on the side, and otherwise none.
        if (turn == 0)
            return toSide.cross(side) == 0 && toSide.dot(toSide + side) <= 0 ? std::optional(0.0) : std::nullopt;
        // From (0, 0) along (10, 0) to the side from (5, -5) to (5, 5), `turn` is 100 and both
        // quotients are 0.5: halfway along the side, and at x = 5 on the line.
        const double alongSide = toSide.cross(direction) / turn;
        return alongSide >= 0 && alongSide <= 1 ? std::optional(toSide.cross(side) / turn) : std::nullopt;
    }

    std::optional<Crossings> ellipseCrossings(Vector start, Vector direction) const {
        // Stretching to the unit circle does not change places along the line, so the results hold
        // for the original. In a circle 40 wide, a start at (100, 0) with direction (-100, 0)
        // becomes (5, 0) and (-5, 0), and the crossings are 0.8 and 1.2, at x = 20 and x = -20.
        const Vector from = onUnitCircle(start - middle());
        const Vector along = onUnitCircle(direction);
        const double square = along.dot(along);
        const double discriminant = square - from.cross(along) * from.cross(along);
        // A direction without length would divide by zero below. A negative discriminant means
        // that the line passes by.
        if (square == 0 || discriminant < 0)
            return std::nullopt;
        const double root = std::sqrt(discriminant);
        return Crossings{(-from.dot(along) - root) / square, (-from.dot(along) + root) / square};
    }

    const QVShape& m_shape;
    QVTuple m_size;
    QVRect m_box;
};

LONG scaled(std::int64_t length, std::int64_t numerator, std::int64_t denominator) {
    // Multiplies in 64 bits before it divides, and the division cuts off towards zero.
    return saturate(length * numerator / denominator);
}

} // namespace

QVShape::QVShape(QVShapeKind kind, std::vector<QVPoint> points)
    : m_kind(kind), m_points(std::move(points)), m_inner(largestInnerRect()) {}

Ref<QVShape> QVShape::rectangle() {
    return adopt(new QVShape(QVShapeKind::Rectangle, {}));
}

Ref<QVShape> QVShape::ellipse() {
    return adopt(new QVShape(QVShapeKind::Ellipse, {}));
}

Ref<QVShape> QVShape::polygon(std::vector<QVPoint> corners) {
    // Keeps the corners inside the box, on which the early test in `PlacedShape::contains` relies.
    for (QVPoint& corner : corners)
        corner = {std::clamp(corner.x, -kPerMil, kPerMil), std::clamp(corner.y, -kPerMil, kPerMil)};
    return adopt(new QVShape(QVShapeKind::Polygon, std::move(corners)));
}

QVPoint QVShape::place(QVPoint perMilPoint, QVPoint center, QVTuple size) {
    // The coordinates span twice `kPerMil`, so half of `kPerMil` in a box 100 wide is 25 from the
    // centre.
    return center +
           QVPoint{scaled(size.width, perMilPoint.x, 2 * kPerMil), scaled(size.height, perMilPoint.y, 2 * kPerMil)};
}

/// For a polygon: the largest square around the mean of its corners that its outline does not cut. A polygon that has
/// next to no room there is treated as if it had.
QVRect QVShape::largestInnerRect() const {
    if (m_kind == QVShapeKind::Ellipse)
        return QVRect{}.inflated(kHalfSquareInCircle);
    if (m_points.size() < 3)
        return kWholeBox;

    Vector sum{0, 0};
    for (const QVPoint point : m_points)
        sum = sum + toVector(point);
    const Vector mean = sum * (1 / static_cast<double>(m_points.size()));
    const QVRect seed = QVRect::around({roundToLong(mean.x), roundToLong(mean.y)}, {});
    const auto isCut = [&](LONG half) {
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            // One less than the half, so that merely touching the outline is no cut. A polygon
            // that is the full square thus keeps the whole box.
            if (seed.inflated(half - 1).intersectsSegment(m_points[i], m_points[(i + 1) % m_points.size()]))
                return true;
        }
        return false;
    };
    constexpr LONG kStep = 25;
    constexpr LONG kSmallestHalf = 200;
    LONG half = kPerMil;
    // Stops at the smallest half even if the outline still cuts the square. The rectangle
    // therefore has a width and a height, by which `boxAround` divides.
    while (half > kSmallestHalf && isCut(half))
        half -= kStep;
    return seed.inflated(half).intersected(kWholeBox);
}

bool QVShape::contains(QVPoint point, QVPoint center, QVTuple size) const {
    return PlacedShape(*this, size).contains(toVector(point) - toVector(center));
}

bool QVShape::intersectsSegment(QVPoint from, QVPoint to, QVPoint center, QVTuple size) const {
    const Vector start = toVector(from) - toVector(center);
    // Place 1 is the end of the segment. Just the outline counts, so a segment wholly inside gives
    // false.
    return PlacedShape(*this, size).firstCrossing(start, toVector(to) - toVector(from), 1).has_value();
}

QVRect QVShape::innerRect(QVPoint center, QVTuple size) const {
    // Passing the box through `place` would lose units: a width of 5 gives 2 to each side, so 4.
    if (m_inner == kWholeBox)
        return QVRect::around(center, size);
    return QVRect::spanning(place({m_inner.left, m_inner.top}, center, size),
                            place({m_inner.right, m_inner.bottom}, center, size));
}

QVRect QVShape::boxAround(const QVRect& inner) const {
    if (m_inner == kWholeBox)
        return inner;
    // Makes up for what `innerRect` rounds off.
    const QVTuple needed = inner.inflated(2).size();
    // The inverse of `innerRect`. For an ellipse around a width of 100, 104 * 2000 / 1414 gives
    // 147, whose inner width is 102.
    const QVTuple size{scaled(needed.width, 2 * kPerMil, m_inner.width()),
                       scaled(needed.height, 2 * kPerMil, m_inner.height())};
    // A polygon's inner rectangle may lie off the centre, so the box is shifted back by that much.
    return QVRect::around(inner.center() - innerRect({}, size).center(), size);
}

QVPoint QVShape::clip(QVPoint from, QVPoint aim, const QVRect& box) const {
    const QVPoint center = box.center();
    if (m_kind == QVShapeKind::Rectangle)
        return box.contains(from) ? aim : center + QVRect::around({}, box.size()).lineExit(aim - center, from - center);

    const PlacedShape placed(*this, box.size());
    const Vector start = toVector(from) - toVector(center);
    if (placed.contains(start))
        return aim;
    // The line through `aim` can miss the outline, as when `aim` is in a corner of an ellipse's
    // box; the centre is tried next. With no limit on the place, the crossing may lie beyond the
    // target. If both miss, `aim` is returned unclipped.
    for (const QVPoint target : {aim, center}) {
        const Vector direction = toVector(target) - toVector(from);
        if (const std::optional<double> place = placed.firstCrossing(start, direction, HUGE_VAL)) {
            const Vector crossing = start + direction * *place;
            return center + QVPoint{roundToLong(crossing.x), roundToLong(crossing.y)};
        }
    }
    return aim;
}

} // namespace qv
