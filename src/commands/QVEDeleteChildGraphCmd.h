#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/DrawnAreas.h"

#include <optional>

namespace qv {

/// Takes the graph that a member had when `init` ran out of the manager, and keeps it for as long as the command lives.
/// A node that shows it is collapsed first.
class QVEDeleteChildGraphCmd : public QVEBuiltInCmd {
public:
    explicit QVEDeleteChildGraphCmd(QVEGraphObject* graphObject = nullptr) { init(graphObject); }

    void init(QVEGraphObject* graphObject);

protected:
    QVEEventPtr doIt() override;

private:
    /// The nested graphs and folders around the member and around the edges that go with the graph. Call it before
    /// the edit.
    QVSurroundings surroundings() const;
    /// Collapses a node that shows the graph, and answers what it redraws of the member and the edges that go with the
    /// graph; nothing when all is to be redrawn.
    std::optional<QVRect> closeMember();
    /// The edges that lead into the node's graphs.
    static QVRect nestedEdgesArea(const QVENode& node);
    /// The edges between what the graph holds, at any depth, and what lies outside it: they go with the graph.
    static QVRect leavingEdgesArea(QVDGraph& graph);

    Ref<QVEGraphObject> m_pMember;
    Ref<QVEGraph> m_pChildGraph;
    /// Taken by `init`.
    bool m_childGraphShown = false;
    bool m_mainDisplayGraphPresent = false;
};

} // namespace qv
