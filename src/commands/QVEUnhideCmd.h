#pragma once

#include "commands/QVEHidingCmd.h"

namespace qv {

/// Brings hidden nodes and edges back, with all that is hidden inside those nodes. It selects them, and sends
/// `AfterUnhide`.
class QVEUnhideCmd : public QVEHidingCmd {
public:
    QVEUnhideCmd() = default;
    QVEUnhideCmd(QVEGraph* graph, bool recursive, bool unhideOption, bool relayout) {
        init(graph, recursive, unhideOption, relayout);
    }
    QVEUnhideCmd(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool unhideOption, bool relayout) {
        init(nodeList, edgeList, unhideOption, relayout);
    }

    /// Takes what is hidden in the graph; with `recursive` also what is hidden in each graph nested in it.
    void init(QVEGraph* graph, bool recursive, bool unhideOption, bool relayout);
    /// Takes nothing unless the first object is hidden.
    void init(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool unhideOption, bool relayout);

    /// Kept for derived commands.
    bool unhideOption() const { return m_unhideOption; }
    /// What has come back, with all the edges of those nodes, in lists that a client may keep.
    QVDNodeDList* unhiddenNodeList() const { return m_pNodes; }
    QVDEdgeDList* unhiddenEdgeList() const { return m_pEdges; }

protected:
    QVEEventPtr doIt() override;
    virtual void unhideObjects(LONG groupIndex);

private:
    Ref<QVDNodeDList> m_pNodes = makeRef<QVDNodeDList>();
    Ref<QVDEdgeDList> m_pEdges = makeRef<QVDEdgeDList>();
    bool m_unhideOption = true;
};

} // namespace qv
