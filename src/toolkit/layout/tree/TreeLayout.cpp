#include "toolkit/layout/tree/TreeLayout.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Levels.h"
#include "toolkit/layout/tree/ChildOrder.h"
#include "toolkit/layout/tree/LevelPacking.h"
#include "toolkit/layout/tree/TidyTree.h"

#include <limits>

namespace qv::layout {
namespace {

/// An edge that passes more levels than this goes around the outside.
constexpr int kMostLevelsPassed = 64;
/// Edges outside the tree take turns among this many places on a node's side, to be told apart.
constexpr int kSidePlaces = 3;
/// Between a tree's levels run only the lines that join parents to their children, which need less room than the
/// bends of a hierarchy.
constexpr double kTreeLevelGap = 30;
/// How far the line from a parent to its children runs above or below the middle between the levels, where it passes
/// the line of a neighbour.
constexpr double kBranchStep = kTreeLevelGap / 4;

class TreeLayout {
public:
    TreeLayout(Drawing& drawing, Mode mode)
        : m_drawing(drawing), m_mode(mode), m_forest(spanningForest(drawing, mode)), m_widths(m_forest.parent.size()) {
        for (int v = 0; v < countOf(drawing.nodes); ++v)
            m_widths[v] = drawing.nodes[v].size.width;
        if (mode == Mode::Incremental)
            for (std::vector<int>& children : m_forest.children)
                sortBy(children, [&](int v) { return drawing.nodes[v].center.x; });
    }

    void run() {
        placeNodes();
        int others = 0;
        for (Edge& edge : m_drawing.edges)
            edge.route = edge.isTreeEdge ? branchRoute(edge) : crossRoute(edge, others++);
    }

private:
    int levelOf(int v) const { return m_forest.depth[v] - 1; }

    void placeNodes() {
        const int levelCount = *std::max_element(m_forest.depth.begin(), m_forest.depth.end());
        std::vector<double> heights(levelCount);
        for (int v = 0; v < countOf(m_drawing.nodes); ++v)
            heights[levelOf(v)] = std::max(heights[levelOf(v)], m_drawing.nodes[v].size.height);
        m_bands = stackBands(heights, std::vector<double>(levelCount, kTreeLevelGap));
        const std::vector<double> x = columns();
        m_levels.resize(levelCount);
        std::vector<std::vector<int>> parents(levelCount);
        for (const int v : indicesBy(countOf(m_drawing.nodes), [&](int node) { return x[node]; })) {
            m_drawing.nodes[v].center = {x[v], m_bands[levelOf(v)].middle()};
            m_levels[levelOf(v)].push_back(m_drawing.nodes[v].box());
            m_outsideX = std::max(m_outsideX, m_drawing.nodes[v].box().right + kNodeGap);
            if (!m_forest.children[v].empty())
                parents[levelOf(v)].push_back(v);
        }
        staggerBranches(parents);
    }

    double xOf(int v) const { return m_drawing.nodes[v].center.x; }

    /// Where one of two neighbouring parents stands over the other's children, so that their lines would meet, the
    /// line of the one that stands over runs higher. Of up to three parents in a row that each stand over the next,
    /// the lines run from high to low; two such neighbours run high and low, and all other lines in the middle
    /// between the levels.
    void staggerBranches(const std::vector<std::vector<int>>& parents) {
        m_branchRise.assign(m_drawing.nodes.size(), 0);
        for (const std::vector<int>& level : parents) {
            // overLeft[i]: the parent i stands over the children of parent i - 1; overRight[i]: over those of i + 1.
            std::vector<char> overLeft(level.size());
            std::vector<char> overRight(level.size());
            const auto byX = [&](int a, int b) { return xOf(a) < xOf(b); };
            for (std::size_t i = 1; i < level.size(); ++i) {
                const std::vector<int>& leftChildren = m_forest.children[level[i - 1]];
                const std::vector<int>& rightChildren = m_forest.children[level[i]];
                const int leftLast = *std::max_element(leftChildren.begin(), leftChildren.end(), byX);
                const int rightFirst = *std::min_element(rightChildren.begin(), rightChildren.end(), byX);
                overLeft[i] = xOf(level[i]) < xOf(leftLast) + kEdgeGap / 2;
                overRight[i - 1] = !overLeft[i] && xOf(level[i - 1]) > xOf(rightFirst) - kEdgeGap / 2;
            }
            // How many parents in a row each stand over the next, below and above each parent.
            std::vector<int> below(level.size());
            std::vector<int> above(level.size());
            for (std::size_t i = 1; i < level.size(); ++i) {
                if (overLeft[i])
                    below[i] = std::max(below[i], below[i - 1] + 1);
                if (overRight[i - 1])
                    above[i] = std::max(above[i], above[i - 1] + 1);
            }
            for (std::size_t i = level.size(); i-- > 1;) {
                if (overRight[i - 1])
                    below[i - 1] = std::max(below[i - 1], below[i] + 1);
                if (overLeft[i])
                    above[i - 1] = std::max(above[i - 1], above[i] + 1);
            }
            for (std::size_t i = 0; i < level.size(); ++i) {
                if (below[i] + above[i] == 2)
                    m_branchRise[level[i]] = below[i] - 1;
                else if (below[i] + above[i] == 1)
                    m_branchRise[level[i]] = below[i] == 1 ? 1 : -1;
            }
        }
    }

