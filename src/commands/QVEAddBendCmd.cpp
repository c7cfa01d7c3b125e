#include "commands/QVEAddBendCmd.h"

#include "model/objects/QVEEdge.h"
#include "toolkit/controls/DrawnAreas.h"

#include <cmath>

namespace qv {

namespace {

/// The point moved onto the line of the segment: across the segment's shorter extent. Far from the segment the line may
/// leave the coordinates; the point then stops at their end.
QVPoint snappedOnto(const QVPEdge& segment, QVPoint point) {
    const QVPoint a = segment.sourcePoint();
    const QVPoint b = segment.targetPoint();
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    if (dx == 0)
        return {a.x, point.y};
    if (dy == 0)
        return {point.x, a.y};
    if (std::abs(dx) > std::abs(dy))
        return {point.x, truncateToLong((double(point.x) - b.x) * dy / dx + b.y)};
    return {truncateToLong((double(point.y) - b.y) * dx / dy + b.x), point.y};
}

} // namespace

void QVEAddBendCmd::init(QVPEdge* pathEdge, QVPoint point, bool snapToSegment) {
    m_area = {};
    m_point = point;
    m_snapToSegment = snapToSegment;
    m_pPathEdge = pathEdge;
    m_pBend = nullptr;
    m_pEdge = pathEdge ? editorPart(pathEdge->ownerEdge()) : nullptr;
    m_segmentIndex = 0;
    if (!m_pEdge)
        return;
    m_area = pathEdge->bounds();
    m_segmentIndex = pathEdge->index() + 1;
}

QVEEventPtr QVEAddBendCmd::doIt() {
    const Ref<QVEEdge> edge = m_pEdge;
    if (!edge)
        return nullptr;
    // The labels go along with the new route, and a bend may make the nodes around grow.
    const QVSurroundings around(*edge);
    m_area.unite(edge->boundsWithLabels());
    if (!m_pBend && m_pPathEdge && m_pPathEdge->ownerEdge() == edge.get()) {
        const QVPoint at = m_snapToSegment ? snappedOnto(*m_pPathEdge, m_point) : m_point;
        m_pBend = edge->insertBend(m_pPathEdge, at);
    }
    m_area.unite(edge->boundsWithLabels());
    m_area.unite(around.area());
    return redraw(m_area);
}

void QVEAddBendCmd::relocate() {
    m_pBend = nullptr;
    m_pPathEdge = nullptr;
    if (!m_pEdge)
        return;
    if (m_segmentIndex > 0)
        m_pBend = m_pEdge->bend(m_segmentIndex - 1);
    m_pPathEdge = m_pBend ? m_pBend->inSegment() : m_pEdge->targetEdge();
}

} // namespace qv
