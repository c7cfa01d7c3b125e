#pragma once

#include "toolkit/graph/QVGraphTypes.h"
#include "tools/EdgeGestures.h"
#include "tools/QVETool.h"
#include "tools/ToolGeometry.h"

namespace qv {

class QVConnectEdgeControl;
class QVEEdge;
class QVENode;

/// Takes over a press on an end of an edge. A click changes the selection as the drag-edge tool's does; a drag leads
/// the end to another node, or one of its connectors, and reconnects it there. With `bendOnEmpty` a release on empty
/// space fixes a bend and keeps the end loose, until a press on a node; without, it puts the end back. Then it returns
/// to its parent.
///
/// The host may refuse the drag (`BeginReconnect`) and the reconnection (`EndReconnect`).
class QVEReconnectEdgeTool : public QVETool {
public:
    static constexpr double kDragTolerance = 4.0;

    QVEReconnectEdgeTool(QVEEdge* edge, QVEdgeEnd end, bool bendOnEmpty, bool alwaysShowConnectors,
                         bool alwaysShowPorts);
    /// Without an edge, a release only returns to the parent.
    explicit QVEReconnectEdgeTool(bool autoRelease = true);
    ~QVEReconnectEdgeTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onLButtonDblClk(const QVEMouseEvent&) override {}
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onKeyDown(const QVEKeyEvent& event) override;
    bool onCancel() override;
    void onRemove() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

private:
    /// False when the host refuses, or the control cannot take the end.
    bool startDrag();
    void finish(QVENode* node, const QVEMouseEvent& event);
    /// Asks the host, and joins the end to the node or to its connector at the point.
    void reconnectTo(QVENode& node, QVPoint point, QVEGraphManager& manager);
    void abandonDrag();
    /// Shows the edge and its labels again, and takes in the area where they are drawn now.
    void restoreEdge();
    /// Takes in the nodes around the graph that holds the edge: they grow and shrink with it, so that what they covered
    /// is repainted when the drag ends.
    void touchSurroundings();
    /// Selects the edge, and the labels that were selected, without a notification.
    void reselect();
    /// Returns to the parent, which navigates from the release when Alt is held.
    void returnAndNavigate(const QVEMouseEvent& event);

    POINT m_pressPoint{};
    QVEEdgePress m_mode = QVEEdgePress::None;
    Ref<QVEEdge> m_pEdge;
    QVEdgeEnd m_end = QVEdgeEnd::Target;
    bool m_alwaysShowConnectors = true;
    bool m_alwaysShowPorts = true;
    LayerSwitches m_layers;
    double m_dragTolerance = kDragTolerance;
    bool m_bendOnEmpty = false;
    QVRect m_touchedArea = kUnmeasuredArea;
    Ref<QVConnectEdgeControl> m_pControl;
    /// The edge's labels that were selected when the drag started.
    QVEdgeLabelDList m_selectedLabels;
};

} // namespace qv
