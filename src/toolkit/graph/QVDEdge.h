#pragma once

#include "toolkit/graph/QVEdgeChain.h"
#include "toolkit/graph/QVRoutePoints.h"
#include "toolkit/graph/QVTailoredObject.h"

#include <optional>

namespace qv {

struct QVRouteShape;

/// An edge of a drawing graph: a route between two nodes, with a name and labels.
///
/// An edge always remembers the nodes that it actually joins. While one of them is folded away or lies in a collapsed
/// graph, the same edge shows at the node that stands in for it, on a route of its own; its own route comes back with
/// the node. The library moves an edge to the graph where it belongs: the graph of its two ends, the manager's
/// intergraph graph when those differ (without a manager, the innermost graph around both), or a hide graph.
class QVDEdge : public QVTailoredObject<QVEdgeTailor> {
public:
    explicit QVDEdge(QVFactory* factory = nullptr);
    ~QVDEdge() override;

    /// Takes over the source's name, local route and options, but neither its ends nor their connectors.
    virtual void copyFrom(const QVDEdge& source, QVCopy what);
    /// A copy without an owner, made by the edge's factory; null without one.
    Ref<QVDEdge> clone(QVCopy what = QVCopy::WithMembers) const;

    const String& name() const;
    virtual void name(StringView text);

    QVDGraph* ownerGraph() const;
    /// The innermost graph that contains both ends, at whatever depth; null when there is none.
    QVDGraph* coordinateGraph() const { return m_pFrame; }
    bool isIntergraph() const { return hasState(QVStateBit::Intergraph); }

    // Ends. All are null while the edge is in no graph.

    /// The node at which the end shows.
    QVDNode* node(QVEdgeEnd end) const { return at(end).node; }
    QVDNode* sourceNode() const { return node(QVEdgeEnd::Source); }
    QVDNode* targetNode() const { return node(QVEdgeEnd::Target); }
    bool isLoop() const { return sourceNode() && sourceNode() == targetNode(); }
    /// The node that the end is joined to, even while another stands in for it.
    QVDNode* actualNode(QVEdgeEnd end) const;
    bool hasStandIn() const;

    /// The connector of the actual node that the end is attached to, or null.
    QVConnector* connector(QVEdgeEnd end) const;
    /// Null, or a connector of any other node, attaches the end to the node itself.
    void setConnector(QVEdgeEnd end, QVConnector* connector);
    QVConnector* sourceConnector() const { return connector(QVEdgeEnd::Source); }
    QVConnector* targetConnector() const { return connector(QVEdgeEnd::Target); }
    void setSourceConnector(QVConnector* connector) { setConnector(QVEdgeEnd::Source, connector); }
    void setTargetConnector(QVConnector* connector) { setConnector(QVEdgeEnd::Target, connector); }
    /// Where a connector or a port fixes the end; nothing when it is free to slide along the node's outline.
    std::optional<QVPoint> fixedPoint(QVEdgeEnd end, QVSpace space = QVSpace::World) const;

    /// Whether a free end stops at the node's outline, as it does at first, or runs on to where it aims.
    bool isClipped(QVEdgeEnd end) const;
    void isClipped(QVEdgeEnd end, bool on);

    // The route.

    QVRoutePoints points(QVSpace space = QVSpace::World) const;
    QVPoint sourcePoint(QVSpace space = QVSpace::World) const { return points(space).front(); }
    QVPoint targetPoint(QVSpace space = QVSpace::World) const { return points(space).back(); }
    /// The extent of the route.
    QVRect pathBounds(QVSpace space = QVSpace::World) const { return points(space).extent(); }
    /// The `pathBounds`.
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    /// The longer side of the route's extent, which tells whether the edge is worth drawing at a small scale.
    LONG lineWidth() const;

    /// In local coordinates.
    std::span<const QVPoint> bends() const;
    LONG numberOfBends() const { return static_cast<LONG>(bends().size()); }
    /// Replaces the bends; both ends aim at the centres of their nodes again. A loop without bends gets its own.
    void setBends(std::span<const QVPoint> bends, QVSpace space = QVSpace::World);
    /// Replaces the whole route. The first and the last point are where the free ends aim, in or on the boxes of their
    /// nodes; they move with the nodes from then on. Fewer than two points make the edge straight.
    void setRoute(std::span<const QVPoint> points, QVSpace space = QVSpace::World);

    /// The segments and bends as objects, counted from 0 at the source end; null beyond the route. They are made on
    /// first use, and lose their owner when their part of the route goes.
    QVPEdge* segment(std::size_t index);
    QVPEdge* sourceEdge() { return segment(0); }
    QVPEdge* targetEdge() { return segment(bends().size()); }
    QVPNode* bend(std::size_t index);
    /// Splits a segment of this edge, which then ends at the new bend. Null for any other segment.
    QVPNode* insertBend(QVPEdge* segment, QVPoint point, QVSpace space = QVSpace::World);
    bool removeBend(QVPNode* bend);

