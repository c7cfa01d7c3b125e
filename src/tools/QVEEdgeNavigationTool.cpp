/*
 * Follows edges by scrolling the display. A left release turns the object under the pointer into a
 * route and scrolls to its destination; a right release steps through the edges of a node in order
 * of angle, scrolls to the end of the chosen one and blinks it, and a left release can then follow
 * that edge. Two timers on the display's window drive the scroll and the blink. Whatever starts
 * one must end it through stopScroll or stopEdgeBlink, which also restore the tooltip preference
 * and the edge's visibility. Graph objects are held weakly and are ignored once they have left
 * their graph.
 */
#include "tools/QVEEdgeNavigationTool.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "display/tooltips/QVEToolTipCtrl.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "platform/Desktop.h"
#include "res/CursorId.h"
#include "res/StringTable.h"
#include "toolkit/graph/QVPath.h"
#include "tools/QVEToolManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

constexpr UINT kBlinkMilliseconds = 100;
/// Toggles after which a blink ends: six, about 600 ms.
constexpr LONG kLastBlink = 5;
constexpr LONG kBlinkMargin = 20;
/// How near to the picked point a left click follows the picked edge.
constexpr double kPickedPointReach = 4.0;

QVPoint truncated(QVDTuple point) {
    return {truncateToLong(point.x), truncateToLong(point.y)};
}

/// An object that the host has removed from its graph is forgotten, even if something still holds it.
template <class T>
T* inGraph(const WeakRef<T>& object) {
    T* const alive = object.get();
    return alive && alive->drawingObject().ownerGraph() ? alive : nullptr;
}

QVENode* sourceOf(const QVEEdge& edge) {
    return editorPart(edge.sourceNode());
}

QVENode* targetOf(const QVEEdge& edge) {
    return editorPart(edge.targetNode());
}

} // namespace

QVEEdgeNavigationTool::QVEEdgeNavigationTool(bool autoRelease, LONG mode) : QVETool(autoRelease), m_mode(mode) {
    cursorID(EdgeNavigationCursor);
    mouseDownCursorID(EdgeNavigationCursor);
}

// Destroyed in mid-blink, the tool would otherwise leave the edge hidden, and in mid-scroll the
// tooltips switched off.
QVEEdgeNavigationTool::~QVEEdgeNavigationTool() {
    stopEdgeBlink();
    if (m_scrolling)
        stopScroll();
}

void QVEEdgeNavigationTool::startFor(QVETool& parent, const QVEMouseEvent& release) {
    start(parent, parent.cursorID(), release);
}

void QVEEdgeNavigationTool::startIfAltHeld(QVEToolManager* manager, LONG cursor, const QVEMouseEvent& release) {
    if (!manager || !Desktop::current().isKeyDown(VK_MENU))
        return;
    if (const Ref<QVETool> current = manager->pCurrentTool())
        start(*current, cursor, release);
}

// The new tool returns to its parent after its scroll, or after a click that leads nowhere. It is
// started with a copy of the release in which only the type is changed to a press.
void QVEEdgeNavigationTool::start(QVETool& parent, LONG cursor, const QVEMouseEvent& release) {
    const Ref<QVEEdgeNavigationTool> tool = makeRef<QVEEdgeNavigationTool>();
    tool->cursorID(cursor);
    tool->returnWhenDone(true);
    QVEMouseEvent press = release;
    press.type = QVEMouseEventType::LButtonDown;
    parent.startTool(tool, press);
}

QVENode* QVEEdgeNavigationTool::currentNode() const {
    return inGraph(m_pCurrentNode);
}

void QVEEdgeNavigationTool::currentNode(QVENode* node) {
    m_pCurrentNode = node;
}

QVEEdge* QVEEdgeNavigationTool::pickedEdge() const {
    return inGraph(m_pPickedEdge);
}

QVEEdge* QVEEdgeNavigationTool::lastNavigatedEdge() const {
    return inGraph(m_pLastNavigatedEdge);
}

void QVEEdgeNavigationTool::lastNavigatedEdge(QVEEdge* edge) {
    m_pLastNavigatedEdge = edge;
}

QVPoint QVEEdgeNavigationSortElement::nearPoint() const {
    return isIn ? edge->targetPoint() : edge->sourcePoint();
}

QVPoint QVEEdgeNavigationSortElement::farPoint() const {
    return isIn ? edge->sourcePoint() : edge->targetPoint();
}

