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
#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/labels/LabelPlacement.h"
#include "toolkit/layout/routing/EdgeRouter.h"

#include <numeric>
#include <optional>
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

/// Whether the edge runs between graphs: an intergraph edge, or one between levels that a graph of no manager keeps
/// among its own edges, waiting for an intergraph graph. The layouts take both alike.
bool runsBetweenGraphs(const QVDEdge& edge) {
    return edge.isIntergraph() || edge.sourceNode()->ownerGraph() != edge.targetNode()->ownerGraph();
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
    // Grown once: a large graph would otherwise have its plain drawing copied and its index rehashed time and again.
    const auto nodeCount = static_cast<std::size_t>(graph.nodes().count());
    const auto edgeCount = static_cast<std::size_t>(graph.edges().count());
    nodes.reserve(nodeCount);
    indices.reserve(nodeCount);
    drawing.nodes.reserve(nodeCount);
    edges.reserve(edgeCount);
    drawing.edges.reserve(edgeCount);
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
        plain.drawn = own;
        if (own) {
            plain.sourcePort = portOf(*edge, QVEdgeEnd::Source, QVSpace::Local);
            plain.targetPort = portOf(*edge, QVEdgeEnd::Target, QVSpace::Local);
        }
        plain.leveling = !edge->options<QVHEdgeTailor>().nonLeveling();
        plain.desiredLength = edge->options<QVSEdgeTailor>().desiredEdgeLength();
        plain.desiredTreeEdge = edge->options<QVTEdgeTailor>().desiredTreeEdge();
    };
    for (QVDEdge* edge : graph.edges())
        if (!runsBetweenGraphs(*edge))
            addEdge(edge, indices.at(edge->sourceNode()), indices.at(edge->targetNode()), true);
    ownEdges = edges.size();

    QVDEdgeDList all;
    graph.collectEdges(all, QVDepth::Nested);
    for (QVDEdge* edge : all) {
        if (!runsBetweenGraphs(*edge))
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

// Arranging nested drawings, in the styles that draw edges straight.

/// Where the nodes of nested graphs stood, in their graphs' coordinates, before a layout that keeps the arrangement.
using FormerPlaces = std::unordered_map<const QVDNode*, QVPoint>;

/// The ways to mirror a drawing, as factors of x and y, that keep its nodes apart and inside the node that shows it.
constexpr std::array<layout::Point, 4> kMirrors{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
/// Beyond this many checks of an edge against a node, the nested drawings of a nest stop looking for better
/// arrangements; one that cannot afford a look at each mirror image keeps what its layout gave it.
constexpr std::size_t kMostArrangementChecks = 8'000'000;
/// A node that a step aside does not take clear may move to the points of a grid of this many cells a side.
constexpr int kRelocationCells = 16;
/// How many steps to each side a node that an edge runs through may take to clear it.
constexpr int kStepsClear = 3;

/// How well the straight edges at a nested drawing pass its arrangement, the most important first: the edges that run
/// through a node they do not end at, the pairs of edges that run on top of each other for a stretch, the pairs of
/// edges that cross, and the length of the edges.
struct Passage {
    int throughNodes = 0;
    int onTop = 0;
    int crossings = 0;
    double length = 0;

    bool operator<(const Passage& other) const {
        return std::tie(throughNodes, onTop, crossings, length) <
               std::tie(other.throughNodes, other.onTop, other.crossings, other.length);
    }
};

/// Segments on one line that share more than this length run on top of each other.
constexpr double kLongestSharedStretch = 2;
/// How far a segment may lie off the line of another and still count as on it.
constexpr double kOnLine = 0.5;

bool runOnTopOfEachOther(const layout::Segment& one, const layout::Segment& other) {
    return layout::sharedStretch(one, other) > kLongestSharedStretch;
}

/// A rearrangement of a nested graph's drawing, as the shift of each of its nodes. The nodes stay apart, and the
/// nodes that show the drawing grow only where they keep their distance to the nodes beside them, so that nothing
/// outside moves.
using Shifts = std::vector<layout::Point>;

/// An edge at a nested graph, as its arrangement sees it: its ends and the nodes that hold them, as indices among the
/// nodes of the nest, whether it is drawn straight or is the graph's own, its route as laid, and the graph's node that
/// it moves with.
struct Passing {
    const QVDEdge* edge = nullptr;
    int source = 0;
    int target = 0;
    std::vector<int> holding;
    bool straight = false;
    bool own = false;
    std::vector<layout::Segment> laid;
    int movesWith = -1;
};

/// The arrangement of a nested graph's nodes that the straight edges at it pass best, where the edges go to nodes
/// outside: the layout placed the graph before it knew where its neighbours outside would be. The drawing may turn
/// over, two of its nodes may trade places, and a node that an edge runs through may step aside; where none of these
/// helps, a node that takes part in a route through a node moves to a free place further off. Each change is taken
/// as long as it makes the edges pass better; the nodes of graphs that its nodes show move with them. After a layout
/// that keeps the arrangement, the search also sets out from the places that the nodes had before, and the better end
/// is taken.
class NestedArrangement {
public:
    NestedArrangement(QVDGraph& graph, const QVDGraph& outermost, const FormerPlaces& former, std::size_t& checksLeft)
        : m_graph(graph), m_checksLeft(checksLeft) {
        for (QVDNode* node : graph.nodes()) {
            const layout::Box box = toLayout(node->box());
            m_extent = m_direct.empty() ? box : m_extent.united(box);
            addMembers(*node, static_cast<int>(m_direct.size()));
            m_direct.push_back(node);
            m_boxes.push_back(box);
        }
        m_holder = graph.nestedWithinNode();
        addHolders();
        addShown(outermost);
        addEdges(outermost);
        prepare();
        addFormer(former);
    }

    /// Rearranges the drawing where that helps, and says whether it did; not where its edges keep to fixed places on
    /// their nodes.
    bool apply() {
        const std::size_t checksEach = checksPerLook();
        if (m_direct.empty() || m_edges.empty() || hasFixedEnds() || checksEach * kMirrors.size() > m_checksLeft)
            return false;
        Shifts shifts(m_direct.size());
        Passage passage = passageOf(shifts, true);
        improveFrom(shifts, passage, checksEach);
        if (isFlawed(passage) && !isStill(m_former) && fits(m_former, m_all)) {
            Shifts kept = m_former;
            Passage keptPassage = passageOf(kept);
            improveFrom(kept, keptPassage, checksEach);
            if (keptPassage < passage)
                std::tie(shifts, passage) = std::tie(kept, keptPassage);
        }
        if (isStill(shifts))
            return false;
        moveBy(shifts);
        return true;
    }

private:
    static bool isFlawed(const Passage& passage) { return passage.throughNodes > 0 || passage.onTop > 0; }

    static bool isStill(const Shifts& shifts) {
        return std::ranges::all_of(shifts, [](layout::Point shift) { return shift == layout::Point{}; });
    }

    /// Takes one better arrangement after the other while there are flaws.
    void improveFrom(Shifts& shifts, Passage& passage, std::size_t checksEach) {
        for (bool better = true; better && isFlawed(passage);)
            better = improve(shifts, passage, checksEach);
    }

    void addHolders() {
        for (const QVDNode* around = m_holder; around; around = around->ownerGraph()->nestedWithinNode()) {
            Holder& holder = m_holders.emplace_back();
            holder.box = toLayout(around->box());
            for (const QVDNode* node : around->ownerGraph()->nodes())
                if (node != around)
                    holder.beside.push_back(toLayout(node->box()));
            holder.graphExtent =
                std::accumulate(holder.beside.begin(), holder.beside.end(), holder.box,
                                [](const layout::Box& sum, const layout::Box& box) { return sum.united(box); });
        }
    }

    /// The graph's own edges, those with an end that it shows and those that end at the node that shows it, whose
    /// passage counts, and the others of the nest. An edge to the node that shows the graph runs on top of one from
    /// the same place to the node in the middle of the drawing. Edges that leave the nest are left out: where a
    /// nested graph is laid out alone, what lies outside stays.
    void addEdges(const QVDGraph& outermost) {
        for (const QVDEdge* edge : m_graph.edges())
            m_edges.push_back(edge);
        QVDEdgeDList all;
        outermost.collectEdges(all, QVDepth::Nested);
        for (const QVDEdge* edge : all) {
            if (!edge->isIntergraph() && edge->ownerGraph() == &m_graph)
                continue;
            if (!outermost.encloses(edge->sourceNode()) || !outermost.encloses(edge->targetNode()))
                continue;
            const bool at = memberAt(edge->sourceNode()) >= 0 || memberAt(edge->targetNode()) >= 0 ||
                            edge->sourceNode() == m_holder || edge->targetNode() == m_holder;
            (at ? m_edges : m_others).push_back(edge);
        }
    }

    /// The shifts that take the graph's nodes back to where they stood before; none for a node that is new.
    void addFormer(const FormerPlaces& former) {
        m_all.resize(m_direct.size());
        std::iota(m_all.begin(), m_all.end(), 0);
        m_former.resize(m_direct.size());
        for (std::size_t i = 0; i < m_direct.size(); ++i)
            if (const auto found = former.find(m_direct[i]); found != former.end())
                m_former[i] = toLayout(found->second) - toLayout(m_direct[i]->center(QVSpace::Local));
    }

    void addMembers(const QVDNode& node, int direct) {
        m_members.emplace(&node, direct);
        if (const QVDGraph* const inner = node.childGraph())
            for (const QVDNode* member : inner->nodes())
                addMembers(*member, direct);
    }

    void addShown(const QVDGraph& graph) {
        for (const QVDNode* node : graph.nodes()) {
            m_shown.push_back(node);
            if (const QVDGraph* const inner = node->childGraph())
                addShown(*inner);
        }
    }

    /// The index of the graph's node that shows the node, or -1 where the graph does not show it.
    int memberAt(const QVDNode* node) const {
        const auto found = m_members.find(node);
        return found == m_members.end() ? -1 : found->second;
    }

    bool hasFixedEnds() const {
        return std::any_of(m_graph.edges().begin(), m_graph.edges().end(), [](const QVDEdge* edge) {
            return edge->fixedPoint(QVEdgeEnd::Source) || edge->fixedPoint(QVEdgeEnd::Target);
        });
    }

    /// The boxes of the nodes of the nest, by their indices among them, in the arrangement: moved with the graph's
    /// node that shows them, and the node that shows the graph grown with the drawing.
    void boxesIn(const Shifts& shifts, std::vector<layout::Box>& boxes) const {
        boxes = m_shownBoxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (const int direct = m_shownDirect[i]; direct >= 0)
                boxes[i] = boxes[i].moved(shifts[direct]);
        boxes[m_holderShown] = grownWith(m_holders.front().box, m_extent, extentOf(shifts));
    }

    /// The straight edge as it shows: between the borders of its ends.
    static layout::Segment lineOf(const Passing& passing, const std::vector<layout::Box>& boxes) {
        return layout::visibleBetween(boxes[passing.source], boxes[passing.target]);
    }

    /// The route of an edge as it stands.
    static std::vector<layout::Segment> routeOf(const QVDEdge& edge) {
        const std::vector<QVPoint> points = edge.points().toVector();
        std::vector<layout::Segment> segments;
        for (std::size_t i = 1; i < points.size(); ++i)
            segments.push_back({toLayout(points[i - 1]), toLayout(points[i])});
        return segments;
    }

    /// The edge where the arrangement puts it: an edge between graphs straight, and so one that runs straight to the
    /// node that shows the graph, one of the graph's own edges as its layout left it or, once the drawing is
    /// rearranged, straight, and one inside a node moved with it.
    static void pathOf(const Passing& passing, const Shifts& shifts, const std::vector<layout::Box>& boxes, bool asLaid,
                       std::vector<layout::Segment>& path) {
        path.clear();
        if (passing.straight || (passing.own && !asLaid)) {
            path.push_back(lineOf(passing, boxes));
            return;
        }
        const layout::Point by = passing.movesWith >= 0 ? shifts[passing.movesWith] : layout::Point{};
        for (const layout::Segment& segment : passing.laid)
            path.push_back({segment.from + by, segment.to + by});
    }

    /// What a look at an arrangement needs of the nest, gathered once: the boxes of its nodes, and for each edge at the
    /// graph its ends, the nodes that hold them and its route.
    void prepare() {
        std::unordered_map<const QVDNode*, int> indices;
        for (const QVDNode* node : m_shown) {
            indices.emplace(node, static_cast<int>(m_shownBoxes.size()));
            m_shownBoxes.push_back(toLayout(node->box()));
            m_shownDirect.push_back(memberAt(node));
        }
        for (const QVDEdge* edge : m_edges) {
            Passing& passing = m_passing.emplace_back();
            passing.edge = edge;
            passing.source = indices.at(edge->sourceNode());
            passing.target = indices.at(edge->targetNode());
            // Out to the nodes that show the nest, which lie outside it where a nested graph is laid out alone.
            for (const QVDNode* end : {edge->sourceNode(), edge->targetNode()})
                for (const QVDNode* at = end; at && indices.contains(at); at = at->ownerGraph()->nestedWithinNode())
                    passing.holding.push_back(indices.at(at));
            passing.laid = routeOf(*edge);
            const bool atHolder = edge->sourceNode() == m_holder || edge->targetNode() == m_holder;
            passing.straight = runsBetweenGraphs(*edge) || (atHolder && passing.laid.size() == 1);
            passing.own = !passing.straight && edge->ownerGraph() == &m_graph;
            passing.movesWith = passing.own || passing.straight ? -1 : memberAt(edge->sourceNode());
        }
        m_holderShown = indices.at(m_holder);
        for (const QVDEdge* other : m_others)
            if (!holdsEndOf(*m_holder, *other))
                m_passingBy.push_back(routeOf(*other));
    }

    /// A node's box once the drawing inside it spans another extent: its margins stay.
    static layout::Box grownWith(const layout::Box& box, const layout::Box& former, const layout::Box& extent) {
        return {box.left + extent.left - former.left, box.top + extent.top - former.top,
                box.right + extent.right - former.right, box.bottom + extent.bottom - former.bottom};
    }

    layout::Box extentOf(const Shifts& shifts) const {
        layout::Box extent = m_boxes.front().moved(shifts.front());
        for (std::size_t i = 1; i < m_boxes.size(); ++i)
            extent = extent.united(m_boxes[i].moved(shifts[i]));
        return extent;
    }

    std::size_t checksPerLook() const { return m_edges.size() * (m_shown.size() + m_edges.size()) + m_others.size(); }

    /// How the edges pass the arrangement. Where `involved` is given, it marks the graph's nodes that take part in a
    /// route through a node or in a pair on top of each other: those that a route runs through and those that hold
    /// the ends of such routes; for a route that passes by across the node that shows the graph, those at the rim of
    /// the drawing.
    Passage passageOf(const Shifts& shifts, bool asLaid = false, std::vector<bool>* involved = nullptr) {
        m_checksLeft -= std::min(m_checksLeft, checksPerLook());
        boxesIn(shifts, m_look.boxes);
        m_look.insides.resize(m_look.boxes.size());
        std::ranges::transform(m_look.boxes, m_look.insides.begin(),
                               [](const layout::Box& box) { return box.grown(-1); });
        m_look.paths.resize(m_passing.size());
        m_look.bounds.resize(m_passing.size());
        for (std::size_t e = 0; e < m_passing.size(); ++e) {
            pathOf(m_passing[e], shifts, m_look.boxes, asLaid, m_look.paths[e]);
            m_look.bounds[e] = boundsOf(m_look.paths[e]);
        }
        const auto markEnds = [&](const Passing& passing) {
            mark(passing.source, involved);
            mark(passing.target, involved);
        };
        Passage passage;
        passage.throughNodes = passingByThroughHolder(shifts, involved);
        for (std::size_t e = 0; e < m_passing.size(); ++e) {
            const Passing& passing = m_passing[e];
            if (runsThrough(e, involved)) {
                ++passage.throughNodes;
                markEnds(passing);
            }
            for (const layout::Segment& segment : m_look.paths[e])
                passage.length += layout::length(segment.to - segment.from);
            for (std::size_t f = 0; f < e; ++f) {
                if (!m_look.bounds[e].grown(kOnLine).touches(m_look.bounds[f]))
                    continue;
                const auto [onTop, meet] = meetingOf(m_look.paths[e], m_look.paths[f]);
                if (onTop) {
                    ++passage.onTop;
                    markEnds(passing);
                    markEnds(m_passing[f]);
                }
                passage.crossings += meet && !shareEnds(*passing.edge, *m_passing[f].edge);
            }
        }
        return passage;
    }

    static layout::Box boundsOf(const std::vector<layout::Segment>& path) {
        layout::Box bounds = path.empty() ? layout::Box{} : path.front().bounds();
        for (const layout::Segment& segment : path)
            bounds = bounds.united(segment.bounds());
        return bounds;
    }

    /// Whether two paths run on top of each other for a stretch, and whether they meet at all.
    static std::pair<bool, bool> meetingOf(const std::vector<layout::Segment>& one,
                                           const std::vector<layout::Segment>& other) {
        bool meet = false;
        for (const layout::Segment& a : one)
            for (const layout::Segment& b : other) {
                if (!a.bounds().grown(kOnLine).touches(b.bounds()))
                    continue;
                if (runOnTopOfEachOther(a, b))
                    return {true, true};
                meet = meet || a.meets(b);
            }
        return {false, meet};
    }

    /// The routes that pass by and cross the node that shows the graph; they mark the nodes at the drawing's rim.
    int passingByThroughHolder(const Shifts& shifts, std::vector<bool>* involved) const {
        const layout::Box extent = extentOf(shifts);
        const layout::Box holder = grownWith(m_holders.front().box, m_extent, extent).grown(-1);
        const int through = static_cast<int>(std::ranges::count_if(m_passingBy, [&](const auto& route) {
            return std::ranges::any_of(route, [&](const layout::Segment& segment) { return segment.enters(holder); });
        }));
        if (involved && through > 0)
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                const layout::Box box = m_boxes[i].moved(shifts[i]);
                (*involved)[i] = (*involved)[i] || box.left == extent.left || box.top == extent.top ||
                                 box.right == extent.right || box.bottom == extent.bottom;
            }
        return through;
    }

    /// Marks the graph's node that shows a node of the nest, if any, where nodes are marked.
    void mark(int shown, std::vector<bool>* involved) const {
        if (involved && m_shownDirect[shown] >= 0)
            (*involved)[m_shownDirect[shown]] = true;
    }

    /// Whether the path of the edge in the look runs through a node of the nest that holds none of its ends. Where
    /// nodes are marked, it marks every such node.
    bool runsThrough(std::size_t e, std::vector<bool>* involved) const {
        const Passing& passing = m_passing[e];
        bool through = false;
        for (int i = 0; i < layout::countOf(m_look.insides); ++i) {
            const layout::Box& inside = m_look.insides[i];
            if (!m_look.bounds[e].overlaps(inside) || std::ranges::find(passing.holding, i) != passing.holding.end())
                continue;
            if (std::ranges::none_of(m_look.paths[e],
                                     [&](const layout::Segment& segment) { return segment.enters(inside); }))
                continue;
            through = true;
            if (!involved)
                break;
            mark(i, involved);
        }
        return through;
    }

    static bool shareEnds(const QVDEdge& one, const QVDEdge& other) {
        return one.sourceNode() == other.sourceNode() || one.sourceNode() == other.targetNode() ||
               one.targetNode() == other.sourceNode() || one.targetNode() == other.targetNode();
    }

    /// Whether the nodes that show the graph, at every depth, keep the gap a layout keeps to the nodes beside them
    /// once the drawing spans the extent; each grows only as far as the drawing inside it does.
    bool holdersFit(const layout::Box& extent) const {
        layout::Box former = m_extent;
        layout::Box inside = extent;
        for (const Holder& holder : m_holders) {
            const layout::Box grown = grownWith(holder.box, former, inside);
            const layout::Box spaced = grown.grown(layout::kNodeGap);
            if (std::ranges::any_of(holder.beside, [&](const layout::Box& box) { return spaced.overlaps(box); }))
                return false;
            layout::Box graphExtent = grown;
            for (const layout::Box& box : holder.beside)
                graphExtent = graphExtent.united(box);
            if (graphExtent == holder.graphExtent)
                break;
            former = holder.graphExtent;
            inside = graphExtent;
        }
        return true;
    }

    /// Whether the nodes stay apart, those that moved by the gap a layout keeps, and the nodes that show them still
    /// fit among their neighbours.
    bool fits(const Shifts& shifts, const std::vector<int>& moved) const {
        if (const layout::Box extent = extentOf(shifts); extent != m_extent && !holdersFit(extent))
            return false;
        for (const int one : moved) {
            const layout::Box spaced = m_boxes[one].moved(shifts[one]).grown(layout::kNodeGap);
            for (std::size_t other = 0; other < m_boxes.size(); ++other)
                if (static_cast<int>(other) != one && spaced.overlaps(m_boxes[other].moved(shifts[other])))
                    return false;
        }
        return true;
    }

    /// The arrangements one step away: the mirror images, each node trading places with another, and each node that
    /// an edge runs through stepping clear of it to either side.
    std::vector<std::pair<Shifts, std::vector<int>>> neighbours(const Shifts& shifts, bool trades) const {
        std::vector<std::pair<Shifts, std::vector<int>>> found;
        const layout::Point middle = m_extent.center();
        for (const layout::Point mirror : kMirrors) {
            if (mirror == kMirrors.front())
                continue;
            Shifts turned = shifts;
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                const layout::Point center = m_boxes[i].center() + shifts[i];
                const layout::Point image =
                    middle + layout::Point{mirror.x * (center.x - middle.x), mirror.y * (center.y - middle.y)};
                turned[i] = image - m_boxes[i].center();
            }
            found.emplace_back(std::move(turned), std::vector<int>{});
        }
        for (std::size_t a = 0; trades && a < m_boxes.size(); ++a)
            for (std::size_t b = 0; b < a; ++b) {
                Shifts traded = shifts;
                traded[a] = rounded(m_boxes[b].center() + shifts[b] - m_boxes[a].center());
                traded[b] = rounded(m_boxes[a].center() + shifts[a] - m_boxes[b].center());
                found.emplace_back(std::move(traded), std::vector<int>{int(a), int(b)});
            }
        std::vector<layout::Box> boxes;
        boxesIn(shifts, boxes);
        for (const Passing& passing : m_passing) {
            const layout::Segment line = lineOf(passing, boxes);
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                const layout::Box box = m_boxes[i].moved(shifts[i]);
                if (holdsEndOf(*m_direct[i], *passing.edge) || !line.enters(box.grown(-1)))
                    continue;
                for (const layout::Point step : stepsClear(line, box)) {
                    Shifts stepped = shifts;
                    stepped[i] = stepped[i] + step;
                    found.emplace_back(std::move(stepped), std::vector<int>{int(i)});
                }
            }
        }
        return found;
    }

    static layout::Point rounded(layout::Point point) { return {std::round(point.x), std::round(point.y)}; }

    /// The steps, on whole units, across the line that take the box clear of it to one side or the other: the
    /// shortest, and those a box's breadth and two further, past what lies just beside the line.
    static std::array<layout::Point, 2 * kStepsClear> stepsClear(const layout::Segment& line, const layout::Box& box) {
        const layout::Point along = line.to - line.from;
        const double length = std::max(layout::length(along), 1.0);
        const layout::Point normal{-along.y / length, along.x / length};
        const double reach = (std::abs(normal.x) * box.width() + std::abs(normal.y) * box.height()) / 2;
        const double offset = line.sideOf(box.center()) / length;
        std::array<layout::Point, 2 * kStepsClear> steps;
        for (int i = 0; i < kStepsClear; ++i) {
            const double clear = reach + layout::kNodeGap + i * (2 * reach + layout::kNodeGap);
            steps[2 * i] = rounded(normal * (clear - offset));
            steps[2 * i + 1] = rounded(normal * (-clear - offset));
        }
        return steps;
    }

    /// The graph's nodes that take part in a route through a node or in a pair on top of each other.
    std::vector<int> involved(const Shifts& shifts) {
        std::vector<bool> marked(m_direct.size());
        passageOf(shifts, false, &marked);
        std::vector<int> nodes;
        for (std::size_t i = 0; i < marked.size(); ++i)
            if (marked[i])
                nodes.push_back(static_cast<int>(i));
        return nodes;
    }

    /// The places further than a step for a node: the points of a grid over the drawing and the room around it into
    /// which the nodes that show it might grow.
    std::vector<std::pair<Shifts, std::vector<int>>> relocations(const Shifts& shifts, int node) const {
        std::vector<std::pair<Shifts, std::vector<int>>> found;
        const layout::Box box = m_boxes[node].moved(shifts[node]);
        const layout::Box room = extentOf(shifts).grown(layout::kNodeGap + std::max(box.width(), box.height()));
        const layout::Point first{room.left + box.width() / 2, room.top + box.height() / 2};
        const layout::Point span{room.width() - box.width(), room.height() - box.height()};
        for (int column = 0; column <= kRelocationCells; ++column)
            for (int row = 0; row <= kRelocationCells; ++row) {
                const layout::Point place = first + layout::Point{span.x * column, span.y * row} / kRelocationCells;
                Shifts moved = shifts;
                moved[node] = rounded(place - m_boxes[node].center());
                found.emplace_back(std::move(moved), std::vector<int>{node});
            }
        return found;
    }

    /// Takes the best of the arrangements one step away if it is better, or failing those the best relocation of the
    /// first node that takes part in a route through a node and has a better one; false when none is, or the checks
    /// run out.
    bool improve(Shifts& shifts, Passage& passage, std::size_t checksEach) {
        const std::size_t pairs = m_boxes.size() * (m_boxes.size() - 1) / 2;
        if (improveBy(neighbours(shifts, pairs * checksEach <= m_checksLeft), shifts, passage, checksEach))
            return true;
        return std::ranges::any_of(involved(shifts), [&](int node) {
            return improveBy(relocations(shifts, node), shifts, passage, checksEach);
        });
    }

    /// Takes the best of the candidates if it is better.
    bool improveBy(std::vector<std::pair<Shifts, std::vector<int>>>&& candidates, Shifts& shifts, Passage& passage,
                   std::size_t checksEach) {
        std::optional<std::pair<Shifts, Passage>> best;
        for (auto& [candidate, moved] : candidates) {
            if (m_checksLeft < checksEach)
                break;
            if (!fits(candidate, moved))
                continue;
            const Passage tried = passageOf(candidate);
            if (tried < (best ? best->second : passage))
                best.emplace(std::move(candidate), tried);
        }
        if (!best)
            return false;
        std::tie(shifts, passage) = std::move(*best);
        return true;
    }

    void moveBy(const Shifts& shifts) {
        m_graph.preChange();
        for (std::size_t i = 0; i < m_direct.size(); ++i) {
            QVDNode& node = *m_direct[i];
            const QVPoint by{roundToLong(shifts[i].x), roundToLong(-shifts[i].y)};
            node.center(node.center(QVSpace::Local) + by, QVSpace::Local);
        }
        for (QVDEdge* edge : m_graph.edges())
            edge->setBends({});
        m_graph.postChange();
    }

    QVDGraph& m_graph;
    std::vector<QVDNode*> m_direct;
    /// The indices of all of them, and the shifts back to their former places.
    std::vector<int> m_all;
    Shifts m_former;
    /// A node that shows the graph, at any depth: its box, the boxes of the other nodes of its graph, and the extent
    /// that they span.
    struct Holder {
        layout::Box box;
        std::vector<layout::Box> beside;
        layout::Box graphExtent;
    };
    const QVDNode* m_holder = nullptr;
    /// The node that shows the graph first, then the one that shows its graph, and so on out.
    std::vector<Holder> m_holders;
    /// The edges that pass by: neither the graph's nor with an end that it shows.
    std::vector<const QVDEdge*> m_others;
    /// The boxes of the graph's own nodes as the layout placed them, and the extent that they span.
    std::vector<layout::Box> m_boxes;
    layout::Box m_extent;
    /// Every node that the graph shows, at any depth, and the index of the graph's own node that holds it.
    std::unordered_map<const QVDNode*, int> m_members;
    /// Every node of the nest, at any depth: the edges at the graph must not run through them either. Their boxes,
    /// and the index of the graph's own node that holds each, or -1.
    std::vector<const QVDNode*> m_shown;
    std::vector<layout::Box> m_shownBoxes;
    std::vector<int> m_shownDirect;
    /// The index of the node that shows the graph among them.
    int m_holderShown = 0;
    /// What a look at an arrangement works on, kept from one to the next: the boxes of the nodes of the nest and
    /// their insides, and the paths of the edges and their bounds.
    struct Look {
        std::vector<layout::Box> boxes;
        std::vector<layout::Box> insides;
        std::vector<std::vector<layout::Segment>> paths;
        std::vector<layout::Box> bounds;
    };
    Look m_look;
    std::vector<Passing> m_passing;
    /// The routes of the other edges that do not enter the node that shows the graph.
    std::vector<std::vector<layout::Segment>> m_passingBy;
    /// The graph's own edges and the edges between graphs with an end that the graph shows.
    std::vector<const QVDEdge*> m_edges;
    /// What is left of the checks that the whole nest may spend.
    std::size_t& m_checksLeft;
};

