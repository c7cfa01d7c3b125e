#include "toolkit/layout/hierarchical/Ranking.h"

#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/hierarchical/CycleRemoval.h"
#include "toolkit/layout/hierarchical/NetworkSimplex.h"

namespace qv::layout {
namespace {

constexpr double kRankingSteps = 3e7;
constexpr int kNonLevelingWeight = 1;
constexpr int kLevelingWeight = 8;
constexpr int kPresentLevelWeight = 64;

/// Ties the nodes that are not new to the levels on which they lie now.
void holdPresentLevels(const Drawing& drawing, ArcSystem& system) {
    std::vector<int> settled;
    std::vector<double> heights;
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        if (!drawing.nodes[v].isNew) {
            settled.push_back(v);
            heights.push_back(drawing.nodes[v].center.y);
        }
    }
    const std::vector<int> levels = groupIntoLines(heights, kStandardNodeSize);
    const int origin = system.addVariable();
    for (int i = 0; i < countOf(settled); ++i)
        system.attract(origin, settled[i], levels[i], kPresentLevelWeight);
}

} // namespace

void assignLevels(Drawing& drawing, Pass pass) {
    const std::vector<bool> reversed = edgesToReverse(drawing, pass.mode);
    ArcSystem system(countOf(drawing.nodes));
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        const Edge& edge = drawing.edges[e];
        const int upper = reversed[e] ? edge.target : edge.source;
        if (edge.leveling)
            system.require({upper, edge.other(upper), 1, kLevelingWeight});
        else
            system.attract(edge.source, edge.target, 0, kNonLevelingWeight);
    }
    if (pass.isIncremental())
        holdPresentLevels(drawing, system);
    const std::vector<std::int64_t> ranks = system.solve(pass.budget(kRankingSteps));
    const std::vector<int> levels = groupIntoLines({ranks.begin(), ranks.begin() + countOf(drawing.nodes)}, 0);
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        drawing.nodes[v].level = levels[v] + 1;
}

} // namespace qv::layout
