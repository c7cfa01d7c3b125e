#pragma once

#include "model/objects/QVEGraphObject.h"
#include "toolkit/util/QVTransform.h"
#include "tools/QVETool.h"

#include <vector>

namespace qv {

class QVEEdge;
class QVEGraph;
class QVENode;

namespace QVCOM {
/// Which end of an edge the edge navigation leads to. Other values lead nowhere.
enum class QVEdgeNavigationModeEnum : LONG { NearerEnd = 0, FartherEnd = 1, Target = 2, Source = 3 };
} // namespace QVCOM

/// The display's timers that run the navigation.
enum QVEEdgeNavigationTimer : UINT { ScrollTimer = 2124, BlinkEdgeTimer = 2125 };

/// An edge at a node, in the order in which right clicks pick them.
struct QVEEdgeNavigationSortElement {
    QVEEdge* edge = nullptr;
    /// Whether the node is the edge's target.
    bool isIn = false;

    QVPoint nearPoint() const;
    QVPoint farPoint() const;
};

/// Orders the edges at a node clockwise from straight up by the direction in which they leave it; edges that leave in
/// the same direction by the direction of their other ends.
class QVEEdgeNavigationEdgeListSort {
public:
    explicit QVEEdgeNavigationEdgeListSort(QVPoint nodeCenter) : m_center(nodeCenter) {}

    /// The direction from one point to another in tenths of a degree, clockwise from straight up: 1 to 3600.
    static double angle(QVPoint from, QVPoint to);
    /// Negative when `a` goes first.
    LONG compare(const QVEEdgeNavigationSortElement& a, const QVEEdgeNavigationSortElement& b) const;
    bool operator()(const QVEEdgeNavigationSortElement& a, const QVEEdgeNavigationSortElement& b) const {
        return compare(a, b) < 0;
    }

private:
    QVPoint m_center;
};

/// Travels through a drawing along its edges. The pointer stays where it is on the screen while the view scrolls in
/// small steps, so that the world point under it runs along the path.
///
/// A left click on an edge, or on a node with a single edge, follows the edge to the node at its other end. Right
/// clicks on a node pick its edges one after the other, clockwise from straight up: each scrolls the picked end under
/// the pointer and makes the edge blink, and a left click there follows it. While the pointer rests on an edge a
/// tooltip names the node that a click leads to. Escape during a scroll centres the view again where the scroll began.
///
/// Another tool starts it for one navigation (`returnWhenDone`) at an Alt-click.
class QVEEdgeNavigationTool : public QVETool {
public:
    explicit QVEEdgeNavigationTool(bool autoRelease = true,
                                   LONG mode = LONG(QVCOM::QVEdgeNavigationModeEnum::FartherEnd));
    ~QVEEdgeNavigationTool() override;

    /// Starts one navigation as a sub-tool of `parent`, at the Alt-click that `release` ends: it shows the parent's
    /// cursor, and returns to the parent when it is done. The next click navigates.
    static void startFor(QVETool& parent, const QVEMouseEvent& release);
    /// After a sub-tool that bends or reconnects an edge has returned at `release`: with Alt held, the manager's
    /// current tool starts one navigation that shows `cursor`, the cursor of the tool that ended.
    static void startIfAltHeld(QVEToolManager* manager, LONG cursor, const QVEMouseEvent& release);

    void onRButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onRButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onTimer(const QVETimerEvent& event) override;
    bool onCancel() override;
    void onRemove() override;
    void onSetFocus(QVEGraphDisplay* previous) override;

    /// A `QVCOM::QVEdgeNavigationModeEnum`; any value is kept.
    LONG edgeNavigationMode() const { return m_mode; }
    void edgeNavigationMode(LONG mode) { m_mode = mode; }
    bool returnWhenDone() const { return m_returnWhenDone; }
    void returnWhenDone(bool on) { m_returnWhenDone = on; }

    // The state of a navigation, for a host that takes part in it.

