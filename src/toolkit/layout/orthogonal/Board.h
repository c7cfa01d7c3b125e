#pragma once

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/routing/RoutingGrid.h"

#include <unordered_map>

namespace qv::layout {

/// An unbounded grid on which each node of a drawing stands in a cell of its own.
class Board {
public:
    explicit Board(const Drawing& drawing);

    /// Puts a node that has no cell yet into the free one nearest to `wanted`.
    void placeNear(int node, GridPoint wanted);

    /// Moves and swaps the given nodes by simulated annealing, to shorten and straighten the edges. When the budget
    /// allows it, crossings count too.
    void anneal(const std::vector<int>& movable, std::int64_t budget);

    /// The cell of each node.
    const std::vector<Point>& points() const { return m_points; }

private:
    GridPoint cellOf(int node) const;
    int nodeAt(GridPoint cell) const;
    void put(int node, GridPoint cell);
    GridPoint proposeCell(int node);
    void tryMove(int node, double temperature);
    double shapeCost(int node);
    double crossingCost(int node);
    Segment lineOf(const Edge& edge) const;
    void indexEdges();
    void reindexEdgesOf(int node, int other);
    bool isMoving(const Edge& edge) const;

    const Drawing& m_drawing;
    std::vector<std::vector<int>> m_incident;
    std::vector<Point> m_points;
    std::unordered_map<std::uint64_t, int> m_occupants;
    std::vector<bool> m_movable;
    bool m_countsCrossings = false;
    /// The edges as straight lines, while crossings count.
    BoxIndex m_edgeIndex{{}};
    /// The node that a move tries, and the one that it displaces or else kNone.
    std::pair<int, int> m_moving{kNone, kNone};
    Random m_random;
};

} // namespace qv::layout
