#pragma once

#include "commands/QVERearrangeCmd.h"

namespace qv {

/// Lays out a graph, and the graphs shown inside it, in one of the five styles or in the style that it has. It sends
/// `BeforeLayout`, which a receiver may veto, and `AfterLayout`, and then everything is redrawn.
///
/// Through the graph manager the graph is made current for the time of the layout, and a graph folded into a folder
/// node has the edges around that node refitted afterwards. Directly on the graph a random placement always uses the
/// seed 1, and wins over the incremental form; through the manager it is the other way round, and the seed is a new
/// pseudo-random number each time.
class QVELayoutCmd : public QVERearrangeCmd {
public:
    QVELayoutCmd() : QVERearrangeCmd(true) {}
    QVELayoutCmd(QVEGraph* graph, QVELayoutStyle style, bool throughGraphManager, bool incremental,
                 bool randomPlacement)
        : QVERearrangeCmd(true) {
        init(graph, style, throughGraphManager, incremental, randomPlacement);
    }

    /// `Current` keeps the style of each graph. Leaves `styleChanged` and `fitInWindowAfterLayout` as they are.
    void init(QVEGraph* graph, QVELayoutStyle style, bool throughGraphManager, bool incremental, bool randomPlacement);

    QVEGraph* graph() const { return m_pGraph; }
    QVELayoutStyle style() const { return m_style; }
    bool throughGraphManager() const { return m_throughGraphManager; }
    bool incremental() const { return m_incremental; }
    bool randomPlacement() const { return m_randomPlacement; }
    /// Set once a run was asked for a style other than the graph's own, even when a receiver vetoed it; never reset.
    bool styleChanged() const { return m_styleChanged; }

protected:
    QVEEventPtr doIt() override;

private:
    void layOutThroughManager(QVEGraphManager& manager, QVEGraph& graph) const;

    Ref<QVEGraph> m_pGraph;
    bool m_throughGraphManager = true;
    bool m_randomPlacement = false;
    bool m_incremental = false;
    QVELayoutStyle m_style = QVELayoutStyle::Current;
    bool m_styleChanged = false;
};

} // namespace qv
