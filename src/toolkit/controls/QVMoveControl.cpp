/*
 * Runs a move in phases. The start finds the objects that lead, the edges that go along or
 * stretch, and the room left up to the end of the coordinates. Each drag limits its point to that
 * room and shows previews; the end drops the previews and then changes the model once, while a
 * cancel only drops them. `m_started` separates the phases, and the lists found at the start serve
 * until the move is over. Limits, previews and the final change all work with the whole offset
 * from the start point.
 */
#include "toolkit/controls/QVMoveControl.h"

#include "toolkit/controls/QVNodeGroup.h"
#include "toolkit/controls/RouteEditing.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVEditBatch.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

/// The edges at the nodes and into their graphs, each once.
std::vector<QVDEdge*> edgesAround(const QVNodeGroup& group) {
    // An edge between two nodes of the group is met at both ends, hence `seen`. Edges whose
    // coordinates belong to a graph inside the group are passed over, as they travel with that
    // graph.
    std::vector<QVDEdge*> around;
    std::unordered_set<const QVDEdge*> seen;
    const auto add = [&](const auto& edges) {
        for (QVDEdge* edge : edges) {
            if (!group.takesAlong(edge->coordinateGraph()) && seen.insert(edge).second)
                around.push_back(edge);
        }
    };
    for (const QVDNode* node : group.outermost()) {
        add(node->edges());
        if (node->isExpanded()) {
            QVDEdgeDList inside;
            node->childGraph()->collectEdges(inside, QVDepth::Nested);
            add(inside);
        }
    }
    std::erase_if(around, [](const QVDEdge* edge) { return !edge->isShown(); });
    return around;
}

} // namespace

QVMoveControl::QVMoveControl(QVDGraphManager* manager, const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels,
                             const QVNodeLabelDList* nodeLabels, const QVGraphLabelDList* graphLabels, LONG flag)
    : m_flag(flag) {
    init(manager, nodes, edgeLabels, nodeLabels, graphLabels);
}

QVMoveControl::~QVMoveControl() {
    // The qualified name states what holds in a destructor anyway: no override of a derived class
    // is reached. Without a move under way this does nothing.
    QVMoveControl::onCancel();
}

void QVMoveControl::init(QVDGraphManager* manager, const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels,
                         const QVNodeLabelDList* nodeLabels, const QVGraphLabelDList* graphLabels) {
    if (m_started)
        onCancel();
    // The new lists are completed aside before they replace the old ones, so the arguments may
    // point into this control's own `objects()`.
    QVObjectLists objects;
    objects.append(nodes, nullptr, edgeLabels, nodeLabels, graphLabels);
    m_objects = std::move(objects);
    m_pManager = manager;
    m_pPiece.reset();
}

void QVMoveControl::init(QVPathObject* piece) {
    // The other `init` resets `m_pPiece`, which may hold the last reference to this very piece;
    // `kept` carries it across.
    const Ref<QVPathObject> kept = piece;
    init(piece ? piece->ownerGraphManager() : nullptr, nullptr);
    m_pPiece = kept;
}

bool QVMoveControl::onStart(QVPoint point) {
    if (m_started)
        return false;
    // Comes first, because the check and all the measurements below read the lists that it fills.
    findWhatMoves();
    if (m_leadingNodes.isEmpty() && m_leadingLabels.isEmpty() && m_objects.edges.isEmpty())
        return false;

    // Starts empty, so that nothing from an earlier move counts. `alsoAffects` and `alsoCovers`
    // therefore take effect only when called after the start, as what they added before is
    // replaced here.
    m_surroundings = {};
    for (const QVDList* list :
         std::initializer_list<const QVDList*>{&m_leadingNodes, &m_leadingLabels, &m_objects.edges})
        m_surroundings.add(*list);
    m_startBounds = carriedBounds();
    m_reach = reachOf();
    m_nestedReach = nestedReachOf();
    m_startBox = m_pPiece ? boxOfPiece(*m_pPiece) : m_objects.box();
    m_startPoint = m_currentPoint = point;
    m_started = true;
    return true;
}

void QVMoveControl::findWhatMoves() {
    const QVNodeGroup group(m_objects.nodes);
    m_leadingNodes = group.outermost();
    m_leadingLabels = group.labelsLeftBehind(m_objects.labels());
    m_objects.edges.clear();
    m_stretchedEdges.clear();
    // Both ends carried means that the edge moves as a whole; otherwise its route has to stretch.
    for (QVDEdge* edge : edgesAround(group))
        (group.takesAlong(edge) ? m_objects.edges : m_stretchedEdges).add(edge);
    // A control with a piece was given no nodes, so this edge is the only one in the list.
    // `endPreviews` relies on that when it takes the first.
    if (m_pPiece && m_pPiece->ownerGraph())
        m_objects.edges.add(m_pPiece->ownerEdge());
}

