// How a drawing graph reaches the layout library and comes back: each graph becomes a plain drawing with the options
// of its tailors, is laid out, and takes the positions, sizes, routes and results that the layout found. Graphs shown
// inside nodes go first, so that the nodes around them have their final sizes; edges between graphs count as edges of
// the nodes that hold their ends, and are routed once everything has its place.

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVLabel.h"
#include "toolkit/graph/QVLayoutBridge.h"
#include "toolkit/layout/Layout.h"
#include "toolkit/layout/labels/LabelPlacement.h"
#include "toolkit/layout/routing/EdgeRouter.h"

#include <unordered_map>

namespace qv {
namespace {

// The layout library's y grows downward, the world's upward.

layout::Point toLayout(QVPoint point) {
    return {static_cast<double>(point.x), -static_cast<double>(point.y)};
}

layout::Box toLayout(const QVRect& rect) {
    return {static_cast<double>(rect.left), -static_cast<double>(rect.top), static_cast<double>(rect.right),
            -static_cast<double>(rect.bottom)};
}

QVPoint fromLayout(layout::Point point) {
    return {roundToLong(point.x), roundToLong(-point.y)};
}

std::vector<QVPoint> fromLayout(const layout::Route& route) {
    std::vector<QVPoint> points;
    points.reserve(route.size());
    for (const layout::Point& point : route)
        points.push_back(fromLayout(point));
    return points;
}

layout::Side sideOf(QVPortStyle style) {
    switch (style) {
    case QVPortStyle::Left: return layout::Side::Left;
    case QVPortStyle::Top: return layout::Side::Top;
    case QVPortStyle::Right: return layout::Side::Right;
    case QVPortStyle::None:
    case QVPortStyle::Bottom: break;
    }
    return layout::Side::Bottom;
}

/// The side that an offset from a node's centre points to, in the layout's coordinates.
layout::Side sideOf(layout::Point offset, layout::Size size) {
    const double across = size.width > 0 ? offset.x / size.width : 0;
    const double down = size.height > 0 ? offset.y / size.height : 0;
    if (std::abs(across) >= std::abs(down))
        return across < 0 ? layout::Side::Left : layout::Side::Right;
    return down < 0 ? layout::Side::Top : layout::Side::Bottom;
}

/// Where a connector or a port fixes an end of an edge, as the layout library sees it.
std::optional<layout::Port> portOf(const QVDEdge& edge, QVEdgeEnd end, QVSpace space) {
    const std::optional<QVPoint> fixed = edge.fixedPoint(end, space);
    if (!fixed)
        return std::nullopt;
    const QVDNode& node = *edge.node(end);
    const layout::Point offset = toLayout(*fixed) - toLayout(node.box(space)).center();
    const QVTuple size = node.size();
    if (edge.connector(end))
        return layout::Port{offset, sideOf(offset, {double(size.width), double(size.height)})};
    return layout::Port{offset, sideOf(edge.options<QVHEdgeTailor>().port(end).style)};
}

layout::Style styleOf(QVELayoutStyle style) {
    return static_cast<layout::Style>(static_cast<LONG>(style) - static_cast<LONG>(QVELayoutStyle::Hierarchical));
}

/// The style that a graph is laid out in when `Current` is asked for.
QVELayoutStyle resolvedStyle(const QVDGraph& graph, QVELayoutStyle requested, QVELayoutStyle around) {
    if (requested != QVELayoutStyle::Current)
        return requested;
    if (QVTailorSet::isStyle(graph.layoutStyle()))
        return graph.layoutStyle();
    return QVTailorSet::isStyle(around) ? around : QVELayoutStyle::Hierarchical;
}

/// One graph as a plain drawing. The edges between graphs that it holds come last, as edges of the nodes that hold
/// their ends; the layout arranges by them, and their routes are not kept.
struct GraphDrawing {
    explicit GraphDrawing(QVDGraph& graph);

    /// The index of the graph's node that shows the node, at whatever depth; none for a node outside.
    int indexOf(const QVDNode* node) const;
    void writeBack(QVELayoutStyle style);

