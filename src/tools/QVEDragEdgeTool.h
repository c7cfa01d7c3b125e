#pragma once

#include "tools/EdgeGestures.h"
#include "tools/QVETool.h"
#include "tools/ToolGeometry.h"

namespace qv {

class QVEEdge;
class QVEMoveControl;
class QVPNode;

/// Takes over a press on an edge. A click changes the selection as the modifier keys ask; a drag moves the bend under
/// the press, or the segment of an orthogonal route, or a bend that it first inserts into the segment. Then it returns
/// to its parent.
///
/// The host may refuse the drag as it starts (`BeginMove`) and before it is applied (`EndMove`).
class QVEDragEdgeTool : public QVETool {
public:
    /// Distance in pixels beyond which a press becomes a drag.
    static constexpr double kDragTolerance = 4.0;

    explicit QVEDragEdgeTool(QVEEdge* edge);
    /// Without an edge it does nothing.
    explicit QVEDragEdgeTool(bool autoRelease = true);
    ~QVEDragEdgeTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

private:
    void startDrag();
    /// Puts back the dragged part and takes away an inserted bend.
    void abandonDrag();
    void removeAddedBend();
    void redrawArea() const;

    QVEEdgePress m_mode = QVEEdgePress::None;
    Ref<QVEEdge> m_pEdge;
    /// The bend that this drag inserted.
    Ref<QVPNode> m_pAddedBend;
    Ref<QVEMoveControl> m_pMoveControl;
    QVRect m_startBounds = kUnmeasuredArea;
    POINT m_pressPoint{};
    double m_dragTolerance = kDragTolerance;
};

} // namespace qv
