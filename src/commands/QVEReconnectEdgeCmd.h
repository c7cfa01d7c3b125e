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
    struct Port {
        QVPortStyle style = QVPortStyle::None;
        LONG number = 0;

        bool operator==(const Port&) const = default;
    };

    void commonInit(QVEEdge* movingEdge, QVENode* newNode, QVEdgeEnd end);
    bool changeNode(QVEGraphManager& manager);
    void changePort();
    QVRect edgeArea() const;

    Ref<QVEEdge> m_pEdge;
    Ref<QVENode> m_pNewNode;
    Ref<QVEConnector> m_pConnector;
    Port m_port;
    Port m_oldPort;
    QVEdgeEnd m_end = QVEdgeEnd::Source;
};

} // namespace qv
