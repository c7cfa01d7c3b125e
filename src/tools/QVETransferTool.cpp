/*
 * Carries a selection from one graph to another as a single gesture, with a transfer control doing
 * the moving and the host able to veto at both ends. A transfer starts in `onInstall`, either at
 * installation or from a press; moves and scrolling feed the control, and the release picks a
 * target and drops there. `m_pSourceGraph` and `m_pControl` together are the state: the first is
 * weak and is also cleared to tell running code that the gesture has ended. Any exit other than a
 * drop must go through `putBack` while the control is still held.
 */
#include "tools/QVETransferTool.h"

#include "commands/QVESnapToGridCmd.h"
#include "commands/controls/QVETransferControl.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "platform/Desktop.h"
#include "res/CursorId.h"
#include "tools/QVEDragTool.h"
#include "tools/ToolGeometry.h"

#include <utility>

namespace qv {
namespace {

/// The selection notifications' value for selecting.
constexpr LONG kSelects = 1;
/// What the transfer control is made with.
constexpr LONG kControlFlag = 1;

/// The editor's half of a graph or a member.
QVEObject* editorObject(QVGraphObject* object) {
    // The kind is checked before the cast, because only a graph may be treated as a `QVDGraph`;
    // everything else, null included, goes to `editorMember`.
    if (object && object->kind() == QVObjectKind::Graph)
        return editorPart(static_cast<QVDGraph*>(object));
    return editorMember(object);
}

} // namespace

// With the source graph already set, `onInstall` starts the transfer at once, without waiting for
// a press.
QVETransferTool::QVETransferTool(QVPoint startPoint, QVEGraph* sourceGraph) : QVETransferTool(true) {
    m_startPoint = startPoint;
    m_pSourceGraph = sourceGraph;
}

// The source graph stays null here, so `onInstall` returns early until `onLButtonDown` has set
// one.
QVETransferTool::QVETransferTool(bool autoRelease) : QVETool(autoRelease), m_overTargetCursor(TransferCursor) {
    mouseDownCursorID(TransferDownCursor);
    disableHitTestOnMouseMove(true);
}

QVETransferTool::~QVETransferTool() = default;

QVEGraph* QVETransferTool::sourceGraph() const {
    return m_pSourceGraph.get();
}

// Both are needed: the weak source can vanish during the drag while the control is still there.
// Cleanup therefore tests `m_pControl` alone, since a control without a source must still be
// cancelled.
bool QVETransferTool::isCarrying() const {
    return m_pSourceGraph.get() && m_pControl;
}

// Also called directly by `onLButtonDown`; the test of `m_pControl` keeps a second call from
// starting over a running transfer. `source` holds the graph alive while the host handles the
// notification.
void QVETransferTool::onInstall() {
    const Ref<QVEGraph> source = m_pSourceGraph.get();
    const QVEGraphDisplay* const display = pGraphDisplay();
    const Ref<QVEGraphManager> manager = graphManager();
    const Ref<QVEGraph> shown = display ? display->graph() : nullptr;
    if (!source || !manager || !shown || m_pControl)
        return;
    const QVObjectLists objects = QVEDragTool::selectedObjects(*shown, true);
    QVENotifyCmd notification(QVENotifyCode::BeginTransfer);
    QVEDragTool::describe(notification, objects);
    // A host that cancelled the gesture from its handler has ended it.
    if (!manager->notify(notification) || !m_pSourceGraph) {
        m_pSourceGraph = nullptr;
        return;
    }

    startAutoScroll();
    m_pControl = makeRef<QVETransferControl>(source->graphManager(), &objects.nodes, &objects.edgeLabels,
                                             &objects.nodeLabels, &objects.graphLabels, kControlFlag);
    m_pControl->onStart(m_startPoint);
    // The area joins what the control shows with the selection's own bounds, including incident
    // edges and labels, and the margin adds room for the selection handles.
    QVRect shownArea = m_pControl->moveControl().currentBounds().united(
        source->selectionBounds({.withIncident = true, .withLabels = true}, QVDepth::Nested));
    shownArea.inflate(kHandleMargin);
    hideFeedback(&shownArea, true);
}

void QVETransferTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (m_pControl || !display)
        return;
    QVEGraph* graph = nullptr;
    // Only the graph found at the point is used, not the object. If there is none, the source
    // stays null and `onInstall` does nothing.
    display->deepObjectAt(event.logicalPoint(), graph);
    m_startPoint = event.logicalPoint();
    m_pSourceGraph = graph;
    onInstall();
}