    /// The x of every node. A new drawing tries the children in the order given and in one where subtrees that
    /// overhang below take turns with those that do not, each with either count of the leaves' room, and takes the
    /// narrowest: none is narrower on every tree. An incremental drawing keeps its children in the order of their
    /// places. The phases work on the forest numbered by levels, and the answer is in the drawing's numbering.
    std::vector<double> columns() const {
        std::vector<int> original;
        Forest forest = numberedByLevels(m_forest, original);
        std::vector<double> widths(original.size());
        for (std::size_t v = 0; v < original.size(); ++v)
            widths[v] = m_widths[original[v]];
        const std::vector<double> placed = columns(std::move(forest), widths);
        std::vector<double> x(placed.size());
        for (std::size_t v = 0; v < original.size(); ++v)
            x[original[v]] = placed[v];
        return x;
    }

    std::vector<double> columns(Forest given, const std::vector<double>& widths) const {
        if (m_mode == Mode::Incremental)
            return packLevels(given, widths, tidyPositions(given, widths), false);
        Forest alternating = given;
        alternateOverhangs(alternating);
        std::vector<double> x;
        double narrowest = std::numeric_limits<double>::infinity();
        for (const Forest* base : {&given, &alternating}) {
            for (const LeafRoom room : {LeafRoom::InEachGap, LeafRoom::AlongTheRow}) {
                Forest tried = *base;
                orderChildrenToFit(tried, widths, room);
                std::vector<double> placed = packLevels(tried, widths, tidyPositions(tried, widths), true);
                if (const double width = widthOf(placed, widths); width < narrowest) {
                    narrowest = width;
                    x = std::move(placed);
                }
            }
        }
        return x;
    }

    /// The width of the nodes at `x`, the top aside.
    static double widthOf(const std::vector<double>& x, const std::vector<double>& widths) {
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (std::size_t v = 0; v + 1 < widths.size(); ++v) {
            left = std::min(left, x[v] - widths[v] / 2);
            right = std::max(right, x[v] + widths[v] / 2);
        }
        return right - left;
    }

    Side sideOf(const Edge& edge, int end) const {
        return levelOf(edge.other(end)) < levelOf(end) ? Side::Top : Side::Bottom;
    }

    Route leadOf(const Edge& edge, int end, double offset) const {
        const Node& node = m_drawing.nodes[end];
        const Side side = sideOf(edge, end);
        return leadOut(node, edge.portAt(end).value_or(portOn(node, side, offset)), m_bands[levelOf(end)], side);
    }

    Route branchRoute(const Edge& edge) const {
        const Route first = leadOf(edge, edge.source, 0);
        const Route last = leadOf(edge, edge.target, 0);
        const double rise = m_branchRise[m_forest.parent[edge.target] == edge.source ? edge.source : edge.target];
        const double y = (first.back().y + last.back().y) / 2 - rise * kBranchStep;
        return joinLeads(first, {{first.back().x, y}, {last.back().x, y}}, last);
    }

    /// The route of an edge outside the tree; `turn` counts such edges.
    Route crossRoute(const Edge& edge, int turn) const {
        const double place = (turn % kSidePlaces + 1.0) / (kSidePlaces + 1);
        const auto lead = [&](int end) {
            const Node& node = m_drawing.nodes[end];
            const double heading = m_drawing.nodes[edge.other(end)].center.x - node.center.x;
            return leadOf(edge, end, std::copysign(place * node.size.width / 2, heading));
        };
        const Route first = lead(edge.source);
        const Route last = lead(edge.target);
        return joinLeads(first, crossLevels(edge, {first.back(), last.back()}, place), last);
    }

    Route crossLevels(const Edge& edge, const Segment& line, double place) const {
        const int from = levelOf(edge.source);
        const int rise = levelOf(edge.target) - from;
        if (rise == 0)
            return {(line.from + line.to) / 2 + Point{0, place * kTreeLevelGap / 2}};
        const Side exit = sideOf(edge, edge.source);
        if (std::abs(rise) > kMostLevelsPassed) {
            const double x = m_outsideX + place * kNodeGap;
            const double inward = outward(exit).y * kTreeLevelGap / 2;
            return {{x, line.from.y + inward}, {x, line.to.y - inward}};
        }
        Route points;
        for (int step = 1; step < std::abs(rise); ++step) {
            const int level = rise > 0 ? from + step : from - step;
            const double onLine = std::lerp(line.from.x, line.to.x, static_cast<double>(step) / std::abs(rise));
            const double x = passage(m_levels[level], onLine, place);
            points.push_back({x, m_bands[level].border(opposite(exit))});
            points.push_back({x, m_bands[level].border(exit)});
        }
        return points;
    }

    /// The x nearest to the wanted one that is clear of a level's nodes.
    static double passage(const std::vector<Box>& level, double wanted, double place) {
        const double clearance = place * kNodeGap;
        const auto box = std::partition_point(level.begin(), level.end(),
                                              [&](const Box& node) { return node.right + kNodeGap / 4 < wanted; });
        if (box == level.end() || wanted < box->left - kNodeGap / 4)
            return wanted;
        return wanted < box->center().x ? box->left - clearance : box->right + clearance;
    }

    Drawing& m_drawing;
    Mode m_mode;
    Forest m_forest;
    std::vector<double> m_widths;
    std::vector<Band> m_bands;
    std::vector<int> m_branchRise; ///< For each parent: 1 where its line runs higher, -1 lower, 0 in the middle.
    std::vector<std::vector<Box>> m_levels;
    double m_outsideX = 0;
};

} // namespace

void layOutTree(Drawing& drawing, Pass pass) {
    TreeLayout(drawing, pass.mode).run();
}

} // namespace qv::layout
