#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Leads one end of an edge to another node, connector or port. `BeginReconnect`, which may be vetoed, comes before the
/// change, and `EndReconnect` after it.
class QVEReconnectEdgeCmd : public QVEBuiltInCmd {
public:
    QVEReconnectEdgeCmd() = default;
    QVEReconnectEdgeCmd(QVEEdge* movingEdge, QVENode* newNode, QVEConnector* connector, QVEdgeEnd end) {
        init(movingEdge, newNode, connector, end);
    }
    QVEReconnectEdgeCmd(QVEEdge* movingEdge, QVENode* newNode, QVPortStyle portStyle, LONG portNumber, QVEdgeEnd end) {
        init(movingEdge, newNode, portStyle, portNumber, end);
    }

    /// A connector of another node counts as none. The end loses its port, unless the other form has given one.
    void init(QVEEdge* movingEdge, QVENode* newNode, QVEConnector* connector, QVEdgeEnd end);
    void init(QVEEdge* movingEdge, QVENode* newNode, QVPortStyle portStyle, LONG portNumber, QVEdgeEnd end);

protected:
    QVEEventPtr doIt() override;

private:
    void commonInit(QVEEdge* movingEdge, QVENode* newNode, QVEdgeEnd end);
    /// Whether the edge and the new node are in graphs of one manager.
    bool canReconnect() const;
    /// False, with nothing changed, when the nodes cannot be joined.
    bool changeNode(QVEGraphManager& manager);
    void changePort();
    void reroute(const QVEGraphManager& manager);

    Ref<QVEEdge> m_pEdge;
    Ref<QVENode> m_pNewNode;
    Ref<QVENode> m_pOldNode;
    Ref<QVEConnector> m_pConnector;
    QVPort m_port;
    QVPort m_oldPort;
    QVEdgeEnd m_end = QVEdgeEnd::Source;
};

} // namespace qv
