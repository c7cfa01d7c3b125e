#pragma once

#include "toolkit/layout/routing/RoutingGrid.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

namespace qv::layout {

/// A list of at most `capacity` items that lives in place.
template <class T, std::size_t capacity>
class ShortList {
public:
    ShortList() = default;
    ShortList(std::initializer_list<T> items) {
        for (const T& item : items)
            push_back(item);
    }
    void push_back(const T& item) { m_items[m_count++] = item; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_count; }
    std::size_t size() const { return m_count; }
    operator std::span<const T>() const { return {m_items.data(), m_count}; } // NOLINT(google-explicit-constructor)

private:
    std::array<T, capacity> m_items{};
    std::size_t m_count = 0;
};

/// The cheapest route between gates that turns at most three times on its way, on lines where the only obstacles are
/// the nodes' own points, with no tolls. It costs what its corners do, not what its length does, and so it routes a
/// long edge of a large drawing as quickly as a short one.
class CornerRoutes {
public:
    /// `nodes` are the points of the nodes, `counts` the number of lines in each direction, `bendCost` what a turn
    /// costs against 1 for each step.
    CornerRoutes(const std::vector<GridPoint>& nodes, GridPoint counts, double bendCost);

    /// The path, with its corners as its points, or nothing when every such route runs into a node.
    std::optional<RoutingGrid::Path> find(const std::vector<RoutingGrid::Gate>& sources,
                                          const std::vector<RoutingGrid::Gate>& targets) const;

    /// What the path between two gates costs, as the search on the grid counts it without tolls, or nothing when it
    /// turns back on itself or runs into a node.
    std::optional<double> costOf(std::span<const GridPoint> corners, const RoutingGrid::Gate& source,
                                 const RoutingGrid::Gate& target) const;

    /// A route by its ends and corners: at most four segments.
    using Shape = ShortList<GridPoint, 5>;

private:
    /// The nodes' coordinates along each line, ascending, for the lines across the axis given.
    using NodesOnLines = std::vector<std::vector<int>>;

    /// The shapes tried between two gates: a straight or bent one, and those that turn on one of three lines or two.
    using Shapes = ShortList<Shape, 10>;

    struct Candidate {
        double cost = 0;
        RoutingGrid::Path path;
    };

    bool isFree(GridPoint from, GridPoint to) const;
    /// The farthest coordinate along the line through `from` that the heading reaches before a node or the border.
    int reach(GridPoint from, Side heading) const;
    std::optional<Candidate> bestBetween(const RoutingGrid::Gate& source, const RoutingGrid::Gate& target) const;
    Shapes shapesBetween(const RoutingGrid::Gate& source, const RoutingGrid::Gate& target) const;

    GridPoint m_counts;
    double m_bendCost;
    NodesOnLines m_onRows;    ///< For each horizontal line, the x of its nodes.
    NodesOnLines m_onColumns; ///< For each vertical line, the y of its nodes.
};

} // namespace qv::layout
