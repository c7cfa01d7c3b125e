#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// How the edge layout command routes each edge.
enum class QVEEdgeRoutingMode : LONG {
    /// In the edge's own routing style.
    OwnStyle = 0,
    Straight = 1,
    /// Around the nodes in the way, keeping to connectors and ports.
    Polyline = 2,
    /// The same with right angles only.
    Orthogonal = 3
};

/// Routes edges anew, leaving the nodes where they are, and redraws everything. Each `init` adds edges; a mode that is
/// none of the four routes nothing.
class QVEEdgeLayoutCmd : public QVEBuiltInCmd {
public:
    QVEEdgeLayoutCmd() = default;
    QVEEdgeLayoutCmd(QVEGraph* graph, QVEEdgeRoutingMode mode) { init(graph, mode); }
    QVEEdgeLayoutCmd(const QVDEdgeDList* edges, QVEEdgeRoutingMode mode) { init(edges, mode); }

    /// Adds the selected edges of the graph and of the graphs inside it, those between graphs included.
    void init(QVEGraph* graph, QVEEdgeRoutingMode mode);
    /// Adds the edges of the list, which may be null.
    void init(const QVDEdgeDList* edges, QVEEdgeRoutingMode mode);

    const QVDEdgeDList& edgeList() const { return m_edges; }
    QVEEdgeRoutingMode mode() const { return m_mode; }

protected:
    QVEEventPtr doIt() override;

private:
    QVDEdgeDList m_edges;
    QVEEdgeRoutingMode m_mode = QVEEdgeRoutingMode::OwnStyle;
};

} // namespace qv
