#include "toolkit/layout/circular/CircularLayout.h"

#include "toolkit/layout/circular/CircleOrder.h"
#include "toolkit/layout/circular/Rings.h"
#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/OverlapRemoval.h"
#include "toolkit/layout/routing/SimpleRoutes.h"

namespace qv::layout {
namespace {

constexpr double kLeastSteps = 2e7;
constexpr double kMostSteps = 1.5e8;
constexpr double kStepsPerNode = 5e4;
constexpr double kGapOnCircle = kNodeGap;

double radiusOf(const Node& node) {
    return length({node.size.width, node.size.height}) / 2;
}

/// The edges among some nodes, in their indices within `nodes`. `localIndex` is all `kNone` before and after.
NeighborLists inducedBy(const std::vector<int>& nodes, const NeighborLists& neighbors, std::vector<int>& localIndex) {
    for (int i = 0; i < countOf(nodes); ++i)
        localIndex[nodes[i]] = i;
    NeighborLists induced(nodes.size());
    for (int i = 0; i < countOf(nodes); ++i)
        for (const int w : neighbors[nodes[i]])
            if (localIndex[w] != kNone)
                induced[i].push_back(localIndex[w]);
    for (const int v : nodes)
        localIndex[v] = kNone;
    return induced;
}

/// The directions in which the nodes lie from their middle now.
std::vector<double> presentAngles(const std::vector<int>& nodes, const Drawing& drawing) {
    Point middle;
    for (const int v : nodes)
        middle += drawing.nodes[v].center / countOf(nodes);
    std::vector<double> angles;
    angles.reserve(nodes.size());
    for (const int v : nodes)
        angles.push_back(angleOf(drawing.nodes[v].center - middle));
    return angles;
}

std::vector<int> presentOrder(const std::vector<int>& nodes, const NeighborLists& induced, const Drawing& drawing,
                              std::int64_t budget) {
    const std::vector<double> angles = presentAngles(nodes, drawing);
    std::vector<int> movable = indices(countOf(nodes));
    std::erase_if(movable, [&](int i) { return !drawing.nodes[nodes[i]].isNew; });
    return improveOnCircle(induced, indicesBy(countOf(nodes), [&](int i) { return angles[i]; }), movable, budget);
}

/// Spaces the nodes, in their order, on the smallest circle on which neighbours are clear of each other.
Disc discOf(const std::vector<int>& nodes, const Drawing& drawing) {
    if (nodes.size() == 1)
        return {nodes, {Point{}}, radiusOf(drawing.nodes[nodes.front()])};
    std::vector<double> chords;
    double largest = 0;
    for (int i = 0; i < countOf(nodes); ++i) {
        const double radius = radiusOf(drawing.nodes[nodes[i]]);
        chords.push_back(radius + kGapOnCircle + radiusOf(drawing.nodes[nodes[(i + 1) % countOf(nodes)]]));
        largest = std::max(largest, radius);
    }
    const double anglePerLength = kFullTurn / std::accumulate(chords.begin(), chords.end(), 0.0);
    const double longest = *std::max_element(chords.begin(), chords.end());
    const double radius = longest / (2 * std::sin(longest * anglePerLength / 2));
    Disc disc{nodes, {}, radius + largest};
    double angle = -kFullTurn / 4;
    for (const double chord : chords) {
        disc.offsets.push_back(polar(radius, angle));
        angle += chord * anglePerLength;
    }
    return disc;
}

void turnTowardsPresent(Disc& disc, const Drawing& drawing) {
    const std::vector<double> angles = presentAngles(disc.nodes, drawing);
    Point turns;
    for (int i = 0; i < countOf(angles); ++i)
        turns += polar(1, angles[i] - angleOf(disc.offsets[i]));
    for (Point& offset : disc.offsets)
        offset = rotated(offset, angleOf(turns));
}

/// How many steps an edge between two nodes of a circle of `count` nodes takes on its shorter way around it.
int shorterStepsOnRim(const Edge& edge, int count, const std::vector<int>& placeOf) {
    const int forward = (placeOf[edge.target] - placeOf[edge.source] + count) % count;
    return std::min(forward, count - forward);
}

/// The nodes of an edge's shorter way around a circle, without its ends; none when it goes elsewhere or has bends.
std::vector<int> passedOnRim(const Edge& edge, const std::vector<std::vector<int>>& rims, const std::vector<int>& rimOf,
                             const std::vector<int>& placeOf) {
    const int rim = rimOf[edge.source];
    if (edge.isLoop() || edge.route.size() != 2 || rim == kNone || rim != rimOf[edge.target])
        return {};
    const int count = countOf(rims[rim]);
    const int forward = (placeOf[edge.target] - placeOf[edge.source] + count) % count;
    const int step = forward <= count - forward ? 1 : count - 1;
    std::vector<int> passed;
    for (int at = (placeOf[edge.source] + step) % count; at != placeOf[edge.target]; at = (at + step) % count)
        passed.push_back(rims[rim][at]);
    return passed;
}

/// Whether the route keeps clear of every node but its ends.
bool isClear(const Route& route, const Edge& edge, const Drawing& drawing, BoxIndex& nodes) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Segment segment{route[i - 1], route[i]};
        const auto isInTheWay = [&](int v) {
            return v != edge.source && v != edge.target && segment.enters(drawing.nodes[v].box().grown(kEdgeGap / 2));
        };
        if (nodes.firstAlong(segment, kEdgeGap, isInTheWay) != kNone)
            return false;
    }
    return true;
}

