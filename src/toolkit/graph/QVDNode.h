#pragma once

#include "toolkit/graph/QVEdgeChain.h"
#include "toolkit/graph/QVShape.h"
#include "toolkit/graph/QVTailoredObject.h"

namespace qv {

/// A node of a drawing graph: a shape in a box, with a name, labels, connectors and edges.
///
/// A node may hold two graphs. Its child graph is shown inside it while it is expanded, and stays linked while it is
/// collapsed. Its fold graph holds the nodes that were folded into it; expanding makes that the child graph too.
/// Every setter keeps the edges, the labels, the enclosing node and the spatial index up to date.
class QVDNode : public QVTailoredObject<QVNodeTailor> {
public:
    static constexpr QVTuple kDefaultSize{40, 40};

    explicit QVDNode(QVFactory* factory = nullptr);
    ~QVDNode() override;

    /// Takes over the source's name, geometry and options, but none of its edges or graphs: see `QVGraphCopier`.
    virtual void copyFrom(const QVDNode& source, QVCopy what);
    /// A copy without an owner, made by the node's factory; null without one.
    Ref<QVDNode> clone(QVCopy what = QVCopy::WithMembers) const;

    const String& name() const { return m_name; }
    virtual void name(StringView text);

    QVDGraph* ownerGraph() const;

    // Geometry.

    QVPoint center(QVSpace space = QVSpace::World) const { return box(space).center(); }
    /// A node that holds graphs stops, with all that they hold, where the origin of one of them or of a graph inside
    /// them would pass the end of the coordinates of this node's graph or of a graph around it.
    void center(QVPoint point, QVSpace space = QVSpace::World);
    QVTuple size(QVSpace space = QVSpace::Local) const { return box(space).size(); }
    /// Keeps the centre; a negative length counts as 0. An expanded node gives the room to the margins of its graph,
    /// and gets no smaller than that graph.
    virtual void size(QVTuple size);
    /// The rectangle that the shape fills.
    QVRect box(QVSpace space = QVSpace::World) const { return space == QVSpace::Local ? m_box : worldBox(); }
    /// Sets size and centre. When that changes the size of an expanded node, its contents stay where they are.
    void setBox(const QVRect& box, QVSpace space = QVSpace::World);
    /// The `box`.
    QVRect bounds(QVSpace space = QVSpace::World) const override;

    /// What a move shifts: the box, and the origins of the graphs that the node holds.
    QVRect shiftedExtent(QVSpace space = QVSpace::World) const;
    /// The box that the node, while it is expanded, takes when its graph's contents also cover `area`, given in the
    /// graph's coordinates. In the coordinates of the node's own graph.
    QVRect boxAroundChildGraphWith(const QVRect& area) const;
    /// Moves nodes of any graphs as one piece: an edge between two of them keeps its shape, and a node that lies inside
    /// another one of them moves once. All of them stop together as `center` says.
    static void moveTogether(const QVDNodeDList& nodes, QVPoint offset);
    /// How far `moveTogether` takes the nodes by the offset.
    static QVPoint reachableOffset(const QVDNodeDList& nodes, QVPoint offset);

    const QVShape& shape() const;
    /// Null is the rectangle.
    void shape(const QVShape* shape);

    /// Makes the node appear in another local box, with its edges, labels and contents, until `endPreview`. Only
    /// answers in world coordinates change; the model, its extent and its index do not.
    void preview(const QVRect& localBox);
    void endPreview();

    /// Whether the node is drawn see-through.
    bool isGhost() const { return hasState(QVStateBit::Ghost); }
    void isGhost(bool on) { changeState(QVStateBit::Ghost, on); }
    /// Whether edges stop at the outline even when they ask not to be clipped.
    bool forceClipping() const { return hasState(QVStateBit::ForceClipping); }
    void forceClipping(bool on);

    // Edges. These are the edges that show at the node, whatever graph holds them.

    const QVEdgeChain& outEdges() const { return m_outEdges; }
    const QVEdgeChain& inEdges() const { return m_inEdges; }
    /// A loop counts twice.
    LONG degree() const { return m_outEdges.count() + m_inEdges.count(); }
    /// The outgoing and then the incoming edges, each once.
    std::vector<QVDEdge*> edges() const;
    /// The edges that end at the node but do not show there: hidden ones, and those that a folder or a collapsed node
    /// stands in for.
    std::vector<QVDEdge*> furtherEdges() const;

    /// Append the hidden edges that would show at this node once they and their far ends are back, the hidden nodes
    /// that such edges lead to, and those that they come from. Nothing is added that the list already has.
    void hiddenEdges(QVDEdgeDList& edges) const;
    void hiddenSuccessors(QVDNodeDList& nodes) const;
    void hiddenPredecessors(QVDNodeDList& nodes) const;
    /// Whether `hiddenEdges` has any.
    bool hasHiddenEdges() const;

