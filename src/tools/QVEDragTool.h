#pragma once

#include "toolkit/util/Ref.h"
#include "tools/QVETool.h"
#include "tools/ToolGeometry.h"

namespace qv {

class QVEGraph;
class QVEGraphManager;
class QVEMoveControl;
class QVENotifyCmd;
class QVMoveControl;
struct QVObjectLists;

/// Moves the selected nodes and labels of a graph, with their edges and labels, by dragging. They show as feedback
/// until the release, and move in whole grid steps while the graph's view shows its grid.
///
/// The select tool starts it for a drag; installed on its own, a press starts it. `BeginMove` goes out before anything
/// moves and `EndMove` before the result is applied: a veto of the first ends the drag, one of the second puts
/// everything back. `GeometryChanged` follows the move.
class QVEDragTool : public QVETool {
public:
    /// What the move control is made with unless the creator says otherwise.
    static constexpr LONG kDefaultMoveFlag = 1;

    /// Drags the selection of `graph`, and of the graphs nested in it with `nested`, from a world point.
    QVEDragTool(QVPoint startPoint, QVEGraph* graph, bool nested, LONG moveFlag);
    /// Waits for a press.
    explicit QVEDragTool(bool autoRelease = true, LONG moveFlag = kDefaultMoveFlag);
    ~QVEDragTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onInstall() override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

    /// The press, in the graph's coordinates once the drag has begun; in grid mode the pointer at the last step.
    QVPoint startPoint() const { return m_startPoint; }
    void startPoint(QVPoint point) { m_startPoint = point; }
    /// Where the objects were last dragged to.
    QVPoint currentPoint() const { return m_currentPoint; }
    /// Whether the whole display is redrawn at the end, as it is for graph labels over a background.
    bool redrawAll() const { return m_redrawAll; }
    void redrawAll(bool on) { m_redrawAll = on; }
    /// What the move control is made with.
    LONG moveFlag() const { return m_moveFlag; }
    void moveFlag(LONG flag) { m_moveFlag = flag; }
    /// Null once a veto or the end has made the tool inert, or when the graph has gone.
    QVEGraph* graph() const;

    // What the tools that carry objects share.

    /// The selected nodes and labels of a graph, and with `nested` of the graphs nested in it.
    static QVObjectLists selectedObjects(const QVEGraph& graph, bool nested);
    /// Names the objects in a notification: the nodes, and the edge, node and graph labels, in this order.
    static void describe(QVENotifyCmd& notification, const QVObjectLists& objects);
    /// Redraws all that a move touches, before and after, or with `whole` the whole display; nothing while the tool has
    /// no display or graph manager. With the layer switches' bounds that includes the anchors of the carried labels.
    static void redrawCarried(const QVETool& tool, const QVMoveControl& control, const QVRect& startRect, bool whole);

private:
    /// Hides what the control carries, and shows it as feedback from the start point on.
    void beginCarrying(const QVEGraph& graph);
    /// Carries the objects after the pointer, in whole grid steps when the graph shows its grid.
    void dragTo(QVPoint point);
    void dragInGrid(QVPoint point, LONG gridSize);
    /// Applies the move at the release, unless a receiver vetoes it.
    void drop();
    /// Ends the gesture with everything where it was, the view too.
    void putBack();
    void redrawMoved(const QVEMoveControl& control) const;
    /// After the move: the scroll ranges follow, and what moved is drawn anew.
    void showResult(const QVEMoveControl& control);

    Ref<QVEMoveControl> m_pControl;
    QVPoint m_startPoint;
    QVRect m_startRect = kUnmeasuredArea;
    WeakRef<QVEGraph> m_pGraph;
    bool m_nested = true;
    bool m_redrawAll = false;
    LONG m_moveFlag;
    QVPoint m_currentPoint;
};

} // namespace qv
