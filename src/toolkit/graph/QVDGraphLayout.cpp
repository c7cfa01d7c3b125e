// How a drawing graph reaches the layout library and comes back: each graph becomes a plain drawing with the options
// of its tailors, is laid out, and takes the positions, sizes, routes and results that the layout found. Graphs shown
// inside nodes go first, so that the nodes around them have their final sizes; edges between graphs count as edges of
// the nodes that hold their ends, and are drawn straight once everything has its place.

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

/// Lays out a graph and, first, the graphs that its nodes show. `arrange` works on the plain drawing.
template <class Arrange>
void layOutNest(QVDGraph& graph, QVELayoutStyle requested, QVELayoutStyle around, const Arrange& arrange,
                std::vector<QVDGraph*>& laidOut, std::vector<QVDEdge*>& betweenGraphs) {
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
    betweenGraphs.insert(betweenGraphs.end(), graphDrawing.edges.begin() + graphDrawing.ownEdges,
                         graphDrawing.edges.end());
}

template <class Arrange>
void layOutGraph(QVDGraph& graph, QVELayoutStyle requested, const Arrange& arrange) {
    if (requested != QVELayoutStyle::Current && !QVTailorSet::isStyle(requested))
        return;
    if (graph.isOwnerOf())
        return;
    std::vector<QVDGraph*> laidOut;
    std::vector<QVDEdge*> betweenGraphs;
    {
        const QVEditBatch batch;
        layOutNest(graph, requested, QVELayoutStyle::None, arrange, laidOut, betweenGraphs);
    }
    {
        const QVEditBatch batch;
        for (QVDEdge* edge : betweenGraphs)
            edge->setBends({});
    }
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

} // namespace

// The graph's operations.

void QVDGraph::globalLayout(QVELayoutStyle style) {
    layOutGraph(*this, style, [](layout::Drawing& drawing, QVELayoutStyle resolved) {
        layout::layOut(drawing, styleOf(resolved), layout::Mode::Global);
    });
}

void QVDGraph::incrementalLayout(QVELayoutStyle style) {
    layOutGraph(*this, style, [](layout::Drawing& drawing, QVELayoutStyle resolved) {
        layout::layOut(drawing, styleOf(resolved), layout::Mode::Incremental);
    });
}

void QVDGraph::randomLayout(LONG seed) {
    // Each graph of a nest gets a seed of its own, so that equal graphs are not scattered alike.
    std::uint64_t next = static_cast<std::uint32_t>(seed);
    layOutGraph(*this, QVELayoutStyle::Current,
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

// Routing one edge among nodes that stay.

std::optional<std::vector<QVPoint>> routeAroundNodes(const QVDEdge& edge, bool orthogonal) {
    QVDNode* const source = edge.sourceNode();
    QVDNode* const target = edge.targetNode();
    QVDGraph* const frame = edge.coordinateGraph();
    if (!source || !target || !frame || edge.isLoop())
        return std::nullopt;
    const auto terminal = [&](QVEdgeEnd end) {
        return layout::Terminal{toLayout(edge.node(end)->box()), portOf(edge, end, QVSpace::World)};
    };
    // A node that holds an end is no obstacle: the edge has to enter it.
    const auto holdsEnd = [&](const QVDNode* node) {
        if (node == source || node == target)
            return true;
        const QVDGraph* const inner = node->childGraph();
        return inner && (inner->encloses(source) || inner->encloses(target));
    };
    const auto worldRect = [&](const layout::Box& area) {
        return QVRect{static_cast<LONG>(std::floor(area.left)), static_cast<LONG>(std::ceil(-area.top)),
                      static_cast<LONG>(std::ceil(area.right)), static_cast<LONG>(std::floor(-area.bottom))};
    };
    layout::Surroundings surroundings;
    surroundings.nodesIn = [&](const layout::Box& area) {
        std::vector<layout::Box> boxes;
        for (const QVDNode* node : frame->query(worldRect(area)).nodes)
            if (!holdsEnd(node))
                boxes.push_back(toLayout(node->box()));
        return boxes;
    };
    surroundings.segmentsIn = [&](const layout::Box& area) {
        std::vector<layout::Segment> segments;
        for (const QVDEdge* other : frame->query(worldRect(area)).edges) {
            if (other == &edge)
                continue;
            const QVRoutePoints points = other->points();
            for (std::size_t i = 1; i < points.size(); ++i)
                segments.push_back({toLayout(points[i - 1]), toLayout(points[i])});
        }
        return segments;
    };
    const layout::Terminal from = terminal(QVEdgeEnd::Source);
    const layout::Terminal to = terminal(QVEdgeEnd::Target);
    const layout::Route route =
        orthogonal ? layout::routeOrthogonal(from, to, surroundings) : layout::routePolyline(from, to, surroundings);
    if (route.size() < 2)
        return std::nullopt;
    return fromLayout(route);
}

} // namespace qv