    // Labels and connectors. Inserting answers its argument, or null when that is null or has an owner.

    const QVNodeLabelDList& labels() const;
    /// The same list as a read-only object that a client may keep, and that follows later changes.
    QVNodeLabelDList& labelList();
    QVNodeLabel* newLabel(StringView text);
    virtual QVNodeLabel* insertLabel(QVNodeLabel* label);
    /// False when the label is not this node's.
    virtual bool removeLabel(QVNodeLabel* label);

    const QVConnectorDList& connectors() const;
    QVConnectorDList& connectorList();
    /// The position is in thousandths of half the node, from its centre.
    QVConnector* newConnector(QVPoint perMilPosition, QVTuple size = {});
    virtual QVConnector* insertConnector(QVConnector* connector);
    /// The connector's edges stay, attached to the node itself.
    virtual bool removeConnector(QVConnector* connector);
    void removeAllConnectors();

    // Nesting.

    /// The graph that the node shows; null while it is collapsed.
    QVDGraph* childGraph() const;
    bool isExpanded() const { return childGraph() != nullptr; }
    /// The graph that the node showed before it was collapsed; null while it is expanded.
    QVDGraph* collapsedGraph() const;
    QVDGraph* foldGraph() const;
    bool isFolder() const { return foldGraph() != nullptr; }

    /// Shows a graph inside the node, which grows around its centre to enclose it. The graph joins the node's manager.
    /// Refused for a graph that contains the node, that another node shows or has folded, that is an auxiliary one, or
    /// whose nest would go deeper than the limit of nesting there.
    virtual bool expand(QVDGraph* graph);
    /// Gives the node its former size. Edges into its graph now show at the node. False when it is not expanded.
    virtual bool collapse();
    /// `expand` and `collapse`, each followed by an incremental layout of the outermost graph that shows the node.
    bool expandAndLayout(QVDGraph* graph);
    bool collapseAndLayout();
    /// Call before the node's graphs change: ends its preview, and marks its graph as changed.
    void prepareNestedChange();
    /// The same, and lets the edges that are about to show at the node give up their previews.
    void prepareCollapse();
    /// Whether the node lets its graph be worked on in place.
    virtual bool nestedGraphQuery(LONG /*purpose*/) const { return true; }
    /// Appends the intergraph edges that show at the node, and the edges that it stands in for, to the first list when
    /// their ends show in one graph and to the second otherwise.
    virtual void collectIntergraphEdges(QVDEdgeDList& withinOneGraph, QVDEdgeDList& betweenGraphs) const;

    // Tailors, made on first use.

    QVHNodeTailor* hierarchicalTailor() { return &tailor<QVHNodeTailor>(); }
    QVCNodeTailor* circularTailor() { return &tailor<QVCNodeTailor>(); }
    QVSNodeTailor* symmetricTailor() { return &tailor<QVSNodeTailor>(); }
    QVTNodeTailor* treeTailor() { return &tailor<QVTNodeTailor>(); }
    QVONodeTailor* orthogonalTailor() { return &tailor<QVONodeTailor>(); }

    // The graph file.

    void beginWrite(QVOMLFile& file) override;
    void write(QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile& file) override;

private:
    friend class QVConsistencyCheck;
    friend class QVDEdge;
    friend class QVDGraph;
    friend class QVGraphStructure;

    /// What few nodes have.
    struct Extras;
    Extras& extras();

    QVRect worldBox() const;
    /// The local box, or the preview's.
    QVRect apparentBox() const;
    /// Moves the box and the graphs that the node holds, and nothing else.
    void shift(QVPoint offset);
    /// Has the index, the labels and the edges follow the box.
    void boxChanged();
    void resizeAroundChildGraph(const QVRect& localBox);
    QVRect boxAroundChildGraph() const;
    QVRect boxAroundContents(const QVRect& extent) const;
    void fitToChildGraph();
    bool canShow(const QVDGraph& graph) const;
    void appendHiddenNeighbors(QVEdgeEnd ownEnd, QVDNodeDList& nodes) const;
    void readCenter(QVPoint point);

    QVRect m_box = QVRect::around({}, kDefaultSize);
    String m_name;
    QVEdgeChain m_outEdges{QVEdgeEnd::Source};
    QVEdgeChain m_inEdges{QVEdgeEnd::Target};
    Ref<const QVShape> m_pShape;
    std::unique_ptr<Extras> m_pExtras;
};

} // namespace qv
