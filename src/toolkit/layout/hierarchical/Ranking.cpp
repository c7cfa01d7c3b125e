#include "toolkit/layout/hierarchical/Ranking.h"

#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/hierarchical/CycleRemoval.h"
#include "toolkit/layout/hierarchical/NetworkSimplex.h"

#include <limits>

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

/// The range of levels that a node can take without lengthening any edge, if its edges pull up as hard as down and so
/// leave its level free within that range.
std::optional<std::pair<int, int>> freeRange(const Drawing& drawing, const std::vector<bool>& reversed,
                                             const std::vector<int>& levels, int v, const std::vector<int>& incident) {
    int low = 0;
    int high = std::numeric_limits<int>::max();
    int balance = 0;
    for (const int e : incident) {
        const Edge& edge = drawing.edges[e];
        if (!edge.leveling && !edge.isLoop())
            return std::nullopt;
        const int other = edge.other(v);
        if (other == v)
            continue;
        const bool above = (edge.target == v) != reversed[e];
        balance += above ? 1 : -1;
        low = above ? std::max(low, levels[other] + 1) : low;
        high = above ? high : std::min(high, levels[other] - 1);
    }
    if (balance != 0 || high == std::numeric_limits<int>::max())
        return std::nullopt;
    return std::pair(low, high);
}

/// Moves each node that is free to move to the least crowded level within its range, as Gansner et al. do. The total
/// length of the edges stays as it is, and the widest levels narrow.
void balanceLevels(const Drawing& drawing, const std::vector<bool>& reversed, std::vector<int>& levels) {
    std::vector<int> crowd(drawing.nodes.size());
    for (const int level : levels)
        ++crowd[level];
    const auto incident = drawing.incidentEdges();
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        const auto range = freeRange(drawing, reversed, levels, v, incident[v]);
        if (!range)
            continue;
        int best = levels[v];
        for (int level = range->first; level <= range->second; ++level)
            best = crowd[level] < crowd[best] ? level : best;
        --crowd[levels[v]];
        ++crowd[best];
        levels[v] = best;
    }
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
    std::vector<int> levels = groupIntoLines({ranks.begin(), ranks.begin() + countOf(drawing.nodes)}, 0);
    if (!pass.isIncremental())
        balanceLevels(drawing, reversed, levels);
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        drawing.nodes[v].level = levels[v] + 1;
}

} // namespace qv::layout
