#pragma once

#include "toolkit/graph/QVGraphTypes.h"
#include "tools/EdgeGestures.h"
#include "tools/QVETool.h"

namespace qv {

class QVConnectEdgeControl;
class QVEConnector;
class QVEEdge;
class QVENode;

/// Draws new edges. A press on a node, or on one of its connectors, starts an edge whose loose end follows the pointer;
/// a release or a press on another node, or connector, ends it there. On the way, a release on empty space fixes a
/// bend or, without `createBends`, abandons the edge. The edge is announced by an add-edge command.
///
/// The host may refuse each edge before it starts (`BeforeAddEdge`). The tool stays current for the next edge unless
/// its manager is not active.
class QVEAddEdgeTool : public QVETool {
public:
    explicit QVEAddEdgeTool(bool autoRelease = true, StringView defaultEdgeName = {},
                            StringView defaultToolTipText = {},
                            QVCOM::QVEdgeRoutingStyleEnum routingStyle = QVCOM::QVEdgeRoutingStyleEnum::Manual,
                            bool createBends = true, bool alwaysShowConnectors = false, bool alwaysShowPorts = false);
    ~QVEAddEdgeTool() override;

    /// Given to every new edge.
    const String& defaultEdgeName() const { return m_defaultEdgeName; }
    void defaultEdgeName(StringView name) { m_defaultEdgeName = name; }
    const String& defaultToolTipText() const { return m_defaultToolTipText; }
    void defaultToolTipText(StringView text) { m_defaultToolTipText = text; }
    bool createBends() const { return m_createBends; }
    void createBends(bool on) { m_createBends = on; }
    /// Whether the layer is shown while the tool is installed; they take effect at the next installation.
    bool alwaysShowConnectors() const { return m_alwaysShowConnectors; }
    void alwaysShowConnectors(bool on) { m_alwaysShowConnectors = on; }
    bool alwaysShowPorts() const { return m_alwaysShowPorts; }
    void alwaysShowPorts(bool on) { m_alwaysShowPorts = on; }

    /// Where the last edge started, in world coordinates.
    QVPoint startPoint() const { return m_startPoint; }
    void startPoint(QVPoint point) { m_startPoint = point; }

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onLButtonDblClk(const QVEMouseEvent&) override {}
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onKeyDown(const QVEKeyEvent& event) override;
    void onSetFocus(QVEGraphDisplay* previous) override;
    void onInstall() override;
    bool onCancel() override;
    void onRemove() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

private:
    enum class State { Idle = 0, Pressed = 1, Drawing = 2 };

    /// Whether the edge is under way: false when the host refuses or cancels it.
    bool startEdge(QVPoint point);
    /// Whether there is no target at the point, over this node.
    bool ignoreTarget(QVPoint point, const QVENode* node);
    void finishEdge(QVPoint point, QVENode* target);
    /// Where the two nodes were joined before, the target's edges are drawn anew.
    void redrawJoinedTarget(QVEGraphManager& manager, const QVENode& target) const;
    /// False when the control has given up the edge.
    bool connectTo(QVPoint point, QVENode& target);
    /// Selects the edge, if it is to be, and runs the command that announces it.
    void announce(QVEGraphManager& manager, const QVRect& deselected);
    void resetEdge();
    void endInteraction();
    /// Follows the pointer's world point.
    void dragTo(QVPoint point, bool addBend);
    void edgeDragFlags(bool on) const;
    /// Counts what the nested graphs around the edge cover now among what the gesture has to redraw.
    void noteSurroundings();
    /// Gives an end of the new edge the port that the node offers at the point, where the graph's layout uses ports.
    void attachToPort(QVENode& node, QVPoint point, QVEdgeEnd end) const;

    QVCOM::QVEdgeRoutingStyleEnum m_routingStyle;
    QVPoint m_startPoint;
    Ref<QVENode> m_pSourceNode;
    State m_state = State::Idle;
    Ref<QVEEdge> m_pFeedbackEdge;
    Ref<QVConnectEdgeControl> m_pControl;
    /// The nested graphs around the edge grow and shrink with it; what they covered while it was drawn.
    QVRect m_surroundingsArea;
    LayerSwitches m_layers;
    bool m_alwaysShowConnectors;
    bool m_alwaysShowPorts;
    bool m_selectOnFinish = false;
    bool m_createBends;
    String m_defaultEdgeName;
    String m_defaultToolTipText;
    /// No click or release has happened anywhere but over the source since the press.
    bool m_sourceOnly = true;
    Ref<QVEConnector> m_pSourceConnector;
};

} // namespace qv
