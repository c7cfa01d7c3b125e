#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Adds a node of the default size around a world point, may select it, and sends `ObjectAdded`. A veto leaves the node
/// in its graph, and only makes the command forget both. The command holds the node: a host's command that undoes the
/// addition releases it with the command.
class QVEAddNodeCmd : public QVEBuiltInCmd {
public:
    QVEAddNodeCmd() = default;
    QVEAddNodeCmd(QVPoint position, QVEGraph* graph, bool select) { init(position, graph, select); }
    /// Only announces and redraws a node that is in the graph already.
    QVEAddNodeCmd(QVEGraph* graph, QVENode* node, bool select) : m_pGraph(graph), m_pNode(node), m_select(select) {}

    void init(QVPoint position, QVEGraph* graph, bool select);
    void position(QVPoint position) { m_position = position; }

    /// Null after a veto. While it is set, another run makes no further node.
    QVENode* createdNode() const { return m_pNode; }

protected:
    QVEEventPtr doIt() override;

private:
    static QVRect areaOf(const QVENode& node);
    /// The nodes that hold the graph, at any depth, each by its `frameOf`; empty for a graph of no node. Costs the
    /// depth.
    static QVRect holderArea(const QVDGraph& graph);
    /// A node with its labels and its own edges, in the world, given the world origin of its graph. What it shows lies
    /// within its box.
    static QVRect frameOf(const QVENode& holder, QVPoint origin);

    QVPoint m_position;
    Ref<QVEGraph> m_pGraph;
    Ref<QVENode> m_pNode;
    bool m_select = false;
};

} // namespace qv
