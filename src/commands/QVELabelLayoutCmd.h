#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Moves the labels of a graph, and of the graphs inside it, off the nodes and off each other where there is room, and
/// redraws everything. Through the graph manager the graph is made current for the time of the placement.
class QVELabelLayoutCmd : public QVEBuiltInCmd {
public:
    QVELabelLayoutCmd() = default;
    QVELabelLayoutCmd(QVEGraph* graph, LONG labelOption, bool throughGraphManager) {
        init(graph, labelOption, throughGraphManager);
    }

    /// `labelOption` is a sum of `QVLabelLayoutKinds`.
    void init(QVEGraph* graph, LONG labelOption, bool throughGraphManager);

    QVEGraph* graph() const { return m_pGraph; }
    LONG labelOption() const { return m_labelOption; }
    bool throughGraphManager() const { return m_throughGraphManager; }

protected:
    QVEEventPtr doIt() override;

private:
    Ref<QVEGraph> m_pGraph;
    bool m_throughGraphManager = true;
    LONG m_labelOption = kLayOutAllLabels;
};

} // namespace qv
