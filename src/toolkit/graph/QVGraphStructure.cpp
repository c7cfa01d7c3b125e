// Owners and members.

#include "toolkit/graph/QVGraphStructure.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphIndex.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace qv {
namespace {

/// The largest id that a file keeps: the count of ids goes on from there, and a larger one, which would leave the
/// objects made afterwards too little room, is given anew.
constexpr LONG kLargestIdOfAFile = LONG{1} << 30;

/// Calls `visit` with a node, an edge or a label, and then with its labels and connectors.
template <class Visitor>
void forObjectAndParts(QVGraphObject& object, Visitor visit) {
    visit(object);
    for (QVGraphObject* label : QVGraphStructure::labelsOf(object).as<QVGraphObject>())
        visit(*label);
    if (object.kind() != QVObjectKind::Node)
        return;
    for (QVConnector* connector : static_cast<QVDNode&>(object).connectors())
        visit(*connector);
}

} // namespace

void QVGraphStructure::adopt(QVGraphObject& owner, QVGraphObject& member, QVDList& list) {
    const QVDListCell* const last = list.lastCell();
    member.m_order = last ? static_cast<QVGraphObject*>(last->object())->m_order + 1 : 0;
    member.m_pCell = list.add(&member);
    assignOwner(member, &owner);
}

Ref<QVGraphObject> QVGraphStructure::release(QVGraphObject& member, QVDList& list) {
    Ref<QVGraphObject> kept = &member;
    assignOwner(member, nullptr);
    list.removeCell(std::exchange(member.m_pCell, nullptr));
    return kept;
}

void QVGraphStructure::releaseAll(QVDList* list) {
    while (list && !list->isEmpty())
        release(*static_cast<QVGraphObject*>(list->firstCell()->object()), *list);
}

void QVGraphStructure::assignOwner(QVGraphObject& member, QVGraphObject* owner) {
    member.m_pOwner = owner;
    member.changeState(QVStateBit::Attached, owner != nullptr);
}

void QVGraphStructure::giveIds(QVGraphObject& object) {
    QVDGraphManager* const manager = object.ownerGraphManager();
    if (!manager)
        return;
    forObjectAndParts(object, [manager](QVGraphObject& part) {
        manager->m_lastId = saturatedSum(manager->m_lastId, 1);
        part.id(manager->m_lastId);
    });
}

void QVGraphStructure::giveMissingIds(QVDGraphManager& manager, LONG lastReadId) {
    if (lastReadId > 0)
        manager.m_lastId = std::min(lastReadId, kLargestIdOfAFile);
    const LONG limit = manager.m_lastId;
    std::unordered_set<LONG> taken;
    const auto check = [&](QVGraphObject& object) {
        if (object.id() <= 0 || object.id() > limit || !taken.insert(object.id()).second) {
            manager.m_lastId = saturatedSum(manager.m_lastId, 1);
            object.id(manager.m_lastId);
        }
    };
    for (QVDGraph* graph : manager.graphs()) {
        forObjectAndParts(*graph, check);
        for (QVDNode* node : allNodesOf(*graph))
            forObjectAndParts(*node, check);
        for (QVDEdge* edge : allEdgesOf(*graph))
            forObjectAndParts(*edge, check);
    }
    if (QVDGraph* const intergraph = manager.mainDisplayGraph()) {
        for (QVDEdge* edge : intergraph->edges())
            forObjectAndParts(*edge, check);
    }
}

void QVGraphStructure::announceLeaving(QVGraphObject& object) {
    if (QVDGraph* const graph = object.ownerGraph())
        forObjectAndParts(object, [graph](QVGraphObject& part) { graph->memberLeaving(part); });
}

const QVDList& QVGraphStructure::labelsOf(const QVGraphObject& object) {
    switch (object.kind()) {
    case QVObjectKind::Graph: return static_cast<const QVDGraph&>(object).labels();
    case QVObjectKind::Node: return static_cast<const QVDNode&>(object).labels();
    case QVObjectKind::Edge: return static_cast<const QVDEdge&>(object).labels();
    default: return listOrNone<QVLabelDList>(nullptr);
    }
}

bool QVGraphStructure::insertLabel(QVGraphObject& owner, QVLabel* label, QVDList& list) {
    if (!label || label->isOwned())
        return false;
    const QVEditBatch batch;
    adopt(owner, *label, list);
    giveIds(*label);
    QVGraphIndex::update(*label);
    owner.aboutToChange();
    return true;
}

bool QVGraphStructure::removeLabel(QVGraphObject& owner, QVLabel* label, QVDList& list) {
    if (!label || label->owner() != &owner)
        return false;
    const QVEditBatch batch;
    announceLeaving(*label);
    QVGraphIndex::remove(*label);
    label->endPreview();
    release(*label, list);
    owner.aboutToChange();
    return true;
}

