/*
 * Turns the x positions and layers of the graph into node centers and edge routes. Levels are
 * stacked into bands first, with gaps that widen where links run far sideways. Each edge end then
 * gets a port, and each route is put together from a lead at either node and a middle part. That
 * middle is an arch within a level, a line around the outside for an edge without a chain, and the
 * waypoints otherwise.
 */
#include "toolkit/layout/hierarchical/LayerRouting.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Levels.h"
#include "toolkit/layout/common/Lines.h"

#include <array>
#include <set>

namespace qv::layout {
namespace {

/// Levels move apart, up to a limit, so that the edges between them do not lie too flat to follow.
constexpr double kGapPerRun = 0.05;
constexpr double kWidestLevelGap = 3 * kLevelGap;
/// An edge's end moves towards where the edge goes by this part of the way.
constexpr double kEndLean = 0.2;

class LayerRouting {
public:
    LayerRouting(const LayeredGraph& graph, Drawing& drawing)
        : m_graph(graph), m_drawing(drawing), m_ports(drawing.edges.size()) {}

    // The order matters: centers need the bands, spreading the ends needs the centers and the
    // starting bypass line, and routes need every port settled.
    void run() {
        stackLevels();
        for (int v = 0; v < m_graph.nodeCount; ++v)
            m_drawing.nodes[v].center = {m_graph.vertices[v].x, m_bands[m_graph.vertices[v].layer].middle()};
        for (const LayeredGraph::Vertex& vertex : m_graph.vertices)
            m_bypassX = std::max(m_bypassX, vertex.x + vertex.width / 2 + kNodeGap);
        const auto incident = m_drawing.incidentEdges();
        for (int v = 0; v < m_graph.nodeCount; ++v)
            for (const Side side : {Side::Top, Side::Bottom})
                spreadEnds(v, side, incident[v]);
        for (int e = 0; e < countOf(m_drawing.edges); ++e)
            m_drawing.edges[e].route = routeOf(e);
    }

private:
    void stackLevels() {
        std::vector<double> heights(m_graph.layers.size());
        for (const Node& node : m_drawing.nodes)
            heights[node.level] = std::max(heights[node.level], node.size.height);
        std::vector<double> gaps(m_graph.layers.size(), kLevelGap);
        for (const LayeredGraph::Vertex& vertex : m_graph.vertices) {
            for (const LayeredGraph::Link& link : vertex.above) {
                const double run = std::abs(vertex.x - m_graph.vertices[link.vertex].x);
                // The gap so far is the lower bound, so the longest run above a layer decides: a
                // run of 1000 asks for 50, which counts only if it exceeds the gap already
                // reached.
                gaps[vertex.layer] = std::clamp(std::round(run * kGapPerRun), gaps[vertex.layer], kWidestLevelGap);
            }
        }
        m_bands = stackBands(heights, gaps);
    }

    Port& portOf(int e, int end) { return m_ports[e][end == m_drawing.edges[e].source ? 0 : 1]; }

    /// The x that the edge heads for when it leaves the node.
    double headingOf(int e, int end) const {
        // A chain that is not empty has at least its two end nodes, so the neighbor of either end
        // exists. Bypasses all head right, to the line outside the drawing.
        const std::vector<int>& chain = m_graph.chains[e];
        if (chain.empty())
            return m_bypassX;
        const int next = end == chain.front() ? chain[1] : chain[chain.size() - 2];
        return m_graph.isWaypoint(next) ? m_graph.vertices[next].x : m_drawing.anchor(m_drawing.edges[e], next).x;
    }

    /// Gives the edges on one side of a node ends of their own, in an order in which they do not cross.
    void spreadEnds(int v, Side side, const std::vector<int>& incident) {
        std::vector<int> free;
        for (const int e : incident) {
            // A given port is taken over unchanged, on both calls for the node; only edges without
            // one are spread.
            if (const std::optional<Port>& port = m_drawing.edges[e].portAt(v))
                portOf(e, v) = *port;
            else if (sideTowards(m_drawing, m_drawing.edges[e], v) == side)
                free.push_back(e);
        }
        sortBy(free, [&](int e) { return headingOf(e, v); });
        const Node& node = m_drawing.nodes[v];
        const double reach = std::max(node.size.width / 2 - node.sideOffset, 0.0);
        std::vector<Slot> slots;
        slots.reserve(free.size());
        for (const int e : free) {
            // With a reach of 60, an edge heading 200 to the right would lean 40 and is held to
            // 30, half the reach.
            const double lean = std::clamp((headingOf(e, v) - node.center.x) * kEndLean, -reach / 2, reach / 2);
            // Sharing out the full width keeps crowded ends on the node: ten edges with a reach of
            // 60 get at most 12 each.
            slots.push_back({lean, std::min(kEdgeGap, 2 * reach / countOf(free))});
        }
        lineUp(slots, -reach, reach);
        for (int i = 0; i < countOf(free); ++i)
            portOf(free[i], v) = portOn(node, side, slots[i].position);
    }