    QVDGraph& graph;
    std::vector<QVDNode*> nodes;
    std::vector<QVDEdge*> edges;
    std::size_t ownEdges = 0;
    std::unordered_map<const QVDNode*, int> indices;
    layout::Drawing drawing;
};

GraphDrawing::GraphDrawing(QVDGraph& graph) : graph(graph) {
    for (QVDNode* node : graph.nodes()) {
        indices.emplace(node, static_cast<int>(nodes.size()));
        nodes.push_back(node);
        layout::Node& plain = drawing.nodes.emplace_back();
        plain.center = toLayout(node->center(QVSpace::Local));
        const QVTuple size = node->size();
        plain.size = {static_cast<double>(size.width), static_cast<double>(size.height)};
        const QVHNodeTailor& hierarchical = node->options<QVHNodeTailor>();
        plain.invertible = hierarchical.invertible();
        plain.stretchable = hierarchical.stretchable() && !node->isExpanded();
        plain.minStretchedWidth = hierarchical.minStretchableSize();
        plain.sideOffset = hierarchical.sideOffset();
        plain.group = node->options<QVCNodeTailor>().groupID();
        plain.pinned = node->options<QVSNodeTailor>().constrained();
        plain.desiredRoot = node->options<QVTNodeTailor>().desiredRootNode();
        plain.keepsAspectRatio = node->options<QVONodeTailor>().resizeStyle() == QVResizeStyle::PreserveAspectRatio;
    }
    const auto addEdge = [&](QVDEdge* edge, int source, int target, bool own) {
        edges.push_back(edge);
        layout::Edge& plain = drawing.edges.emplace_back();
        plain.source = source;
        plain.target = target;
        if (own) {
            plain.sourcePort = portOf(*edge, QVEdgeEnd::Source, QVSpace::Local);
            plain.targetPort = portOf(*edge, QVEdgeEnd::Target, QVSpace::Local);
        }
        plain.leveling = !edge->options<QVHEdgeTailor>().nonLeveling();
        plain.desiredLength = edge->options<QVSEdgeTailor>().desiredEdgeLength();
        plain.desiredTreeEdge = edge->options<QVTEdgeTailor>().desiredTreeEdge();
    };
    for (QVDEdge* edge : graph.edges())
        addEdge(edge, indices.at(edge->sourceNode()), indices.at(edge->targetNode()), true);
    ownEdges = edges.size();

    QVDEdgeDList all;
    graph.collectEdges(all, QVDepth::Nested);
    for (QVDEdge* edge : all) {
        if (!edge->isIntergraph())
            continue;
        const int source = indexOf(edge->sourceNode());
        const int target = indexOf(edge->targetNode());
        if (source != layout::kNone && target != layout::kNone && source != target)
            addEdge(edge, source, target, false);
    }
}

int GraphDrawing::indexOf(const QVDNode* node) const {
    while (node) {
        if (const auto found = indices.find(node); found != indices.end())
            return found->second;
        const QVDGraph* const owner = node->ownerGraph();
        node = owner ? owner->nestedWithinNode() : nullptr;
    }
    return layout::kNone;
}

void GraphDrawing::writeBack(QVELayoutStyle style) {
    const bool hierarchical = style == QVELayoutStyle::Hierarchical;
    const bool tree = style == QVELayoutStyle::Tree;
    LONG levels = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QVDNode& node = *nodes[i];
        const layout::Node& plain = drawing.nodes[i];
        const QVTuple size{roundToLong(plain.size.width), roundToLong(plain.size.height)};
        if (!node.isExpanded() && size != node.size())
            node.size(size);
        node.center(fromLayout(plain.center), QVSpace::Local);
        if (hierarchical && node.options<QVHNodeTailor>().actualLevelNumber() != plain.level)
            node.hierarchicalTailor()->actualLevelNumber(plain.level);
        if (tree && node.options<QVTNodeTailor>().isRootNode() != plain.isRoot)
            node.treeTailor()->isRootNode(plain.isRoot);
        levels = std::max<LONG>(levels, plain.level);
    }
    if (hierarchical && (levels > 0 || graph.findTailor<QVHGraphTailor>()))
        graph.tailor<QVHGraphTailor>().prepare(levels);
    for (std::size_t e = 0; e < ownEdges; ++e) {
        QVDEdge& edge = *edges[e];
        const layout::Edge& plain = drawing.edges[e];
        const std::vector<QVPoint> route = fromLayout(plain.route);
        edge.setRoute(route, QVSpace::Local);
        if (tree && edge.options<QVTEdgeTailor>().isTreeEdge() != plain.isTreeEdge)
            edge.treeTailor()->isTreeEdge(plain.isTreeEdge);
    }
}

/// Where the drawing of a graph that a node shows goes: where it was, so that the node stays in place.
void keepInPlace(GraphDrawing& graphDrawing, const layout::Box& former) {
    if (graphDrawing.graph.ownerObject() && !graphDrawing.drawing.nodes.empty())
        graphDrawing.drawing.move(former.center() - graphDrawing.drawing.bounds().center());
}

/// Whether the node is an end of the edge or shows one in its nested graph, at any depth: an edge has to enter it.
bool holdsEndOf(const QVDNode& node, const QVDEdge& edge) {
    if (&node == edge.sourceNode() || &node == edge.targetNode())
        return true;
    const QVDGraph* const inner = node.childGraph();
    return inner && (inner->encloses(edge.sourceNode()) || inner->encloses(edge.targetNode()));
}

/// An edge between graphs, and the style of the innermost graph that holds both its ends.
struct BetweenGraphs {
    QVDEdge* edge;
    QVELayoutStyle style;
};

/// Whether a style routes its edges around the nodes, and whether with right angles; the others draw them straight.
struct RoutingOf {
    bool aroundNodes;
    bool orthogonal;
};

RoutingOf routingOf(QVELayoutStyle style) {
    switch (style) {
    case QVELayoutStyle::Hierarchical: return {true, false};
    case QVELayoutStyle::Tree:
    case QVELayoutStyle::Orthogonal: return {true, true};
    default: return {false, false};
    }
}

/// Routes the edges between graphs as the style of the graph that holds both ends routes its own, one after the other
/// among the nodes of every graph that they pass, once all have their places.
void routeBetweenGraphs(const std::vector<BetweenGraphs>& betweenGraphs) {
    for (const auto& [edge, style] : betweenGraphs) {
        const RoutingOf routing = routingOf(style);
        if (!routing.aroundNodes)
            continue;
        const QVEditBatch batch;
        if (const auto points = routeAroundNodes(*edge, routing.orthogonal))
            edge->setRoute(*points);
    }
}

// Turning nested drawings over, in the styles that draw edges straight.

/// The ways to mirror a drawing, as factors of x and y, that keep its nodes apart and inside the node that shows it.
constexpr std::array<QVPoint, 4> kMirrors{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
/// Beyond this many checks of an edge against a node, a nested drawing keeps the side that its layout gave it.
constexpr std::size_t kMostMirrorChecks = 1'000'000;

/// Which mirror image of a nested graph's drawing the straight edges between graphs cross the fewest of its nodes in,
/// at any depth: the layout placed the graph before it knew where its neighbours outside would be.
class MirrorChoice {
public:
    explicit MirrorChoice(QVDGraph& graph) : m_graph(graph) {
        QVRect extent;
        for (const QVDNode* node : graph.nodes()) {
            extent = m_direct.empty() ? node->box(QVSpace::Local) : extent.united(node->box(QVSpace::Local));
            addMembers(*node, static_cast<int>(m_direct.size()));
            m_direct.push_back(node);
        }
        m_sum = {extent.left + extent.right, extent.top + extent.bottom};
        QVDEdgeDList all;
        graph.collectEdges(all, QVDepth::Nested);
        for (const QVDEdge* edge : all)
            if (edge->isIntergraph() && (memberAt(edge->sourceNode()) || memberAt(edge->targetNode())))
                m_between.push_back(edge);
    }

    /// Turns the drawing over where that helps; not where its edges keep to fixed places on their nodes.
    void apply() {
        if (m_between.empty() || m_between.size() * m_members.size() > kMostMirrorChecks || hasFixedEnds())
            return;
        QVPoint best = kMirrors.front();
        int fewest = crossingsWith(best);
        for (const QVPoint mirror : kMirrors)
            if (const int crossings = crossingsWith(mirror); crossings < fewest)
                std::tie(best, fewest) = std::tuple(mirror, crossings);
        if (best != kMirrors.front())
            turnOver(best);
    }

private:
    void addMembers(const QVDNode& node, int direct) {
        m_members.emplace(&node, direct);
        if (const QVDGraph* const inner = node.childGraph())
            for (const QVDNode* member : inner->nodes())
                addMembers(*member, direct);
    }

    /// The node of the graph that shows the node, if the graph shows it.
    const QVDNode* memberAt(const QVDNode* node) const {
        const auto found = m_members.find(node);
        return found == m_members.end() ? nullptr : m_direct[found->second];
    }

    bool hasFixedEnds() const {
        return std::any_of(m_graph.edges().begin(), m_graph.edges().end(), [](const QVDEdge* edge) {
            return edge->fixedPoint(QVEdgeEnd::Source) || edge->fixedPoint(QVEdgeEnd::Target);
        });
    }

    QVPoint mirrored(QVPoint point, QVPoint mirror) const {
        return {mirror.x < 0 ? m_sum.x - point.x : point.x, mirror.y < 0 ? m_sum.y - point.y : point.y};
    }

    /// The box of a node, at any depth, once the drawing is mirrored.
    layout::Box boxOf(const QVDNode& node, QVPoint mirror) const {
        QVPoint shift;
        if (const QVDNode* const direct = memberAt(&node)) {
            const QVPoint center = direct->center(QVSpace::Local);
            shift = mirrored(center, mirror) - center;
        }
        return toLayout(node.box().translated(shift));
    }

    /// The edges between graphs whose straight lines would pass through one of the graph's nodes.
    int crossingsWith(QVPoint mirror) const {
        int crossings = 0;
        for (const QVDEdge* edge : m_between) {
            const layout::Segment line{boxOf(*edge->sourceNode(), mirror).center(),
                                       boxOf(*edge->targetNode(), mirror).center()};
            crossings += std::any_of(m_members.begin(), m_members.end(), [&](const auto& member) {
                return !holdsEndOf(*member.first, *edge) && line.enters(boxOf(*member.first, mirror).grown(-1));
            });
        }
        return crossings;
    }

    void turnOver(QVPoint mirror) {
        m_graph.preChange();
        for (QVDNode* node : m_graph.nodes())
            node->center(mirrored(node->center(QVSpace::Local), mirror), QVSpace::Local);
        for (QVDEdge* edge : m_graph.edges()) {
            std::vector<QVPoint> route = edge->points(QVSpace::Local).toVector();
            for (QVPoint& point : route)
                point = mirrored(point, mirror);
            edge->setRoute(route, QVSpace::Local);
        }
        m_graph.postChange();
    }

    QVDGraph& m_graph;
    std::vector<const QVDNode*> m_direct;
    /// Every node that the graph shows, at any depth, and the index of the graph's own node that holds it.
    std::unordered_map<const QVDNode*, int> m_members;
    std::vector<const QVDEdge*> m_between;
    /// Twice the centre of the drawing, about which it turns over.
    QVPoint m_sum;
};

/// Gives each nested graph of a straight-line style the mirror image that its edges to other graphs pass best, the
/// outermost first, so that those inside choose once their holders have their places.
void mirrorNestedDrawings(const std::vector<QVDGraph*>& laidOut) {
    for (auto graph = laidOut.rbegin(); graph != laidOut.rend(); ++graph)
        if ((*graph)->nestedWithinNode() && !routingOf((*graph)->layoutStyle()).aroundNodes)
            MirrorChoice(**graph).apply();
}

/// Lays out a graph and, first, the graphs that its nodes show. `arrange` works on the plain drawing.
template <class Arrange>
void layOutNest(QVDGraph& graph, QVELayoutStyle requested, QVELayoutStyle around, const Arrange& arrange,
                std::vector<QVDGraph*>& laidOut, std::vector<BetweenGraphs>& betweenGraphs) {
    const QVELayoutStyle style = resolvedStyle(graph, requested, around);
    for (QVDNode* node : graph.nodes())
        if (QVDGraph* const inner = node->childGraph())
            layOutNest(*inner, requested, style, arrange, laidOut, betweenGraphs);
    QVEditBatch::flush();

    GraphDrawing graphDrawing(graph);
    const layout::Box former = graphDrawing.drawing.bounds();
    arrange(graphDrawing.drawing, style);
    keepInPlace(graphDrawing, former);
    graph.preChange();
    graphDrawing.writeBack(style);
    graph.layoutStyle(style);
    graph.postChange();
    laidOut.push_back(&graph);
    for (std::size_t e = graphDrawing.ownEdges; e < graphDrawing.edges.size(); ++e)
        betweenGraphs.push_back({graphDrawing.edges[e], style});
}

/// What becomes of the edges between graphs once every graph of a nest has its place.
enum class BetweenGraphsFinish {
    Straight,      ///< As a random placement leaves every edge.
    Routed,        ///< In the style of the graph that holds both ends, around the nodes that they pass.
    RoutedFreshly, ///< So, and nested drawings of the straight-line styles may turn over first.
};

template <class Arrange>
void layOutGraph(QVDGraph& graph, QVELayoutStyle requested, BetweenGraphsFinish finish, const Arrange& arrange) {
    if (requested != QVELayoutStyle::Current && !QVTailorSet::isStyle(requested))
        return;
    if (graph.isOwnerOf())
        return;
    std::vector<QVDGraph*> laidOut;
    std::vector<BetweenGraphs> betweenGraphs;
    {
        const QVEditBatch batch;
        layOutNest(graph, requested, QVELayoutStyle::None, arrange, laidOut, betweenGraphs);
        if (finish == BetweenGraphsFinish::RoutedFreshly)
            mirrorNestedDrawings(laidOut);
    }
    {
        const QVEditBatch batch;
        for (const BetweenGraphs& between : betweenGraphs)
            between.edge->setBends({});
    }
    if (finish != BetweenGraphsFinish::Straight)
        routeBetweenGraphs(betweenGraphs);
    for (QVDGraph* each : laidOut)
        each->needsLayout(false);
}

/// The outermost graph that shows this one.
QVDGraph& outermostShowing(QVDGraph& graph) {
    QVDGraph* at = &graph;
    while (QVDGraph* const around = at->nestedWithinGraph())
        at = around;
    return *at;
}

void layOutLabelsOf(QVDGraph& graph, LONG kinds) {
    for (QVDNode* node : graph.nodes())
        if (QVDGraph* const inner = node->childGraph())
            layOutLabelsOf(*inner, kinds);

    std::vector<layout::Box> obstacles;
    for (const QVDNode* node : graph.nodes())
        obstacles.push_back(toLayout(node->box(QVSpace::Local)));
    std::vector<layout::Segment> segments;
    std::vector<layout::Route> routes;
    for (const QVDEdge* edge : graph.edges()) {
        layout::Route& route = routes.emplace_back();
        for (const QVPoint point : edge->points(QVSpace::Local).toVector())
            route.push_back(toLayout(point));
        for (std::size_t i = 1; i < route.size(); ++i)
            segments.push_back({route[i - 1], route[i]});
    }

    std::vector<QVLabel*> movable;
    std::vector<layout::Label> labels;
    const auto add = [&](QVLabel* label, std::vector<layout::Point> places) {
        movable.push_back(label);
        labels.push_back({toLayout(label->textRect(QVSpace::Local)), std::move(places)});
    };
    const auto sizeOf = [](const QVLabel& label) {
        const QVTuple size = label.size();
        return layout::Size{static_cast<double>(size.width), static_cast<double>(size.height)};
    };
    if (kinds & kLayOutNodeLabels)
        for (QVDNode* node : graph.nodes())
            for (QVNodeLabel* label : node->labels())
                add(label, layout::placesAround(toLayout(node->box(QVSpace::Local)), sizeOf(*label)));
    if (kinds & kLayOutEdgeLabels) {
        std::size_t e = 0;
        for (QVDEdge* edge : graph.edges()) {
            for (QVEdgeLabel* label : edge->labels())
                add(label, layout::placesAlong(routes[e], sizeOf(*label)));
            ++e;
        }
    }
    if (kinds & kLayOutGraphLabels) {
        const layout::Box extent = toLayout(graph.extent(QVSpace::Local));
        for (QVGraphLabel* label : graph.labels())
            add(label, layout::placesAround(extent, sizeOf(*label)));
    }
    if (labels.empty())
        return;
    layout::placeLabels(labels, obstacles, segments);
    const QVEditBatch batch;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QVPoint center = fromLayout(labels[i].box.center());
        if (center != movable[i]->center(QVSpace::Local))
            movable[i]->moveCenter(center, QVSpace::Local);
    }
}

// Routing one edge among nodes that stay.

/// What an edge passes on its way between its ends: the nodes of the graph that holds both, and inside the nodes that
/// hold an end the nodes and edges of the graphs they show, at any depth, so that an edge into a nested graph goes
/// around what is drawn there.
class EdgeSurroundings {
public:
    EdgeSurroundings(const QVDEdge& edge, const QVDGraph& frame) : m_edge(edge), m_frame(frame) {}