// Edges that leave the node in the same direction are ordered by their far ends. The angles are
// whole numbers, so the casts lose nothing.
LONG QVEEdgeNavigationEdgeListSort::compare(const QVEEdgeNavigationSortElement& a,
                                            const QVEEdgeNavigationSortElement& b) const {
    const auto byNear = static_cast<LONG>(angle(m_center, a.nearPoint()) - angle(m_center, b.nearPoint()));
    return byNear != 0 ? byNear : static_cast<LONG>(angle(m_center, a.farPoint()) - angle(m_center, b.farPoint()));
}

// Longer ways take more steps up to a limit: 49 gives 2, 120 gives 4, and 250 or more gives 7. The
// result is at least 2, so planScroll can divide by it.
LONG QVEEdgeNavigationTool::stepsForDistance(LONG distance) {
    constexpr LONG kLengthPerStep = 50;
    constexpr LONG kFewestSteps = 2;
    constexpr LONG kMostSteps = 7;
    return distance < 0 ? kFewestSteps : std::min(distance / kLengthPerStep + kFewestSteps, kMostSteps);
}

// Gives a whole number from 1 to 3600. An offset of (10, 0) gives 900, (0, -10) gives 1800 and
// (-10, 0) gives 2700; (0, 10) gives 3600 and not 0, so it sorts last, as do two equal points.
double QVEEdgeNavigationEdgeListSort::angle(QVPoint from, QVPoint to) {
    using std::numbers::pi;
    /// In tenths of a degree.
    constexpr long long kFullCircle = 3600;
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    double a = 0;
    // The arc tangent covers only half the circle, so half a turn is added for a negative dx; a dx
    // of 0 must not reach the division.
    if (dx != 0)
        a = std::atan(dy / dx) + (dx < 0 ? pi : 0);
    else
        a = dy >= 0 ? pi / 2 : 3 * pi / 2;
    // The added full circle keeps the value positive before the remainder is taken, as the angle
    // term alone can come close to -1800.
    const auto fromUp = static_cast<long long>(std::trunc((a - pi / 2) * (kFullCircle / 2.0) / pi + kFullCircle));
    return static_cast<double>(kFullCircle - fromUp % kFullCircle);
}

// Both ends must lie in the graph or in one nested in it; an edge that lacks an end is not
// reachable.
bool QVEEdgeNavigationTool::isEdgeReachable(const QVEEdge& edge, const QVEGraph* graph) {
    const auto reaches = [graph](const QVENode* node) {
        const QVEGraph* const own = node ? editorPart(node->ownerGraph()) : nullptr;
        return own && (own == graph || own->isNestedIn(graph));
    };
    return reaches(sourceOf(edge)) && reaches(targetOf(edge));
}

// Compares only the first edge of each list, so it proves a lone loop only together with the
// degree of 2 that routeFrom checks.
bool QVEEdgeNavigationTool::isSingleLoop(const QVENode& node) {
    return node.outEdges().first() && node.outEdges().first() == node.inEdges().first();
}

bool QVEEdgeNavigationTool::isEligible(const QVEEdge& edge) const {
    QVEGraphDisplay* const display = pGraphDisplay();
    return edge.isViewable() && display && isEdgeReachable(edge, display->graph());
}

// With 30 to the source and 80 to the target, NearerEnd gives the source and FartherEnd the
// target. At equal distances they still differ: the source for the first, the target for the
// second. An unknown mode gives null, which callers take as no destination.
QVENode* QVEEdgeNavigationTool::destinationOf(const QVEEdge& edge, QVPoint reference) const {
    QVENode* const source = sourceOf(edge);
    QVENode* const target = targetOf(edge);
    const double toSource = reference.distance(edge.sourcePoint());
    const double toTarget = reference.distance(edge.targetPoint());
    switch (static_cast<QVCOM::QVEdgeNavigationModeEnum>(m_mode)) {
    case QVCOM::QVEdgeNavigationModeEnum::NearerEnd: return toSource <= toTarget ? source : target;
    case QVCOM::QVEdgeNavigationModeEnum::FartherEnd: return toTarget >= toSource ? target : source;
    case QVCOM::QVEdgeNavigationModeEnum::Target: return target;
    case QVCOM::QVEdgeNavigationModeEnum::Source: return source;
    default: return nullptr;
    }
}

void QVEEdgeNavigationTool::repostPointer() {
    Desktop& desktop = Desktop::current();
    desktop.pointerPosition(desktop.pointerPosition());
}

