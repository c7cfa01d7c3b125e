#pragma once

#include "commands/QVENestingCmd.h"

namespace qv {

/// Makes nodes show their graphs; outer ones first.
class QVEExpandCmd : public QVENestingCmd {
public:
    QVEExpandCmd() = default;
    explicit QVEExpandCmd(QVENode* node, bool relayout = false) { init(node, relayout); }
    QVEExpandCmd(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool includeUnassociated) {
        init(graph, selectedOnly, recursive, relayout, includeUnassociated);
    }

    void init(QVENode* node, bool relayout) { chooseNode(node, relayout); }
    /// Folders are expanded only with `includeUnassociated`. Unless `selectedOnly`, every node that is expanded is also
    /// selected.
    void init(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool includeUnassociated);

protected:
    bool appliesTo(const QVENode& node) const override;
    void apply(QVENode& node) override;
    void applyToAll(QVEGraph& graph) override;

private:
    QVDGraph* graphToShow(const QVENode& node) const;

    bool m_includeUnassociated = true;
};

} // namespace qv
