/*
 * Pastes through a cut-copy-paste control, or takes over objects pasted beforehand, and then
 * selects, redraws and announces them. `m_pasted` links the steps: the paste or the constructor
 * fills it, and the selection, the redrawn area and `AfterPaste` are made from it. Nesting and
 * coordinates are checked before the paste, so a refusal leaves the graph as it was.
 */
#include "commands/QVEPasteCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

namespace qv {
namespace {

/// The graph that a paste into the target happens in, when that has a manager.
QVEGraph* graphOfTarget(const QVEObject* target) {
    if (!target)
        return nullptr;
    // A graph is its own answer, with or without a manager; `doIt` tests for that.
    if (auto* const graph = dynamic_cast<const QVEGraph*>(target))
        return const_cast<QVEGraph*>(graph);
    const QVGraphObject& drawing = target->drawingObject();
    QVEGraph* const graph = editorPart(drawing.ownerGraph());
    return graph && graph->graphManager() ? graph : nullptr;
}

} // namespace

QVEPasteCmd::QVEPasteCmd(const QVObjectLists& pasted, QVEObject* target, QVEGraph* ownerGraph, bool select)
    : m_pTarget(target), m_pOwnerGraph(ownerGraph), m_select(select), m_prepasted(true), m_pasted(pasted) {}

void QVEPasteCmd::init(QVPoint point, QVEObject* target, QVCutCopyPasteControl* control, bool select,
                       bool pasteOption) {
    m_point = point;
    m_pTarget = target;
    m_pOwnerGraph = graphOfTarget(target);
    m_pControl = control;
    m_select = select;
    m_pasteOption = pasteOption;
    m_prepasted = false;
}

QVEEventPtr QVEPasteCmd::doIt() {
    clearRefusal();
    const Ref<QVEGraphManager> manager = managerOf(m_pOwnerGraph);
    // A missing control is no reason to stop, since the prepasted form has none.
    if (!manager || (m_pControl && !m_pControl->hasContents()))
        return nullptr;
    if (!m_prepasted && m_pControl && m_pTarget) {
        const QVGraphObject* const target = &m_pTarget->drawingObject();
        if (!m_pControl->keepsWithinNesting(target)) {
            refuseDeeperNesting();
            return nullptr;
        }
        if (!m_pControl->keepsWithinCoordinates(target, m_point, m_pasteOption)) {
            refusePastCoordinates();
            return nullptr;
        }
    }
    const WaitCursor wait;
    if (!m_prepasted) {
        // Emptied on each run, so that a repeated command does not announce the objects of the run
        // before. Without a control or a target it stays empty, and no `AfterPaste` follows.
        m_pasted = {};
        if (m_pControl && m_pTarget)
            m_pControl->paste(&m_pTarget->drawingObject(), m_point, m_pasteOption, m_pasted);
    }
    if (m_select)
        selectPasted(*manager);
    // The event is made before `AfterPaste` goes out, so the area is measured before its handlers
    // can change the objects. A paste into a node, an edge or a nested graph redraws everything.
    QVEEventPtr event = pastesAtTopLevel() ? redraw(pastedArea()) : redrawAll();
    if (!m_pasted.isEmpty())
        announce(*manager);
    return event;
}

QVRect QVEPasteCmd::pastedArea() {
    const QVESelectionLists lists{.nodes = &m_pasted.nodes,
                                  .edges = &m_pasted.edges,
                                  .graphLabels = &m_pasted.graphLabels,
                                  .nodeLabels = &m_pasted.nodeLabels,
                                  .edgeLabels = &m_pasted.edgeLabels};
    return QVEGraph::boundsOf(lists, {.withIncident = true, .withLabels = true});
}

bool QVEPasteCmd::pastesAtTopLevel() const {
    // A missing target fails the cast and counts as not top level.
    const auto* const graph = dynamic_cast<const QVEGraph*>(m_pTarget.get());
    return graph && !graph->ownerObject();
}

/// The graph labels come first here.
void QVEPasteCmd::selectPasted(QVEGraphManager& manager) {
    QVLabelDList labels;
    labels.append(m_pasted.graphLabels);
    labels.append(m_pasted.nodeLabels);
    labels.append(m_pasted.edgeLabels);
    QVENotifyCmd notification;
    describe(notification, m_pasted.nodes, m_pasted.edges, labels);
    selectListed(manager, notification);
}

void QVEPasteCmd::announce(QVEGraphManager& manager) {
    QVENotifyCmd notification(QVENotifyCode::AfterPaste);
    notification.object(m_pTarget);
    describe(notification, m_pasted.nodes, m_pasted.edges, m_pasted.labels());
    manager.notify(notification);
}

} // namespace qv