    bool isScrolling() const { return m_scrolling; }
    /// The world points that the point under the pointer passes through.
    const std::vector<QVDTuple>& scrollPlan() const { return m_scrollPlan; }
    /// 1-based: the plan's point that the last step reached; 0 before the first step.
    LONG scrollStep() const { return m_scrollStep; }
    void scrollStep(LONG step) { m_scrollStep = step; }
    LONG blinkCount() const { return m_blinkCount; }
    void blinkCount(LONG count) { m_blinkCount = count; }
    bool edgeBlinking() const { return m_edgeBlinking; }
    void edgeBlinking(bool on) { m_edgeBlinking = on; }
    bool scrollCancelled() const { return m_scrollCancelled; }
    void scrollCancelled(bool on) { m_scrollCancelled = on; }
    bool savedShowToolTips() const { return m_savedShowToolTips; }
    void savedShowToolTips(bool on) { m_savedShowToolTips = on; }
    /// The node that the last left or right click took; null once the host has removed it.
    QVENode* currentNode() const;
    void currentNode(QVENode* node);
    /// The edge that the right clicks picked; null once the host has removed it.
    QVEEdge* pickedEdge() const;
    const QVPoint& pickedPoint() const { return m_pickedPoint; }
    void pickedPoint(const QVPoint& point) { m_pickedPoint = point; }
    const QVPoint& startViewCenter() const { return m_startViewCenter; }
    void startViewCenter(const QVPoint& point) { m_startViewCenter = point; }
    QVEGraphObject* lastHoveredObject() const { return m_pLastHoveredObject.get(); }
    void lastHoveredObject(QVEGraphObject* object) { m_pLastHoveredObject = object; }
    QVEEdge* lastNavigatedEdge() const;
    void lastNavigatedEdge(QVEEdge* edge);

    /// Two to seven steps for a segment, more for a longer one.
    static LONG stepsForDistance(LONG distance);
    /// Whether both ends of the edge lie in the graph or in graphs nested in it.
    static bool isEdgeReachable(const QVEEdge& edge, const QVEGraph* graph);
    /// Whether the node's only edge ends are those of one loop.
    static bool isSingleLoop(const QVENode& node);

private:
    static void start(QVETool& parent, LONG cursor, const QVEMouseEvent& release);

    /// Where a left click leads, and along which edge.
    struct Route {
        QVENode* destination = nullptr;
        QVEEdge* edge = nullptr;
    };
    Route routeAlong(QVEEdge& edge, QVPoint point) const;
    Route routeFrom(QVENode& node);

    /// The scroll is planned as segments, and the last one starts it.
    void planScroll(QVPoint to, QVPoint from, bool start);
    void planPathScroll(const QVEGraphObject& hit, QVENode& destination, QVEEdge& edge, QVPoint start);
    void stopScroll();
    void finishNavigation();
    void scrollStepOn();
    void startEdgeBlink(QVEEdge& edge);
    void blinkStep();
    void stopEdgeBlink();
    void showNodeTip(const QVENode* node, bool atOnce);
    /// The node that an edge leads to from a reference point, by the mode.
    QVENode* destinationOf(const QVEEdge& edge, QVPoint reference) const;
    bool isEligible(const QVEEdge& edge) const;
    QVENode* nodeForRightClick(QVPoint point);
    /// The node's eligible edges in the order of the right-click cycle.
    std::vector<QVEEdgeNavigationSortElement> sortedEdges(const QVENode& node) const;
    /// Puts the pointer back where it is, which tells the window of a mouse move there.
    static void repostPointer();

    LONG m_mode;
    WeakRef<QVENode> m_pDestinationNode;
    bool m_scrolling = false;
    std::vector<QVDTuple> m_scrollPlan;
    LONG m_scrollStep = 0;
    bool m_returnWhenDone = false;
    LONG m_cycleIndex = 0;
    LONG m_blinkCount = 0;
    bool m_edgeBlinking = false;
    bool m_savedShowToolTips = true;
    bool m_scrollCancelled = false;
    WeakRef<QVENode> m_pCurrentNode;
    WeakRef<QVEEdge> m_pPickedEdge;
    QVPoint m_pickedPoint;
    QVPoint m_startViewCenter;
    WeakRef<QVEGraphObject> m_pLastHoveredObject;
    WeakRef<QVEEdge> m_pLastNavigatedEdge;
    /// Where each timer runs, so that it can be stopped also once the manager has left that display.
    WeakRef<QVEGraphDisplay> m_pScrollDisplay;
    WeakRef<QVEGraphDisplay> m_pBlinkDisplay;
};

} // namespace qv
