#pragma once

#include "toolkit/controls/QVEResizeHandle.h"
#include "toolkit/controls/QVMoveControl.h"

namespace qv {

/// Resizes a node or a label by one of its eight handles. The opposite sides stay where they are, and a handle that is
/// dragged across them mirrors the object. Until `onEnd` the object only appears in its new size.
class QVResizeControl : public QVObject {
public:
    explicit QVResizeControl(QVDNode* node, QVTuple minimumSize = {});
    explicit QVResizeControl(QVLabel* label, QVTuple minimumSize = {});

    /// The handle keeps its distance from the point. False for an object that is in no graph, for a code that is none
    /// of the eight handles, and when a resize is under way. The others answer whether one was.
    virtual bool onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio);
    /// `onStart` at the handle itself, so that the points that follow are positions of the handle.
    bool onGridStart(QVEResizeHandle handle, bool keepAspectRatio);
    virtual bool onDrag(QVPoint point);
    virtual bool onEnd(QVPoint point);
    virtual bool onCancel();

    /// One of the two is null.
    QVDNode* node() const { return m_moveControl.objects().nodes.first(); }
    QVLabel* label() const { return m_pLabel; }
    /// The graph that draws the object, or null.
    QVDGraph* graph() const;

    bool isStarted() const { return m_moveControl.isStarted(); }
    QVEResizeHandle handle() const { return m_handle; }
    /// The object's plain rectangle in world coordinates, at the start and at the last step.
    const QVRect& startRect() const { return m_startRect; }
    const QVRect& currentRect() const { return m_currentRect; }

    /// Knows the edges that the resize affects.
    const QVMoveControl& moveControl() const { return m_moveControl; }
    /// What has to be redrawn. Both stay valid after the resize.
    QVRect startBounds() const { return m_moveControl.startBounds(); }
    QVRect currentBounds() const { return m_moveControl.currentBounds(); }

protected:
    /// What the pointer at a point asks for, before the minimum size and the proportions have their say.
    struct Proposal {
        /// The `handleSides` of the handle as it acts there: mirrored beyond the opposite side.
        QVPoint sides;
        QVTuple size;
    };
    Proposal proposalAt(QVPoint point) const;

private:
    /// The point of the object that stays where it is.
    QVPoint anchor() const { return handlePosition(m_startRect, handleOfSides(-handleSides(m_handle))); }
    QVRect rectFor(QVPoint point) const;
    QVTuple constrained(QVTuple size) const;

    Ref<QVLabel> m_pLabel;
    QVTuple m_minimumSize;
    QVMoveControl m_moveControl;
    QVEResizeHandle m_handle = QVEResizeHandle::BottomRight;
    bool m_keepAspectRatio = false;
    QVRect m_startRect;
    QVRect m_currentRect;
};

} // namespace qv
