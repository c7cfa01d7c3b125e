/*
 * Makes a label for a graph, node or edge, places it beside its owner, selects it if asked, and
 * announces it. newLabel picks the call by the owner's kind, and redrawFor chooses between the
 * whole drawing and the label's own bounds. Placing comes before measuring, so that the redraw
 * covers the position the label ends up in.
 */
#include "commands/QVEAddLabelCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

namespace qv {

void QVEAddLabelCmd::init(QVEObject* owner, StringView text, bool select) {
    m_pOwner = owner;
    m_text = text;
    m_select = select;
}

QVEEventPtr QVEAddLabelCmd::doIt() {
    const Ref<QVEObject> owner = m_pOwner;
    const Ref<QVEGraphManager> manager = managerOf(owner);
    // This covers a missing owner too, since managerOf answers null for null; the dereference of
    // the owner below relies on it.
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    const Ref<QVELabel> label = newLabel(*owner);
    if (!label)
        return nullptr;
    m_pLabel = label;
    label->drawingLabel().positionBesideOwner();

    if (m_select)
        if (const Ref<QVEGraphManager> selecting = managerOf(label->logicalOwnerGraph()))
            selecting->select(label, true);

    QVEEventPtr event = redrawFor(*label);
    const Ref<QVEGraphManager> announcing = managerOf(editorPart(label->drawingLabel().ownerGraph()));
    if (announcing && !announceAdded(*announcing, *label))
        m_pLabel.reset();
    return event;
}

/// A label of the owner's kind; null for an owner of another kind, or one outside any graph.
Ref<QVELabel> QVEAddLabelCmd::newLabel(QVEObject& owner) const {
    QVGraphObject& drawing = owner.drawingObject();
    // Graphs are tried before the test for an owning graph, so a top-level graph, which lies in
    // none, can still get a label.
    if (auto* const graph = dynamic_cast<QVEGraph*>(&owner))
        return graph->newLabel(m_text);
    if (!drawing.ownerGraph())
        return nullptr;
    if (auto* const node = dynamic_cast<QVENode*>(&owner))
        return node->newLabel(m_text);
    if (auto* const edge = dynamic_cast<QVEEdge*>(&owner))
        return edge->newLabel(m_text);
    return nullptr;
}

/// A graph label, or a label inside a nested graph, may move anything.
QVEEventPtr QVEAddLabelCmd::redrawFor(const QVELabel& label) {
    const QVLabel& drawing = label.drawingLabel();
    const QVDGraph* const graph = drawing.ownerGraph();
    if (drawing.kind() == QVObjectKind::GraphLabel || !graph || graph->ownerObject())
        return redrawAll();
    return redraw(label.view() ? label.viewBounds() : kDefaultArea);
}

} // namespace qv
