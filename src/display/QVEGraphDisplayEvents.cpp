// The display's reaction to the graph manager's events: it follows the current graph, redraws, and passes notifications
// on to the host, whose veto it writes back.

#include "display/QVEGraphDisplay.h"

#include "commands/QVELayoutCmd.h"
#include "commands/QVERearrangeCmd.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "toolkit/util/QVXGeometry.h"
#include "tools/QVETextEditTool.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

QVEEditedObjects objectsOf(QVENotifyCmd& notification) {
    return {notification.nodeList(), notification.edgeList(), notification.labelList()};
}

QVPoint offsetOf(const QVENotifyCmd& notification) {
    return {notification.dx(), notification.dy()};
}

QVEdgeEnd endOf(const QVENotifyCmd& notification) {
    return notification.value2() == 0 ? QVEdgeEnd::Source : QVEdgeEnd::Target;
}

} // namespace

void QVEGraphDisplay::attached() {
    const Ref<QVEGraphDisplay> keepAlive = this;
    showCurrentGraph();
    invalidateAll();
    applyAutoFit();
}

void QVEGraphDisplay::detached() {
    graph(nullptr);
    invalidateAll();
}

void QVEGraphDisplay::receive(QVECommandEvent* event) {
    const Ref<QVEGraphDisplay> keepAlive = this;
    if (const auto* change = dynamic_cast<const QVEChangeGraphEvent*>(event))
        return followGraphChange(*change);

    // A layout fits the graph itself, unless it keeps the single selected object in place.
    if (!dynamic_cast<const QVELayoutCmd*>(event->command()))
        applyAutoFit();
    if (const auto* redraw = dynamic_cast<const QVERedrawRectEvent*>(event)) {
        if (takeOriginChange() || redraw->wholeGraph())
            invalidateAll();
        else if (!redraw->rect()->isEmpty())
            invalidateWorldRect(*redraw->rect());
        followRearrangement(event->command());
    } else if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command())) {
        if (reactTo(*notification))
            notification->cancel(true);
    }
}

void QVEGraphDisplay::followGraphChange(const QVEChangeGraphEvent& event) {
    if (event.code() == QVEChangeGraphCode::Removed) {
        if (event.graph() == m_pGraph)
            showCurrentGraph();
        return;
    }
    if (event.code() == QVEChangeGraphCode::Changed && event.graph() != graphManager()->currentGraph())
        return;
    if (event.graph() != m_pGraph)
        graph(event.graph());
    else if (m_pPreferences->fitInWindowOnSwitchGraph())
        fitInWindow();
}

/// Whether the shown graph has moved in the world since the last redraw. A nested graph that the display shows as its
/// own moves as a whole when a holder around it expands, collapses or is unfolded: its members go from their own
/// coordinates to the holder's frame, or back, and a command measures the frame alone, where the graph shows among the
/// holder's graph. It moves too when a node around it moves, and the display then draws all of it again as well.
bool QVEGraphDisplay::takeOriginChange() {
    const QVPoint origin = m_pGraph ? m_pGraph->worldOrigin() : QVPoint{};
    return std::exchange(m_shownOrigin, origin) != origin;
}

/// A fold or a hide may have taken everything out of the shown graph, and a layout moves everything.
void QVEGraphDisplay::followRearrangement(const QVECommand* command) {
    const auto* const rearranging = dynamic_cast<const QVERearrangeCmd*>(command);
    if (!rearranging)
        return;
    if (m_pGraph && m_pGraph->isEmpty())
        showCurrentGraph();
    if (rearranging->relayout())
        redrawAfterLayout(rearranging->fitInWindowAfterLayout());
}

void QVEGraphDisplay::redrawAfterLayout(bool fit) {
    if (fit && contentExtent() && !keptFocalPoint())
        fitInWindow();
    invalidateAll();
}