// Scrolling.

void QVEEdgeNavigationTool::planScroll(QVPoint to, QVPoint from, bool start) {
    // A running scroll is dropped with its plan. Otherwise the points are appended to those
    // already there, which lets planPathScroll chain several legs and start the timer with the
    // last.
    if (m_scrolling)
        stopScroll();
    const double dx = std::abs(double(to.x) - from.x);
    const double dy = std::abs(double(to.y) - from.y);
    // From (0, 0) to (100, 0) there are 4 steps, and the plan gets 5 points: x 0, 25, 50, 75 and
    // 100. A chained leg repeats the last point of the leg before it, which costs one tick without
    // movement.
    const LONG steps = stepsForDistance(truncateToLong(to.distance(from)));
    QVDTuple point{double(from.x), double(from.y)};
    m_scrollPlan.push_back(point);
    for (LONG i = 0; i < steps; ++i) {
        point.x += to.x < from.x ? -dx / steps : dx / steps;
        point.y += to.y < from.y ? -dy / steps : dy / steps;
        m_scrollPlan.push_back(point);
    }
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!start || !display)
        return;
    QVEDisplayPreferences& preferences = *display->preferences();
    m_scrollStep = 0;
    // If a scroll was running, the stop above has already restored the preference, so this saves
    // the user's setting and not the false set by that scroll.
    m_savedShowToolTips = preferences.showToolTips();
    preferences.showToolTips(false);
    // onCancel brings the view back to this centre.
    m_startViewCenter = truncated(display->viewCenter());
    m_scrolling = true;
    m_pScrollDisplay = display;
    // A negative interval would become a huge UINT, so it is raised to 0.
    display->hostWindow().setTimer(ScrollTimer,
                                   static_cast<UINT>(std::max<LONG>(preferences.edgeNavigationInterval(), 0)));
}

// Works on the display that the timer was set on, since the tool may have lost its own by now. The
// preference is restored only while scrolling, when a saved value exists. The plan must be emptied
// because planScroll appends to it.
void QVEEdgeNavigationTool::stopScroll() {
    if (const Ref<QVEGraphDisplay> display = m_pScrollDisplay.get()) {
        display->hostWindow().killTimer(ScrollTimer);
        if (m_scrolling)
            display->preferences()->showToolTips(m_savedShowToolTips);
    }
    m_scrolling = false;
    m_scrollStep = 0;
    m_scrollPlan.clear();
}

void QVEEdgeNavigationTool::finishNavigation() {
    if (m_scrolling)
        stopScroll();
    if (!isManagerActive())
        switchToDefaultTool();
}

// Each tick scrolls by the difference between two neighbouring points. m_scrollStep is the number,
// counted from 1, of the point to reach; 0 stands for a scroll not yet begun and becomes 2. A plan
// of 5 points takes four ticks, with steps 2 to 5.
void QVEEdgeNavigationTool::scrollStepOn() {
    const Ref<QVEGraphDisplay> display = m_pScrollDisplay.get();
    if (!display || m_scrollPlan.size() < 2 || m_scrollStep > LONG(m_scrollPlan.size())) {
        stopScroll();
        return;
    }
    if (m_scrollStep == 0)
        m_scrollStep = 2;
    const QVDTuple a = m_scrollPlan[std::size_t(m_scrollStep) - 2];
    const QVDTuple b = m_scrollPlan[std::size_t(m_scrollStep) - 1];
    display->scrollBy(b.x - a.x, b.y - a.y);
    repostPointer();
    // If the scroll was stopped during the calls above, its plan is already empty and the ending
    // below must not run.
    if (!m_scrolling)
        return;
    if (m_scrollStep < LONG(m_scrollPlan.size())) {
        ++m_scrollStep;
        return;
    }
    stopScroll();
    // A tool started by another goes back to it and has the cursor set anew. Otherwise an edge
    // that still blinks keeps this tool installed.
    if (m_returnWhenDone) {
        returnToParent();
        display->onSetCursor({display.get(), &display->hostWindow(), HTCLIENT, 0});
    } else if (!m_edgeBlinking && !isManagerActive()) {
        finishNavigation();
    }
}