    std::vector<layout::Box> nodesIn(const layout::Box& area) const {
        std::vector<layout::Box> boxes;
        visit(m_frame, worldRect(area), [&](const QVQueryResult& found) {
            for (const QVDNode* node : found.nodes)
                if (!holdsEndOf(*node, m_edge))
                    boxes.push_back(toLayout(node->box()));
        });
        return boxes;
    }

    std::vector<layout::Segment> segmentsIn(const layout::Box& area) const {
        std::vector<layout::Segment> segments;
        const auto add = [&](const std::vector<QVDEdge*>& edges) {
            for (const QVDEdge* other : edges) {
                if (other == &m_edge)
                    continue;
                const QVRoutePoints points = other->points();
                for (std::size_t i = 1; i < points.size(); ++i)
                    segments.push_back({toLayout(points[i - 1]), toLayout(points[i])});
            }
        };
        visit(m_frame, worldRect(area), [&](const QVQueryResult& found) {
            add(found.edges);
            add(found.intergraphEdges);
        });
        return segments;
    }

private:
    static QVRect worldRect(const layout::Box& area) {
        return QVRect{static_cast<LONG>(std::floor(area.left)), static_cast<LONG>(std::ceil(-area.top)),
                      static_cast<LONG>(std::ceil(area.right)), static_cast<LONG>(std::floor(-area.bottom))};
    }

