#pragma once

#include "commands/QVEMovingCmd.h"

#include <optional>

namespace qv {

/// Nudges the selection of a graph by whole steps: of the grid, after snapping to it, where that is shown, and else of
/// one world unit. A selection of edges alone has their routes nudged. It sends `BeginMove` and `EndMove`, which may
/// both be vetoed; a display scrolls along, and gets `GeometryChanged`.
class QVEMoveSelectedCmd : public QVEMovingCmd {
public:
    QVEMoveSelectedCmd() = default;
    QVEMoveSelectedCmd(QVEGraph* graph, QVPoint steps, QVEGraphDisplay* display, bool nested) {
        init(graph, steps, display, nested);
    }

    /// With `nested` the selections of the nested graphs move too, unless they show grids of different sizes.
    void init(QVEGraph* graph, QVPoint steps, QVEGraphDisplay* display, bool nested);

protected:
    QVEEventPtr doIt() override;

private:
    /// What a move leaves to do.
    struct Outcome {
        QVRect changedArea;
        QVRect movedBox;
    };

    std::optional<LONG> stepSize() const;
    QVEMemberLists selection() const;
    static QVRect snapFirst(const QVEMemberLists& lists, bool edgesAlone);
    static Outcome moveRoutes(QVEGraphManager& manager, const QVDEdgeDList& edges, QVPoint offset);
    static Outcome moveObjects(QVEGraphManager& manager, const QVObjectLists& objects, QVPoint offset,
                               QVENotifyCmd& notification);
    static void keepInSight(QVEGraphDisplay& display, const QVRect& moved, QVPoint offset, QVENotifyCmd& notification);

    WeakRef<QVEGraphDisplay> m_pDisplay;
    Ref<QVEGraph> m_pGraph;
    QVPoint m_steps;
    bool m_nested = false;
};

} // namespace qv