/// How many times the nested graphs of a nest look for better arrangements, each after the others' changes.
constexpr int kArrangementRounds = 3;

/// Gives each nested graph of a straight-line style the arrangement that its edges pass best, the outermost first,
/// so that those inside choose once their holders have their places; again while one changes the others' outlook.
void arrangeNestedDrawings(const std::vector<QVDGraph*>& laidOut, const FormerPlaces& former) {
    if (laidOut.empty())
        return;
    const QVDGraph& outermost = *laidOut.back();
    std::vector<QVDGraph*> arranged;
    // The graph laid out stays as its layout leaves it, even where it is itself nested.
    std::copy_if(laidOut.rbegin(), laidOut.rend(), std::back_inserter(arranged), [&](const QVDGraph* graph) {
        return graph != &outermost && graph->nestedWithinNode() && !routingOf(graph->layoutStyle()).aroundNodes;
    });
    std::size_t checksLeft = kMostArrangementChecks;
    bool changed = true;
    for (int round = 0; changed && round < kArrangementRounds; ++round) {
        changed = false;
        for (std::size_t i = 0; i < arranged.size(); ++i) {
            // The nodes that show the graphs around follow what moved so far.
            QVEditBatch::flush();
            // Each graph may spend its share of what is left, so that those after it look too.
            std::size_t share = checksLeft / (arranged.size() - i);
            const std::size_t given = share;
            changed = NestedArrangement(*arranged[i], outermost, former, share).apply() || changed;
            checksLeft -= given - share;
        }
    }
}

