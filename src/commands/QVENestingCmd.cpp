/*
 * Runs an operation that derived classes supply through `apply` and `applyToAll` on one node or on
 * a graph, and works out what to redraw. `chooseNode` and `chooseGraph` each clear the other's
 * object, and `doIt` tells the two forms apart by whether a node is held.
 */
#include "commands/QVENestingCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

void QVENestingCmd::chooseNode(QVENode* node, bool relayout) {
    m_pNode = node;
    m_pGraph = nullptr;
    m_recursive = false;
    this->relayout(relayout);
    const QVEGraphManager* const manager = node && node->ownerGraph() ? node->graphManager() : nullptr;
    m_mainDisplayGraphPresent = manager && manager->mainDisplayGraph();
}

void QVENestingCmd::chooseGraph(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout) {
    m_pGraph = graph;
    m_pNode = nullptr;
    m_selectedOnly = selectedOnly;
    m_recursive = recursive;
    this->relayout(relayout);
}

QVEEventPtr QVENestingCmd::doIt() {
    clearRefusal();
    return m_pNode ? runOnNode() : runOnGraph();
}

QVEEventPtr QVENestingCmd::runOnNode() {
    const Ref<QVENode> node = m_pNode;
    if (!node->ownerGraph() || !managerOf(node) || !appliesToChosenNode(*node))
        return nullptr;
    const WaitCursor wait;
    // The old bounds must be taken before `apply`, which may change them; the redraw covers both
    // the old and the new ones.
    const QVRect before = node->bounds(QVENodeParts::all());
    // The nodes around grow or shrink with it.
    const QVSurroundings around(*node);
    apply(*node);
    if (m_mainDisplayGraphPresent || relayout())
        return redrawAll();
    return redraw(node->bounds(QVENodeParts::all()).united(before).united(around.area()));
}

QVEEventPtr QVENestingCmd::runOnGraph() {
    const Ref<QVEGraph> graph = m_pGraph;
    if (!managerOf(graph))
        return nullptr;
    const WaitCursor wait;
    if (m_selectedOnly) {
        // `apply` may change the selection or take nodes out of the graph, so a snapshot is walked
        // and each node is tested just before its turn.
        for (const Ref<QVDNode>& each : selectedNodesOf(*graph, depthOf(m_recursive)).snapshot()) {
            QVENode* const node = editorPart(each.get());
            if (node && node->ownerGraph() && appliesTo(*node))
                apply(*node);
        }
    } else {
        applyToAll(*graph);
    }
    return redrawAll();
}

void QVENestingCmd::applyAndSelect(QVENode& node) {
    // This reference keeps the node alive through `apply`. The manager is looked up afterwards,
    // and without one nothing is selected.
    const Ref<QVENode> held = &node;
    apply(node);
    if (const Ref<QVEGraphManager> manager = managerOf(&node))
        manager->select(&node, true);
}

} // namespace qv
