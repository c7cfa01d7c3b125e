#pragma once

#include "commands/QVEBuiltInCmd.h"

#include <cstdint>

namespace qv {

/// Gives a node a connector, selects it and sends `ObjectAdded`; or has the node's view arrange its connectors.
class QVEAddConnectorCmd : public QVEBuiltInCmd {
public:
    QVEAddConnectorCmd() = default;
    QVEAddConnectorCmd(QVENode* node, QVPoint perMilPosition, QVTuple size, bool defaultConnectors = false) {
        init(node, perMilPosition, size, defaultConnectors);
    }

    /// The position is in thousandths of half the node, from its centre, and is cut to 16 bits.
    void init(QVENode* node, QVPoint perMilPosition, QVTuple size, bool defaultConnectors = false);
    std::int16_t x() const { return m_x; }
    void x(std::int16_t x) { m_x = x; }
    std::int16_t y() const { return m_y; }
    void y(std::int16_t y) { m_y = y; }

    /// Null after a veto.
    QVEConnector* createdConnector() const { return m_pConnector; }

protected:
    QVEEventPtr doIt() override;

private:
    std::int16_t m_x = 0;
    std::int16_t m_y = 0;
    QVTuple m_size;
    Ref<QVENode> m_pNode;
    Ref<QVEConnector> m_pConnector;
    bool m_defaultConnectors = false;
};

} // namespace qv