bool QVMoveControl::onDrag(QVPoint point) {
    if (!m_started)
        return false;
    m_currentPoint = reachable(point);
    // Each preview is the object's own box at the whole offset, so steps do not add up: from a
    // start at 10, drags to 15 and 18 show offsets of 5 and 8.
    for (QVDNode* node : m_leadingNodes)
        node->preview(node->box(QVSpace::Local).translated(offset()));
    for (QVLabel* label : m_leadingLabels)
        label->preview(label->textRect(QVSpace::Local).translated(offset()));
    if (m_pPiece && m_pPiece->isOwned())
        m_pPiece->ownerEdge()->preview(bendsAfterMoving(*m_pPiece, offset()));
    return true;
}

bool QVMoveControl::onEnd(QVPoint point) {
    // The flag falls before anything changes, so a call back into the control from here on finds
    // no move under way.
    if (!std::exchange(m_started, false))
        return false;
    endPreviews();
    m_currentPoint = reachable(point);
    // Without an offset the move still counts as ended, but the model is not touched.
    if (offset() == QVPoint{})
        return true;
    if (!m_pPiece)
        moveObjects();
    else if (m_pPiece->isOwned())
        movePiece(*m_pPiece, offset());
    return true;
}

/// The labels come last, as their owners may change with the nodes.
void QVMoveControl::moveObjects() {
    // The targets are fixed before the nodes move. A label that shifts with its owner would
    // otherwise be measured at its new place and get the offset twice.
    std::vector<QVPoint> centers;
    for (const QVLabel* label : m_leadingLabels)
        centers.push_back(label->center(QVSpace::Local) + offset());

    // Grouping the nodes again leaves out those that have left their graph since the start.
    QVDNode::moveTogether(QVNodeGroup(m_leadingNodes).outermost(), offset());

    const QVEditBatch batch;
    auto center = centers.begin();
    for (QVLabel* label : m_leadingLabels)
        label->moveCenter(*center++, QVSpace::Local);
}

bool QVMoveControl::onCancel() {
    if (!std::exchange(m_started, false))
        return false;
    endPreviews();
    // Brings `offset()` back to zero, so that `currentBox()` equals `startBox()` again.
    m_currentPoint = m_startPoint;
    return true;
}

void QVMoveControl::endPreviews() {
    for (QVDNode* node : m_leadingNodes)
        node->endPreview();
    for (QVLabel* label : m_leadingLabels)
        label->endPreview();
    // Asks the edge in the list, not the piece for its owner, because the piece may have left its
    // route during the move.
    if (m_pPiece)
        m_objects.edges.first()->endPreview();
}

// One rectangle serves both spaces, since a move shifts both by the same offset. A node at 0 to 10
// in its graph and at 500 to 510 in the world gives a reach from 0 to 510.
QVRect QVMoveControl::reachOf() const {
    QVRect reach;
    for (const QVSpace space : {QVSpace::Local, QVSpace::World}) {
        for (const QVDNode* node : m_leadingNodes)
            reach.unite(node->shiftedExtent(space));
        for (const QVLabel* label : m_leadingLabels)
            reach.unite(label->textRect(space));
        for (const QVDEdge* edge : m_objects.edges)
            reach.unite(edge->pathBounds(space));
    }
    return reach;
}

// Graphs that lie in no node are left out: no frame around them could grow. An empty result lets
// `reachable` skip the frames altogether.
std::map<const QVDGraph*, QVRect> QVMoveControl::nestedReachOf() const {
    std::map<const QVDGraph*, QVRect> reach;
    const auto add = [&reach](const QVGraphObject& object, const QVRect& box) {
        const QVDGraph* const graph = object.coordinateGraph();
        if (graph && graph->nestedWithinNode())
            reach[graph].unite(box);
    };
    for (const QVDNode* node : m_leadingNodes)
        add(*node, node->box(QVSpace::Local));
    for (const QVLabel* label : m_leadingLabels)
        add(*label, label->textRect(QVSpace::Local));
    for (const QVDEdge* edge : m_objects.edges)
        add(*edge, edge->pathBounds(QVSpace::Local));
    return reach;
}