    /// Makes the edge appear with other local bends until `endPreview`, as `QVDNode::preview` does for a node. An edge
    /// follows the previews of its ends without this.
    void preview(std::vector<QVPoint> localBends);
    void endPreview();

    /// Whether the corners of the route count as rounded.
    bool isCurved() const { return hasState(QVStateBit::Curved); }
    void isCurved(bool on) { changeState(QVStateBit::Curved, on); }

    // Routing.

    QVCOM::QVEdgeRoutingStyleEnum routingStyle() const { return m_routingStyle; }
    /// Does not change the route. An orthogonal edge stays orthogonal when its nodes move.
    void routingStyle(QVCOM::QVEdgeRoutingStyleEnum style);
    /// Finds a new route in the edge's routing style.
    void route();
    /// Each sets the routing style, and finds a new route in it.
    void routeStraight();
    void routePolyline();
    void routeOrthogonal();
    /// Fits the route to the nodes as they are now. The library does this after each of its own changes.
    void updateEnds();
    void updateSourcePort() { updateEnds(); }
    void updateTargetPort() { updateEnds(); }
    /// Sets this edge and the others between the same two nodes apart, by their graph's `multiEdgeSpacing` where the
    /// nodes have room for that. Only edges without bends and fixed ends take part, and they get no bends.
    void spreadParallel();

    // Labels. Inserting answers its argument, or null when that is null or has an owner.

    const QVEdgeLabelDList& labels() const;
    /// The same list as a read-only object that a client may keep, and that follows later changes.
    QVEdgeLabelDList& labelList();
    QVEdgeLabel* newLabel(StringView text);
    virtual QVEdgeLabel* insertLabel(QVEdgeLabel* label);
    /// False when the label is not this edge's.
    virtual bool removeLabel(QVEdgeLabel* label);

    /// For derived classes to answer.
    virtual LONG reservedEdgeQuery() const { return 0; }

    // Tailors, made on first use.

    QVHEdgeTailor* hierarchicalTailor() { return &tailor<QVHEdgeTailor>(); }
    QVSEdgeTailor* symmetricTailor() { return &tailor<QVSEdgeTailor>(); }
    QVTEdgeTailor* treeTailor() { return &tailor<QVTEdgeTailor>(); }

    // The graph file.

    void beginWrite(QVOMLFile& file) override;
    void write(QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile& file) override;

private:
    friend class QVConsistencyCheck;
    friend class QVEdgeChain;
    friend class QVGraphStructure;
    friend class QVPNode;

    struct End {
        QVDNode* node = nullptr;
        QVEdgeChain::Link link;
        /// Where the route ends, in local coordinates.
        QVPoint point;
    };
    /// What few edges have.
    struct Extras;
    Extras& extras();

    End& at(QVEdgeEnd end) { return m_ends[static_cast<std::size_t>(end)]; }
    const End& at(QVEdgeEnd end) const { return m_ends[static_cast<std::size_t>(end)]; }

    const QVRouteShape& routeShape() const;
    /// The route that the edge has while no node stands in for another.
    const QVRouteShape& ownRouteShape() const;
    /// Takes another route, without fitting it to the nodes.
    void routeShape(QVRouteShape shape);
    void shiftBends(QVPoint offset);
    /// The ends follow the nodes and the bends; the index and the labels follow the ends.
    void refit();
    void shapeLoop();
    void straightenEnds();

    /// The boxes of the two nodes, in the edge's local coordinates.
    using Boxes = std::array<QVRect, 2>;
    using Points = std::array<QVPoint, 2>;
    Boxes endBoxes(QVSpace appearance) const;
    std::optional<QVPoint> fixedPointOn(QVEdgeEnd end, const QVRect& box) const;
    Points aims(const Boxes& boxes) const;
    Points fittedEnds(const Boxes& boxes, std::span<const QVPoint> bends, QVPoint bendOffset) const;
    QVRoutePoints previewedPoints(QVPoint origin) const;

    void makePathObjects();
    void dropPathObjects();
    void completePathObjects();
    void moveBend(std::size_t index, QVPoint localPoint);
    void bendsEdited();

    QVCOM::QVEdgeRoutingStyleEnum m_routingStyle = QVCOM::QVEdgeRoutingStyleEnum::Manual;
    std::array<End, 2> m_ends;
    QVDGraph* m_pFrame = nullptr;
    std::unique_ptr<Extras> m_pExtras;
};

} // namespace qv
