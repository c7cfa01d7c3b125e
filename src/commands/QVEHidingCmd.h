#pragma once

#include "commands/QVERearrangeCmd.h"

#include <deque>

namespace qv {

/// Base of the commands that hide and unhide. Each `init` adds groups of objects, and they are worked through in order.
class QVEHidingCmd : public QVERearrangeCmd {
protected:
    struct Group {
        Ref<QVEGraph> graph;
        QVDNodeDList nodes;
        QVDEdgeDList edges;
    };

    /// Adds nothing without a graph. The lists may be null.
    void addGroup(QVDGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges);
    LONG groupCount() const { return static_cast<LONG>(m_groups.size()); }
    const Group& group(LONG index) const { return m_groups[static_cast<std::size_t>(index)]; }
    /// That of the first group; null without one.
    Ref<QVEGraphManager> manager() const { return m_groups.empty() ? nullptr : managerOf(m_groups.front().graph); }

    /// The graph that holds the first node, or else the first edge.
    static QVDGraph* graphOfFirst(const QVDNodeDList* nodes, const QVDEdgeDList* edges);

private:
    std::deque<Group> m_groups;
};

} // namespace qv
