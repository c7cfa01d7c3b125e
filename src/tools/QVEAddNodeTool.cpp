#include "tools/QVEAddNodeTool.h"

#include "commands/QVEAddNodeCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "commands/controls/QVEMoveControl.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "res/CursorId.h"
#include "toolkit/controls/DrawnAreas.h"
#include "tools/ToolGeometry.h"

namespace qv {

QVEAddNodeTool::QVEAddNodeTool(bool autoRelease, StringView defaultNodeName, StringView defaultToolTipText,
                               bool createDefaultConnectors)
    : QVETool(autoRelease), m_defaultNodeName(defaultNodeName), m_defaultToolTipText(defaultToolTipText),
      m_createDefaultConnectors(createDefaultConnectors) {
    cursorID(AddNodeCursor);
    mouseDownCursorID(AddNodeDownCursor);
    disableHitTestOnMouseMove(true);
}

QVEAddNodeTool::~QVEAddNodeTool() = default;

bool QVEAddNodeTool::isMoving() const {
    return m_pMoveControl && m_pMoveControl->isStarted();
}

void QVEAddNodeTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = display ? display->graphManager() : nullptr;
    const QVPoint point = event.logicalPoint();
    QVEGraph* const graph = display ? display->graphAt(point) : nullptr;
    // One node at a time: a second press before the release places nothing.
    if (!graph || !manager || m_pNode)
        return;
    // The nodes that show a nested graph fit themselves around the new node, and are redrawn where they were too.
    QVSurroundings around;
    around.add(*graph);
    const Ref<QVENode> node = graph->newNode(point, kNodeSize);
    if (!node)
        return;
    m_pNode = node;
    node->name(m_defaultNodeName);
    node->toolTipText(m_defaultToolTipText);
    manager->select(node.get(), true);
    if (m_createDefaultConnectors)
        node->arrangeConnectors();
    if (!around.startArea().isEmpty())
        manager->invalidateRect(around.area());
    if (!isCurrent() || !node->isOwned())
        return;
    startAutoScroll();

    QVDNodeDList nodes;
    nodes.add(node.get());
    m_pMoveControl = makeRef<QVEMoveControl>(node->ownerGraphManager(), &nodes);
    m_pMoveControl->onStart(display->transform().transformPointLong(event.point));
    hideFeedback(nullptr, true);
    m_replaceSelection = !isShiftKeyDown(event.keyFlags) && !isControlKeyDown(event.keyFlags);
}

void QVEAddNodeTool::onMouseMove(const QVEMouseEvent& event) {
    if (m_pNode && isMoving()) {
        m_pMoveControl->onDrag(truncatedPoint(event));
        drawFeedback(true);
    }
}

void QVEAddNodeTool::onLButtonUp(const QVEMouseEvent& event) {
    const Ref<QVETool> keepAlive = this;
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = display ? display->graphManager() : nullptr;
    if (isMoving()) {
        clearFeedback();
        m_pMoveControl->onEnd(roundedPoint(event));
        // The nodes around the node's first place shrink back from it.
        if (manager)
            manager->invalidateRect(m_pMoveControl->startBounds());
        m_pMoveControl = nullptr;
    }
    const Ref<QVENode> node = m_pNode;
    if (!node)
        return;
    // A node that the host has taken away in the meantime is forgotten.
    if (manager && node->isOwned()) {
        QVRect deselected = kUnmeasuredArea;
        if (m_replaceSelection)
            manager->deselectAll(deselected);
        // A host that heard of the deselection may have cancelled the placing; what it deselected is repainted.
        if (!m_pNode) {
            if (!deselected.isEmpty())
                manager->invalidateRect(deselected);
            return;
        }
        const Ref<QVEGraph> graph = node->logicalOwnerGraph();
        QVDNodeDList nodes;
        nodes.add(node.get());
        manager->execute(makeRef<QVESnapToGridCmd>(&nodes).detach(), true);
        Ref<QVEAddNodeCmd> addNode = makeRef<QVEAddNodeCmd>(graph.get(), node.get(), false);
        if (m_replaceSelection) {
            manager->select(node.get(), true);
            if (!deselected.isEmpty())
                manager->invalidateRect(deselected);
        }
        manager->execute(addNode.detach(), true);
        if (isOutsideWindow(event) && display)
            display->updateScrollRanges(true);
    }
    stopAutoScroll();
    finish(false);
}

bool QVEAddNodeTool::onCancel() {
    const Ref<QVETool> keepAlive = this;
    if (!m_pNode)
        return false;
    // The view scrolls back while the node is still there to be drawn.
    cancelAutoScroll();
    clearFeedback();
    if (isMoving())
        m_pMoveControl->onCancel();
    finish(true);
    return true;
}

void QVEAddNodeTool::finish(bool removeNode) {
    m_pMoveControl = nullptr;
    const Ref<QVENode> node = std::exchange(m_pNode, nullptr);
    if (removeNode && node && node->isOwned()) {
        // Once placed, the node may have been drawn as a member of its graph, selected too, and the nodes around
        // it shrink back.
        const QVSurroundings around(*node);
        const QVRect drawn = node->bounds(QVENodeParts::all()).united(around.startArea());
        node->ownerGraph()->removeNode(node.get());
        if (QVEGraphDisplay* const display = pGraphDisplay())
            if (QVEGraphManager* const manager = display->graphManager())
                manager->invalidateRect(drawn.united(around.currentArea()));
    }
    if (!isManagerActive())
        switchToDefaultTool();
}

void QVEAddNodeTool::onPostScroll(int, int) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (isMoving() && display) {
        m_pMoveControl->onDrag(display->worldCursorPosition());
        drawFeedback(true);
    }
}

void QVEAddNodeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (m_pMoveControl)
        m_pMoveControl->drawFeedback(drawInfo, covered);
}

} // namespace qv
