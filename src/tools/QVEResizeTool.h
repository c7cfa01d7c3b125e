#pragma once

#include "toolkit/controls/QVEResizeHandle.h"
#include "tools/QVETool.h"

namespace qv {

class QVEGraph;
class QVEGraphObject;
class QVELabel;
class QVENode;
class QVENotifyCmd;
class QVEResizeControl;

/// Resizes one node or label by one of its handles, for one press, drag and release: a sub-tool that a view hands out
/// for a press on a handle.
///
/// It announces the resize (`BeginResize`, which may refuse it), and shows the object at its new size as feedback
/// while the handle follows the pointer, also while the view scrolls under it. With the grid shown the moving sides
/// snap to grid lines. The release announces the result (`EndResize`, which may cancel it) and applies it
/// (`GeometryChanged`); a release without a move, and a cancel, leave the object as it was. Then the tool returns to
/// its parent, or else to the manager's default tool.
class QVEResizeTool : public QVETool {
public:
    QVEResizeTool(QVENode* node, QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio, QVTuple minimumSize);
    QVEResizeTool(QVELabel* label, QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio,
                  QVTuple minimumSize);
    /// A tool for no object: it only returns on release.
    explicit QVEResizeTool(bool autoRelease = true);
    ~QVEResizeTool() override;

    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onInstall() override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

    /// The graph that the node or the label belongs to; null when there is none, or the object has gone.
    QVEGraph* objectGraph() const;
    /// Moves the handle towards a world point.
    void resizeTo(QVPoint point);
    /// The offset that moves one side of the object to the next grid line in the direction of the pointer's motion.
    static LONG alignToGrid(LONG side, LONG gridSize, bool towardsLarger);
    /// Redraws all that the resize has touched.
    void redrawArea();

    QVEResizeHandle handle() const { return m_handle; }
    bool moved() const { return m_moved; }
    QVEResizeControl* control() const { return m_pControl.get(); }

private:
    QVEResizeTool(QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio, QVTuple minimumSize);

    QVEGraphObject* object() const;
    /// Has the receivers hear of the resize; false when one of them cancels.
    bool notify(QVENotifyCmd& notification, bool withList);
    /// The area that the control's objects cover now, or covered at the start.
    QVRect controlArea(bool atStart) const;
    bool isInGraph() const;
    /// The grid size, or 0 when nothing snaps.
    LONG gridSize() const;
    void resizeOnGrid(QVPoint point, LONG grid);
    void step();

    Ref<QVEResizeControl> m_pControl;
    QVEResizeHandle m_handle;
    bool m_keepAspectRatio;
    bool m_moved = false;
    /// Forgotten when the host removes the object.
    WeakRef<QVENode> m_pNode;
    WeakRef<QVELabel> m_pLabel;
    QVRect m_feedbackArea{-20, 20, 20, -20};
    QVPoint m_lastPoint;
    QVPoint m_currentPoint;
    QVTuple m_minimumSize;
};

} // namespace qv
