/*
 * Turns presses, moves and releases of the mouse into selection changes or into a sub-tool that
 * takes over the gesture. A left press looks up what lies under it, offers the press to that
 * object or graph, and otherwise records a press state. A move beyond the tolerance uses that
 * state to start a drag or a transfer, and a release uses it to finish the click. Both set the
 * state back to idle before they act, so one press leads to one outcome.
 */
#include "tools/QVESelectTool.h"

#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "platform/Desktop.h"
#include "tools/EdgeGestures.h"
#include "tools/QVEDragTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeSelectTool.h"
#include "tools/QVETransferTool.h"

namespace qv {
namespace {

/// Whether the object is still a member of a graph, and not one that the host has removed meanwhile.
bool isInGraph(const QVEGraphObject* object) {
    // The drawing object's owner decides: the tool's own reference can keep an object alive after
    // it has left its graph.
    return object && object->drawingObject().ownerGraph();
}

} // namespace

QVESelectTool::QVESelectTool(bool autoRelease, bool disableMarqueeSelection, bool disableDrag, bool disableTransfer)
    : QVETool(autoRelease), m_disableMarqueeSelection(disableMarqueeSelection), m_disableDrag(disableDrag),
      m_disableTransfer(disableTransfer) {}

QVESelectTool::~QVESelectTool() = default;

QVEGraphObject* QVESelectTool::pressedObject() const {
    return isInGraph(m_pPressedObject.get()) ? m_pPressedObject.get() : nullptr;
}

void QVESelectTool::onLButtonDown(const QVEMouseEvent& event) {
    m_pressPoint = event.point;
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display)
        return;
    QVEGraph* graph = nullptr;
    // Yields the object hit and, through the second argument, the graph there, which serves as the
    // target when no object was hit.
    const Ref<QVEGraphObject> hit = display->deepObjectAt(event.logicalPoint(), graph);
    m_pPressedObject = hit;
    m_pPressedGraph = graph;
    // The two pointer types have no common type of their own, so one side is cast to the shared
    // base and the other converts by itself.
    QVEObject* const target = hit ? static_cast<QVEObject*>(hit.get()) : graph;
    if (!target || offerPress(*target, event))
        return;
    if (!hit)
        return pressOnEmptySpace(event);
    // The object may have been removed while it had the press.
    if (QVEGraphObject* const object = pressedObject())
        pressOnObject(*object, event.keyFlags);
}

void QVESelectTool::onMouseMove(const QVEMouseEvent& event) {
    if (m_pressState == QVEPressState::Idle)
        return;
    // Measured in client pixels, so zoom has no influence. At a tolerance of 4, a distance of
    // exactly 4 is still a click. With drag and transfer both disabled the state is kept, and the
    // release still acts as a click however far the pointer went.
    if (distance(event.point, m_pressPoint) <= m_dragTolerance || (m_disableDrag && m_disableTransfer))
        return;
    startDrag(event);
}

void QVESelectTool::onLButtonUp(const QVEMouseEvent& event) {
    // Fetched before forgetPress clears the member, and held so that the object outlives the
    // selection calls below.
    const Ref<QVEGraphObject> object = pressedObject();
    const Ref<QVEGraphManager> manager = graphManager();
    const QVEPressState state = std::exchange(m_pressState, QVEPressState::Idle);
    forgetPress();
    if (!object || !manager)
        return;
    switch (state) {
    // These two changes wait for the release because a drag may follow the press: until then a
    // selection of several objects stays whole and can be dragged together.
    case QVEPressState::ControlOnSelected: return manager->select(object, false);
    case QVEPressState::OnSelected: return selectAlone(*manager, *object);
    case QVEPressState::NewlySelected:
        // Asks the keyboard, since the key flags of a mouse message tell of Shift and Control but
        // not of Alt.
        if (Desktop::current().isKeyDown(VK_MENU))
            startEdgeNavigation(event);
        return;
    case QVEPressState::ShiftOnSelected:
    case QVEPressState::Idle: return;
    }
}

void QVESelectTool::onRButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* graph = nullptr;
    const Ref<QVEGraphObject> hit = display ? display->deepObjectAt(event.logicalPoint(), graph) : nullptr;
    QVEObject* const target = hit ? static_cast<QVEObject*>(hit.get()) : graph;
    Ref<QVETool> tool;
    // The target can answer in two ways: a tool handed out is started whatever the return value,
    // and the default handling runs only when there is neither a tool nor a true result.
    const bool taken = target && target->onRButtonDown(event, tool);
    if (tool)
        startTool(tool, event);
    else if (!taken)
        QVETool::onRButtonDown(event);
}

