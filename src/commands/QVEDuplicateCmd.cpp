#include "commands/QVEDuplicateCmd.h"

#include "platform/Desktop.h"

#include <set>
#include <unordered_set>

namespace qv {

void QVEDuplicateCmd::init(QVEGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges,
                           const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
                           const QVGraphLabelDList* graphLabels, bool selectNewObjects) {
    m_selectNewObjects = selectNewObjects;
    choose(graph, nodes, edges, edgeLabels, nodeLabels, graphLabels);
    const QVRect area = chosenArea();
    m_rect = area.isEmpty() ? kDefaultArea : area;
}

QVEEventPtr QVEDuplicateCmd::doIt() {
    clearRefusal();
    const Ref<QVEGraphManager> manager = this->manager();
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    // The copies go beside their originals, and the nodes that show those graphs grow with them.
    const QVSurroundings around = surroundings();
    QVObjectLists copies;
    if (!QVCutCopyPasteControl::duplicate(objects(), copies)) {
        refusePastCoordinates();
        return nullptr;
    }
    m_pNewNodes->append(copies.nodes);
    m_pNewEdges->append(copies.edges);
    m_pNewEdgeLabels->append(copies.edgeLabels);
    m_pNewNodeLabels->append(copies.nodeLabels);
    m_pNewGraphLabels->append(copies.graphLabels);

    if (m_selectNewObjects) {
        QVRect deselected;
        if (QVEGraph* const current = manager->currentGraph())
            current->deselectAll(&deselected);
        m_rect.unite(deselected);
        QVENotifyCmd notification;
        describe(notification, copies.nodes, copies.edges, copies.labels());
        selectListed(*manager, notification);
    }
    m_rect.unite(areaOf(copies).united(areaOfParallels(copies)).united(around.area()));
    return redraw(m_rect);
}

/// A copy of an edge whose ends stay sets the edges beside it apart. Each pair of ends is measured once.
QVRect QVEDuplicateCmd::areaOfParallels(const QVObjectLists& copies) {
    const std::unordered_set<const QVDNode*> newNodes(copies.nodes.begin(), copies.nodes.end());
    std::set<std::pair<const QVDNode*, const QVDNode*>> measured;
    QVRect area;
    for (const QVDEdge* edge : copies.edges) {
        const QVDNode* source = edge->sourceNode();
        const QVDNode* target = edge->targetNode();
        if (!source || !target || newNodes.contains(source) || newNodes.contains(target))
            continue;
        if (std::less<>()(target, source))
            std::swap(source, target);
        if (measured.emplace(source, target).second)
            area.unite(drawnAreaBetween(*source, *target));
    }
    return area;
}

} // namespace qv
