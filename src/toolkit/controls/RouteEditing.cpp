/*
 * Works out the route that an edge gets when one of its bends or segments is dragged, and applies
 * it. `routeAfterMoving` edits a copy of the points, both ends included; `bendsAfterMoving` strips
 * the ends, and `movePiece` writes the outcome to the edge.
 */
#include "toolkit/controls/RouteEditing.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVEditBatch.h"

namespace qv {
namespace {

/// How far from a node an orthogonal route steps aside.
constexpr LONG kStubLength = 10;

bool isRightAngled(const QVPathObject& piece) {
    const QVRect box = boxOfPiece(piece, QVSpace::Local);
    // Exactly one side of the box is zero: a segment from (0, 0) to (50, 0) qualifies, a slanted
    // one or one without length does not.
    return piece.ownerEdge()->routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal &&
           (box.width() == 0) != (box.height() == 0);
}

/// A point of a level or upright segment, a short way from its end at a node.
QVPoint stubEnd(QVPoint atNode, QVPoint otherEnd) {
    const QVPoint way = otherEnd - atNode;
    // A third of the way, at most 10 units in either direction: 60 gives 10, 15 gives 5 and -60
    // gives -10.
    const auto shortened = [](LONG length) { return std::clamp<LONG>(length / 3, -kStubLength, kStubLength); };
    return atNode + QVPoint{shortened(way.x), shortened(way.y)};
}

/// Gives a segment that ends at a node bends of its own to move by, and answers the index of its first point.
std::size_t detachFromNodes(std::vector<QVPoint>& route, std::size_t segment) {
    const QVPoint from = route[segment];
    const QVPoint to = route[segment + 1];
    // The far end comes first, so that the insertion does not shift `segment`. With (0, 0) and
    // (60, 0) the route becomes (0, 0), (10, 0) twice, (50, 0) twice, (60, 0); points 2 and 3 then
    // move, and the doubled points turn into the steps at the nodes.
    if (segment + 2 == route.size())
        route.insert(route.end() - 1, 2, stubEnd(to, from));
    if (segment > 0)
        return segment;
    route.insert(route.begin() + 1, 2, stubEnd(from, to));
    return 2;
}

std::vector<QVPoint> routeAfterMoving(const QVPathObject& piece, QVPoint offset) {
    std::vector<QVPoint> route = piece.ownerEdge()->points(QVSpace::Local).toVector();
    std::size_t first = piece.index();
    if (piece.kind() == QVObjectKind::PathNode) {
        // Point 0 is the source end, so bend i is point i + 1.
        route[first + 1] += offset;
        return route;
    }
    const bool rightAngled = isRightAngled(piece);
    if (rightAngled)
        offset = route[first].y == route[first + 1].y ? QVPoint{0, offset.y} : QVPoint{offset.x, 0};
    // Leaves before bends are inserted, for instance when a level segment is pulled along itself.
    if (offset == QVPoint{})
        return route;

    if (rightAngled)
        first = detachFromNodes(route, first);
    else if (route.size() == 2)
        route.insert(route.begin() + 1, QVRect::spanning(route.front(), route.back()).center());
    for (const std::size_t point : {first, first + 1}) {
        // The two end points of the route belong to the nodes and stay.
        if (point > 0 && point + 1 < route.size())
            route[point] += offset;
    }
    return route;
}

} // namespace

std::vector<QVPoint> bendsAfterMoving(const QVPathObject& piece, QVPoint offset) {
    const std::vector<QVPoint> route = routeAfterMoving(piece, offset);
    return {route.begin() + 1, route.end() - 1};
}

void movePiece(const QVPathObject& piece, QVPoint offset) {
    const QVEditBatch batch;
    QVDEdge& edge = *piece.ownerEdge();
    const std::vector<QVPoint> bends = bendsAfterMoving(piece, offset);
    // With an equal count, just the bends that differ are moved, through their own objects;
    // otherwise the route is replaced as a whole.
    if (bends.size() == edge.bends().size()) {
        for (std::size_t i = 0; i < bends.size(); ++i) {
            if (bends[i] != edge.bends()[i])
                edge.bend(i)->center(bends[i], QVSpace::Local);
        }
    } else if (isRightAngled(piece)) {
        edge.setRoute(routeAfterMoving(piece, offset), QVSpace::Local);
    } else {
        edge.setBends(bends, QVSpace::Local);
    }
}

QVRect boxOfPiece(const QVPathObject& piece, QVSpace space) {
    const auto* const segment = dynamic_cast<const QVPEdge*>(&piece);
    return segment ? segment->QVPEdge::bounds(space) : piece.bounds(space);
}

} // namespace qv