    Route leadOf(int e, int end) {
        const Node& node = m_drawing.nodes[end];
        return leadOut(node, portOf(e, end), m_bands[node.level], sideTowards(m_drawing, m_drawing.edges[e], end));
    }

    Route routeOf(int e) {
        const Edge& edge = m_drawing.edges[e];
        if (joinsNeighbors(edge))
            return {m_drawing.nodes[edge.source].center, m_drawing.nodes[edge.target].center};
        const Route first = leadOf(e, edge.source);
        const Route last = leadOf(e, edge.target);
        const bool isFlat = m_drawing.nodes[edge.source].level == m_drawing.nodes[edge.target].level;
        // An edge within a level has a waypoint too, but its route ignores it; the waypoint only
        // makes room and guides the order of the ends.
        if (isFlat)
            return joinLeads(first, archBetween(first.back(), last.back()), last);
        return joinLeads(first, m_graph.chains[e].empty() ? bypass(first.back(), last.back()) : waypointsOf(e), last);
    }

    /// Whether the edge is the first that can run straight across between two nodes that stand side by side.
    bool joinsNeighbors(const Edge& edge) {
        const LayeredGraph::Vertex& source = m_graph.vertices[edge.source];
        const LayeredGraph::Vertex& target = m_graph.vertices[edge.target];
        // The insertion comes last, so only an edge that passes the other tests claims the pair.
        // Sorting the two nodes makes opposite edges share one claim: the first runs straight, the
        // next one arches.
        return source.layer == target.layer && std::abs(source.position - target.position) == 1 && !edge.sourcePort &&
               !edge.targetPort && m_joined.insert(std::minmax(edge.source, edge.target)).second;
    }

    /// A wider arch is higher, so that arches nest.
    static Route archBetween(Point from, Point to) {
        const double width = std::abs(to.x - from.x);
        // The rise grows from a quarter of the level gap at width 0, through half at four standard
        // node sizes, towards three quarters, so it stays within the gap.
        const Point rise{0, -kLevelGap * std::lerp(0.25, 0.75, width / (width + 4 * kStandardNodeSize))};
        return {from + rise, to + rise};
    }

    Route bypass(Point from, Point to) {
        const double inward = std::copysign(kLevelGap / 2, to.y - from.y);
        // Stepping outwards for each bypass gives it a vertical line of its own.
        m_bypassX += kEdgeGap;
        return {{m_bypassX, from.y + inward}, {m_bypassX, to.y - inward}};
    }

    Route waypointsOf(int e) const {
        const std::vector<int>& chain = m_graph.chains[e];
        // Each waypoint yields two points, where the edge enters the band and where it leaves, so
        // the edge crosses the level vertically. Going down, that is the top border, then the
        // bottom one.
        const Side exit = sideTowards(m_drawing, m_drawing.edges[e], chain.front());
        Route points;
        for (int i = 1; i + 1 < countOf(chain); ++i) {
            const LayeredGraph::Vertex& vertex = m_graph.vertices[chain[i]];
            points.push_back({vertex.x, m_bands[vertex.layer].border(opposite(exit))});
            points.push_back({vertex.x, m_bands[vertex.layer].border(exit)});
        }
        return points;
    }

    const LayeredGraph& m_graph;
    Drawing& m_drawing;
    std::vector<Band> m_bands;
    std::vector<std::array<Port, 2>> m_ports;
    std::set<std::pair<int, int>> m_joined;
    double m_bypassX = 0;
};

} // namespace

Side sideTowards(const Drawing& drawing, const Edge& edge, int end) {
    // Equal levels answer Top at both ends, in keeping with the waypoint that such an edge has on
    // the layer above.
    return drawing.nodes[edge.other(end)].level > drawing.nodes[end].level ? Side::Bottom : Side::Top;
}

void drawLayers(const LayeredGraph& graph, Drawing& drawing) {
    LayerRouting(graph, drawing).run();
}

} // namespace qv::layout
