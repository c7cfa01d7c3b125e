#pragma once

#include "commands/QVERearrangeCmd.h"

namespace qv {

/// Base of the commands that collapse and expand: one node, the selected nodes of a graph, or all of them.
class QVENestingCmd : public QVERearrangeCmd {
protected:
    void chooseNode(QVENode* node, bool relayout);
    void chooseGraph(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout);
    /// Whether the graphs nested in the chosen one are included.
    bool recursive() const { return m_recursive; }
    bool hasChosenNode() const { return m_pNode != nullptr; }

    QVEEventPtr doIt() override;

    /// Whether there is anything to do for a node.
    virtual bool appliesTo(const QVENode& node) const = 0;
    /// The same for the node of the node form; by default asked when the command runs.
    virtual bool appliesToChosenNode(const QVENode& node) const { return appliesTo(node); }
    virtual void apply(QVENode& node) = 0;
    /// For all the nodes of a graph, through `applyAndSelect`.
    virtual void applyToAll(QVEGraph& graph) = 0;
    void applyAndSelect(QVENode& node);

private:
    QVEEventPtr runOnNode();
    QVEEventPtr runOnGraph();

    Ref<QVENode> m_pNode;
    Ref<QVEGraph> m_pGraph;
    bool m_selectedOnly = false;
    bool m_recursive = false;
    /// Taken by the node form's `init`: whether there may be edges between graphs.
    bool m_mainDisplayGraphPresent = false;
};

} // namespace qv