// Plans one leg from bend to bend and a last one to the centre of the destination. Bends A, B, C
// are listed from source to target and are reversed when the walk goes towards the source.
void QVEEdgeNavigationTool::planPathScroll(const QVEGraphObject& hit, QVENode& destination, QVEEdge& edge,
                                           QVPoint start) {
    m_pLastNavigatedEdge = &edge;
    QVPoint walker = start;
    const bool isLoop = sourceOf(edge) == targetOf(edge);
    // When both ends are the same node, the destination cannot tell the direction. The walk then
    // starts from the end of the edge nearer to the click.
    const bool special = hit.isNode() ? &hit == &destination : hit.isEdge() && isLoop;
    const bool backward = special ? start.distance(edge.sourcePoint()) > start.distance(edge.targetPoint())
                                  : sourceOf(edge) == &destination;
    std::vector<QVPoint> bends(edge.bends().begin(), edge.bends().end());
    if (backward)
        std::reverse(bends.begin(), bends.end());

    auto planned = bends.begin();
    if (hit.isEdge()) {
        // The walk starts at the far end of the clicked segment in the walking direction.
        planned = bends.end();
        // With bends A, B, C, a forward walk from a click between A and B goes to B, C and the
        // centre. After C the segment's far end is no bend, so the search finds nothing and the
        // walk goes straight to the centre, as it does when no segment is hit.
        if (const QVPEdge* const segment = edge.segmentAt(start)) {
            const QVPoint farEnd = backward ? segment->sourcePoint() : segment->targetPoint();
            planned = std::find(bends.begin(), bends.end(), farEnd);
        }
    }
    for (; planned != bends.end(); ++planned) {
        planScroll(*planned, walker, false);
        walker = *planned;
    }
    planScroll(destination.center(), walker, true);
}

// Blinking.

void QVEEdgeNavigationTool::startEdgeBlink(QVEEdge& edge) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display)
        return;
    m_pPickedEdge = &edge;
    m_edgeBlinking = true;
    m_blinkCount = 0;
    m_pBlinkDisplay = display;
    display->hostWindow().setTimer(BlinkEdgeTimer, kBlinkMilliseconds);
}

void QVEEdgeNavigationTool::blinkStep() {
    QVEEdge* const edge = pickedEdge();
    if (!edge || !m_pBlinkDisplay.get())
        return stopEdgeBlink();
    edge->visible(!edge->visible());
    if (const Ref<QVEGraphManager> manager = edge->graphManager())
        manager->invalidateRect(edge->pathBounds().inflated(kBlinkMargin));
    if (++m_blinkCount > kLastBlink)
        stopEdgeBlink();
}

/// Whatever ended the blink, the edge shows again and the timer stops.
void QVEEdgeNavigationTool::stopEdgeBlink() {
    // Clearing the flag first makes a repeated call harmless, so callers need not ask whether a
    // blink is running.
    if (!std::exchange(m_edgeBlinking, false))
        return;
    if (const Ref<QVEGraphDisplay> display = m_pBlinkDisplay.get())
        display->hostWindow().killTimer(BlinkEdgeTimer);
    // Read without the check for an owner graph, so that an edge taken out of its graph while
    // hidden is shown again too.
    QVEEdge* const edge = m_pPickedEdge.get();
    if (!edge)
        return;
    edge->visible(true);
    if (const Ref<QVEGraphManager> manager = edge->graphManager())
        manager->invalidateRect(edge->pathBounds().inflated(kBlinkMargin));
    QVEGraphDisplay* const display = pGraphDisplay();
    // planScroll switches the preference off, so no tip appears when the blink ends before the
    // scroll does.
    if (display && display->preferences()->showToolTips() && pickedEdge()) {
        showNodeTip(destinationOf(*edge, m_pickedPoint), true);
        repostPointer();
    }
}

void QVEEdgeNavigationTool::showNodeTip(const QVENode* node, bool atOnce) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!node || node->name().empty() || !display)
        return;
    QVEToolTipCtrl& tip = display->toolTipCtrl();
    tip.text(String(loadString(StringId::To)) + u" " + node->name());
    tip.activate(true);
    if (atOnce)
        tip.showNow();
}

// Input.

void QVEEdgeNavigationTool::onRButtonDown(const QVEMouseEvent&) {
    // After a cancel, onRButtonUp ignores the release of a button still held; a new press lifts
    // that.
    m_scrollCancelled = false;
}