    bool isEnd(const QVDNode& node) const { return &node == m_edge.sourceNode() || &node == m_edge.targetNode(); }

    /// Hands on what meets the area in a graph, and in the graphs shown by its nodes that hold an end but are none.
    template <class Take>
    void visit(const QVDGraph& graph, const QVRect& area, const Take& take) const {
        const QVQueryResult found = graph.query(area);
        take(found);
        for (const QVDNode* node : found.nodes)
            if (const QVDGraph* const inner = node->childGraph(); inner && !isEnd(*node) && holdsEndOf(*node, m_edge))
                visit(*inner, area, take);
    }

    const QVDEdge& m_edge;
    const QVDGraph& m_frame;
};

} // namespace

// The graph's operations.

void QVDGraph::globalLayout(QVELayoutStyle style) {
    layOutGraph(*this, style, BetweenGraphsFinish::RoutedFreshly,
                [](layout::Drawing& drawing, QVELayoutStyle resolved) {
                    layout::layOut(drawing, styleOf(resolved), layout::Mode::Global);
                });
}

void QVDGraph::incrementalLayout(QVELayoutStyle style) {
    layOutGraph(*this, style, BetweenGraphsFinish::Routed, [](layout::Drawing& drawing, QVELayoutStyle resolved) {
        layout::layOut(drawing, styleOf(resolved), layout::Mode::Incremental);
    });
}

