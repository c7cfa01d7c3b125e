/*
 * Brings hidden objects back group by group, where a group is one graph with the nodes and edges
 * that return to it. The init forms only record groups; doIt runs unhideObjects on each, which
 * also brings out what is hidden deeper inside the returning nodes and gathers the results in two
 * member lists. Selection and notification come once, after the last group, so both cover
 * everything that was gathered.
 */
#include "commands/QVEUnhideCmd.h"

#include "platform/Desktop.h"

#include <unordered_set>

namespace qv {

namespace {

/// What a graph hides: its nodes and both lists of edges.
void appendHidden(const QVDGraph& graph, QVDNodeDList& nodes, QVDEdgeDList& edges) {
    const QVDGraph* const hidden = graph.hideGraph();
    if (graph.isHideGraph() || !hidden)
        return;
    nodes.append(hidden->nodes());
    edges.append(hidden->edges());
    edges.append(hidden->disconnectedEdges());
}

/// Brings back all that is hidden inside the graphs that the nodes show, and inside the nodes that come back with it.
void unhideInside(QVDNodeDList& nodes, QVDEdgeDList& edges) {
    QVDNodeDList found;
    QVDEdgeDList foundEdges;
    // A worklist replaces recursion: nodes that come back may show graphs that hide more, so they
    // are queued in turn until none is left.
    std::vector<QVDNode*> pending(nodes.begin(), nodes.end());
    while (!pending.empty()) {
        const QVDNode* const node = pending.back();
        pending.pop_back();
        QVDGraph* const shown = node->childGraph();
        if (!shown)
            continue;
        QVDGraphDList graphs;
        graphs.add(shown);
        shown->collectObjects(graphs);
        for (QVDGraph* each : graphs) {
            QVDNodeDList back;
            // The hidden lists are read before unhideAll moves their contents out; afterwards they
            // could not tell what came back.
            appendHidden(*each, back, foundEdges);
            if (!each->isHideGraph() && each->hideGraph())
                each->unhideAll();
            found.append(back);
            pending.insert(pending.end(), back.begin(), back.end());
        }
    }
    nodes.append(found);
    edges.append(foundEdges);
}

} // namespace

void QVEUnhideCmd::init(QVEGraph* graph, bool recursive, bool unhideOption, bool relayout) {
    m_unhideOption = unhideOption;
    this->relayout(relayout);
    if (!graph)
        return;
    for (QVDGraph* each : graphsOf(*graph, depthOf(recursive))) {
        if (each->isHideGraph() || !each->hideGraph())
            continue;
        QVDNodeDList nodes;
        QVDEdgeDList edges;
        appendHidden(*each, nodes, edges);
        addGroup(each, &nodes, &edges);
    }
}

void QVEUnhideCmd::init(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool unhideOption, bool relayout) {
    m_unhideOption = unhideOption;
    this->relayout(relayout);
    // The first object alone decides which graph the whole group returns to.
    const QVDGraph* const hidden = graphOfFirst(nodeList, edgeList);
    if (hidden && hidden->isHideGraph())
        addGroup(hidden->hideFromGraph(), nodeList, edgeList);
}

QVEEventPtr QVEUnhideCmd::doIt() {
    const Ref<QVEGraphManager> manager = this->manager();
    if (groupCount() == 0 || !manager)
        return nullptr;
    const WaitCursor wait;
    for (LONG i = 0; i < groupCount(); ++i)
        unhideObjects(i);
    QVENotifyCmd notification;
    describe(notification, *m_pNodes, *m_pEdges, labelsOf(*m_pNodes, *m_pEdges));
    selectListed(*manager, notification);
    manager->notify(notification, QVENotifyCode::AfterUnhide);
    return redrawAll();
}

void QVEUnhideCmd::unhideObjects(LONG groupIndex) {
    const Group& group = this->group(groupIndex);
    const Ref<QVEGraph> graph = group.graph;
    if (relayout())
        graph->unhideAndLayout(&group.nodes, &group.edges);
    else
        graph->unhide(&group.nodes, &group.edges);

    QVDNodeDList nodes(group.nodes);
    QVDEdgeDList edges(group.edges);
    unhideInside(nodes, edges);
    refitEdgesAt(nodes, QVDepth::Nested);
    std::unordered_set<const QVDEdge*> listed;
    // An edge may be listed twice, as given and again as found inside a node. The first entry
    // stays and gets its ends updated; repeats, and edges in no graph, are dropped. The next cell
    // is fetched first because removeCell takes the current one out of the list.
    for (QVDListCell* cell = edges.firstCell(); cell;) {
        QVDListCell* const next = cell->next();
        auto* const edge = static_cast<QVDEdge*>(cell->object());
        if (edge->ownerGraph() && listed.insert(edge).second)
            edge->updateEnds();
        else
            edges.removeCell(cell);
        cell = next;
    }
    // `listed` still holds the edges kept above, so a node's edge joins only once even if both its
    // ends came back.
    for (const QVDNode* node : nodes)
        for (QVDEdge* edge : node->edges())
            if (listed.insert(edge).second)
                edges.add(edge);
    m_pNodes->append(nodes);
    m_pEdges->append(edges);
}

} // namespace qv