void QVEEdgeNavigationTool::onMouseMove(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = event.display;
    if (!display || !display->preferences()->showToolTips())
        return;
    QVEGraphObject* const hit = display->objectAt(display->worldCursorPosition(), QVDepth::Nested, display->graph());
    if (hit && hit->isEdge()) {
        // While the pointer stays on one edge, its tip is not set again with each move.
        if (hit == m_pLastHoveredObject.get())
            return;
        showNodeTip(destinationOf(static_cast<QVEEdge&>(*hit), display->worldCursorPosition()), false);
    } else {
        display->toolTipCtrl().activate(false);
    }
    m_pLastHoveredObject = hit;
}

QVEEdgeNavigationTool::Route QVEEdgeNavigationTool::routeAlong(QVEEdge& edge, QVPoint point) const {
    return sourceOf(edge) && targetOf(edge) ? Route{destinationOf(edge, point), &edge} : Route{};
}

/// The edge picked at the node, or else the node's only edge.
QVEEdgeNavigationTool::Route QVEEdgeNavigationTool::routeFrom(QVENode& node) {
    // A picked edge belongs to the node it was picked at, so a change of node forgets it.
    if (&node != currentNode()) {
        m_pCurrentNode = &node;
        m_pPickedEdge = nullptr;
    }
    if (QVEEdge* const edge = pickedEdge())
        return {sourceOf(*edge) == &node ? targetOf(*edge) : sourceOf(*edge), edge};
    // With several edges the choice is open until a right click picks one. A lone loop is let
    // through although it counts twice in the degree.
    if (node.degree() > 2 || (node.degree() == 2 && !isSingleLoop(node)))
        return {};
    Route route;
    for (QVDEdge* const out : node.outEdges())
        if (QVEEdge* const edge = editorPart(out); edge && isEligible(*edge))
            route = {targetOf(*edge), edge};
    if (!route.edge)
        for (QVDEdge* const in : node.inEdges())
            if (QVEEdge* const edge = editorPart(in); edge && isEligible(*edge))
                route = {sourceOf(*edge), edge};
    return route;
}

void QVEEdgeNavigationTool::onLButtonUp(const QVEMouseEvent&) {
    // Returning to the parent may drop the last other reference to this tool.
    const Ref<QVEEdgeNavigationTool> keepAlive = this;
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display || m_scrolling)
        return;
    // The blink may have the edge hidden at this moment; it must show again before the hit test
    // and isViewable look at it.
    stopEdgeBlink();
    const QVPoint point = display->worldCursorPosition();
    QVEGraphObject* hit = display->objectAt(point);
    QVEEdge* const picked = pickedEdge();
    // A click at the picked end follows the picked edge, even where another object lies there:
    // replacing the hit with the current node makes routeFrom return that edge.
    if (hit && picked && point.distance(m_pickedPoint) <= kPickedPointReach)
        hit = currentNode();

    const Route route = hit && hit->isEdge()   ? routeAlong(static_cast<QVEEdge&>(*hit), point)
                        : hit && hit->isNode() ? routeFrom(static_cast<QVENode&>(*hit))
                                               : Route{};
    if (route.destination && route.edge && route.edge->isViewable()) {
        if (display->preferences()->edgeNavigationFollowPath())
            planPathScroll(*hit, *route.destination, *route.edge, point);
        else
            planScroll(route.destination->center(), point, true);
        m_pDestinationNode = nullptr;
    } else if (m_returnWhenDone) {
        returnToParent();
    }
}

/// Without an object the node nearest to the point in the graph under it; its own nodes only.
QVENode* QVEEdgeNavigationTool::nodeForRightClick(QVPoint point) {
    // The caller must have made sure that there is a display.
    QVEGraphDisplay& display = *pGraphDisplay();
    QVEGraphObject* const hit = display.objectAt(point);
    if (!hit) {
        const QVEGraph* const graph = display.graphAt(point);
        if (!graph)
            return nullptr;
        QVENode* best = nullptr;
        double bestDistance = 0;
        for (QVDNode* const member : graph->nodes()) {
            const double d = point.distance(member->center());
            // Against a best distance of 10.7, a node at 10.2 does not win, but one at 9.9 does:
            // differences within the same whole unit leave the earlier node in place.
            if (!best || d < std::trunc(bestDistance))
                best = editorPart(member), bestDistance = d;
        }
        return best;
    }
    if (hit->isConnector())
        return editorPart(static_cast<QVEConnector&>(*hit).ownerNode());
    if (hit->isNode())
        return static_cast<QVENode*>(hit);
    if (hit->isEdge()) {
        const auto& edge = static_cast<const QVEEdge&>(*hit);
        return point.distance(edge.sourcePoint()) < point.distance(edge.targetPoint()) ? sourceOf(edge)
                                                                                       : targetOf(edge);
    }
    return nullptr;
}

