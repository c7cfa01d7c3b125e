/*
 * Draws small plus signs in the upper corners of a node and turns a click on one into a command.
 * Both cues take their square from cornerSquare and their picture from drawPlus, so they differ in
 * corner, colour, condition and command. The child graph cue expands the node; the other brings
 * back hidden edges and neighbours. Both find the node through its view and do nothing for a view
 * of another kind.
 */
#include "display/QVEVisualCue.h"

#include "commands/QVEExpandCmd.h"
#include "commands/QVEUnhideCmd.h"
#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVENode.h"
#include "views/QVENodeView.h"

namespace qv {

namespace {

constexpr COLORREF kChildGraphCueColor = 0xCC6600;
constexpr COLORREF kHiddenNeighborCueColor = blackColor;

enum class Corner { TopLeft, TopRight };

QVRect cornerSquare(const QVRect& nodeRect, Corner corner) {
    struct Step {
        LONG smallestNode;
        LONG side;
        LONG inset;
    };
    // Ordered from large to small, because the first step that fits is taken. Side and inset
    // together never exceed the smallest node of their step.
    constexpr Step steps[] = {{19, 16, 3}, {12, 10, 2}, {10, 10, 0}};
    const LONG room = std::min(nodeRect.width(), nodeRect.height());
    const Step* fitting =
        std::find_if(std::begin(steps), std::end(steps), [&](const Step& step) { return room >= step.smallestNode; });
    // A node of 100 by 15 has room 15 and gets a side of 10 with an inset of 2. Below 10 the
    // square fills the shorter side.
    const auto [unused, side, inset] = fitting != std::end(steps) ? *fitting : Step{room, room, 0};

    const LONG left = corner == Corner::TopLeft ? nodeRect.left + inset : nodeRect.right - inset - side;
    const LONG top = nodeRect.top - inset;
    // In world coordinates y points up, so the bottom is the top minus the side.
    return {left, top, left + side, top - side};
}

void drawPlus(const QVEDrawInfo& drawInfo, const QVRect& cueRect, COLORREF color) {
    const RECT square = drawInfo.transform().transformSize(cueRect);
    const auto inset = [&](std::int64_t fifthsAcross, std::int64_t fifthsDown) {
        return square.inflated(saturate(-fifthsAcross * square.width() / 5),
                               saturate(-fifthsDown * square.height() / 5));
    };
    drawInfo.dc().fillSolidRect(square, color);
    // Two crossing bars, each a fifth of the square thick and three fifths long. A square of 20
    // pixels gets bars of 4 by 12.
    drawInfo.dc().fillSolidRect(inset(2, 1), whiteColor);
    drawInfo.dc().fillSolidRect(inset(1, 2), whiteColor);
}

QVENode* nodeOf(const QVEObjectView* view) {
    // The cast also yields null for a null view, so callers need only the one check.
    const auto* nodeView = dynamic_cast<const QVENodeView*>(view);
    return nodeView ? nodeView->ownerNode() : nullptr;
}

/// That of the display that was clicked; that of the node without a display.
QVEGraphManager* managerFor(const QVEMouseEvent& event, const QVENode& node) {
    return event.display ? event.display->graphManager() : node.graphManager();
}

} // namespace

bool QVEChildGraphCue::isVisible(const QVEObjectView* view) const {
    QVENode* node = nodeOf(view);
    return node && !node->isExpanded() && node->associatedGraph();
}

QVRect QVEChildGraphCue::cueRect(const QVRect& nodeRect) const {
    return cornerSquare(nodeRect, Corner::TopLeft);
}

void QVEChildGraphCue::draw(QVEDrawInfo& drawInfo, const QVRect& nodeRect, const QVEObjectView*) {
    drawPlus(drawInfo, cueRect(nodeRect), kChildGraphCueColor);
}

bool QVEChildGraphCue::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>&, QVEObjectView* view) {
    QVENode* const node = nodeOf(view);
    if (!node)
        return false;
    if (const Ref<QVEGraphManager> manager = managerFor(event, *node))
        manager->execute(new QVEExpandCmd(node, false), true);
    return true;
}

bool QVEHiddenNeighborCue::isVisible(const QVEObjectView* view) const {
    // A hidden neighbour is the far end of a hidden edge.
    const QVENode* node = nodeOf(view);
    return node && node->hasHiddenEdges();
}

QVRect QVEHiddenNeighborCue::cueRect(const QVRect& nodeRect) const {
    return cornerSquare(nodeRect, Corner::TopRight);
}

void QVEHiddenNeighborCue::draw(QVEDrawInfo& drawInfo, const QVRect& nodeRect, const QVEObjectView*) {
    drawPlus(drawInfo, cueRect(nodeRect), kHiddenNeighborCueColor);
}

bool QVEHiddenNeighborCue::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>&, QVEObjectView* view) {
    const Ref<QVENode> node = nodeOf(view);
    if (!node)
        return false;
    const Ref<QVEGraphManager> manager = managerFor(event, *node);
    if (!manager)
        return true;
    QVDNodeDList neighbors;
    node->hiddenSuccessors(neighbors);
    node->hiddenPredecessors(neighbors);
    QVDEdgeDList edges;
    node->hiddenEdges(edges);
    // The hidden edges and neighbours are gathered before the selection is cleared and the command
    // runs.
    manager->deselectAll();
    const bool withEdges = !edges.isEmpty();
    // At least one list is passed: without edges the neighbour list goes along even when it is
    // empty.
    const bool withNodes = !withEdges || !neighbors.isEmpty();
    manager->execute(new QVEUnhideCmd(withNodes ? &neighbors : nullptr, withEdges ? &edges : nullptr, true, false),
                     true);
    return true;
}

} // namespace qv
