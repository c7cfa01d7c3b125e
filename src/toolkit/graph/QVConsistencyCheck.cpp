/*
 * Walks a whole manager and compares what its objects store with what can be derived anew from
 * their links. `run` starts with the list of graphs and their nesting, goes on to the members of
 * each graph and its auxiliary graph, and ends with the indexes. Each step reports through
 * `require`, which keeps the first fault. Two counters and the set of ids are shared by all steps:
 * edges add to the counters, nodes and graphs subtract, and the sums are judged after the last
 * graph. The steps depend on this order and on each list being visited once.
 */
#include "toolkit/graph/QVConsistencyCheck.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <unordered_set>

namespace qv {

/// One run of the check. It goes on after a fault only as far as that is safe, and reports the first.
class QVConsistencyCheck {
public:
    explicit QVConsistencyCheck(const QVDGraphManager& manager) : m_manager(manager) {}

    std::string run() {
        checkList(m_manager, m_manager.graphs());
        const QVDGraph* const current = m_manager.currentGraph();
        require(!current || m_manager.lists(current), m_manager, "the current graph is not listed");
        for (const QVDGraph* graph : m_manager.graphs())
            checkNesting(*graph);
        // The steps below follow the links between graphs and nodes, so they start only from a
        // list and a nesting that hold up.
        if (!m_fault.empty())
            return m_fault;
        checkOrigins();

        for (const QVDGraph* graph : m_manager.graphs()) {
            checkMembers(*graph);
            // Auxiliary graphs are not in the manager's list, so they are reached through their
            // owner: a graph for its hide graph, the manager for the main display graph.
            if (graph->m_pHideGraph)
                checkAuxiliary(*graph->m_pHideGraph, *graph);
        }
        if (m_manager.mainDisplayGraph())
            checkAuxiliary(*m_manager.mainDisplayGraph(), m_manager);
        // An edge can end at nodes of other graphs, so the counts can balance only now that all
        // members have been visited.
        require(m_unmatchedEnds == 0, m_manager, "the nodes list other edges than the graphs do");
        require(m_unmatchedIntergraphEdges == 0, m_manager, "an intergraph edge is not listed by its logical owner");
        for (const QVDGraph* graph : m_manager.graphs())
            checkIndex(*graph);
        if (m_manager.mainDisplayGraph())
            checkIndex(*m_manager.mainDisplayGraph());
        return m_fault;
    }

private:
    using Structure = QVGraphStructure;

    // Records the text for the first failed condition and ignores later ones. The condition is
    // handed back so that a caller can stop where going on would need what has just failed.
    bool require(bool condition, const QVGraphObject& object, const char* fault) {
        if (!condition && m_fault.empty())
            m_fault = toUtf8(object.objectKind()) + " " + std::to_string(object.id()) + ": " + fault;
        return condition;
    }

    // Goes along the cells rather than the objects, so that the link from each member back to its
    // cell can be compared too.
    void checkList(const QVGraphObject& owner, const QVDList& list) {
        const QVGraphObject* previous = nullptr;
        for (const QVDListCell* cell = list.firstCell(); cell; cell = cell->next()) {
            const auto& member = *static_cast<const QVGraphObject*>(cell->object());
            require(member.owner() == &owner && member.hasState(QVStateBit::Attached), member, "wrong owner");
            require(member.m_pCell == cell, member, "wrong list cell");
            // The order has to rise strictly, so two members with the same number are a fault as
            // well. Gaps are fine: 1, 4, 9 passes.
            require(!previous || previous->m_order < member.m_order, member, "out of order in its list");
            require(!member.isMarked(), member, "left marked");
            // The set spans the whole run, so an id has to be unique among all objects checked,
            // not just in this list. Checking a list twice would therefore report its members.
            require(member.id() > 0 && m_ids.insert(member.id()).second, member, "has no id of its own");
            previous = &member;
        }
    }

    void checkNesting(const QVDGraph& graph) {
        require(!graph.isInvalid() && !graph.isOwnerOf(), graph, "listed though disposed of or auxiliary");
        const QVDNode* const holder = graph.ownerObject();
        // A graph that no node holds is at the top level and has no nesting to check.
        if (!holder) {
            require(!graph.isShown(), graph, "shown without a node");
            return;
        }
        const auto held = Structure::heldGraphs(*holder);
        require(held[0] == &graph || held[1] == &graph, graph, "its node does not hold it");
        // A holder that is itself in no graph is let through, as it has no manager to compare.
        require(!holder->isOwned() || holder->ownerGraphManager() == &m_manager, graph, "held in another manager");
        LONG depth = 0;
        // The count bounds the walk, so that a cycle ends too. With 3 graphs, a sound chain runs
        // out at depth 3 at the latest, while a cycle goes on to depth 4 and fails the test below.
        for (const QVDGraph* outer = &graph; outer && depth <= m_manager.graphs().count(); ++depth)
            outer = Structure::parentOf(*outer);
        require(depth <= m_manager.graphs().count(), graph, "nested in itself");
    }

