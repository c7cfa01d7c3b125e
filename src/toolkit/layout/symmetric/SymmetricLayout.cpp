#include "toolkit/layout/symmetric/SymmetricLayout.h"

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/OverlapRemoval.h"
#include "toolkit/layout/routing/SimpleRoutes.h"
#include "toolkit/layout/symmetric/Stress.h"
#include "toolkit/layout/symmetric/Untangling.h"

namespace qv::layout {
namespace {

/// How much of an edge shows between its nodes when it asks for no length.
constexpr double kVisibleLength = 40;
constexpr double kLeastGap = 0.75 * kNodeGap;

double lengthOf(const Edge& edge, const Drawing& drawing) {
    const auto radius = [&](int v) { return std::max(drawing.nodes[v].size.width, drawing.nodes[v].size.height) / 2; };
    return edge.desiredLength > 0 ? edge.desiredLength : radius(edge.source) + kVisibleLength + radius(edge.target);
}

/// Overlaps that pushing nodes apart may end; where there are more, the whole drawing grows first.
constexpr double kOverlapsPerNodeLeft = 1;
constexpr double kLargestGrowth = 16;
constexpr int kGrowthSteps = 12;

std::vector<Point> scaled(const std::vector<Point>& points, Point center, double factor) {
    std::vector<Point> result;
    result.reserve(points.size());
    for (const Point point : points)
        result.push_back(center + (point - center) * factor);
    return result;
}

/// Whether the nodes at the points overlap at most `allowed` times. A crowded drawing overlaps far more often than it
/// has nodes, so the count stops as soon as it is past the number allowed.
bool overlapsAtMost(const Drawing& drawing, const std::vector<Point>& points, double gap, int allowed) {
    std::vector<Box> boxes;
    boxes.reserve(points.size());
    for (int v = 0; v < countOf(points); ++v)
        boxes.push_back(Box::around(points[v], drawing.nodes[v].size).grown(gap / 2));
    std::vector<Box> rows; // The count does not depend on the order.
    rows.reserve(boxes.size());
    for (const int v : inRows(boxes))
        rows.push_back(boxes[v]);
    BoxIndex index(rows);
    int overlaps = 0;
    for (const Box& box : rows) {
        for (const int other : index.touching(box))
            overlaps += box.overlaps(index[other]);
        if (overlaps > allowed)
            return false;
        index.add(box);
    }
    return true;
}

/// Spreads a crowded drawing evenly about its middle, as little as makes the overlaps few: a hub whose leaves
/// all want one distance from it stays in their middle, where pushing the nodes apart one by one would shove it aside.
std::vector<Point> makeRoom(const Drawing& drawing, std::vector<Point> points, double gap) {
    const int allowed = static_cast<int>(kOverlapsPerNodeLeft * countOf(points));
    if (overlapsAtMost(drawing, points, gap, allowed))
        return points;
    Point center;
    for (const Point point : points)
        center += point / countOf(points);
    double low = 1;
    double high = kLargestGrowth;
    for (int step = 0; step < kGrowthSteps; ++step) {
        const double middle = std::sqrt(low * high);
        (overlapsAtMost(drawing, scaled(points, center, middle), gap, allowed) ? high : low) = middle;
    }
    return scaled(points, center, high);
}

} // namespace

void layOutSymmetric(Drawing& drawing, Pass pass) {
    std::vector<double> lengths;
    lengths.reserve(drawing.edges.size());
    for (const Edge& edge : drawing.edges)
        lengths.push_back(lengthOf(edge, drawing));
    std::vector<bool> pinned;
    pinned.reserve(drawing.nodes.size());
    for (const Node& node : drawing.nodes)
        pinned.push_back(node.pinned);

    std::vector<Point> points = minimizeStress(drawing, lengths, pinned, pass);
    const bool free = std::find(pinned.begin(), pinned.end(), true) == pinned.end();
    if (free && !pass.isIncremental())
        points = makeRoom(drawing, std::move(points), kLeastGap);
    for (int v = 0; v < countOf(points); ++v)
        drawing.nodes[v].center = points[v];
    separateNodes(drawing, kLeastGap, pinned);
    if (!pass.isIncremental())
        untangle(drawing, lengths, kLeastGap, pass);
    routeStraight(drawing);
}

} // namespace qv::layout