void QVGraphStructure::copyLabels(const QVGraphObject& from, QVGraphObject& to) {
    for (const Ref<QVLabel>& label : labelsOf(to).snapshotAs<QVLabel>())
        label->removeFromOwner();
    for (const QVLabel* label : labelsOf(from).as<QVLabel>()) {
        if (const Ref<QVLabel> copy = makeLabelFor(to)) {
            copy->copyFrom(*label, QVCopy::WithMembers);
            copy->insertInto(&to);
        }
    }
}

Ref<QVLabel> QVGraphStructure::makeLabelFor(const QVGraphObject& owner) {
    QVFactory* const factory = owner.ownerFactory();
    if (!factory)
        return nullptr;
    switch (owner.kind()) {
    case QVObjectKind::Graph: return factory->newGraphLabel();
    case QVObjectKind::Node: return factory->newNodeLabel();
    case QVObjectKind::Edge: return factory->newEdgeLabel();
    default: return nullptr;
    }
}

QVLabel* QVGraphStructure::newLabel(QVGraphObject& owner, StringView text) {
    const Ref<QVLabel> label = makeLabelFor(owner);
    if (!label)
        return nullptr;
    label->name(text);
    label->insertInto(&owner);
    return ifOwned(label);
}

void QVGraphStructure::enterGraph(QVDNode& node, QVDGraph& graph) {
    adopt(graph, node, *graph.m_pNodes);
    node.changeState(QVStateBit::Shown, !graph.isHideGraph());
    updateHolderList(node);
    QVGraphIndex::update(node);
    node.aboutToChange();
}

Ref<QVGraphObject> QVGraphStructure::leaveGraph(QVDNode& node) {
    QVDGraph& graph = *node.ownerGraph();
    announceLeaving(node);
    node.aboutToChange();
    QVGraphIndex::remove(node);
    graph.m_holders.erase(node.m_order);
    node.changeState(QVStateBit::Shown, true);
    return release(node, *graph.m_pNodes);
}

void QVGraphStructure::moveToGraph(QVDNode& node, QVDGraph& graph, QVPoint offset) {
    const Ref<QVGraphObject> kept = leaveGraph(node);
    node.shift(offset);
    enterGraph(node, graph);
}

void QVGraphStructure::detachNode(QVDNode& node) {
    for (QVDEdge* edge : edgesAround(std::array{&node}))
        detachEdge(*edge);
    node.endPreview();
    leaveGraph(node);
}

QVGraphStructure::Nodes QVGraphStructure::outermostOf(const QVDNodeDList& nodes) {
    Nodes distinct;
    for (QVDNode* node : nodes) {
        if (!node->isMarked())
            distinct.push_back(node);
        node->mark(true);
    }
    Nodes outermost;
    for (QVDNode* node : distinct) {
        const QVDGraph* graph = levelOf(*node);
        while (graph && !(graph->m_pHolder && graph->m_pHolder->isMarked()))
            graph = parentOf(*graph);
        if (!graph)
            outermost.push_back(node);
    }
    for (QVDNode* node : distinct)
        node->mark(false);
    return outermost;
}

/// Whether the end is at a marked node, or inside one that is itself inside the edge's logical owner.
bool QVGraphStructure::isCarried(const QVDEdge& edge, QVEdgeEnd end) {
    const QVDNode* node = edge.node(end);
    while (node && !node->isMarked()) {
        const QVDGraph* const graph = levelOf(*node);
        node = graph && graph != edge.m_pFrame ? graph->m_pHolder : nullptr;
    }
    return node != nullptr;
}

namespace {

/// The offsets along both axes by which something may move.
struct OffsetRange {
    std::int64_t lowX = std::numeric_limits<LONG>::min();
    std::int64_t highX = std::numeric_limits<LONG>::max();
    std::int64_t lowY = std::numeric_limits<LONG>::min();
    std::int64_t highY = std::numeric_limits<LONG>::max();
    /// For what arrives somewhere new, where no place counts as where it stands already.
    bool isArrival = false;