/// A loop stands twice, once at each end.
std::vector<QVEEdgeNavigationSortElement> QVEEdgeNavigationTool::sortedEdges(const QVENode& node) const {
    std::vector<QVEEdgeNavigationSortElement> elements;
    for (QVDEdge* const out : node.outEdges())
        if (QVEEdge* const edge = editorPart(out); edge && isEligible(*edge))
            elements.push_back({edge, false});
    for (QVDEdge* const in : node.inEdges())
        if (QVEEdge* const edge = editorPart(in); edge && isEligible(*edge))
            elements.push_back({edge, true});
    // The stable sort keeps outgoing edges before incoming ones where both angles are equal.
    std::stable_sort(elements.begin(), elements.end(), QVEEdgeNavigationEdgeListSort(node.center()));
    return elements;
}

void QVEEdgeNavigationTool::onRButtonUp(const QVEMouseEvent&) {
    const Ref<QVEEdgeNavigationTool> keepAlive = this;
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display || m_scrolling || m_scrollCancelled)
        return;
    stopEdgeBlink();
    const QVPoint point = display->worldCursorPosition();
    QVENode* const node = nodeForRightClick(point);
    if (!node || node->degree() == 0)
        return;

    const std::vector<QVEEdgeNavigationSortElement> elements = sortedEdges(*node);
    const LONG count = LONG(elements.size());
    if (node != currentNode()) {
        m_pCurrentNode = node;
        // The index counts from 1. If the first edge is the one just travelled, the cycle begins
        // with the second, so the first pick does not lead back: for E, F, G after arriving along
        // E, the clicks pick F, G and then E.
        if (count > 0)
            m_cycleIndex = count > 1 && elements.front().edge == lastNavigatedEdge() ? 2 : 1;
    } else if (++m_cycleIndex > count) {
        m_cycleIndex = 1;
    }
    if (m_cycleIndex < 1 || count == 0)
        return;
    const QVEEdgeNavigationSortElement& picked = elements[std::size_t(std::min(m_cycleIndex, count)) - 1];
    QVEEdge& edge = *picked.edge;
    // A lone loop fills both entries with the same edge. Odd indexes then take its source end and
    // even ones its target end, however the two were sorted.
    const bool ofLoopPair = sourceOf(edge) == targetOf(edge) && count == 2;
    const bool atSource = ofLoopPair ? m_cycleIndex % 2 == 1 : !picked.isIn;
    m_pickedPoint = atSource ? edge.sourcePoint() : edge.targetPoint();
    // Scrolls the picked end to where the pointer is, so that a left click without moving the
    // mouse lands within kPickedPointReach of it.
    planScroll(m_pickedPoint, point, true);
    startEdgeBlink(edge);
}

// A timer message already queued can still arrive after its timer is killed, hence the tests of
// the flags.
void QVEEdgeNavigationTool::onTimer(const QVETimerEvent& event) {
    const Ref<QVEEdgeNavigationTool> keepAlive = this;
    if (event.timerId == ScrollTimer && m_scrolling)
        scrollStepOn();
    else if (event.timerId == BlinkEdgeTimer && m_edgeBlinking)
        blinkStep();
}

// Only a scroll can be cancelled; during a blink alone it returns false.
bool QVEEdgeNavigationTool::onCancel() {
    if (!m_scrolling)
        return false;
    const Ref<QVEEdgeNavigationTool> keepAlive = this;
    const Ref<QVEGraphDisplay> display = m_pScrollDisplay.get();
    m_scrollCancelled = true;
    stopScroll();
    if (display)
        display->centerOn(m_startViewCenter.x, m_startViewCenter.y);
    if (!isManagerActive())
        switchToDefaultTool();
    return true;
}

void QVEEdgeNavigationTool::onRemove() {
    stopEdgeBlink();
}

/// The manager has left the display: what runs there stops, and the edge shows again.
void QVEEdgeNavigationTool::onSetFocus(QVEGraphDisplay*) {
    if (pGraphDisplay())
        return;
    // The tool has no display by now, so both stops reach the timers through the displays
    // remembered at the start.
    stopEdgeBlink();
    if (m_scrolling)
        stopScroll();
}

} // namespace qv
