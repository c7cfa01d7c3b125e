#pragma once

#include "commands/QVEBuiltInCmd.h"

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
    /// Readies a node for the loss of its graph, and answers the area that changes.
    static QVRect closeNode(QVENode& node, bool isShown);

    Ref<QVEGraphObject> m_pMember;
    Ref<QVEGraph> m_pChildGraph;
};

} // namespace qv
