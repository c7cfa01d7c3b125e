#pragma once

#include "commands/QVECopyingCmd.h"

namespace qv {

/// Copies objects to a place beside themselves, and may make the copies the selection, which sends `BeforeSelect`,
/// which may be vetoed, and `AfterSelect`. The selection before is cleared unannounced. A host's cut-copy-paste control
/// keeps its contents.
class QVEDuplicateCmd : public QVECopyingCmd {
public:
    QVEDuplicateCmd() = default;
    explicit QVEDuplicateCmd(QVEGraph* graph, const QVDNodeDList* nodes = nullptr, const QVDEdgeDList* edges = nullptr,
                             const QVEdgeLabelDList* edgeLabels = nullptr, const QVNodeLabelDList* nodeLabels = nullptr,
                             const QVGraphLabelDList* graphLabels = nullptr, bool selectNewObjects = true) {
        init(graph, nodes, edges, edgeLabels, nodeLabels, graphLabels, selectNewObjects);
    }

    /// Without any list it takes the selection. A second call adds to the first.
    void init(QVEGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges, const QVEdgeLabelDList* edgeLabels,
              const QVNodeLabelDList* nodeLabels, const QVGraphLabelDList* graphLabels, bool selectNewObjects);

    bool selectNewObjects() const { return m_selectNewObjects; }
    void selectNewObjects(bool on) { m_selectNewObjects = on; }

    /// The copies of all runs, in lists that a client may keep; without the labels that came with their owners.
    QVDNodeDList* newNodeList() const { return m_pNewNodes; }
    QVDEdgeDList* newEdgeList() const { return m_pNewEdges; }
    QVEdgeLabelDList* newEdgeLabelList() const { return m_pNewEdgeLabels; }
    QVNodeLabelDList* newNodeLabelList() const { return m_pNewNodeLabels; }
    QVGraphLabelDList* newGraphLabelList() const { return m_pNewGraphLabels; }
    /// The area of the last run.
    const QVRect& rect() const { return m_rect; }

protected:
    QVEEventPtr doIt() override;

private:
    static QVRect areaOfParallels(const QVObjectLists& copies);

    Ref<QVDNodeDList> m_pNewNodes = makeRef<QVDNodeDList>();
    Ref<QVDEdgeDList> m_pNewEdges = makeRef<QVDEdgeDList>();
    Ref<QVEdgeLabelDList> m_pNewEdgeLabels = makeRef<QVEdgeLabelDList>();
    Ref<QVNodeLabelDList> m_pNewNodeLabels = makeRef<QVNodeLabelDList>();
    Ref<QVGraphLabelDList> m_pNewGraphLabels = makeRef<QVGraphLabelDList>();
    QVRect m_rect = kDefaultArea;
    bool m_selectNewObjects = true;
};

} // namespace qv
