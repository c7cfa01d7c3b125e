#include "commands/QVEFoldCmd.h"

#include "model/QVEFactory.h"
#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {

namespace {

constexpr StringView kFolderToolTip = u"Folder Node";

/// The levels of a folder of those of the nodes that are in the graph: its own, and those that they hold.
LONG levelsOfFolder(const QVDGraph& graph, const QVDNodeDList& nodes) {
    LONG held = 0;
    for (const QVDNode* node : nodes)
        if (node->owner() == &graph)
            held = std::max(held, QVGraphStructure::levelsHeldBy(*node));
    return held + 1;
}

} // namespace

void QVEFoldCmd::init(const QVDNodeDList* nodeList, StringView folderName, QVENodeView* nodeView, QVEEdgeView* edgeView,
                      bool relayout) {
    const QVDNode* const first = nodeList ? nodeList->first() : nullptr;
    m_pGraph = first ? editorPart(first->ownerGraph()) : nullptr;
    if (nodeList)
        m_nodes.append(*nodeList);
    m_folderName = folderName;
    m_pNodeView = nodeView;
    m_pEdgeView = edgeView;
    this->relayout(relayout);
    m_recursive = false;
}

void QVEFoldCmd::init(QVEGraph* graph, StringView folderName, QVENodeView* nodeView, QVEEdgeView* edgeView,
                      bool relayout, bool recursive) {
    m_pGraph = graph;
    if (graph)
        m_nodes.append(graph->selectedNodes());
    m_folderName = folderName;
    m_pNodeView = nodeView;
    m_pEdgeView = edgeView;
    this->relayout(relayout);
    m_recursive = recursive;
}

QVEEventPtr QVEFoldCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    clearRefusal();
    if (!manager || !graph->graphManager())
        return nullptr;
    const WaitCursor wait;
    fold(*manager, *graph, m_nodes);
    if (m_recursive) {
        QVDGraphDList nested;
        graph->collectObjects(nested);
        for (const Ref<QVDGraph>& each : nested.snapshot())
            if (const QVEGraph* const inner = editorPart(each.get()); inner && inner->graphManager())
                fold(*manager, *each, inner->selectedNodes());
    }
    return redrawAll();
}

void QVEFoldCmd::fold(QVEGraphManager& manager, QVDGraph& graph, const QVDNodeDList& nodes) {
    // A node listed twice, or gone since, is not folded again.
    QVDNodeDList distinct(nodes);
    keepDistinctViewable(distinct);
    const Ref<QVENode> folder = editorPart(relayout() ? graph.foldAndLayout(distinct) : graph.fold(distinct));
    if (folder) {
        folder->name(m_folderName);
        manager.select(folder, true);
        assignViews(*folder);
        m_pFolders->add(folder);
        folder->toolTipText(kFolderToolTip);
        for (QVDEdge* edge : folder->edges())
            edge->updateEnds();
    } else if (!distinct.isEmpty()) {
        keepsWithinNesting(&graph, levelsOfFolder(graph, distinct));
    }
    manager.notify(QVENotifyCode::AfterFold);
}

void QVEFoldCmd::assignViews(QVENode& folder) const {
    QVEFactory* const factory = folder.factory();
    if (m_pNodeView) {
        m_pNodeView->clone(factory, &folder);
        // The folder keeps the primary view, the one that shows and those after it, however many the set of the
        // original holds; the views between go, the last first, so that each goes in constant time.
        QVENodeView* const view = folder.nodeView();
        const LONG end = !view ? 0 : view->viewIndex() > 0 ? view->viewIndex() : view->numberOfViews();
        for (LONG index = end - 1; index >= 1; --index)
            view->removeView(index);
    }
    if (m_pEdgeView)
        for (QVDEdge* each : folder.edges())
            if (QVEEdge* const edge = editorPart(each))
                m_pEdgeView->clone(factory, edge);
}

} // namespace qv
