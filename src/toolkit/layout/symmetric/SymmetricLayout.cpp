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

/// Counts the overlaps of the nodes at points that the drawing is grown to. A crowded drawing overlaps far more often
/// than it has nodes, so the count stops as soon as it is past the number allowed.
class OverlapCount {
public:
    OverlapCount(const Drawing& drawing, const std::vector<Point>& points, double gap)
        : m_drawing(drawing), m_gap(gap), m_rows(inRows(boxesAt(points))), m_index(boxesAt(points)) {
        m_boxes.reserve(points.size());
    }

    /// Whether the nodes at the points overlap at most `allowed` times. The count does not depend on the order of the
    /// nodes, so the order in rows of the first points serves a drawing grown from them too.
    bool atMost(const std::vector<Point>& points, int allowed) {
        m_boxes.clear();
        for (const int v : m_rows)
            m_boxes.push_back(boxAt(points, v));
        m_index.clear();
        int overlaps = 0;
        for (const Box& box : m_boxes) {
            for (const int other : m_index.touching(box))
                overlaps += box.overlaps(m_index[other]);
            if (overlaps > allowed)
                return false;
            m_index.add(box);
        }
        return true;
    }

private:
    Box boxAt(const std::vector<Point>& points, int v) const {
        return Box::around(points[v], m_drawing.nodes[v].size).grown(m_gap / 2);
    }

    std::vector<Box> boxesAt(const std::vector<Point>& points) const {
        std::vector<Box> boxes;
        boxes.reserve(points.size());
        for (int v = 0; v < countOf(points); ++v)
            boxes.push_back(boxAt(points, v));
        return boxes;
    }

    const Drawing& m_drawing;
    double m_gap;
    std::vector<int> m_rows;
    BoxIndex m_index;
    std::vector<Box> m_boxes;
};

/// Spreads a crowded drawing evenly about its middle, as little as makes the overlaps few: a hub whose leaves
/// all want one distance from it stays in their middle, where pushing the nodes apart one by one would shove it aside.
std::vector<Point> makeRoom(const Drawing& drawing, std::vector<Point> points, double gap) {
    const int allowed = static_cast<int>(kOverlapsPerNodeLeft * countOf(points));
    OverlapCount count(drawing, points, gap);
    if (count.atMost(points, allowed))
        return points;
    Point center;
    for (const Point point : points)
        center += point / countOf(points);
    double low = 1;
    double high = kLargestGrowth;
    for (int step = 0; step < kGrowthSteps; ++step) {
        const double middle = std::sqrt(low * high);
        (count.atMost(scaled(points, center, middle), allowed) ? high : low) = middle;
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
    separateNodes(drawing, kLeastGap, pinned, Pushing::UntilStalled);
    if (!pass.isIncremental())
        untangle(drawing, lengths, kLeastGap, pass);
    routeStraight(drawing);
}

} // namespace qv::layout
