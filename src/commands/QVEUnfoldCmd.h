#pragma once

#include "commands/QVERearrangeCmd.h"

namespace qv {

/// Dissolves folder nodes, may make what comes back the selection, and sends `AfterUnfold` once.
class QVEUnfoldCmd : public QVERearrangeCmd {
public:
    QVEUnfoldCmd() = default;
    explicit QVEUnfoldCmd(QVENode* node, bool selectUnfolded = true, bool relayout = false);
    QVEUnfoldCmd(const QVDNodeDList* metaNodeList, bool selectUnfolded, bool relayout) {
        init(metaNodeList, selectUnfolded, relayout);
    }
    QVEUnfoldCmd(QVEGraph* graph, bool selectedOnly, bool recursive, bool selectUnfolded, bool relayout) {
        init(graph, selectedOnly, recursive, selectUnfolded, relayout);
    }

    /// Takes the folders among the nodes, last to first. A second call of either form adds to the first.
    void init(const QVDNodeDList* metaNodeList, bool selectUnfolded, bool relayout);
    /// Takes the graph's folders, or the selected ones; with `recursive` also those in the graphs inside it.
    void init(QVEGraph* graph, bool selectedOnly, bool recursive, bool selectUnfolded, bool relayout);

    /// The folders, in the order in which they are unfolded.
    const QVDNodeDList& metaNodeList() const { return m_folders; }
    /// What all runs have brought back and is still in a graph, in lists that a client may keep.
    QVDNodeDList* unfoldedNodeList() const { return m_pNodes; }
    QVDEdgeDList* unfoldedEdgeList() const { return m_pEdges; }

protected:
    QVEEventPtr doIt() override;

private:
    void prependFolders(const QVDNodeDList& nodes);
    void appendFoldersOf(const QVDGraph& graph, bool recursive);
    /// Answers the area of what came back.
    QVRect unfold(QVEGraphManager& manager, QVDNode& folder);

    Ref<QVEGraph> m_pGraph;
    QVDNodeDList m_folders;
    Ref<QVDNodeDList> m_pNodes = makeRef<QVDNodeDList>();
    Ref<QVDEdgeDList> m_pEdges = makeRef<QVDEdgeDList>();
    bool m_selectUnfolded = true;
};

} // namespace qv