void QVDGraph::randomLayout(LONG seed) {
    // Each graph of a nest gets a seed of its own, so that equal graphs are not scattered alike.
    std::uint64_t next = static_cast<std::uint32_t>(seed);
    layOutGraph(*this, QVELayoutStyle::Current, BetweenGraphsFinish::Straight,
                [&next](layout::Drawing& drawing, QVELayoutStyle) { layout::placeRandomly(drawing, next++); });
}

void QVDGraph::labelLayout(LONG kinds) {
    if (!isOwnerOf())
        layOutLabelsOf(*this, kinds);
}

QVDNode* QVDGraph::foldAndLayout(const QVDNodeDList& nodes) {
    QVDNode* const folder = fold(nodes);
    if (folder)
        outermostShowing(*this).incrementalLayout();
    return folder;
}

bool QVDGraph::unfoldAndLayout(QVDNode* folder, QVDNodeDList* nodes, QVDEdgeDList* edges) {
    const bool unfolded = unfold(folder, nodes, edges);
    if (unfolded)
        outermostShowing(*this).incrementalLayout();
    return unfolded;
}

void QVDGraph::hideAndLayout(const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    hide(nodes, edges);
    outermostShowing(*this).incrementalLayout();
}

void QVDGraph::unhideAndLayout(const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    unhide(nodes, edges);
    outermostShowing(*this).incrementalLayout();
}