void QVESelectTool::onLButtonDblClk(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* graph = nullptr;
    const Ref<QVEGraphObject> hit = display ? display->deepObjectAt(event.logicalPoint(), graph) : nullptr;
    QVEObject* const target = hit ? static_cast<QVEObject*>(hit.get()) : graph;
    Ref<QVETool> tool;
    // Follows the same order as a right press: a tool first, then the target's answer, then the
    // default.
    const bool taken = target && target->onLButtonDblClk(event, tool);
    if (tool)
        startTool(tool, event);
    else if (!taken)
        QVETool::onLButtonDblClk(event);
}

bool QVESelectTool::onSetCursor(const QVESetCursorEvent& event) {
    if (QVEGraphDisplay* const display = event.display) {
        // Looks at the cursor's present position, and nested objects count as well. An object that
        // declines leaves the choice to the base class.
        const Ref<QVEGraphObject> object = display->objectAt(display->worldCursorPosition(), QVDepth::Nested);
        if (object && object->onSetCursor(event))
            return true;
    }
    return QVETool::onSetCursor(event);
}

bool QVESelectTool::offerPress(QVEObject& target, const QVEMouseEvent& event) {
    Ref<QVETool> tool;
    const bool taken = target.onLButtonDown(event, tool);
    if (!tool)
        return taken;
    startTool(tool, event);
    // A tool that is no longer current after its start has not kept the gesture, so the press goes
    // on as an ordinary one.
    return tool->isCurrent();
}

void QVESelectTool::pressOnEmptySpace(const QVEMouseEvent& event) {
    // The band starts whatever keys are held. Without it, a plain press clears the selection at
    // once, and one with Shift or Control keeps it.
    if (!m_disableMarqueeSelection)
        return startTool(makeRef<QVEMarqueeSelectTool>(), event);
    QVEGraphManager* const manager = graphManager();
    if (manager && !isShiftKeyDown(event.keyFlags) && !isControlKeyDown(event.keyFlags))
        manager->deselectAll();
}

void QVESelectTool::pressOnObject(QVEGraphObject& object, UINT keyFlags) {
    const Ref<QVEGraphManager> manager = graphManager();
    if (!manager)
        return;
    const bool control = isControlKeyDown(keyFlags);
    const bool shift = isShiftKeyDown(keyFlags);
    if (object.isSelected()) {
        // Control is tested first, so with both keys held the release deselects the object.
        m_pressState = control ? QVEPressState::ControlOnSelected
                       : shift ? QVEPressState::ShiftOnSelected
                               : QVEPressState::OnSelected;
        return;
    }
    if (control || shift)
        manager->select(&object, true);
    else
        selectAlone(*manager, object);
    // The selection has already changed on the press, so the release has nothing left to select.
    m_pressState = QVEPressState::NewlySelected;
}

void QVESelectTool::startDrag(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* const shown = display ? display->graph() : nullptr;
    m_pressState = QVEPressState::Idle;
    forgetPress();
    if (!shown)
        return;
    // The drag starts from the press point, not from where the tolerance was passed, so the
    // distance already covered is not lost.
    const QVPoint start = display->transform().transformPointLong(m_pressPoint);
    // Control asks for a transfer, but while transfers are disabled it drags all the same. With
    // dragging disabled the result is a transfer, which is then enabled, because onMouseMove lets
    // no gesture through when both are off.
    const bool drags = !m_disableDrag && (!isControlKeyDown(event.keyFlags) || m_disableTransfer);
    Ref<QVETool> subTool;
    if (drags)
        subTool = makeRef<QVEDragTool>(start, shown, true, QVEDragTool::kDefaultMoveFlag);
    else
        subTool = makeRef<QVETransferTool>(start, display->graphAt(event.logicalPoint()));
    startTool(subTool, event);
}

void QVESelectTool::startEdgeNavigation(const QVEMouseEvent& release) {
    QVEEdgeNavigationTool::startFor(*this, release);
}

void QVESelectTool::forgetPress() {
    // Gives up the tool's hold on the object, so a removed object is not kept alive until the next
    // press.
    m_pPressedObject = nullptr;
    m_pPressedGraph = nullptr;
}

} // namespace qv