    /// Keeps a point that lies `from` away from where the offset is measured within the coordinates. A point that lies
    /// beyond them already, as a damaged file may leave it, may still move, but not further out; one that arrives
    /// cannot, which may leave no offset at all.
    void keep(const QVGraphStructure::WideOrigin& from) {
        constexpr std::int64_t least = std::numeric_limits<LONG>::min();
        constexpr std::int64_t most = std::numeric_limits<LONG>::max();
        const auto low = [this](std::int64_t bound) { return isArrival ? bound : std::min<std::int64_t>(bound, 0); };
        const auto high = [this](std::int64_t bound) { return isArrival ? bound : std::max<std::int64_t>(bound, 0); };
        lowX = std::max(lowX, low(least - from.x));
        highX = std::min(highX, high(most - from.x));
        lowY = std::max(lowY, low(least - from.y));
        highY = std::min(highY, high(most - from.y));
    }
    bool isEmpty() const { return lowX > highX || lowY > highY; }
    bool contains(QVPoint offset) const {
        return offset.x >= lowX && offset.x <= highX && offset.y >= lowY && offset.y <= highY;
    }
    /// The offset in the range nearest to the one given; a range that may be empty must be asked first.
    QVPoint nearest(QVPoint offset) const {
        return {saturate(std::clamp<std::int64_t>(offset.x, lowX, highX)),
                saturate(std::clamp<std::int64_t>(offset.y, lowY, highY))};
    }
};

/// Narrows the range to the offsets by which graphs that a node holds, and the graphs inside them, can go along in
/// `level`: the origin of each stays within the coordinates of `level` and of every graph around it. Without a level,
/// within the node's own.
void keepGraphsInside(std::span<QVDGraph* const> heldGraphs, const QVDGraph* level, OffsetRange& range) {
    using WideOrigin = QVGraphStructure::WideOrigin;
    // How far the origin of `level` lies from that of each graph around it, the least and the most; 0 for itself.
    WideOrigin sum;
    WideOrigin least;
    WideOrigin most;
    const QVDGraph* graph = level;
    while (const QVDGraph* const outer = graph ? QVGraphStructure::parentOf(*graph) : nullptr) {
        sum.add(QVGraphStructure::originWithin(graph, outer));
        graph = outer;
        least = {std::min(least.x, sum.x), std::min(least.y, sum.y)};
        most = {std::max(most.x, sum.x), std::max(most.y, sum.y)};
    }
    // The origins inside, in the coordinates of `level`, each graph's from that of the graph around it.
    std::unordered_map<const QVDGraph*, WideOrigin> within{{level, {}}};
    for (QVDGraph* held : heldGraphs) {
        if (!held)
            continue;
        for (const QVDGraph* inside : QVGraphStructure::graphsWithin(*held)) {
            const QVDGraph* const around = QVGraphStructure::parentOf(*inside);
            WideOrigin own = within[inside == held ? level : around];
            own.add(QVGraphStructure::originWithin(inside, around));
            within[inside] = own;
            range.keep(own.plus(least));
            range.keep(own.plus(most));
        }
    }
}

} // namespace

bool QVGraphStructure::arrivesWhole(const QVDNode& node, const QVDGraph& graph, QVPoint offset) {
    OffsetRange range{.isArrival = true};
    range.keep({node.m_box.left, node.m_box.top});
    range.keep({node.m_box.right, node.m_box.bottom});
    keepGraphsInside(heldGraphs(node), &graph, range);
    return range.contains(offset);
}

bool QVGraphStructure::holdsWholeIn(const QVDNode& node, const QVDGraph& graph, QVPoint offset) {
    OffsetRange range{.isArrival = true};
    keepGraphsInside(heldGraphs(node), &graph, range);
    return range.contains(offset);
}

QVPoint QVGraphStructure::reachableOffset(std::span<QVDNode* const> nodes, QVPoint offset) {
    OffsetRange range;
    for (const QVDNode* node : nodes)
        keepGraphsInside(heldGraphs(*node), levelOf(*node), range);
    return range.nearest(offset);
}

QVPoint QVGraphStructure::reachableOffset(QVDGraph& held, QVPoint offset) {
    // Where the graph and those inside it can lie whole, they go there; otherwise, as a damaged file may leave them,
    // they go no further out.
    OffsetRange whole{.isArrival = true};
    keepGraphsInside(std::array{&held}, parentOf(held), whole);
    if (!whole.isEmpty())
        return whole.nearest(offset);
    OffsetRange range;
    keepGraphsInside(std::array{&held}, parentOf(held), range);
    return range.nearest(offset);
}

bool QVGraphStructure::fitsWholeIn(const QVDGraph& held, const QVDGraph* level) {
    // The range is measured from wherever the graph's origin stands now, which does not change whether it is empty.
    OffsetRange whole{.isArrival = true};
    keepGraphsInside(std::array{const_cast<QVDGraph*>(&held)}, level, whole);
    return !whole.isEmpty();
}

void QVGraphStructure::moveNodes(std::span<QVDNode* const> nodes, QVPoint wanted) {
    const QVPoint offset = reachableOffset(nodes, wanted);
    if (offset == QVPoint{})
        return;
    const QVEditBatch batch;
    Edges edges;
    for (QVDNode* node : nodes) {
        node->shift(offset);
        node->mark(true);
        appendEdgesShownAt(*node, edges);
        if (node->isExpanded())
            appendEdgesLeaving(*node->childGraph(), edges);
    }
    dropRepeats(edges);
    for (QVDEdge* edge : edges) {
        if (isCarried(*edge, QVEdgeEnd::Source) && isCarried(*edge, QVEdgeEnd::Target))
            edge->shiftBends(offset);
    }
    for (QVDNode* node : nodes) {
        node->mark(false);
        QVGraphIndex::update(*node);
        node->aboutToChange();
    }
    for (QVDEdge* edge : edges)
        edge->updateEnds();
}

} // namespace qv
