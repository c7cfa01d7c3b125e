/*
 * Copies nodes at once with their labels and connectors, but makes the graphs that they hold or
 * have attached empty at first and queues them for `finish` to fill. `remember` enters each pair
 * in one map, through which edges find the copies of their ends and a graph that is reached twice
 * is copied once. Edges follow nodes, since an edge needs copies of both its ends. This state
 * lasts from call to call, so `copyInnerEdges` must run on the copier that ran `copyNodes`.
 */
#include "toolkit/graph/QVGraphCopier.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <cstdint>

namespace qv {

using Structure = QVGraphStructure;

namespace {

/// Where a copy of the node goes in the graph's own coordinates when it appears `offset` away in the world, in 64 bits.
Structure::WideOrigin localOffsetOf(const QVDNode& node, const QVDGraph& into, QVPoint offset) {
    // With the node's origin at 100, that of `into` at 30 and an offset of 5, the local shift is
    // 75. Widening before the subtraction keeps distant origins from overflowing.
    Structure::WideOrigin local{std::int64_t{node.worldOrigin().x} - into.worldOrigin().x,
                                std::int64_t{node.worldOrigin().y} - into.worldOrigin().y};
    local.add(offset);
    return local;
}

} // namespace

QVGraphCopier::QVGraphCopier() = default;
QVGraphCopier::~QVGraphCopier() = default;

bool QVGraphCopier::copiesWhole(const QVDNode& node, const QVDGraph& into, QVPoint offset) {
    const Structure::WideOrigin local = localOffsetOf(node, into, offset);
    const QVPoint point = local.point();
    // A difference here means that the wide value does not fit a `QVPoint`, so the node is turned
    // down rather than placed elsewhere.
    return point.x == local.x && point.y == local.y && Structure::arrivesWhole(node, into, point);
}

QVDNodeDList QVGraphCopier::copyNodes(const QVDNodeDList& nodes, QVDGraph& into, QVPoint offset) {
    const QVEditBatch batch;
    QVDNodeDList copies;
    for (const QVDNode* node : Structure::outermostOf(nodes)) {
        if (!Structure::fitsInside(&into, Structure::levelsHeldBy(*node)) || !copiesWhole(*node, into, offset))
            continue;
        if (QVDNode* const copy = copyNode(*node, into, localOffsetOf(*node, into, offset).point()))
            copies.add(copy);
    }
    finish();
    return copies;
}

QVDEdgeDList QVGraphCopier::copyInnerEdges() {
    const QVEditBatch batch;
    QVDEdgeDList copies;
    for (const QVDEdge* edge : uncopiedEdges(0)) {
        // An edge whose copy does not show is copied all the same and only left out of the answer.
        if (QVDEdge* const copy = makeEdgeCopy(*edge); copy && copy->isViewable())
            copies.add(copy);
    }
    finish();
    return copies;
}

QVLabel* QVGraphCopier::copyLabel(const QVLabel& label, QVGraphObject& newOwner) {
    const QVEditBatch batch;
    QVLabel* const copy = makeLabelCopy(label, newOwner);
    finish();
    return copy;
}

void QVGraphCopier::copyMembers(const QVDGraph& from, QVDGraph& into) {
    const QVEditBatch batch;
    // Entering `into` as the copy of `from` lets `finish` fill it like any other waiting graph.
    remember(from, into);
    m_unfilledGraphs.push_back(&from);
    finish();
}

void QVGraphCopier::copyGraphs(const QVDGraphManager& from, QVDGraphManager& into) {
    const QVEditBatch batch;
    // Makes all these graphs before any is filled, so that a node which holds one finds its copy
    // in the map.
    for (const Ref<QVDGraph>& graph : from.graphs().snapshot())
        graphCopy(*graph, into);
    finish();
    // Picks up the edges that `finish` passes over because their coordinate graph has no copy.
    copyInnerEdges();
    into.setCurrentGraph(copyOf(from.currentGraph()));
}

void QVGraphCopier::remember(const QVGraphObject& original, QVGraphObject& copy) {
    m_copies[&original] = &copy;
    // The map holds bare addresses. Were an original freed, a new object at its address would pass
    // for one already copied.
    m_kept.emplace_back(&original);
    m_kept.emplace_back(&copy);
}

QVDNode* QVGraphCopier::copyNode(const QVDNode& node, QVDGraph& into, QVPoint localOffset) {
    const Ref<QVDNode> copy = cloneWith(into.ownerFactory(), &QVFactory::newNode, node, QVCopy::WithMembers);
    if (!copy)
        return nullptr;
    copy->center(node.center(QVSpace::Local) + localOffset, QVSpace::Local);
    if (!into.insertNode(copy))
        return nullptr;
    // Entered only after `into` has taken the node, so a refused copy leaves no trace and edges to
    // it are skipped.
    remember(node, *copy);
    m_copiedNodes.push_back(&node);
    m_newNodes.insert(copy);
    copyHeldGraphs(node, *copy);
    copyAttachedGraph(node, *copy);
    matchParts(node.labels(), copy->labels());
    matchParts(node.connectors(), copy->connectors());
    return copy;
}

void QVGraphCopier::copyHeldGraphs(const QVDNode& node, QVDNode& copy) {
    // The copies are filled later, and their nodes hold copies in turn; none goes past the limit.
    if (!Structure::fitsInside(Structure::levelOf(copy), 1))
        return;
    for (const QVDGraph* held : Structure::heldGraphs(node)) {
        QVDGraph* const heldCopy = held ? graphCopy(*held, copy) : nullptr;
        // A copy that the map already knew may have an owner, or may contain this very node;
        // holding it then would give it a second owner or close a cycle.
        if (heldCopy && !heldCopy->ownerObject() && !heldCopy->encloses(&copy))
            Structure::holdAlike(*held, *heldCopy, copy);
    }
}

// Originals that share an attached graph get copies that share its one copy.
void QVGraphCopier::copyAttachedGraph(const QVGraphObject& original, QVGraphObject& copy) {
    if (const QVDGraph* const attached = original.attachedGraph())
        copy.attachGraph(graphCopy(*attached, copy));
}

/// Pairs the labels or connectors of an original with those that `copyFrom` has given its copy.
void QVGraphCopier::matchParts(const QVDList& originals, const QVDList& copies) {
    // Pairs by position, so it relies on `copyFrom` keeping the order. If the copy has fewer
    // parts, the remaining originals stay without an entry.
    auto copy = copies.as<QVGraphObject>().begin();
    for (const QVGraphObject* original : originals.as<QVGraphObject>()) {
        if (copy == copies.as<QVGraphObject>().end())
            return;
        remember(*original, **copy);
        copyAttachedGraph(*original, **copy);
        ++copy;
    }
}

QVDGraph* QVGraphCopier::graphCopy(const QVDGraph& graph, const QVGraphObject& neighbor) {
    if (QVDGraph* const known = copyOf(&graph))
        return known;
    const Ref<QVDGraph> copy = Structure::newGraphBeside(neighbor);
    if (!copy)
        return nullptr;
    copy->copyFrom(graph, QVCopy::Attributes);
    // Must be in the map before it is filled: `finish` looks the copy up by its original, and a
    // graph that leads back to itself ends at this entry instead of being copied again.
    remember(graph, *copy);
    m_unfilledGraphs.push_back(&graph);
    return copy;
}

QVLabel* QVGraphCopier::makeLabelCopy(const QVLabel& label, QVGraphObject& newOwner) {
    const Ref<QVLabel> copy = Structure::makeLabelFor(newOwner);
    if (!copy)
        return nullptr;
    copy->copyFrom(label, QVCopy::WithMembers);
    if (!copy->insertInto(&newOwner))
        return nullptr;
    remember(label, *copy);
    copyAttachedGraph(label, *copy);
    return copy;
}

QVDEdge* QVGraphCopier::makeEdgeCopy(const QVDEdge& edge) {
    // Takes the edge's actual nodes, so that the copy is joined to the copies of its real ends and
    // not to that of a node standing in for one.
    const Structure::Ends ends{copyOf(edge.actualNode(QVEdgeEnd::Source)), copyOf(edge.actualNode(QVEdgeEnd::Target))};
    if (!Structure::canReach(ends[0], ends[1]))
        return nullptr;
    const Ref<QVDEdge> copy = cloneWith(ends[0]->ownerFactory(), &QVFactory::newEdge, edge, QVCopy::WithMembers);
    if (!copy)
        return nullptr;
    Structure::requestHidden(*copy, edge.hasState(QVStateBit::HiddenByRequest));
    Structure::place(*copy, ends);
    Structure::giveIds(*copy);
    // `matchParts` entered the connectors when their nodes were copied; an end without a copied
    // connector gets null.
    for (const QVEdgeEnd end : kBothEnds)
        copy->setConnector(end, copyOf(edge.connector(end)));
    Structure::copyRoute(edge, *copy);
    remember(edge, *copy);
    copyAttachedGraph(edge, *copy);
    matchParts(edge.labels(), copy->labels());
    return copy;
}

std::vector<QVDEdge*> QVGraphCopier::uncopiedEdges(std::size_t firstNode) const {
    Structure::Edges edges;
    for (std::size_t i = firstNode; i < m_copiedNodes.size(); ++i)
        Structure::appendEdgesAt(*m_copiedNodes[i], edges);
    // An edge between two of these nodes is gathered once at each of them.
    Structure::dropRepeats(edges);
    std::erase_if(edges, [this](const QVDEdge* edge) {
        return copyOf(edge) || !copyOf(edge->actualNode(QVEdgeEnd::Source)) ||
               !copyOf(edge->actualNode(QVEdgeEnd::Target));
    });
    // Puts the edges in list order, so that their copies are made in the order of the originals.
    Structure::sortInListOrder(edges);
    return edges;
}

/// A graph may be copied into itself, so what this copier has put there is left out; so is a node whose graphs would
/// pass the end of the coordinates there.
void QVGraphCopier::fill(const QVDGraph& from, QVDGraph& into) {
    for (const QVDNode* node : Structure::allNodesOf(from)) {
        if (m_newNodes.contains(node) || copyOf(node) ||
            (Structure::levelsHeldBy(*node) > 0 && !Structure::holdsWholeIn(*node, into, {})))
            continue;
        QVDNode* const copy = copyNode(*node, into, {});
        // The copy of a node that does not show enters `into` like the others, and moves to the
        // hide graph once it is complete.
        if (copy && !node->isShown())
            Structure::moveToGraph(*copy, Structure::hideGraphOf(into));
    }
    for (const Ref<QVGraphLabel>& label : from.labels().snapshot())
        makeLabelCopy(*label, into);
}

/// Fills the graphs that wait, with their edges, whose attached graphs may add further ones.
void QVGraphCopier::finish() {
    while (!m_unfilledGraphs.empty()) {
        // Marks where this round's nodes begin: with 2 nodes copied before and 3 added by `fill`,
        // edges are sought from index 2 on. Edges among the earlier nodes alone are thus left to
        // `copyInnerEdges`.
        const std::size_t firstNode = m_copiedNodes.size();
        // Filling a graph may queue deeper ones at the back, so this runs until no level is left.
        for (; !m_unfilledGraphs.empty(); m_unfilledGraphs.pop_front())
            fill(*m_unfilledGraphs.front(), *copyOf(m_unfilledGraphs.front()));
        for (const QVDEdge* edge : uncopiedEdges(firstNode)) {
            // An edge whose coordinate graph was not copied, such as one between two nodes given
            // to `copyNodes`, waits for `copyInnerEdges`.
            if (copyOf(edge->coordinateGraph()))
                makeEdgeCopy(*edge);
        }
    }
}

} // namespace qv
