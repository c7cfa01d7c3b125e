#pragma once

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/routing/RoutingGrid.h"

#include <span>

namespace qv::layout {

/// Which node stands in each cell of an unbounded grid: an array over the cells used so far, which grows to take in
/// a cell beyond them.
class CellOccupants {
public:
    /// The node in the cell, or kNone.
    int at(GridPoint cell) const { return holds(cell) ? m_occupants[indexOf(cell)] : kNone; }
    void set(GridPoint cell, int node);

private:
    bool holds(GridPoint cell) const {
        return cell.x >= m_origin.x && cell.y >= m_origin.y && cell.x < m_origin.x + m_size.x &&
               cell.y < m_origin.y + m_size.y;
    }
    std::size_t indexOf(GridPoint cell) const {
        return static_cast<std::size_t>(cell.y - m_origin.y) * static_cast<std::size_t>(m_size.x) +
               static_cast<std::size_t>(cell.x - m_origin.x);
    }
    void growTo(GridPoint cell);

    GridPoint m_origin;
    GridPoint m_size;
    std::vector<int> m_occupants;
};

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
    /// The other ends of the node's edges, in the order of its edges.
    std::span<const int> neighborsOf(int node) const {
        return std::span(m_neighbors).subspan(m_firstNeighbor[node], m_firstNeighbor[node + 1] - m_firstNeighbor[node]);
    }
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
    /// The neighbours of all nodes, one node's after another's, where each node's begin: the moves read them often
    /// and from everywhere.
    std::vector<int> m_neighbors;
    std::vector<int> m_firstNeighbor;
    std::vector<Point> m_points;
    CellOccupants m_occupants;
    std::vector<bool> m_movable;
    bool m_countsCrossings = false;
    /// The edges as straight lines, while crossings count.
    BoxIndex m_edgeIndex{{}};
    /// The node that a move tries, and the one that it displaces or else kNone.
    std::pair<int, int> m_moving{kNone, kNone};
    Random m_random;
};

} // namespace qv::layout