/// Far out, the objects stop where the first of them, or a node around them, reaches the end of the coordinates, so
/// that each keeps its shape and each node its place around its graph.
QVPoint QVMoveControl::reachable(QVPoint point) const {
    const QVPoint wanted =
        m_startPoint + QVDNode::reachableOffset(m_leadingNodes, withinCoordinates(point) - m_startPoint);
    // If the frames do not fit even without an offset, the search below would lack the fitting end
    // that it starts from, so the wanted point stands.
    if (m_nestedReach.empty() || framesFit(wanted - m_startPoint) || !framesFit({}))
        return wanted;
    // The frames grow with the offset on each axis alone, so each axis has a farthest offset that fits.
    const auto farthest = [this](LONG wantedOffset, const auto& offsetOf) {
        std::int64_t fits = 0;
        std::int64_t fitsNot = wantedOffset;
        // Halves the gap between an offset that fits and one that does not. With 100 wanted and 37
        // the limit, it tries 50, 25, 37, 43, 40 and 38, and returns 37. In 64 bits, `abs` can
        // also take the lowest LONG.
        while (std::abs(fitsNot - fits) > 1) {
            const std::int64_t middle = fits + (fitsNot - fits) / 2;
            (framesFit(offsetOf(static_cast<LONG>(middle))) ? fits : fitsNot) = middle;
        }
        return static_cast<LONG>(fits);
    };
    const QVPoint offset = wanted - m_startPoint;
    const LONG x = framesFit({offset.x, 0}) ? offset.x : farthest(offset.x, [](LONG dx) { return QVPoint{dx, 0}; });
    const LONG y = framesFit({0, offset.y}) ? offset.y : farthest(offset.y, [](LONG dy) { return QVPoint{0, dy}; });
    return m_startPoint + QVPoint{x, y};
}

/// The innermost graphs first: the node around each grows with what moves in it, and its own graph with that node.
bool QVMoveControl::framesFit(QVPoint offset) const {
    const auto depthOf = [](const QVDGraph* graph) {
        int depth = 0;
        for (const QVDGraph* outer = graph->nestedWithinGraph(); outer; outer = outer->nestedWithinGraph())
            ++depth;
        return depth;
    };
    // Sorted by falling depth, so the first entry is always one of the deepest graphs left, and
    // all that can grow its area has been added by then.
    std::map<std::pair<int, const QVDGraph*>, QVRect, std::greater<>> areas;
    for (const auto& [graph, area] : m_nestedReach)
        areas.emplace(std::pair{depthOf(graph), graph}, area.translated(offset));
    while (!areas.empty()) {
        // Copied, not referenced, because the entry is erased on the next line.
        const auto [key, area] = *areas.begin();
        areas.erase(areas.begin());
        const QVDNode* const holder = key.second->nestedWithinNode();
        const QVRect frame = holder->boxAroundChildGraphWith(area);
        if (frame.reachesCoordinateLimit())
            return false;
        // The grown frame joins whatever already moves in the outer graph, one level up. The climb
        // ends at a graph that lies in no node.
        if (const QVDGraph* const outer = holder->coordinateGraph(); outer && outer->nestedWithinNode())
            areas[{key.first - 1, outer}].unite(frame);
    }
    return true;
}

QVPoint QVMoveControl::withinCoordinates(QVPoint point) const {
    if (m_reach.isEmpty())
        return point;
    const auto along = [](LONG start, LONG wanted, std::int64_t low, std::int64_t high) {
        const std::int64_t least = std::numeric_limits<LONG>::min();
        const std::int64_t most = std::numeric_limits<LONG>::max();
        // Keeps both ends of the reach in range. With 32 bits and `high` at 2147483600, a wanted
        // offset of 100 becomes 47. Zero is always allowed, as `low` and `high` are themselves
        // coordinates. The start point may lie further out than the objects, so the sum is
        // saturated as well.
        const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{wanted} - start, least - low, most - high);
        return saturate(start + offset);
    };
    return {along(m_startPoint.x, point.x, m_reach.left, m_reach.right),
            along(m_startPoint.y, point.y, m_reach.bottom, m_reach.top)};
}

QVRect QVMoveControl::carriedBounds() const {
    QVRect area;
    for (const QVDNode* node : m_leadingNodes) {
        area.unite(node->bounds());
        for (const QVLabel* label : node->labels())
            area.unite(label->bounds());
    }
    for (const QVLabel* label : m_leadingLabels)
        area.unite(label->bounds());
    // Stretched edges count too: they are redrawn although only one end moves.
    for (const QVDEdgeDList* edges : {&m_objects.edges, &m_stretchedEdges}) {
        for (const QVDEdge* edge : *edges)
            area.unite(drawnArea(*edge));
    }
    return area;
}

} // namespace qv
