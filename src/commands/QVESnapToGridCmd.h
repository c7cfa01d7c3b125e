#pragma once

#include "commands/QVEMovingCmd.h"

#include <optional>

namespace qv {

/// Moves objects so that their top left corners lie on the grids of their graphs, where those are shown. Halfway
/// between two lines, the one nearer to zero wins. It sends no notification.
class QVESnapToGridCmd : public QVEMovingCmd {
public:
    QVESnapToGridCmd() = default;
    explicit QVESnapToGridCmd(const QVDList* objects) { init(objects); }
    QVESnapToGridCmd(QVEGraph* graph, bool deep) { init(graph, deep); }

    /// Takes the nodes, labels, bends and segments among the objects. A second call of either form adds to the first.
    void init(const QVDList* objects);
    /// Takes the graph's nodes and labels; with `deep` also those of the nested graphs and of the intergraph edges.
    void init(QVEGraph* graph, bool deep);

    /// The spacing that objects of a graph snap to; nothing unless it shows a grid of a positive size.
    static std::optional<LONG> gridSizeOf(const QVDGraph* graph);

protected:
    QVEEventPtr doIt() override;

private:
    void addGraph(const QVDGraph& graph);
    /// Answers the area that changed.
    static QVRect snap(QVGraphObject& object);

    QVDList m_objects;
};

} // namespace qv
