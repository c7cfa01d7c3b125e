#include "commands/QVECollapseCmd.h"

#include "model/objects/QVEGraph.h"

namespace qv {

void QVECollapseCmd::init(QVENode* node, bool relayout, bool prepare) {
    chooseNode(node, relayout);
    m_prepare = prepare;
    m_nodeShowedChildGraph = node && node->isExpanded();
}

void QVECollapseCmd::init(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool prepare) {
    chooseGraph(graph, selectedOnly, recursive, relayout);
    m_prepare = prepare;
}

bool QVECollapseCmd::appliesTo(const QVENode& node) const {
    return node.isExpanded();
}

bool QVECollapseCmd::appliesToChosenNode(const QVENode& /*node*/) const {
    return m_nodeShowedChildGraph;
}

void QVECollapseCmd::apply(QVENode& node) {
    if (m_prepare && !node.isFolder())
        node.prepareCollapse();
    if (relayout())
        node.collapseAndLayout();
    else
        node.collapse();
    refitEdgesAt(node);
}

void QVECollapseCmd::applyToAll(QVEGraph& graph) {
    QVDGraphDList shown;
    graph.childGraphs(shown);
    for (const Ref<QVDGraph>& child : shown.snapshot()) {
        const Ref<QVENode> node = editorPart(child->ownerObject());
        if (!node || node->childGraph() != child.get())
            continue;
        if (recursive())
            if (QVEGraph* const inner = editorPart(child.get()))
                applyToAll(*inner);
        applyAndSelect(*node);
    }
}

} // namespace qv
