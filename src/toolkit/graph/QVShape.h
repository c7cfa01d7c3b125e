#pragma once

#include "toolkit/util/QVObject.h"
#include "toolkit/util/QVRect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

enum class QVShapeKind : std::uint8_t { Rectangle = 0, Ellipse = 1, Polygon = 2 };

/// The outline of a node, stretched over whatever box the node has. A shape never changes, so nodes share it.
class QVShape : public QVObject {
public:
    /// A coordinate of this size lies on the edge of the box.
    static constexpr LONG kPerMil = 1000;

    static Ref<QVShape> rectangle();
    static Ref<QVShape> ellipse();
    /// The corners are in thousandths of half the box, from its centre, and are cut to the box. A polygon of fewer than
    /// three corners is measured like a rectangle.
    static Ref<QVShape> polygon(std::vector<QVPoint> corners);

    /// Where a point in thousandths of half the box lies.
    static QVPoint place(QVPoint perMilPoint, QVPoint center, QVTuple size);

    QVShapeKind kind() const { return m_kind; }
    /// Empty unless the shape is a polygon.
    std::span<const QVPoint> points() const { return m_points; }

    /// The outline counts as inside.
    bool contains(QVPoint point, QVPoint center, QVTuple size) const;
    /// Whether the segment meets the outline.
    bool intersectsSegment(QVPoint from, QVPoint to, QVPoint center, QVTuple size) const;
    /// A rectangle inside the shape, for text.
    QVRect innerRect(QVPoint center, QVTuple size) const;
    /// A small box whose `innerRect` holds the given rectangle.
    QVRect boxAround(const QVRect& inner) const;
    /// Where a line that comes from `from` and aims at `aim`, a point of the box, meets the outline. When it would miss
    /// the shape it aims at the centre instead; when `from` is inside, the answer is `aim`.
    QVPoint clip(QVPoint from, QVPoint aim, const QVRect& box) const;

private:
    QVShape(QVShapeKind kind, std::vector<QVPoint> points);

    QVRect largestInnerRect() const;

    QVShapeKind m_kind;
    std::vector<QVPoint> m_points;
    /// In thousandths of half the box.
    QVRect m_inner;
};

} // namespace qv
