/*
 * Moves a graph's selection by whole steps, which `doIt` turns into a world offset. The order
 * there is fixed: work out the step, collect the selection, offer `BeginMove`, snap, move, redraw,
 * scroll. A selection of edges alone goes through `moveRoutes` and any other through
 * `moveObjects`; both hand a move control to `carry`, which sends `EndMove`. The areas touched by
 * snapping and by moving are joined into one redraw.
 */
#include "commands/QVEMoveSelectedCmd.h"

#include "commands/QVESnapToGridCmd.h"
#include "commands/controls/QVEMoveControl.h"
#include "display/QVE2DRangeModel.h"
#include "display/QVEGraphDisplay.h"
#include "toolkit/graph/QVPath.h"

namespace qv {
namespace {

// One selected node or label beside the edges makes this false, and the selection then moves as
// objects.
bool onlyEdges(const QVEMemberLists& lists) {
    return !lists.edges.isEmpty() && lists.nodes.isEmpty() && lists.graphLabels.isEmpty() &&
           lists.nodeLabels.isEmpty() && lists.edgeLabels.isEmpty();
}

// Looks no deeper than the graph itself, because `stepSize` visits the nested graphs one by one,
// and a selection further down must not bring in this graph's grid.
bool hasSelectedOwnMembers(const QVEGraph& graph) {
    return graph.hasSelectedNodes(QVDepth::ThisGraph) || graph.hasSelectedEdges(QVDepth::ThisGraph) ||
           graph.hasSelectedLabels(QVDepth::ThisGraph);
}

/// What an edge's route moves by: its first bend, or else its first segment.
QVPathObject* pieceToMove(QVDEdge& edge) {
    // `snapFirst` and `moveRoutes` both choose through here, so what is snapped and what is moved
    // follow the same rule. Both skip an edge that yields no piece.
    if (edge.numberOfBends() > 0)
        return edge.bend(0);
    return edge.segment(0);
}

// Selected edges are left out: in a mixed selection the move control gets the nodes and labels.
QVObjectLists objectsOf(const QVEMemberLists& lists) {
    QVObjectLists objects;
    objects.append(&lists.nodes, nullptr, &lists.edgeLabels, &lists.nodeLabels, &lists.graphLabels);
    return objects;
}

} // namespace

void QVEMoveSelectedCmd::init(QVEGraph* graph, QVPoint steps, QVEGraphDisplay* display, bool nested) {
    m_pGraph = graph;
    m_steps = steps;
    m_pDisplay = display;
    m_nested = nested;
}

QVEEventPtr QVEMoveSelectedCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    if (!manager)
        return nullptr;
    const QVDepth depth = depthOf(m_nested);
    if (!graph->hasSelectedNodes(depth) && !graph->hasSelectedEdges(depth) && !graph->hasSelectedLabels(depth))
        return nullptr;
    // With a grid of 10, steps of (3, -1) become an offset of (30, -10). The products are taken in
    // 64 bits and then clamped, as they could overflow a `LONG`.
    const std::optional<LONG> step = stepSize();
    if (!step)
        return nullptr;
    // The steps stay steps, should the command run again.
    const QVPoint offset{saturate(std::int64_t{m_steps.x} * *step), saturate(std::int64_t{m_steps.y} * *step)};

    const QVEMemberLists lists = selection();
    const bool edgesAlone = onlyEdges(lists);
    const QVObjectLists objects = objectsOf(lists);
    QVENotifyCmd notification(QVENotifyCode::BeginMove);
    describeMove(notification, objects, offset);
    if (edgesAlone)
        notification.edgeList(&lists.edges);
    if (!manager->notify(notification))
        return nullptr;

    // Snapping waits until `BeginMove` is through, since a veto must leave the objects where they
    // were. The snapped area is kept, so that the places they leave are redrawn too.
    QVRect area;
    if (*step > 1)
        area = snapFirst(lists, edgesAlone);
    const Outcome outcome =
        edgesAlone ? moveRoutes(*manager, lists.edges, offset) : moveObjects(*manager, objects, offset, notification);
    area.unite(outcome.changedArea);
    QVEEventPtr event = redrawMoved(area);
    if (const Ref<QVEGraphDisplay> display = m_pDisplay.get())
        keepInSight(*display, outcome.movedBox, offset, notification);
    return event;
}

