// A graph among others: nesting, folding and hiding.

#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <algorithm>

namespace qv {
namespace {

using Structure = QVGraphStructure;

/// The distinct nodes of a list, which may be null, that meet a condition.
template <class Condition>
Structure::Nodes nodesWhere(const QVDNodeDList* list, Condition condition) {
    Structure::Nodes nodes;
    for (QVDNode* node : listOrNone(list)) {
        // The mark works as a set: a node listed twice is already marked the second time and stays
        // out. All marks come off again before the return, since one left behind would make the
        // next call skip its node.
        if (node->isOwned() && !node->isMarked() && condition(*node)) {
            node->mark(true);
            nodes.push_back(node);
        }
    }
    for (QVDNode* node : nodes)
        node->mark(false);
    Structure::sortInListOrder(nodes);
    return nodes;
}

/// Moves nodes to the graph that `destination` answers for each, and then their edges.
template <class Destination>
void moveWithEdges(const Structure::Nodes& nodes, Destination destination) {
    // Gathered while the nodes are still in their old graphs, and placed only after the last one
    // has moved, so that no edge is placed with one end moved and the other still waiting.
    Structure::Edges edges = Structure::edgesAround(nodes);
    for (QVDNode* node : nodes)
        Structure::moveToGraph(*node, destination(*node));
    Structure::placeAll(std::move(edges));
}

/// Changes the request of those edges of a list, which may be null, that are still as the request would not have them.
void requestHidden(const QVDEdgeDList* list, bool hidden) {
    Structure::Edges edges;
    for (QVDEdge* edge : listOrNone(list)) {
        // An edge that is out of view only because of a hidden node carries no request of its own.
        // Hiding skips it because it is not shown, and unhiding skips it because there is no
        // request to take back.
        if (edge->isOwned() && edge->isShown() == hidden && edge->hasState(QVStateBit::HiddenByRequest) != hidden) {
            Structure::requestHidden(*edge, hidden);
            edges.push_back(edge);
        }
    }
    Structure::placeAll(std::move(edges));
}

void moveGraphLabels(QVDGraph& from, QVDGraph& to, QVPoint offset) {
    for (const Ref<QVGraphLabel>& label : from.labels().snapshot()) {
        // Read before the label leaves its graph and shifted into the coordinates of the new one:
        // a centre at (10, 5) with an offset of (100, 50) becomes (110, 55).
        const QVPoint center = label->center(QVSpace::Local) + offset;
        from.removeGraphLabel(label);
        if (to.insertGraphLabel(label))
            label->moveCenter(center, QVSpace::Local);
    }
}

/// Whether the members, one level deeper inside a folder of the graph, keep within the limit of nesting.
bool canFoldInto(const QVDGraph& graph, const Structure::Nodes& members) {
    LONG held = 0;
    for (const QVDNode* member : members)
        held = std::max(held, Structure::levelsHeldBy(*member));
    // The deepest member decides, and the folder's graph adds one level: members that hold 0 and 2
    // levels need room for 3.
    return Structure::fitsInside(&graph, held + 1);
}

template <class List>
void appendViewable(const List& objects, List* answer) {
    for (auto* object : objects) {
        if (answer && object->isViewable())
            answer->add(object);
    }
}

} // namespace

// Nesting.

QVDGraph* QVDGraph::nestedWithinGraph() const {
    return isShown() ? m_pHolder->ownerGraph() : nullptr;
}

QVDNode* QVDGraph::folderNode() const {
    return m_pHolder && m_pHolder->foldGraph() == this ? m_pHolder : nullptr;
}

bool QVDGraph::encloses(const QVDNode* node) const {
    const QVDGraph* graph = node ? Structure::levelOf(*node) : nullptr;
    while (graph && graph != this)
        graph = Structure::parentOf(*graph);
    return graph != nullptr;
}

void QVDGraph::childGraphs(QVDGraphDList& graphs) const {
    for (const auto& [order, node] : m_holders) {
        if (node->isExpanded())
            graphs.add(node->childGraph());
    }
}

void QVDGraph::foldGraphs(QVDGraphDList& graphs) const {
    for (const auto& [order, node] : m_holders) {
        if (node->isFolder())
            graphs.add(node->foldGraph());
    }
}

void QVDGraph::collectObjects(QVDGraphDList& graphs) const {
    const QVDListCell* const before = graphs.lastCell();
    childGraphs(graphs);
    // Walks the cells that the loop itself appends, so the whole nest is gathered level by level
    // without recursion. Graphs listed beforehand are not searched: with X in the list, a child A
    // and its child B, the result is X, A, B.
    for (const QVDListCell* cell = before ? before->next() : graphs.firstCell(); cell; cell = cell->next())
        static_cast<QVDGraph*>(cell->object())->childGraphs(graphs);
}

// Folding.

QVDNode* QVDGraph::fold(const QVDNodeDList& nodes) {
    const Structure::Nodes members = nodesWhere(&nodes, [this](const QVDNode& node) { return node.owner() == this; });
    if (members.empty() || isOwnerOf() || !canFoldInto(*this, members))
        return nullptr;
    QVRect area = members.front()->box(QVSpace::Local);
    for (const QVDNode* member : members)
        area = area.enclosing(member->box(QVSpace::Local));

    const QVEditBatch batch;
    const Ref<QVDGraph> inner = Structure::newGraphBeside(*this);
    QVDNode* const folder = inner ? newNode(area.center(), QVDNode::kDefaultSize, QVSpace::Local) : nullptr;
    if (!folder)
        return nullptr;
    inner->layoutStyle(m_layoutStyle);
    inner->undirected(undirected());
    inner->multiEdgeSpacing(m_multiEdgeSpacing);
    // The folder takes the graph before the members move in, so that the edges placed at the end
    // of the move find it there to stand in for their ends.
    Structure::hold(*folder, *inner, Structure::Role::Folded);
    moveWithEdges(members, [&inner](const QVDNode&) -> QVDGraph& { return *inner; });
    return folder;
}

bool QVDGraph::unfold(QVDNode* folder, QVDNodeDList* nodes, QVDEdgeDList* edges) {
    const auto isOwnFolder = [&] { return folder->owner() == this && folder->isFolder(); };
    if (!folder || !isOwnFolder())
        return false;
    // Contents that would come back past the end of the coordinates stay folded.
    const QVDGraph* const folded = folder->foldGraph();
    const Structure::Nodes contents = Structure::allNodesOf(*folded);
    if (!std::all_of(contents.begin(), contents.end(),
                     [&](const QVDNode* node) { return Structure::arrivesWhole(*node, *this, folded->m_origin); }))
        return false;
    const QVEditBatch batch;
    const Ref<QVDNode> keptFolder = folder;
    const Ref<QVDGraph> inner = folder->foldGraph();
    // Derived classes hear of these two steps, and may do anything meanwhile.
    if (inner->isShown())
        folder->collapse();
    if (isOwnFolder())
        moveGraphLabels(*inner, *coordinateGraph(), inner->m_origin);
    if (!isOwnFolder())
        return false;

    // Asked again instead of reusing the earlier list, because the overrides called above may have
    // added or removed nodes.
    const Structure::Nodes members = Structure::allNodesOf(*inner);
    const Structure::Edges around = Structure::edgesAround(members);
    QVDNodeDList returnedNodes;
    QVDEdgeDList returnedEdges;
    for (QVDNode* node : members) {
        // Hidden members stay hidden by going to the hide graph. The inner origin turns their
        // coordinates into those outside: with an origin of (200, 100), a node at (10, 10) arrives
        // at (210, 110).
        Structure::moveToGraph(*node, node->isShown() ? *this : Structure::hideGraphOf(*coordinateGraph()),
                               inner->m_origin);
        returnedNodes.add(node);
    }
    Structure::placeAll(around);
    for (QVDEdge* edge : around)
        returnedEdges.add(edge);

    Structure::letGo(*inner);
    if (QVDGraphManager* const manager = inner->ownerGraphManager())
        manager->disposeGraph(inner);
    // By now the nodes are out and the graph is let go, so neither leaves together with the
    // folder.
    removeNode(folder);
    appendViewable(returnedNodes, nodes);
    appendViewable(returnedEdges, edges);
    return true;
}

// Hiding.

void QVDGraph::hide(const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    const QVEditBatch batch;
    // The list may be a graph's own, which hiding the nodes changes.
    const QVDEdgeDList asked = listOrNone(edges);
    // Nodes go first. An edge that leaves the view with its node is then no longer shown, so the
    // edge step gives it no request, and unhiding the node alone can bring it back.
    moveWithEdges(nodesWhere(nodes, [](const QVDNode& node) { return node.isShown(); }),
                  [](const QVDNode& node) -> QVDGraph& { return Structure::hideGraphOf(*node.ownerGraph()); });
    requestHidden(&asked, true);
}

void QVDGraph::unhide(const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    const QVEditBatch batch;
    const QVDEdgeDList asked = listOrNone(edges);
    moveWithEdges(nodesWhere(nodes, [](const QVDNode& node) { return !node.isShown() && node.coordinateGraph(); }),
                  [](const QVDNode& node) -> QVDGraph& { return *Structure::levelOf(node); });
    requestHidden(&asked, false);
}

void QVDGraph::unhideAll() {
    if (!m_pHideGraph)
        return;
    // A copy, because unhiding the nodes changes the edge lists of the hide graph. The node list
    // can be passed as it is, since it is read into a separate vector before the first node moves.
    QVDEdgeDList edges = m_pHideGraph->edges();
    edges.append(m_pHideGraph->disconnectedEdges());
    unhide(&m_pHideGraph->nodes(), &edges);
}

QVDGraph* QVDGraph::hideGraph() const {
    // A hide graph stays allocated after its contents have gone back, so an empty one is answered
    // as null.
    const bool hidesAny = m_pHideGraph && !(m_pHideGraph->isEmpty() && m_pHideGraph->disconnectedEdges().isEmpty());
    return hidesAny ? m_pHideGraph.get() : nullptr;
}

QVDGraph* QVDGraph::hideFromGraph() const {
    return isHideGraph() ? static_cast<QVDGraph*>(owner()) : nullptr;
}

} // namespace qv