/// Answers whether the host cancels.
bool QVEGraphDisplay::reactTo(QVENotifyCmd& n) {
    using enum QVENotifyCode;
    switch (n.code()) {
    case ObjectAdded: return fireAfterAdd(n.object());
    case BeforeAddEdge: return fireBeforeAddEdge(n.object());
    case BeforeDelete: return fireBeforeDelete(n.object());
    case AfterDelete: return fireAfterDelete();
    case AfterPaste: return fireAfterPaste(n.object(), objectsOf(n));
    case BeforeLayout: return beforeLayout(n);
    case AfterLayout: return afterLayout(n);
    case BeforeSelect: return fireBeforeSelect(objectsOf(n), n.connectorList(), n.value1());
    case AfterSelect: return fireAfterSelect(objectsOf(n), n.connectorList(), n.value1());
    case BeginMove: return fireBeforeMove(objectsOf(n), offsetOf(n));
    case EndMove: return fireAfterMove(objectsOf(n), offsetOf(n));
    case BeginTransfer: return fireBeforeTransfer(n.nodeList(), n.labelList());
    case EndTransfer: return fireAfterTransfer(objectsOf(n), offsetOf(n), n.object());
    case BeginResize: return fireBeforeResize(n.object());
    case EndResize: return fireAfterResize(n.object());
    case BeginReconnect: return fireBeforeReconnect(n.object(), endOf(n));
    case EndReconnect:
        return fireAfterReconnect(n.object(), editorPart(n.nodeList().first()), editorPart(n.connectorList().first()),
                                  endOf(n));
    case Reserved: return fireGraphNotification(n.graph());
    case MarqueeDrawn: return fireAfterDrawMarquee(*makeRef<QVXRect>(n.rect()), n.value2() != 0);
    case GeometryChanged: fireAfterEdit(objectsOf(n)); break;
    case AfterFold: restartBlinking(m_pPreferences->blinkNewFolders()); break;
    case AfterUnfold: restartBlinking(m_pPreferences->blinkUnfoldedNodes()); break;
    case AfterUnhide: restartBlinking(m_pPreferences->blinkUnhiddenNodes()); break;
    case AfterCollapse:
        if (!showsAuxiliaryGraph())
            showCurrentGraph();
        break;
    case GraphUpdated: fireGraphWritten(n.graph()); break;
    case BeforeRemove: resetHitTestCache(); break;
    case None: break;
    }
    return false;
}

bool QVEGraphDisplay::beforeLayout(const QVENotifyCmd& notification) {
    if (fireBeforeLayout(notification.graph(), static_cast<QVELayoutStyle>(notification.value1())))
        return true;
    commitTextEdit();
    stopBlinking();
    if (const std::optional<QVPoint> focus = keptFocalPoint())
        m_focalOffset = QVPoint{truncateToLong(viewCenter().x), truncateToLong(viewCenter().y)} - *focus;
    return false;
}

bool QVEGraphDisplay::afterLayout(const QVENotifyCmd& notification) {
    if (const std::optional<QVPoint> focus = keptFocalPoint()) {
        const QVPoint center = *focus + m_focalOffset;
        updateScrollBars(false);
        rangeModel().centerPage(center.x, center.y);
        updateScrollBars(true);
    } else if (m_pPreferences->blinkSelectedAfterLayout()) {
        startBlinking();
    }
    return fireAfterLayout(notification.graph());
}

/// A name that is being typed in place would otherwise be left where the layout moves its object away from.
void QVEGraphDisplay::commitTextEdit() {
    if (!m_pToolManager || m_pToolManager->pGraphDisplay() != this)
        return;
    if (const Ref<QVETextEditTool> editor = dynamic_cast<QVETextEditTool*>(m_pToolManager->pCurrentTool());
        editor && editor->isEditing())
        editor->applyText(true);
}

void QVEGraphDisplay::restartBlinking(bool wanted) {
    stopBlinking();
    if (wanted)
        beginBlinking(QVEBlinkState::ReturnedObjects);
}

void QVEGraphDisplay::showCurrentGraph() {
    graph(graphManager() ? graphManager()->currentGraph() : nullptr);
}

/// The position of the single selected object, when the preferences ask to keep it in its place.
std::optional<QVPoint> QVEGraphDisplay::keptFocalPoint() const {
    QVPoint position;
    const bool isKept = m_pPreferences->keepFocalPointSingleSelected() && focalPoint(position) == 1;
    return isKept ? std::optional(position) : std::nullopt;
}

} // namespace qv
