#pragma once

#include <cstdint>
#include <vector>

namespace qv::layout {

/// Asks that value[head] - value[tail] be at least `minLength`, and as small as its weight warrants.
struct Arc {
    int tail = 0;
    int head = 0;
    std::int64_t minLength = 0;
    std::int64_t weight = 0;
};

/// Integer variables tied together by arcs, which must form a connected graph without cycles.
class ArcSystem {
public:
    explicit ArcSystem(int variableCount) : m_variableCount(variableCount) {}

    int addVariable() { return m_variableCount++; }
    void require(const Arc& arc) { m_arcs.push_back(arc); }
    /// Makes any difference between value[a] + offset and value[b] cost `weight` for each unit.
    void attract(int a, int b, std::int64_t offset, std::int64_t weight);

    /// Values that satisfy every arc at the least weighted length, by the network simplex method of Gansner et al.
    /// When `budget` steps run out first, they satisfy the arcs all the same.
    std::vector<std::int64_t> solve(std::int64_t budget) const;

private:
    int m_variableCount;
    std::vector<Arc> m_arcs;
};

} // namespace qv::layout