    void checkOrigins() {
        if (const QVDGraph* const beyond = Structure::graphBeyondCoordinates(m_manager))
            require(false, *beyond, "its origin passes the end of the coordinates");
    }

    void checkAuxiliary(const QVDGraph& graph, const QVGraphObject& owner) {
        // `checkList` does not see this graph, so its link to the owner is checked here, and
        // faults are reported against the owner.
        require(graph.owner() == &owner && graph.isOwnerOf(), owner, "its auxiliary graph is not its own");
        require(graph.labels().isEmpty() && !graph.m_pHideGraph, owner, "its auxiliary graph has too much");
        checkMembers(graph);
    }

    void checkMembers(const QVDGraph& graph) {
        for (const QVDList* list : std::initializer_list<const QVDList*>{&graph.nodes(), &graph.edges(),
                                                                         &graph.disconnectedEdges(), &graph.labels()})
            checkList(graph, *list);
        // Rebuilt from the nodes and compared as a whole, so a missing holder, a surplus one and
        // one filed under an outdated order number all show up.
        std::map<std::uint32_t, QVDNode*> holders;
        for (QVDNode* node : graph.nodes()) {
            checkNode(*node);
            if (Structure::heldGraphs(*node) != std::array<QVDGraph*, 2>{})
                holders[node->m_order] = node;
        }
        require(holders == graph.m_holders, graph, "wrong list of nodes that hold graphs");
        for (const QVDEdgeDList* list : {&graph.edges(), &graph.disconnectedEdges()}) {
            for (const QVDEdge* edge : *list)
                checkEdge(*edge, list != &graph.edges());
        }
        for (const QVDEdge* edge : graph.intergraphEdges()) {
            // Checks the list from the graph's side; whether an edge is absent from it shows in
            // the counter.
            require(edge->isIntergraph() && edge->coordinateGraph() == &graph, *edge, "listed by the wrong graph");
            --m_unmatchedIntergraphEdges;
        }
    }

    void checkNode(const QVDNode& node) {
        checkList(node, node.labels());
        checkList(node, node.connectors());
        // The two flags must differ: a node is shown in an ordinary graph and not shown in a hide
        // graph.
        require(node.isShown() != node.ownerGraph()->isHideGraph(), node, "wrong shown bit");
        for (const QVDGraph* held : Structure::heldGraphs(node))
            require(!held || (held->ownerObject() == &node && m_manager.lists(held)), node, "holds a stray graph");
        // A node has up to four chains, one for each end with the shown edges and one for each end
        // with the hidden ones.
        for (const QVEdgeEnd end : kBothEnds) {
            checkChain(node, end == QVEdgeEnd::Source ? node.outEdges() : node.inEdges(), end, true);
            if (node.m_pExtras)
                checkChain(node, node.m_pExtras->hiddenEdges[indexOf(end)], end, false);
        }
        // These edges really end here but show at another node. They make up the second unit that
        // `checkEdge` adds for such an end.
        if (node.m_pExtras)
            m_unmatchedEnds -= static_cast<std::int64_t>(node.m_pExtras->replacedEdges.size());
        // The box is compared only while the child graph is settled, as it may lag behind until
        // then.
        if (node.isExpanded() && isSettled(*node.childGraph()))
            require(node.m_box == node.boxAroundChildGraph(), node, "does not fit its graph");
    }

    void checkChain(const QVDNode& node, const QVEdgeChain& chain, QVEdgeEnd end, bool shown) {
        // The stored count is compared with an actual walk, because the counter below relies on
        // it.
        require(std::distance(chain.begin(), chain.end()) == chain.count(), node, "miscounts its edges");
        for (const QVDEdge* edge : chain)
            require(edge->node(end) == &node && edge->isShown() == shown, node, "lists an edge that is not there");
        m_unmatchedEnds -= chain.count();
    }

