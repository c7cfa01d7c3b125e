#pragma once

#include "toolkit/util/QVRect.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qv {

/// The points of an edge's route: its source end, its bends and its target end, so at least two. Segment i runs from
/// point i to point i + 1, and bend i is point i + 1. This is a view, good until the edge changes.
class QVRoutePoints {
public:
    QVRoutePoints(QVPoint source, std::span<const QVPoint> bends, QVPoint bendOffset, QVPoint target)
        : m_source(source), m_target(target), m_bendOffset(bendOffset), m_bends(bends) {}

    std::size_t size() const { return m_bends.size() + 2; }
    QVPoint front() const { return m_source; }
    QVPoint back() const { return m_target; }
    QVPoint operator[](std::size_t index) const {
        return index == 0 ? m_source : index <= m_bends.size() ? m_bends[index - 1] + m_bendOffset : m_target;
    }

    QVRect extent() const {
        QVRect rect = QVRect::spanning(m_source, m_target);
        for (const QVPoint bend : m_bends)
            rect = rect.enclosing(bend + m_bendOffset);
        return rect;
    }
    std::vector<QVPoint> toVector() const {
        std::vector<QVPoint> points(size());
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = (*this)[i];
        return points;
    }

private:
    QVPoint m_source;
    QVPoint m_target;
    QVPoint m_bendOffset;
    std::span<const QVPoint> m_bends;
};

} // namespace qv