/// Lays out a graph and, first, the graphs that its nodes show. `arrange` works on the plain drawing. The places of
/// the nodes of nested graphs before are noted in `formerPlaces`.
template <class Arrange>
void layOutNest(QVDGraph& graph, QVELayoutStyle requested, QVELayoutStyle around, const Arrange& arrange,
                std::vector<QVDGraph*>& laidOut, std::vector<BetweenGraphs>& betweenGraphs,
                FormerPlaces& formerPlaces) {
    const QVELayoutStyle style = resolvedStyle(graph, requested, around);
    for (QVDNode* node : graph.nodes())
        if (QVDGraph* const inner = node->childGraph())
            layOutNest(*inner, requested, style, arrange, laidOut, betweenGraphs, formerPlaces);
    QVEditBatch::flush();
    if (graph.nestedWithinNode())
        for (const QVDNode* node : graph.nodes())
            formerPlaces.emplace(node, node->center(QVSpace::Local));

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
    RoutedFreshly, ///< In the style of the graph that holds both ends, around the nodes that they pass, once the
                   ///< nested drawings of the straight-line styles are arranged for them.
    RoutedKeeping, ///< So, and those drawings may go back to the arrangement that they had where it passes better.
};

template <class Arrange>
void layOutGraph(QVDGraph& graph, QVELayoutStyle requested, BetweenGraphsFinish finish, const Arrange& arrange) {
    if (requested != QVELayoutStyle::Current && !QVTailorSet::isStyle(requested))
        return;
    if (graph.isOwnerOf())
        return;
    std::vector<QVDGraph*> laidOut;
    std::vector<BetweenGraphs> betweenGraphs;
    FormerPlaces former;
    {
        const QVEditBatch batch;
        layOutNest(graph, requested, QVELayoutStyle::None, arrange, laidOut, betweenGraphs, former);
        if (finish == BetweenGraphsFinish::RoutedFreshly)
            former.clear();
        if (finish != BetweenGraphsFinish::Straight)
            arrangeNestedDrawings(laidOut, former);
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
    /// Nothing lies beyond the end of the coordinates, so an area that reaches past it stops there.
    static QVRect worldRect(const layout::Box& area) {
        return QVRect{floorToLong(area.left), truncateToLong(std::ceil(-area.top)),
                      truncateToLong(std::ceil(area.right)), floorToLong(-area.bottom)};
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
    layOutGraph(*this, style, BetweenGraphsFinish::RoutedKeeping,
                [](layout::Drawing& drawing, QVELayoutStyle resolved) {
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
