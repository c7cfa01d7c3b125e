#pragma once

#include "toolkit/util/Ref.h"
#include "tools/QVETool.h"

namespace qv {

class QVEGraph;
class QVEGraphManager;
class QVENotifyCmd;
class QVETransferControl;
struct QVObjectLists;
class QVGraphObject;

/// Moves the selection into another graph: nodes, with their edges and labels, into the nested graph under the
/// pointer; node and edge labels onto the object under it; graph labels into the graph under it. A distinct cursor
/// shows while the pointer is over a graph other than the source.
///
/// The select tool starts it for a drag with Control; installed on its own, a press starts it. `BeginTransfer` goes
/// out before anything moves, and a veto ends the transfer there; `EndTransfer` goes out before the result is applied,
/// and a veto puts everything back. Afterwards the objects are selected again, the target graph is snapped to its
/// grid, and `GeometryChanged` follows.
class QVETransferTool : public QVETool {
public:
    /// Carries the selection of the display's shown graph, and of the graphs nested in it, from a world point.
    QVETransferTool(QVPoint startPoint, QVEGraph* sourceGraph);
    /// Waits for a press.
    explicit QVETransferTool(bool autoRelease = true);
    ~QVETransferTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onInstall() override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

    QVPoint startPoint() const { return m_startPoint; }
    void startPoint(QVPoint point) { m_startPoint = point; }
    /// The graph that the selection comes from; null once a veto or the end has made the tool inert.
    QVEGraph* sourceGraph() const;

    /// The cursor over a graph other than the source. A positive id names a resource; otherwise the file is used.
    LONG mouseDownOverTargetCursorID() const { return m_overTargetCursor.id; }
    void mouseDownOverTargetCursorID(LONG id) { m_overTargetCursor.id = id; }
    const CursorResources* mouseDownOverTargetCursorAppHandle() const { return m_overTargetCursor.resources; }
    void mouseDownOverTargetCursorAppHandle(const CursorResources* resources) {
        m_overTargetCursor.resources = resources;
    }
    const String& mouseDownOverTargetCursorFileName() const { return m_overTargetCursor.fileName; }
    void mouseDownOverTargetCursorFileName(StringView name) { m_overTargetCursor.fileName = name; }

private:
    bool isCarrying() const;
    /// Where the carried objects go when they are dropped at a point; null when they only move.
    QVGraphObject* targetAt(QVPoint point, QVEGraph& graphUnderPoint) const;
    QVGraphObject* nodeTarget(QVEGraph& graphUnderPoint) const;
    static bool carriesOnlyGraphLabels(const QVETransferControl& control);
    /// Ends the transfer at the release, unless a receiver vetoes it.
    void release(QVPoint point);
    /// Applies it, and selects what was carried.
    void drop(QVPoint point, QVGraphObject* target, QVENotifyCmd& notification);
    void selectResults(const QVObjectLists& results) const;
    /// Ends the gesture with everything where it was, the view too.
    void putBack();
    void redrawMoved() const;
    void redrawMoved(const QVETransferControl& control) const;

    Ref<QVETransferControl> m_pControl;
    QVPoint m_startPoint;
    WeakRef<QVEGraph> m_pSourceGraph;
    Cursor m_overTargetCursor;
};

} // namespace qv
