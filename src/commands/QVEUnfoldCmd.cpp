#include "commands/QVEUnfoldCmd.h"

#include "platform/Desktop.h"
#include "toolkit/controls/DrawnAreas.h"

#include <unordered_set>

namespace qv {

namespace {

/// What is measured of what comes back.
QVRect areaOf(QVDNodeDList& nodes, QVDEdgeDList& edges, QVGraphLabelDList& labels, QVEBoundsOptions options) {
    return QVEGraph::boundsOf({.nodes = &nodes, .edges = &edges, .graphLabels = &labels}, options);
}

/// What shows of the folders with their edges, wherever these show: the edges of a folder in a graph that does not show
/// are drawn at the node that stands in for it further out, and they go with the folder.
QVRect areaAround(QVDNodeDList& folders) {
    QVDEdgeDList shownElsewhere;
    for (const QVDNode* folder : folders)
        for (QVDEdge* edge : folder->furtherEdges())
            if (edge->isShown())
                shownElsewhere.add(edge);
    return QVEGraph::boundsOf({.nodes = &folders, .edges = &shownElsewhere}, {true, true});
}

/// Adds the edges that a selection of the nodes should take along: those between graphs, and those inside the graphs
/// that the nodes show.
void addEdgesToSelect(const QVDNodeDList& nodes, QVDEdgeDList& edges) {
    std::unordered_set<const QVDEdge*> listed(edges.begin(), edges.end());
    const auto add = [&](QVDEdge* edge) {
        if (listed.insert(edge).second)
            edges.add(edge);
    };
    for (const QVDNode* node : nodes) {
        for (QVDEdge* edge : node->edges())
            if (edge->isIntergraph())
                add(edge);
        if (const QVDGraph* const shown = node->childGraph()) {
            QVDEdgeDList inside;
            shown->collectEdges(inside, QVDepth::Nested);
            for (QVDEdge* edge : inside)
                add(edge);
        }
    }
}

/// Drops what is in no graph any more.
template <class List>
void keepLive(List& list) {
    for (QVDListCell* cell = list.firstCell(); cell;) {
        QVDListCell* const next = cell->next();
        if (!static_cast<const QVGraphObject*>(cell->object())->isOwned())
            list.removeCell(cell);
        cell = next;
    }
}

} // namespace

QVEUnfoldCmd::QVEUnfoldCmd(QVENode* node, bool selectUnfolded, bool relayout) : m_selectUnfolded(selectUnfolded) {
    this->relayout(relayout);
    if (!node)
        return;
    m_folders.add(node);
    m_pGraph = editorPart(node->ownerGraph());
}

void QVEUnfoldCmd::init(const QVDNodeDList* metaNodeList, bool selectUnfolded, bool relayout) {
    m_selectUnfolded = selectUnfolded;
    this->relayout(relayout);
    if (!metaNodeList)
        return;
    for (const QVDNode* node : *metaNodeList)
        if (QVEGraph* const owner = editorPart(node->ownerGraph()))
            m_pGraph = owner;
    prependFolders(*metaNodeList);
}

void QVEUnfoldCmd::init(QVEGraph* graph, bool selectedOnly, bool recursive, bool selectUnfolded, bool relayout) {
    m_pGraph = graph;
    m_selectUnfolded = selectUnfolded;
    this->relayout(relayout);
    if (!graph)
        return;
    if (selectedOnly)
        prependFolders(selectedNodesOf(*graph, depthOf(recursive)));
    else
        appendFoldersOf(*graph, recursive);
}

void QVEUnfoldCmd::prependFolders(const QVDNodeDList& nodes) {
    for (QVDNode* node : nodes)
        if (node->isFolder())
            m_folders.insertBefore(m_folders.firstCell(), node);
}

void QVEUnfoldCmd::appendFoldersOf(const QVDGraph& graph, bool recursive) {
    QVDGraphDList folded;
    graph.foldGraphs(folded);
    for (const QVDGraph* each : folded) {
        if (recursive)
            appendFoldersOf(*each, true);
        m_folders.add(each->folderNode());
    }
    if (!recursive)
        return;
    QVDGraphDList shown;
    graph.childGraphs(shown);
    for (const QVDGraph* each : shown)
        appendFoldersOf(*each, true);
}

QVEEventPtr QVEUnfoldCmd::doIt() {
    clearRefusal();
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    if (m_selectUnfolded)
        manager->deselectAll();
    QVDNodeDList folders;
    for (QVDNode* folder : m_folders)
        if (folder->ownerGraph() && folder->isFolder())
            folders.add(folder);
    QVRect area = areaAround(folders);
    // What comes back may make the nodes around the folders grow.
    QVSurroundings around;
    around.add(folders);
    for (const Ref<QVDNode>& folder : folders.snapshot())
        // A folder inside another that has come undone before is in no graph now.
        if (folder->ownerGraph() && folder->isFolder())
            area = area.united(unfold(*manager, *folder));
    area.unite(around.area());
    keepLive(*m_pNodes);
    keepLive(*m_pEdges);
    manager->notify(QVENotifyCode::AfterUnfold);
    return redrawRearranged(*manager, area);
}

QVRect QVEUnfoldCmd::unfold(QVEGraphManager& manager, QVDNode& folder) {
    folder.prepareNestedChange();
    QVDGraph& owner = *folder.ownerGraph();
    // The folded graph's labels come out into the folder's graph, shown even where the folder was hidden.
    QVGraphLabelDList labels(folder.foldGraph()->labels());
    QVDNodeDList nodes;
    QVDEdgeDList edges;
    const bool unfolded =
        relayout() ? owner.unfoldAndLayout(&folder, &nodes, &edges) : owner.unfold(&folder, &nodes, &edges);
    // A folder that stays one would have brought its contents back past the end of the coordinates.
    if (!unfolded && folder.ownerGraph() == &owner && folder.isFolder())
        refusePastCoordinates();
    m_pNodes->append(nodes);
    m_pEdges->append(edges);
    keepLive(labels);
    const QVRect area = areaOf(nodes, edges, labels, {false, true});
    refitEdgesAt(nodes, QVDepth::ThisGraph);
    if (m_selectUnfolded) {
        addEdgesToSelect(nodes, edges);
        QVENotifyCmd notification;
        describe(notification, nodes, edges, labelsOf(nodes, edges));
        selectListed(manager, notification);
    }
    return area;
}

} // namespace qv
