#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Deletes objects, and disposes of their graphs. `BeforeDelete`, which may be vetoed, is sent for each, and
/// `AfterDelete` once. The edges of a listed node go with it unannounced, and an object that is in no graph any more,
/// because it is listed twice or the command runs again, is passed over. The command holds what it deleted until it is
/// given other objects or destroyed.
class QVEDeleteObjectsCmd : public QVEBuiltInCmd {
public:
    QVEDeleteObjectsCmd() = default;
    explicit QVEDeleteObjectsCmd(QVEGraph* graph, const QVESelectionLists* lists = nullptr) { init(graph, lists); }

    /// Without lists it takes what is selected now, in the graph and those nested in it. Replaces an earlier choice.
    void init(QVEGraph* graph, const QVESelectionLists* lists = nullptr);

    /// The area of the last run.
    const QVRect& rect() const { return m_rect; }

protected:
    QVEEventPtr doIt() override;
    /// Labels first, then connectors, edges and nodes.
    virtual void deleteObjects();

private:
    void dropEdgesOfListedNodes();
    /// Sends `BeforeDelete` for a member that is still in a graph; false when it is not, or on a veto.
    static bool mayDelete(QVEGraphManager& manager, QVENotifyCmd& notification, QVGraphObject& object);
    void deleteLabel(QVLabel& label, QVDGraphDList& orphans);
    void deleteConnector(QVConnector& connector, QVDGraphDList& orphans);
    void deleteEdge(QVDEdge& edge, QVDGraphDList& orphans);
    void deleteNode(QVDNode& node, QVDGraphDList& orphans);
    void noteChangeInside(const QVDGraph* graph);

    Ref<QVEGraph> m_pGraph;
    QVEMemberLists m_lists;
    QVRect m_rect = kDefaultArea;
    bool m_redrawAll = false;
};

} // namespace qv
