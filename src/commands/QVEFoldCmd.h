#pragma once

#include "commands/QVERearrangeCmd.h"
#include "views/QVEEdgeView.h"
#include "views/QVENodeView.h"

namespace qv {

/// Folds nodes into a new folder node, which it names and selects, and sends `AfterFold` for each graph that it tries.
class QVEFoldCmd : public QVERearrangeCmd {
public:
    static constexpr StringView kDefaultName = u"Folder";

    QVEFoldCmd() = default;
    explicit QVEFoldCmd(const QVDNodeDList* nodeList, StringView folderName = kDefaultName,
                        QVENodeView* nodeView = nullptr, QVEEdgeView* edgeView = nullptr, bool relayout = false) {
        init(nodeList, folderName, nodeView, edgeView, relayout);
    }
    explicit QVEFoldCmd(QVEGraph* graph, StringView folderName = kDefaultName, QVENodeView* nodeView = nullptr,
                        QVEEdgeView* edgeView = nullptr, bool relayout = false, bool recursive = false) {
        init(graph, folderName, nodeView, edgeView, relayout, recursive);
    }

    /// Folds in the graph of the first node. The folder and its edges get copies of the views, which may be null. A
    /// second call of either form adds its nodes to the first.
    void init(const QVDNodeDList* nodeList, StringView folderName, QVENodeView* nodeView, QVEEdgeView* edgeView,
              bool relayout);
    /// Folds the selected nodes. With `recursive` each nested graph folds its own selection too.
    void init(QVEGraph* graph, StringView folderName, QVENodeView* nodeView, QVEEdgeView* edgeView, bool relayout,
              bool recursive);

    void folderName(StringView name) { m_folderName = name; }
    QVEEdgeView* newFolderEdgeView() const { return m_pEdgeView; }
    void newFolderEdgeView(QVEEdgeView* view) { m_pEdgeView = view; }
    bool recursive() const { return m_recursive; }
    void recursive(bool on) { m_recursive = on; }

    /// The folders of all runs, in a list that a client may keep.
    QVDNodeDList* createdFolderNodeList() const { return m_pFolders; }

protected:
    QVEEventPtr doIt() override;

private:
    void fold(QVEGraphManager& manager, QVDGraph& graph, const QVDNodeDList& nodes);
    void assignViews(QVENode& folder) const;

    Ref<QVEGraph> m_pGraph;
    QVDNodeDList m_nodes;
    Ref<QVDNodeDList> m_pFolders = makeRef<QVDNodeDList>();
    Ref<QVENodeView> m_pNodeView;
    Ref<QVEEdgeView> m_pEdgeView;
    String m_folderName{kDefaultName};
    bool m_recursive = false;
};

} // namespace qv