bool QVDNode::expandAndLayout(QVDGraph* graph) {
    if (!expand(graph))
        return false;
    if (QVDGraph* const owner = ownerGraph())
        outermostShowing(*owner).incrementalLayout();
    return true;
}

bool QVDNode::collapseAndLayout() {
    if (!collapse())
        return false;
    if (QVDGraph* const owner = ownerGraph())
        outermostShowing(*owner).incrementalLayout();
    return true;
}

// The manager's, on its current graph.

void QVDGraphManager::globalLayout(QVELayoutStyle style) {
    if (QVDGraph* const graph = currentGraph())
        graph->globalLayout(style);
}

void QVDGraphManager::incrementalLayout(QVELayoutStyle style) {
    if (QVDGraph* const graph = currentGraph())
        graph->incrementalLayout(style);
}

void QVDGraphManager::randomLayout(LONG seed) {
    if (QVDGraph* const graph = currentGraph())
        graph->randomLayout(seed);
}

void QVDGraphManager::labelLayout(LONG kinds) {
    if (QVDGraph* const graph = currentGraph())
        graph->labelLayout(kinds);
}

std::optional<std::vector<QVPoint>> routeAroundNodes(const QVDEdge& edge, bool orthogonal) {
    QVDNode* const source = edge.sourceNode();
    QVDNode* const target = edge.targetNode();
    QVDGraph* const frame = edge.coordinateGraph();
    if (!source || !target || !frame || edge.isLoop())
        return std::nullopt;
    const auto terminal = [&](QVEdgeEnd end) {
        return layout::Terminal{toLayout(edge.node(end)->box()), portOf(edge, end, QVSpace::World)};
    };
    const EdgeSurroundings around{edge, *frame};
    layout::Surroundings surroundings;
    surroundings.nodesIn = [&](const layout::Box& area) { return around.nodesIn(area); };
    surroundings.segmentsIn = [&](const layout::Box& area) { return around.segmentsIn(area); };
    const layout::Terminal from = terminal(QVEdgeEnd::Source);
    const layout::Terminal to = terminal(QVEdgeEnd::Target);
    const layout::Route route =
        orthogonal ? layout::routeOrthogonal(from, to, surroundings) : layout::routePolyline(from, to, surroundings);
    if (route.size() < 2)
        return std::nullopt;
    return fromLayout(route);
}

} // namespace qv
