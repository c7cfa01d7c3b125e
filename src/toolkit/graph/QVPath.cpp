/*
 * Answers questions about one segment or bend by asking the edge that owns it. The pieces store an
 * index and no coordinates, so they follow the route as it changes. Each query tests `isOwned`
 * first, because a piece may outlive its place in the route.
 */
#include "toolkit/graph/QVPath.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"

namespace qv {

QVDEdge* QVPathObject::ownerEdge() const {
    return static_cast<QVDEdge*>(owner());
}

QVPoint QVPathObject::routePoint(std::size_t index, QVSpace space) const {
    return isOwned() ? ownerEdge()->points(space)[index] : QVPoint{};
}

QVRect QVPEdge::bounds(QVSpace space) const {
    return QVRect::spanning(sourcePoint(space), targetPoint(space));
}

bool QVPEdge::intersectsRect(const QVRect& rect, QVSpace space) const {
    return isOwned() && rect.intersectsSegment(sourcePoint(space), targetPoint(space));
}

QVPEdge* QVPEdge::previous() const {
    // The index is unsigned, so 0 - 1 would wrap to a huge number.
    return isOwned() && index() > 0 ? ownerEdge()->segment(index() - 1) : nullptr;
}

QVPEdge* QVPEdge::next() const {
    return isOwned() ? ownerEdge()->segment(index() + 1) : nullptr;
}

bool QVPEdge::isCurved() const {
    return isOwned() && ownerEdge()->isCurved();
}

bool QVPEdge::carriesArrowHead() const {
    const QVDGraph* const graph = coordinateGraph();
    // `next` is null for a piece without an edge too, hence the test of `isOwned`. Without a graph
    // the edge counts as directed.
    return isOwned() && !next() && !(graph && graph->undirected());
}

void QVPNode::center(QVPoint point, QVSpace space) {
    if (isOwned())
        ownerEdge()->moveBend(index(), point - originIn(space));
}

QVRect QVPNode::bounds(QVSpace space) const {
    return QVRect::around(center(space), {});
}

QVPEdge* QVPNode::inSegment() const {
    // Bend 2 is point 3, and segment 2 runs from point 2 to point 3, so both have the same index.
    return isOwned() ? ownerEdge()->segment(index()) : nullptr;
}

} // namespace qv