/// One world unit, or the grid's size when every graph with a selection shows the same grid. Nothing when they show
/// grids of different sizes.
std::optional<LONG> QVEMoveSelectedCmd::stepSize() const {
    if (!m_nested)
        return QVESnapToGridCmd::gridSizeOf(m_pGraph).value_or(1);
    LONG step = 1;
    // The first grid other than 1 sets the step, and a later one must match it: sizes 10, 10 and
    // 20 give 10, then a skip, then no step. A graph without a grid or without a selection of its
    // own has no say.
    for (const QVDGraph* each : graphsOf(*m_pGraph, QVDepth::Nested)) {
        const QVEGraph* const graph = editorPart(each);
        const std::optional<LONG> grid = QVESnapToGridCmd::gridSizeOf(graph);
        if (!graph || !grid || *grid == step || !hasSelectedOwnMembers(*graph))
            continue;
        if (step != 1)
            return std::nullopt;
        step = *grid;
    }
    return step;
}

QVEMemberLists QVEMoveSelectedCmd::selection() const {
    QVEMemberLists lists;
    if (m_nested)
        m_pGraph->appendSelectedObjects(lists);
    else
        m_pGraph->appendSelection(lists);
    return lists;
}

/// Aligns what is about to move with the grid, so that whole steps keep it there.
QVRect QVEMoveSelectedCmd::snapFirst(const QVEMemberLists& lists, bool edgesAlone) {
    QVDList objects;
    if (edgesAlone) {
        for (QVDEdge* edge : lists.edges)
            if (QVPathObject* const piece = pieceToMove(*edge))
                objects.add(piece);
    } else {
        for (const QVDList* list : std::initializer_list<const QVDList*>{&lists.nodes, &lists.edgeLabels,
                                                                         &lists.nodeLabels, &lists.graphLabels})
            objects.append(*list);
    }
    QVESnapToGridCmd snap(&objects);
    // The snap's event is used just for its rectangle, which `doIt` joins to its own area; without
    // one a default `QVRect` is answered.
    const QVEEventPtr event = snap.execute();
    const auto* const redraw = dynamic_cast<const QVERedrawRectEvent*>(event.get());
    return redraw && redraw->rect() ? *redraw->rect() : QVRect{};
}

/// Each edge's route moves on its own, and each move may be vetoed.
QVEMoveSelectedCmd::Outcome QVEMoveSelectedCmd::moveRoutes(QVEGraphManager& manager, const QVDEdgeDList& edges,
                                                           QVPoint offset) {
    Outcome outcome;
    // The handlers of `EndMove` run inside this loop and may change the graph, so a snapshot is
    // walked, and an edge that has lost its graph by its turn is passed over.
    for (const Ref<QVDEdge>& edge : edges.snapshotAs<QVDEdge>()) {
        QVPathObject* const piece = edge->ownerGraph() ? pieceToMove(*edge) : nullptr;
        if (!piece)
            continue;
        QVEMoveControl control(piece);
        // With a notification for each edge, a veto puts back this route and leaves the others
        // moved.
        QVENotifyCmd notification(QVENotifyCode::EndMove);
        notification.dx(offset.x);
        notification.dy(offset.y);
        notification.edgeList(nullptr);
        notification.edgeList().add(edge);
        outcome.changedArea.unite(carry(control, offset, manager, notification));
        outcome.movedBox = control.currentBounds();
    }
    return outcome;
}

QVEMoveSelectedCmd::Outcome QVEMoveSelectedCmd::moveObjects(QVEGraphManager& manager, const QVObjectLists& objects,
                                                            QVPoint offset, QVENotifyCmd& notification) {
    QVEMoveControl control(&manager, &objects.nodes, &objects.edgeLabels, &objects.nodeLabels, &objects.graphLabels);
    Outcome outcome;
    outcome.changedArea = carry(control, offset, manager, notification);
    outcome.movedBox = control.currentBounds();
    return outcome;
}

/// Scrolls the display along when the moved objects leave its page, then sends `GeometryChanged`.
void QVEMoveSelectedCmd::keepInSight(QVEGraphDisplay& display, const QVRect& moved, QVPoint offset,
                                     QVENotifyCmd& notification) {
    const bool updatesScrollBars = display.updateScrollBars();
    display.updateScrollBars(false);
    const QVERangeModel& x = display.rangeModel().xRangeModel();
    // The page scrolls by the offset, not by the overhang, and in the direction of the move: with
    // a page up to 500, a right side at 505 and an offset of 10, it scrolls by 10.
    if ((offset.x > 0 && x.pageMax() < moved.right) || (offset.x < 0 && x.pageMin() > moved.left))
        display.scrollBy(offset.x, 0);
    const QVERangeModel& y = display.rangeModel().yRangeModel();
    if ((offset.y > 0 && y.pageMax() < moved.top) || (offset.y < 0 && y.pageMin() > moved.bottom))
        display.scrollBy(0, offset.y);
    display.updateScrollBars(updatesScrollBars);
    if (const Ref<QVEGraphManager> manager = display.graphManager()) {
        notification.cancel(false);
        manager->notify(notification, QVENotifyCode::GeometryChanged);
    }
}

} // namespace qv
