#pragma once

#include "toolkit/layout/Drawing.h"

#include "toolkit/layout/common/Memory.h"

#include <limits>
#include <span>

namespace qv::layout {

/// The distance to a node that no path reaches.
constexpr double kUnreachable = std::numeric_limits<double>::infinity();

/// A node next to another, and the length of the edge between them.
struct Neighbor {
    int node;
    double distance;
};

/// For each node, the nodes at the other ends of its edges, all in one array: the searches that run from many starts
/// over a large graph read them in as few places as they can.
class Neighbors {
public:
    /// `lengths` has a positive length for each edge.
    Neighbors(const Drawing& drawing, const std::vector<double>& lengths);

    std::span<const Neighbor> operator[](int v) const {
        return {m_neighbors.data() + m_starts[v], m_neighbors.data() + m_starts[v + 1]};
    }
    /// The same nodes without the lengths, a quarter of the memory: where every edge has one length a search needs no
    /// more, and a search over a large graph waits on memory for each node that it reads.
    std::span<const int> endsOf(int v) const { return {m_ends.data() + m_starts[v], m_ends.data() + m_starts[v + 1]}; }
    /// Asks for a node's ends, or for where they lie, to be brought into the cache before a search reads them.
    void fetchEndsOf(int v) const { prefetch(m_ends.data() + m_starts[v]); }
    void fetchWhereEndsAre(int v) const { prefetch(m_starts.data() + v); }
    std::size_t size() const { return m_starts.size() - 1; }
    /// Whether every edge has the same length, so that the nearest nodes are those fewest edges away.
    bool haveOneLength() const { return m_oneLength; }
    /// That length, where they have one.
    double oneLength() const { return m_neighbors.empty() ? 0 : m_neighbors.front().distance; }

private:
    std::vector<int> m_starts;
    std::vector<Neighbor> m_neighbors;
    std::vector<int> m_ends;
    bool m_oneLength = true;
};

inline Neighbors neighborsOf(const Drawing& drawing, const std::vector<double>& lengths) {
    return {drawing, lengths};
}

/// The length of the shortest path from `start` to each node.
std::vector<double> distancesFrom(const Neighbors& neighbors, int start);

} // namespace qv::layout
