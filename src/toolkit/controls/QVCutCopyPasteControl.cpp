/*
 * Copies, cuts, pastes and duplicates selected objects. copy puts the outermost nodes, the edges
 * among them and the labels that would otherwise be lost into a private graph manager, and paste
 * copies from there into the graph, node or edge that receiverOf picks. Copies, loose label
 * centres and m_box share the buffer's coordinates, so one offset places everything. duplicate
 * works without the buffer and leaves its contents alone. Operations test whether the nodes fit
 * before they change anything, so a refusal leaves the graphs as they were.
 */
#include "toolkit/controls/QVCutCopyPasteControl.h"

#include "toolkit/controls/QVNodeGroup.h"
#include "toolkit/controls/Removal.h"
#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace qv {
namespace {

/// The distinct labels that need copies of their own, since neither a node nor one of the edges brings them.
QVLabelDList looseLabels(const QVObjectLists& objects, const QVNodeGroup& group, const QVDEdgeDList& copiedEdges) {
    const std::unordered_set<const QVDEdge*> edges(copiedEdges.begin(), copiedEdges.end());
    QVLabelDList loose;
    for (QVLabel* label : group.labelsLeftBehind(objects.labels())) {
        // A label on one of these edges comes along with the copy of its edge, and copying it here
        // as well would double it.
        if (!edges.contains(label->ownerEdge()))
            loose.add(label);
    }
    return loose;
}

void addCopy(QVGraphCopier& copier, const QVLabel& label, QVGraphObject& owner, QVPoint center, QVObjectLists& copies) {
    if (const Ref<QVLabel> copy = copier.copyLabel(label, owner)) {
        // Copying puts the label on another owner, so its place is set explicitly afterwards. A
        // label that cannot be copied is passed over.
        copy->moveCenter(center);
        copies.add(*copy);
    }
}

/// Copies each node into its own graph.
QVDNodeDList duplicateNodes(QVGraphCopier& copier, const QVDNodeDList& nodes, QVPoint offset) {
    // The map has no dependable order, so this list remembers the graphs as they were first met,
    // and the copies come out in the same order each time.
    std::vector<QVDGraph*> graphs;
    std::unordered_map<const QVDGraph*, QVDNodeDList> nodesOfGraph;
    for (QVDNode* node : nodes) {
        QVDNodeDList& list = nodesOfGraph[node->coordinateGraph()];
        if (list.isEmpty())
            graphs.push_back(node->coordinateGraph());
        list.add(node);
    }
    QVDNodeDList copies;
    // One copier serves all the graphs, so that it knows the copies from each of them when the
    // edges between them follow.
    for (QVDGraph* graph : graphs)
        copies.append(copier.copyNodes(nodesOfGraph[graph], *graph, offset));
    return copies;
}

/// A copy of an edge with an end that was not copied; null on failure.
Ref<QVDEdge> duplicateEdge(const QVGraphCopier& copier, const QVDEdge& edge) {
    // An end that was copied is replaced by its copy, and another stays as it is. If an edge runs
    // from A to B and just A was copied, the new edge runs from the copy of A to B itself.
    const auto counterpart = [&copier](auto* original) {
        return copier.copyOf(original) ? copier.copyOf(original) : original;
    };
    QVDNode* const source = counterpart(edge.actualNode(QVEdgeEnd::Source));
    QVDNode* const target = counterpart(edge.actualNode(QVEdgeEnd::Target));
    Ref<QVDEdge> copy = edge.clone();
    if (!copy || !source->coordinateGraph()->insertEdge(copy, source, target))
        return nullptr;
    for (const QVEdgeEnd end : kBothEnds)
        copy->setConnector(end, counterpart(edge.connector(end)));
    // With neither end copied, the new edge joins the same nodes as the original and would
    // otherwise lie on top of it.
    copy->spreadParallel();
    return copy;
}

/// How far the contents go into the buffer: they keep their places in the world where they can. A node that the end of
/// the coordinates cuts short in a nested graph is whole again only around the buffer's origin; none when the contents
/// fit neither way.
std::optional<QVPoint> bufferOffset(const QVObjectLists& kept, const QVDGraph& buffer) {
    const auto fits = [&](QVPoint offset) {
        return std::all_of(kept.nodes.begin(), kept.nodes.end(),
                           [&](const QVDNode* node) { return QVGraphCopier::copiesWhole(*node, buffer, offset); });
    };
    if (fits({}))
        return QVPoint{};
    // Moves the centre of the contents to the origin: contents centred at (4000, -300) get the
    // offset (-4000, 300).
    const QVPoint centred = QVPoint{} - kept.box().center();
    return fits(centred) ? std::optional(centred) : std::nullopt;
}

/// The box of the contents as the buffer keeps them: the copies, whole, and the loose labels moved by the offset.
QVRect boxOfKept(const QVDNodeDList& copies, const QVLabelDList& labels, QVPoint offset) {
    std::optional<QVRect> box;
    // The first rectangle starts the box, so no default rectangle gets into it and stretches it.
    const auto include = [&box](const QVRect& rect) { box = box.value_or(rect).enclosing(rect); };
    for (const QVDNode* copy : copies)
        include(copy->box());
    for (const QVLabel* label : labels)
        include(label->textRect().translated(offset));
    return box.value_or(QVRect{});
}

} // namespace

