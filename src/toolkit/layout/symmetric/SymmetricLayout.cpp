#include "toolkit/layout/symmetric/SymmetricLayout.h"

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

    const std::vector<Point> points = minimizeStress(drawing, lengths, pinned, pass);
    for (int v = 0; v < countOf(points); ++v)
        drawing.nodes[v].center = points[v];
    separateNodes(drawing, kLeastGap, pinned);
    if (!pass.isIncremental())
        untangle(drawing, lengths, kLeastGap, pass);
    routeStraight(drawing);
}

} // namespace qv::layout
