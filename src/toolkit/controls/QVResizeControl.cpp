/*
 * Turns the position of a dragged handle into a rectangle, and previews or applies it. An inner
 * move control is started but never dragged: it holds the object, the start box, the areas to
 * redraw and the started state. Each point is worked out afresh from the start rectangle, first as
 * a proposal, then with proportions and minimum size, and last as a span from the anchor.
 */
#include "toolkit/controls/QVResizeControl.h"

#include "toolkit/graph/QVDGraph.h"

namespace qv {
namespace {

/// The ends of a side of some length that runs from `anchor` in a direction; with none, it lies around `anchor`.
std::pair<LONG, LONG> spanFrom(LONG anchor, LONG direction, LONG length) {
    // From anchor 100 with length 40, direction 1 gives 100 to 140, -1 gives 60 to 100, and 0
    // gives 80 to 120.
    const LONG low = direction > 0 ? anchor : saturatedDifference(anchor, direction < 0 ? length : length / 2);
    return {low, saturatedSum(low, length)};
}

} // namespace

QVResizeControl::QVResizeControl(QVDNode* node, QVTuple minimumSize) : m_minimumSize(minimumSize) {
    if (!node)
        return;
    const QVDNodeDList nodes{node};
    m_moveControl.init(node->ownerGraphManager(), &nodes);
}

QVResizeControl::QVResizeControl(QVLabel* label, QVTuple minimumSize) : m_pLabel(label), m_minimumSize(minimumSize) {
    if (!label)
        return;
    QVObjectLists lists;
    lists.add(*label);
    m_moveControl.init(label->ownerGraphManager(), nullptr, &lists.edgeLabels, &lists.nodeLabels, &lists.graphLabels);
}

QVDGraph* QVResizeControl::graph() const {
    if (node())
        return node()->isViewable() ? node()->ownerGraph() : nullptr;
    return m_pLabel ? m_pLabel->coordinateGraph() : nullptr;
}

bool QVResizeControl::onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio) {
    // The handle is checked first, so that a refused one leaves no move under way.
    if (handleSides(handle) == QVPoint{} || !m_moveControl.onStart(point))
        return false;
    m_handle = handle;
    m_keepAspectRatio = keepAspectRatio;
    m_startRect = m_currentRect = m_moveControl.startBox();
    return true;
}

bool QVResizeControl::onGridStart(QVEResizeHandle handle, bool keepAspectRatio) {
    return onStart(handlePosition(m_moveControl.objects().box(), handle), handle, keepAspectRatio);
}

bool QVResizeControl::onDrag(QVPoint point) {
    if (!isStarted())
        return false;
    m_currentRect = rectFor(point);
    // Previews take the coordinates of the object's graph, while `m_currentRect` is in the
    // world's.
    if (node())
        node()->preview(m_currentRect.translated(-node()->worldOrigin()));
    else
        m_pLabel->preview(m_currentRect.translated(-m_pLabel->worldOrigin()));
    return true;
}

bool QVResizeControl::onEnd(QVPoint point) {
    // Ends the inner move without moving anything. Its start point survives, so `rectFor` still
    // works below.
    if (!m_moveControl.onCancel())
        return false;
    if (node())
        node()->setBox(rectFor(point));
    else
        m_pLabel->setTextRect(rectFor(point));
    // Read back from the object, so that it tells the rectangle the object really has.
    m_currentRect = m_moveControl.objects().box();
    return true;
}

bool QVResizeControl::onCancel() {
    if (!m_moveControl.onCancel())
        return false;
    m_currentRect = m_startRect;
    return true;
}

QVResizeControl::Proposal QVResizeControl::proposalAt(QVPoint point) const {
    const QVPoint sides = handleSides(m_handle);
    // The handle's distance from the anchor. With the right handle of a side from 0 to 100, a drag
    // from 100 to -30 gives -30: the size is 30, and `acting` turns side 1 into -1, so the span
    // becomes -30 to 0.
    const QVPoint reach = handlePosition(m_startRect, m_handle) + (point - m_moveControl.startPoint()) - anchor();
    const QVTuple dragged = QVRect::spanning({}, reach).size();
    const auto acting = [](LONG side, std::int64_t distance) { return side * distance < 0 ? -side : side; };
    return {{acting(sides.x, reach.x), acting(sides.y, reach.y)},
            {sides.x != 0 ? dragged.width : m_startRect.width(), sides.y != 0 ? dragged.height : m_startRect.height()}};
}

QVRect QVResizeControl::rectFor(QVPoint point) const {
    const Proposal proposal = proposalAt(point);
    const QVTuple size = constrained(proposal.size);
    const auto [left, right] = spanFrom(anchor().x, proposal.sides.x, size.width);
    const auto [bottom, top] = spanFrom(anchor().y, proposal.sides.y, size.height);
    return {left, top, right, bottom};
}

/// With the proportions kept, the side that is dragged furthest decides.
QVTuple QVResizeControl::constrained(QVTuple size) const {
    const QVTuple start = m_startRect.size();
    // A start without width or height has no proportions to keep, and would divide by zero.
    if (m_keepAspectRatio && start.width > 0 && start.height > 0) {
        const QVPoint sides = handleSides(m_handle);
        // A side that the handle does not move counts as 0, or it would hold the scale at 1 or
        // more. A 100 by 50 object whose right handle asks for width 60 becomes 60 by 30; a corner
        // asking for 150 by 60 gives 150 by 75.
        const double width = std::max(sides.x != 0 ? size.width : 0, m_minimumSize.width);
        const double height = std::max(sides.y != 0 ? size.height : 0, m_minimumSize.height);
        const double scale = std::max(width / start.width, height / start.height);
        size = {roundToLong(scale * start.width), roundToLong(scale * start.height)};
    }
    return {std::max(size.width, m_minimumSize.width), std::max(size.height, m_minimumSize.height)};
}

} // namespace qv