void QVCutCopyPasteControl::clear() {
    // The entries refer to labels that live in the buffer's graphs, so the two are given up
    // together.
    m_labels.clear();
    m_pBuffer.reset();
}

bool QVCutCopyPasteControl::copy(QVDGraphManager* manager, const QVObjectLists& objects) {
    QVFactory* const factory = manager ? manager->ownerFactory() : nullptr;
    const QVNodeGroup group(objects.nodes);
    QVObjectLists kept;
    kept.nodes = group.outermost();
    // No edges are passed, because selected edges are not kept for their own sake: copyInnerEdges
    // brings those among the copied nodes, and a label on another edge has to be kept by itself.
    for (QVLabel* label : looseLabels(objects, group, {}))
        kept.add(*label);
    const Ref<QVDGraphManager> buffer = factory && !kept.isEmpty() ? factory->newGraphManager() : nullptr;
    QVDGraph* const graph = buffer ? buffer->newGraph() : nullptr;
    // A selection with nothing to keep, such as edges alone, empties the buffer and still counts
    // as success. True therefore does not promise that there is something to paste.
    if (!graph) {
        clear();
        return true;
    }
    const std::optional<QVPoint> offset = bufferOffset(kept, *graph);
    // Comes before clear, so that a copy that fails leaves the earlier contents in place.
    if (!offset)
        return false;
    clear();
    m_pBuffer = buffer;
    QVGraphCopier copier;
    const QVDNodeDList copies = copier.copyNodes(kept.nodes, *graph, *offset);
    copier.copyInnerEdges();
    keepLabels(kept.labels(), *offset);
    m_box = boxOfKept(copies, kept.labels(), *offset);
    return true;
}

/// Each label gets an owner of its own kind, so that it keeps its placement.
void QVCutCopyPasteControl::keepLabels(const QVLabelDList& labels, QVPoint offset) {
    QVDGraph* const graph = labels.isEmpty() ? nullptr : m_pBuffer->newGraph();
    QVDNode* const node = graph ? graph->newNode() : nullptr;
    // A loop is enough to own edge labels, and needs no second node.
    QVDEdge* const edge = node ? graph->newEdge(node, node) : nullptr;
    if (!edge)
        return;
    QVGraphCopier copier;
    for (const QVLabel* label : labels) {
        QVGraphObject* const owner = label->ownerNode()   ? node
                                     : label->ownerEdge() ? edge
                                                          : static_cast<QVGraphObject*>(graph);
        // The centre is stored beside the copy, because the copy hangs on a helper object and its
        // own position need not be that of the original.
        if (QVLabel* const copy = copier.copyLabel(*label, *owner))
            m_labels.push_back({copy, label->center() + offset});
    }
}

bool QVCutCopyPasteControl::cut(QVDGraphManager* manager, const QVObjectLists& objects) {
    // Nothing is removed when the contents could not be kept.
    if (!copy(manager, objects))
        return false;
    removeObjects(objects);
    return true;
}

QVGraphObject* QVCutCopyPasteControl::receiverOf(const QVGraphObject* target) const {
    if (!hasContents() || !target || !target->coordinateGraph())
        return nullptr;
    if (target->kind() == QVObjectKind::Graph)
        return target->coordinateGraph();
    const bool isNode = target->kind() == QVObjectKind::Node;
    // Nodes need a graph to go into, so a node target passes on its nested graph, or null if it
    // has none, and an edge is refused. With labels alone in the buffer, the node or edge receives
    // them itself.
    if (!m_pBuffer->currentGraph()->isEmpty())
        return isNode ? static_cast<const QVDNode*>(target)->childGraph() : nullptr;
    return isNode || target->kind() == QVObjectKind::Edge ? const_cast<QVGraphObject*>(target) : nullptr;
}

bool QVCutCopyPasteControl::accepts(const QVGraphObject* target) const {
    return receiverOf(target) != nullptr;
}