/// The nodes of a circle that an edge leaving it from `end` towards `toward` passes on its shorter way around the rim,
/// in the order passed. Both ways are walked side by side, so that the walk costs what the shorter way passes.
std::vector<int> passedLeaving(int end, Point toward, const std::vector<int>& rim, int place, Point middle,
                               const Drawing& drawing) {
    const auto turnTo = [&](Point point, int direction) {
        const double turn = angleOf(point - middle) - angleOf(drawing.nodes[end].center - middle);
        return std::fmod(direction * turn + 2 * kFullTurn, kFullTurn);
    };
    const int count = countOf(rim);
    const bool forward = turnTo(drawing.nodes[rim[(place + 1) % count]].center, 1) < kFullTurn / 2;
    struct Way {
        int direction;
        int step;
        int at;
        std::vector<int> passed;
    };
    std::array<Way, 2> ways{Way{1, forward ? 1 : count - 1, place, {}}, Way{-1, forward ? count - 1 : 1, place, {}}};
    while (true) {
        for (Way& way : ways) { // On a tie, the first way.
            const int at = way.at = (way.at + way.step) % count;
            if (at == place || turnTo(drawing.nodes[rim[at]].center, way.direction) > turnTo(toward, way.direction))
                return std::move(way.passed);
            way.passed.push_back(rim[at]);
        }
    }
}

/// Where a route passes outside a node of a circle of `count` nodes around `middle`: far enough out that the line to
/// the next such place clears the nodes.
Point beyond(int v, int count, Point middle, const Drawing& drawing) {
    const Point out = drawing.nodes[v].center - middle;
    const double reach = length(out) + radiusOf(drawing.nodes[v]);
    const double distance = std::max(reach + kNodeGap, (reach + kEdgeGap) / std::cos(kFullTurn / 2 / count));
    return middle + out * (distance / length(out));
}

/// From one end to the other, with a bend beyond each node passed on a circle of `count` nodes around `middle`.
Route detourAround(Point from, const std::vector<int>& passed, Point to, int count, Point middle,
                   const Drawing& drawing) {
    Route detour{from};
    for (const int v : passed)
        detour.push_back(beyond(v, count, middle, drawing));
    detour.push_back(to);
    return detour;
}

