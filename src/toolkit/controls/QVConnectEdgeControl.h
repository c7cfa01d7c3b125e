#pragma once

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDNode.h"

#include <optional>

namespace qv {

/// Draws a new edge, or leads one end of an edge to another node. Meanwhile the loose end hangs on a temporary node
/// without extent, which the graph's factory makes. Points are in world coordinates.
class QVConnectEdgeControl : public QVObject {
public:
    QVConnectEdgeControl() = default;
    QVConnectEdgeControl(const QVConnectEdgeControl&) = delete;
    QVConnectEdgeControl& operator=(const QVConnectEdgeControl&) = delete;
    /// Abandons an interaction that is under way.
    ~QVConnectEdgeControl() override;

    /// Start a new edge, or take an end of an existing one. False when the object is in no graph manager or hidden,
    /// and when an interaction is under way.
    bool onStart(QVConnector* source);
    bool onStart(QVDNode* source, QVPoint point);
    bool onStart(QVDEdge* edge, QVEdgeEnd end);
    /// Takes the loose end to the point; with `addBend` the route keeps a bend there.
    bool onDrag(QVPoint point, bool addBend);
    /// Join the loose end to a connector, or to a node, whose outline it then slides along wherever the point is. When
    /// that cannot be, they cancel and answer false.
    bool onEnd(QVPoint point, QVDNode* node);
    bool onEnd(QVConnector* connector);
    /// Removes a new edge, or gives a taken one its end and its route back. False when nothing is under way.
    bool onCancel();

    bool isStarted() const { return m_pLooseNode != nullptr; }
    /// Also after the end; null once a new edge has been abandoned.
    QVDEdge* edge() const { return m_pEdge; }
    /// The temporary node, while there is one.
    QVDNode* looseNode() const { return m_pLooseNode; }

    /// Gives an edge that has a new end its route: an orthogonal one is routed if its manager asks for that, any other
    /// is set apart from its parallels.
    static void settle(QVDEdge& edge);

private:
    /// What a taken edge was like.
    struct Original {
        Ref<QVDNode> node;
        Ref<QVConnector> connector;
        /// A plain edge with its route and its options.
        Ref<QVDEdge> attributes;
    };

    bool makeLooseNode(const QVDNode* fixedNode, QVPoint point);
    bool linkLooseEndTo(QVDNode* node);
    bool connect(QVDNode* node, QVConnector* connector);
    void restore(const Original& original);
    void removeLooseNode();

    Ref<QVDEdge> m_pEdge;
    QVEdgeEnd m_looseEnd = QVEdgeEnd::Target;
    Ref<QVDNode> m_pLooseNode;
    Ref<QVDGraph> m_pGraph;
    std::optional<Original> m_original;
    bool m_addedBends = false;
};

} // namespace qv