bool QVCutCopyPasteControl::keepsWithinNesting(const QVGraphObject* target) const {
    const auto* const graph = dynamic_cast<const QVDGraph*>(receiverOf(target));
    // Labels pasted onto a node or an edge add no nesting. A refused target also ends up here with
    // true, so paste asks for the receiver first.
    if (!graph || !m_pBuffer)
        return true;
    const auto fits = [graph](const QVDNode* node) {
        // What counts is the depth each node brings along, not the number of nodes.
        return QVGraphStructure::fitsInside(graph, QVGraphStructure::levelsHeldBy(*node));
    };
    const QVDNodeDList& nodes = m_pBuffer->currentGraph()->nodes();
    return std::all_of(nodes.begin(), nodes.end(), fits);
}

bool QVCutCopyPasteControl::keepsWithinCoordinates(const QVGraphObject* target, QVPoint point, bool atTopLeft) const {
    const auto* const graph = dynamic_cast<const QVDGraph*>(receiverOf(target));
    if (!graph || !m_pBuffer)
        return true;
    const QVPoint offset = offsetTo(point, atTopLeft);
    const QVDNodeDList& nodes = m_pBuffer->currentGraph()->nodes();
    return std::all_of(nodes.begin(), nodes.end(),
                       [&](const QVDNode* node) { return QVGraphCopier::copiesWhole(*node, *graph, offset); });
}

QVPoint QVCutCopyPasteControl::offsetTo(QVPoint point, bool atTopLeft) const {
    // With a box from (10, 20) to (50, 60) and the point (110, 70), the offset is (100, 50) by the
    // corner and (80, 30) by the centre (30, 40).
    return point - (atTopLeft ? QVPoint{m_box.left, m_box.top} : m_box.center());
}

bool QVCutCopyPasteControl::paste(QVGraphObject* target, QVPoint point, bool atTopLeft, QVObjectLists& pasted) const {
    const Ref<QVGraphObject> receiver = receiverOf(target);
    if (!receiver || !keepsWithinNesting(target) || !keepsWithinCoordinates(target, point, atTopLeft))
        return false;
    // Those who hear of a new graph may refill the control meanwhile.
    const Ref<QVDGraphManager> buffer = m_pBuffer;
    const std::vector<LooseLabel> labels = m_labels;
    // Worked out before the first change too, since it depends on m_box, which a new copy would
    // replace.
    const QVPoint offset = offsetTo(point, atTopLeft);

    QVGraphCopier copier;
    if (const Ref<QVDGraph> graph = refCast<QVDGraph>(receiver)) {
        const QVEditBatch batch;
        pasted.nodes.append(copier.copyNodes(buffer->currentGraph()->nodes(), *graph, offset));
        // Follows the nodes, because the edges are joined to copies that the copier has to know
        // already.
        pasted.edges.append(copier.copyInnerEdges());
    }
    const QVEditBatch batch;
    // Runs for every kind of receiver. A node or edge that receives labels skips the block above,
    // since it is no graph.
    for (const LooseLabel& loose : labels)
        addCopy(copier, *loose.label, *receiver, loose.center + offset, pasted);
    return true;
}

bool QVCutCopyPasteControl::duplicate(const QVObjectLists& objects, QVObjectLists& copies, QVPoint offset) {
    const QVNodeGroup group(objects.nodes);
    const QVDNodeDList& nodes = group.outermost();
    // Nodes stay in their own graphs, so each is tested against its own. One that does not fit
    // refuses the whole request before a copy is made.
    if (!std::all_of(nodes.begin(), nodes.end(), [offset](const QVDNode* node) {
            return QVGraphCopier::copiesWhole(*node, *node->coordinateGraph(), offset);
        }))
        return false;
    const QVEditBatch batch;
    QVGraphCopier copier;
    copies.nodes.append(duplicateNodes(copier, nodes, offset));
    copies.edges.append(copier.copyInnerEdges());

    QVDEdgeDList looseEdges;
    std::unordered_set<const QVDEdge*> seen;
    for (QVDEdge* edge : objects.edges) {
        // Leaves out edges that copyInnerEdges has already copied, and those listed twice. The
        // insertion comes last in the test, so that it records just the edges that are taken.
        if (edge->isViewable() && !copier.copyOf(edge) && seen.insert(edge).second)
            looseEdges.add(edge);
    }
    for (const QVDEdge* edge : looseEdges) {
        if (const Ref<QVDEdge> copy = duplicateEdge(copier, *edge))
            copies.edges.add(copy);
    }
    // The labels of the loose edges came with their clones and are left out. The rest get a copy
    // on the same owner, moved by the offset: a label centred at (40, 10) with the offset (20, 20)
    // gets its copy at (60, 30).
    for (const QVLabel* label : looseLabels(objects, group, looseEdges))
        addCopy(copier, *label, *label->owner(), label->center() + offset, copies);
    return true;
}

} // namespace qv