/// An edge between nodes a few steps apart on a circle would run along the rim through the nodes in between, and one
/// that leaves a circle away from the middle would cut across it, so they go around those nodes outside the circle,
/// with a bend beyond each, where that way is clear.
void routeAroundRims(Drawing& drawing, const std::vector<std::vector<int>>& rims) {
    constexpr int kLongestDetour = 3;
    std::vector<int> rimOf(drawing.nodes.size(), kNone);
    std::vector<int> placeOf(drawing.nodes.size());
    std::vector<Point> middles;
    for (int r = 0; r < countOf(rims); ++r) {
        Point middle;
        for (int i = 0; i < countOf(rims[r]); ++i) {
            rimOf[rims[r][i]] = r;
            placeOf[rims[r][i]] = i;
            middle += drawing.nodes[rims[r][i]].center / countOf(rims[r]);
        }
        middles.push_back(middle);
    }
    std::vector<Box> boxes;
    for (const Node& node : drawing.nodes)
        boxes.push_back(node.box());
    BoxIndex index(boxes);
    for (const Box& box : boxes)
        index.add(box);
    // The straight route is tested only for edges that could take a detour: a long edge costs what it passes near.
    for (Edge& edge : drawing.edges) {
        if (edge.isLoop() || edge.route.size() != 2)
            continue;
        const Point from = edge.route.front();
        const Point to = edge.route.back();
        if (const int rim = rimOf[edge.source]; rim != kNone && rim == rimOf[edge.target]) {
            const int stepsOnRim = shorterStepsOnRim(edge, countOf(rims[rim]), placeOf);
            if (stepsOnRim <= 1 || stepsOnRim > kLongestDetour + 1 || isClear(edge.route, edge, drawing, index))
                continue;
            const std::vector<int> passed = passedOnRim(edge, rims, rimOf, placeOf);
            if (Route detour = detourAround(from, passed, to, countOf(rims[rim]), middles[rim], drawing);
                isClear(detour, edge, drawing, index))
                edge.route = std::move(detour);
            continue;
        }
        std::optional<bool> straightIsClear;
        for (const int end : {edge.source, edge.target}) {
            const int rim = rimOf[end];
            if (rim == kNone)
                continue;
            const Point other = drawing.nodes[edge.other(end)].center;
            const std::vector<int> passed = passedLeaving(end, other, rims[rim], placeOf[end], middles[rim], drawing);
            if (passed.empty())
                continue;
            if (!straightIsClear)
                straightIsClear = isClear(edge.route, edge, drawing, index);
            if (*straightIsClear)
                break;
            Route detour =
                detourAround(drawing.nodes[end].center, passed, other, countOf(rims[rim]), middles[rim], drawing);
            // It first turns aside between its end and the first node passed, clear of what hangs outside the end.
            const Point outside = beyond(end, countOf(rims[rim]), middles[rim], drawing);
            const Point aside = (outside + detour[1]) / 2 - middles[rim];
            detour.insert(detour.begin() + 1, middles[rim] + aside * (length(outside - middles[rim]) / length(aside)));
            if (end != edge.source)
                std::reverse(detour.begin(), detour.end());
            detour.front() = from;
            detour.back() = to;
            if (isClear(detour, edge, drawing, index)) {
                edge.route = std::move(detour);
                break;
            }
        }
    }
}

} // namespace

void layOutCircles(Drawing& drawing, Pass pass) {
    const NeighborLists neighbors = neighborListsOf(drawing);
    const double steps = std::clamp(kStepsPerNode * countOf(neighbors), kLeastSteps, kMostSteps);
    std::vector<int> localIndex(neighbors.size(), kNone);
    std::vector<Disc> discs;
    std::vector<std::vector<int>> rims;
    for (const std::vector<int>& cluster : findClusters(drawing, neighbors)) {
        const NeighborLists induced = inducedBy(cluster, neighbors, localIndex);
        const std::int64_t budget = pass.budget(steps * countOf(cluster) / countOf(neighbors));
        std::vector<int> order =
            pass.isIncremental() ? presentOrder(cluster, induced, drawing, budget) : orderOnCircle(induced, budget);
        for (int& node : order)
            node = cluster[node];
        discs.push_back(discOf(order, drawing));
        if (order.size() > 2)
            rims.push_back(order);
        if (pass.isIncremental())
            turnTowardsPresent(discs.back(), drawing);
    }
    placeOnRings(discs, neighbors, pass.mode, drawing);
    separateNodes(drawing, kNodeGap / 4); // A large node can reach past its small neighbours on a circle.
    routeStraight(drawing);
    routeAroundRims(drawing, rims);
}

} // namespace qv::layout
