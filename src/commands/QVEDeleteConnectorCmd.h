#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Removes one connector, or all of a node's. The edges that were attached when `init` ran stay, and are routed anew.
class QVEDeleteConnectorCmd : public QVEBuiltInCmd {
public:
    QVEDeleteConnectorCmd() = default;
    explicit QVEDeleteConnectorCmd(QVEConnector* connectorToDelete) { init(connectorToDelete); }
    explicit QVEDeleteConnectorCmd(QVENode* node) { init(node); }

    void init(QVEConnector* connectorToDelete);
    void init(QVENode* node);

protected:
    QVEEventPtr doIt() override;

private:
    void noteEdgesOf(const QVConnector& connector);
    /// The node with the noted edges that are still in a graph.
    QVRect redrawArea() const;

    Ref<QVENode> m_pNode;
    /// Null for all of the node's.
    Ref<QVEConnector> m_pConnector;
    QVDEdgeDList m_edges;
};

} // namespace qv
