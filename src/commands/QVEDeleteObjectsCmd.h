#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Deletes objects, and disposes of their graphs. `BeforeDelete`, which may be vetoed, is sent for each, and
/// `AfterDelete` once. The edges of a listed node go with it unannounced.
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
    /// Asks the receivers.
    static bool mayDelete(QVEGraphManager& manager, const QVGraphObject& object);
    void deleteObject(QVGraphObject& object, QVDGraphDList& orphans);

    Ref<QVEGraph> m_pGraph;
    QVEMemberLists m_lists;
    QVRect m_rect = kDefaultArea;
    bool m_redrawAll = false;
};

} // namespace qv
