#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Joins two nodes of any graphs of one manager, between `BeforeAddEdge`, which may be vetoed, and `ObjectAdded`.
class QVEAddEdgeCmd : public QVEBuiltInCmd {
public:
    QVEAddEdgeCmd() = default;
    QVEAddEdgeCmd(QVENode* fromNode, QVENode* toNode, QVEConnector* fromConnector = nullptr,
                  QVEConnector* toConnector = nullptr, bool selectNewEdge = true) {
        init(fromNode, toNode, fromConnector, toConnector, selectNewEdge);
    }
    /// Only announces and redraws an edge that has been made already.
    QVEAddEdgeCmd(QVEEdge* edge, bool selectNewEdge) : m_pEdge(edge), m_selectNewEdge(selectNewEdge) {}

    /// The connectors may be null.
    void init(QVENode* fromNode, QVENode* toNode, QVEConnector* fromConnector, QVEConnector* toConnector,
              bool selectNewEdge);

    /// Null after a veto.
    QVEEdge* createdEdge() const { return m_pEdge; }

protected:
    QVEEventPtr doIt() override;

private:
    /// Whether both nodes lie in graphs of one manager that have a graph in common.
    bool canJoin() const;
    void createEdge(QVEGraphManager& manager);

    Ref<QVEEdge> m_pEdge;
    Ref<QVENode> m_pFromNode;
    Ref<QVENode> m_pToNode;
    Ref<QVEConnector> m_pFromConnector;
    Ref<QVEConnector> m_pToConnector;
    bool m_selectNewEdge = true;
};

} // namespace qv