    void checkEdge(const QVDEdge& edge, bool disconnected) {
        checkList(edge, edge.labels());
        const Structure::Ends actual{edge.actualNode(QVEdgeEnd::Source), edge.actualNode(QVEdgeEnd::Target)};
        for (const QVEdgeEnd end : kBothEnds) {
            const QVDNode* const node = actual[indexOf(end)];
            // Leaves at a missing or foreign node, because the placement below is worked out from
            // both ends.
            if (!require(node && node->ownerGraphManager() == &m_manager, edge, "an end is not in the manager"))
                return;
            // The connector belongs to the node where the edge really ends, not to one that stands
            // in for it.
            require(!edge.connector(end) || edge.connector(end)->ownerNode() == node, edge, "foreign connector");
            m_unmatchedEnds += node == edge.node(end) ? 1 : 2;
        }
        // The placement is derived afresh from the real ends and the request to hide, then
        // compared with what the edge has stored.
        const Structure::Placement due = Structure::placementFor(actual, edge.hasState(QVStateBit::HiddenByRequest));
        require(due.shown == Structure::Ends{edge.sourceNode(), edge.targetNode()}, edge, "shows at the wrong nodes");
        require(edge.hasStandIn() == (due.shown != actual), edge, "its own route is in the wrong place");
        require(due.frame == edge.coordinateGraph(), edge, "wrong logical owner");
        checkHome(edge, due, disconnected);
        checkRoute(edge);
    }

    void checkHome(const QVDEdge& edge, const Structure::Placement& due, bool disconnected) {
        const QVDGraph* const home = edge.ownerGraph();
        // Both shown ends lie in the graph that lists the edge.
        const bool isInside = due.shown[0]->ownerGraph() == home && due.shown[1]->ownerGraph() == home;
        // A hidden edge belongs to the hide graph of the graph it is hidden in. It is in the
        // ordinary list there if both ends are in that hide graph too, and among the disconnected
        // edges otherwise, for instance when its nodes are still shown.
        if (due.hiddenIn)
            require(home->hideFromGraph() == due.hiddenIn && disconnected != isInside, edge,
                    "hidden in the wrong list");
        else if (due.shown[0]->ownerGraph() == due.shown[1]->ownerGraph())
            require(isInside && !disconnected, edge, "not in the graph of its ends");
        else
            require(home == m_manager.mainDisplayGraph(), edge, "not in the intergraph graph");
        require(edge.isShown() == !due.hiddenIn && edge.isIntergraph() == home->isIntergraphGraph() &&
                    edge.hasState(QVStateBit::Disconnected) == disconnected,
                edge, "wrong state bits");
        // Counts just the intergraph edges that have a logical owner, since no graph has to list
        // the others.
        m_unmatchedIntergraphEdges += edge.isIntergraph() && due.frame ? 1 : 0;
    }

    void checkRoute(const QVDEdge& edge) {
        if (edge.isViewable()) {
            // The ends are fitted again to the present boxes of the nodes and must match the
            // stored points exactly.
            const QVDEdge::Points ends = edge.fittedEnds(edge.endBoxes(QVSpace::Local), edge.bends(), {});
            require(ends[0] == edge.m_ends[0].point && ends[1] == edge.m_ends[1].point, edge, "its ends are stale");
            require(!edge.isLoop() || !edge.bends().empty(), edge, "a loop without bends");
        }
        // Path objects are made on demand, so having none is fine. Once made, there is one segment
        // more than bends: 2 bends go with 3 segments.
        if (edge.m_pExtras && !edge.m_pExtras->segments.empty()) {
            require(edge.m_pExtras->segments.size() == edge.bends().size() + 1 &&
                        edge.m_pExtras->bendObjects.size() == edge.bends().size(),
                    edge, "its path objects are not those of its route");
        }
    }

    static bool isSettled(const QVDGraph& graph) {
        return graph.state() == QVGraphState::Normal && !graph.m_holdsGeometry && !graph.m_awaitsSettling;
    }

    void checkIndex(const QVDGraph& graph) {
        QVGraphIndex& index = QVGraphIndex::of(graph);
        if (const std::optional<QVIndexFault> fault = index.findFault())
            require(false, *fault->object, fault->text);
        // Labels of an unsettled graph may still have to follow it, so they are not held against
        // it.
        require(graph.labels().isEmpty() || !isSettled(graph) || index.isLabelFrameCurrent(), graph,
                "its labels have not followed it");
    }

    const QVDGraphManager& m_manager;
    std::string m_fault;
    std::unordered_set<LONG> m_ids;
    /// What the edges claim, less what the nodes and the logical owners list.
    std::int64_t m_unmatchedEnds = 0;
    // Signed, because it drops below zero during a run: graphs take off the edges they list before
    // the main display graph, visited last, adds its own.
    std::int64_t m_unmatchedIntergraphEdges = 0;
};

std::string findInconsistency(const QVDGraphManager& manager) {
    return QVConsistencyCheck(manager).run();
}

} // namespace qv