void QVETransferTool::onMouseMove(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* const shown = display ? display->graph() : nullptr;
    if (!isCarrying() || !shown)
        return;
    const QVPoint point = event.logicalPoint();
    m_pControl->onDrag(point);
    drawFeedback();
    if (shown->graphAt(point) != m_pSourceGraph.get())
        Desktop::current().cursor(m_overTargetCursor);
    else
        mouseDownCursor();
}

// Clears the state whatever `release` did: after a veto the control is still set, after a drop it
// is already null. The gesture ends even when nothing was carried.
void QVETransferTool::onLButtonUp(const QVEMouseEvent& event) {
    if (m_pControl)
        release(event.logicalPoint());
    m_pSourceGraph = nullptr;
    m_pControl = nullptr;
    endGesture();
}

// `putBack` needs the control, so it runs before the fields are cleared. Clearing them is also how
// `onInstall` and `release` notice a cancel that came from inside a notification handler. The
// result tells whether anything was being carried.
bool QVETransferTool::onCancel() {
    const bool cancelled = m_pControl != nullptr;
    if (cancelled)
        putBack();
    m_pSourceGraph = nullptr;
    m_pControl = nullptr;
    if (parentTool() || cancelled)
        endGesture();
    return cancelled;
}

void QVETransferTool::onPostScroll(int, int) {
    if (const QVEGraphDisplay* const display = pGraphDisplay(); display && isCarrying()) {
        // Scrolling moves the world under a pointer that may be standing still, so the position is
        // read afresh instead of taken from the last mouse move.
        m_pControl->onDrag(display->worldCursorPosition());
        drawFeedback();
    }
}

void QVETransferTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (isCarrying())
        m_pControl->drawFeedback(drawInfo, covered);
}

// Carried nodes decide first, whatever labels come with them. Graph labels alone go to the graph
// under the point. Otherwise node or edge labels go to the object there, or to the source graph if
// there is none. The caller must have checked that a control and a display exist.
QVGraphObject* QVETransferTool::targetAt(QVPoint point, QVEGraph& graphUnderPoint) const {
    const QVObjectLists& carried = m_pControl->moveControl().objects();
    if (!carried.nodes.isEmpty())
        return nodeTarget(graphUnderPoint);
    if (carried.edgeLabels.isEmpty() && carried.nodeLabels.isEmpty())
        return &graphUnderPoint;
    if (QVEGraphObject* const object = pGraphDisplay()->objectAt(point, QVDepth::Nested))
        return &object->drawingObject();
    return m_pSourceGraph.get();
}

/// A node never goes into its own child graph, nor below it: the target is the graph around the outermost carried node
/// that holds the graph under the pointer.
QVGraphObject* QVETransferTool::nodeTarget(QVEGraph& graphUnderPoint) const {
    const QVDNodeDList& carried = m_pControl->moveControl().objects().nodes;
    QVDGraph* target = &graphUnderPoint;
    // Climbs to the top graph without stopping at the first match, so the outermost carried node
    // wins. Say graph G holds node A, whose child graph H holds node B with child graph K. With A
    // and B carried and the pointer over K, the target becomes H at B and then G at A. With
    // neither carried it stays K.
    for (const QVDGraph* graph = &graphUnderPoint; const QVDNode* owner = graph->ownerObject();) {
        graph = owner->ownerGraph();
        if (carried.contains(owner))
            target = const_cast<QVDGraph*>(graph);
        if (!graph)
            break;
    }
    return target;
}

// Also true when no labels are carried at all; edges are not looked at.
bool QVETransferTool::carriesOnlyGraphLabels(const QVETransferControl& control) {
    const QVObjectLists& carried = control.moveControl().objects();
    return carried.nodes.isEmpty() && carried.edgeLabels.isEmpty() && carried.nodeLabels.isEmpty();
}

