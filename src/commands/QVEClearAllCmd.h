#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Empties a graph, of its hidden members too, without any notification.
class QVEClearAllCmd : public QVEBuiltInCmd {
public:
    explicit QVEClearAllCmd(QVEGraph* graph = nullptr) : m_pGraph(graph) {}

    void init(QVEGraph* graph) { m_pGraph = graph; }

protected:
    QVEEventPtr doIt() override;

private:
    Ref<QVEGraph> m_pGraph;
};

} // namespace qv
