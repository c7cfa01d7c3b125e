#pragma once

#include "commands/QVENestingCmd.h"

namespace qv {

/// Collapses nodes that show a graph; inner ones first. Each sends `AfterCollapse`.
class QVECollapseCmd : public QVENestingCmd {
public:
    QVECollapseCmd() = default;
    explicit QVECollapseCmd(QVENode* node, bool relayout = false, bool prepare = true) {
        init(node, relayout, prepare);
    }
    QVECollapseCmd(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool prepare) {
        init(graph, selectedOnly, recursive, relayout, prepare);
    }

    /// The node must be expanded now. With `prepare`, a node that is no folder gets `prepareCollapse` first.
    void init(QVENode* node, bool relayout, bool prepare);
    /// Unless `selectedOnly`, every node that is collapsed is also selected.
    void init(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool prepare);

protected:
    bool appliesTo(const QVENode& node) const override;
    bool appliesToChosenNode(const QVENode& node) const override;
    void apply(QVENode& node) override;
    void applyToAll(QVEGraph& graph) override;

private:
    bool m_prepare = true;
    /// Taken by the node form's `init`.
    bool m_nodeShowedChildGraph = false;
};

} // namespace qv