void QVETransferTool::release(QVPoint point) {
    QVEGraphDisplay* const display = pGraphDisplay();
    const Ref<QVEGraphManager> manager = graphManager();
    const Ref<QVEGraph> graphUnderPoint = display ? display->graphAt(point) : nullptr;
    // A source graph that has gone meanwhile gives nothing.
    if (!isCarrying() || !manager || !graphUnderPoint)
        return putBack();
    // The target is held by a reference because the host's handler runs between choosing it and
    // dropping on it.
    const Ref<QVGraphObject> target = targetAt(point, *graphUnderPoint);
    // Brings the control to the release point, which may differ from that of the last mouse move.
    m_pControl->onDrag(point);
    QVENotifyCmd notification(QVENotifyCode::EndTransfer);
    // The offset runs from the press to the release and is limited to the range of the field
    // instead of wrapping round.
    notification.dx(saturatedDifference(point.x, m_startPoint.x));
    notification.dy(saturatedDifference(point.y, m_startPoint.y));
    notification.object(editorObject(target));
    QVEDragTool::describe(notification, m_pControl->moveControl().objects());
    notification.edgeList(&m_pControl->moveControl().objects().edges);
    if (!manager->notify(notification))
        return putBack();
    // A host that cancelled the gesture from its handler has had everything put back already.
    if (m_pControl)
        drop(point, target, notification);
}

void QVETransferTool::drop(QVPoint point, QVGraphObject* target, QVENotifyCmd& notification) {
    const Ref<QVEGraphManager> manager = graphManager();
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    // Stops the scrolling without cancelling it, so the view stays where it was scrolled to;
    // `putBack` cancels it instead.
    stopAutoScroll();
    // Redraws the old place, and must come before the exchange below because it works through
    // `m_pControl`.
    redrawMoved();
    // From here on the transfer is done: a host that cancels from one of the notifications below finds nothing to put
    // back, and the control stays alive until the drop is over.
    const Ref<QVETransferControl> control = std::exchange(m_pControl, nullptr);
    control->onEnd(point, target);
    selectResults(control->results());
    if (QVEGraph* const shown = display ? display->graph() : nullptr)
        manager->execute(makeRef<QVESnapToGridCmd>(shown, true));
    redrawMoved(*control);
    // Reuses the notification from `release`, which still points at the edge list inside the
    // control. That is one reason `control` must live to the end of this method.
    manager->notify(notification, QVENotifyCode::GeometryChanged);
}

// A veto of `BeforeSelect` leaves the results unselected but does not undo the drop.
void QVETransferTool::selectResults(const QVObjectLists& results) const {
    const Ref<QVEGraphManager> manager = graphManager();
    if (!manager)
        return;
    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    notification.value1(kSelects);
    notification.nodeList(&results.nodes);
    notification.edgeList(&results.edges);
    // The notification takes a single label list, so the three kinds are joined. The list must
    // outlive both notifications, which hold its address.
    QVLabelDList labels;
    labels.append(results.nodeLabels);
    labels.append(results.edgeLabels);
    labels.append(results.graphLabels);
    notification.labelList(&labels);
    if (!manager->notify(notification))
        return;
    for (const QVDList* list : {static_cast<const QVDList*>(&results.nodes),
                                static_cast<const QVDList*>(&results.edges), static_cast<const QVDList*>(&labels)}) {
        for (QVObject* object : *list) {
            if (QVEGraphObject* const member = editorMember(object))
                member->selected(true);
        }
    }
    manager->notify(notification, QVENotifyCode::AfterSelect);
}

// Leaves `m_pControl` set; `onLButtonUp` and `onCancel` release it afterwards. Without a control
// it only ends the scrolling and clears the feedback.
void QVETransferTool::putBack() {
    cancelAutoScroll();
    clearFeedback();
    if (!m_pControl)
        return;
    m_pControl->onCancel();
    redrawMoved();
}

void QVETransferTool::redrawMoved() const {
    if (m_pControl)
        redrawMoved(*m_pControl);
}

// Takes the control as a parameter because `drop` has already moved it out of `m_pControl` by its
// second redraw.
void QVETransferTool::redrawMoved(const QVETransferControl& control) const {
    QVEDragTool::redrawCarried(*this, control.moveControl(), {}, carriesOnlyGraphLabels(control));
}

} // namespace qv
