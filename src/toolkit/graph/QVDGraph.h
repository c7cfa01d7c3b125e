#pragma once

#include "toolkit/graph/QVQTree.h"
#include "toolkit/graph/QVTailoredObject.h"

#include <map>

namespace qv {

class QVGraphIndex;

/// The room that a graph leaves around its members.
struct QVMargins {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    friend constexpr bool operator==(const QVMargins&, const QVMargins&) = default;
};

/// A drawing graph: nodes, edges and graph labels, in coordinates of its own.
///
/// Two kinds of graph are auxiliary, and are never drawn themselves. A graph's hide graph holds what is hidden in it,
/// and a manager's intergraph graph holds the edges whose ends show in different graphs.
///
/// The virtual inserting and removing operations run when a caller asks for them. What the library does as a
/// consequence (the edges that go with a node, the moves of folding, hiding and collapsing, `clear`) is reported
/// through `memberLeaving` alone.
class QVDGraph : public QVTailoredObject<QVGraphTailor> {
public:
    explicit QVDGraph(QVFactory* factory = nullptr);
    ~QVDGraph() override;

    /// Takes over the source's name and settings; with members, those of the source replace this graph's own, deeply.
    /// Nothing when the source's members would lie deeper here than the limit of nesting.
    virtual void copyFrom(const QVDGraph& source, QVCopy what);
    /// A copy without a manager, made by the graph's factory; null without one.
    Ref<QVDGraph> clone(QVCopy what = QVCopy::WithMembers) const;

    const String& name() const { return m_name; }
    virtual void name(StringView text);

    /// The current graph of the graph's manager.
    QVDGraph* currentGraph() const;

    // Members. The lists are read-only objects that a client may keep.

    const QVDNodeDList& nodes() const { return *m_pNodes; }
    const QVDEdgeDList& edges() const { return *m_pEdges; }
    /// Only a hide graph has any: the hidden edges that have an end outside it.
    const QVDEdgeDList& disconnectedEdges() const { return *m_pDisconnectedEdges; }
    /// The edges of the intergraph graph whose logical owner is this graph, in the same order.
    const QVDEdgeDList& intergraphEdges() const { return *m_pIntergraphEdges; }
    /// The graph labels.
    const QVGraphLabelDList& labels() const { return *m_pLabels; }
    /// Appends the graph labels, and the labels of the graph's nodes and of its own edges.
    void collectLabels(QVLabelDList& labels) const;
    /// Appends the graph's edges, and the intergraph edges that it owns or that show at its nodes; each once.
    void collectEdges(QVDEdgeDList& edges, QVDepth depth) const;
    /// Whether it has no nodes, edges and graph labels. What is hidden does not count.
    bool isEmpty() const;

    /// These make a member with the graph's factory, and insert it. The graph owns the answer, which is null on
    /// failure.
    QVDNode* newNode(QVPoint center = {}, QVTuple size = {40, 40}, QVSpace space = QVSpace::World);
    QVDEdge* newEdge(QVDNode* source, QVDNode* target);
    QVGraphLabel* newLabel(StringView text);

    /// Answers the node, or null when it is null, has an owner, holds this graph, would take its graphs deeper than
    /// the limit of nesting, or would have a graph inside it pass the end of the coordinates of this graph or of one
    /// around it. Its local position stays as it is, and the graphs that it holds join this graph's manager.
    virtual QVDNode* insertNode(QVDNode* node);
    /// Takes along every edge at the node, or into its graphs, wherever that edge is. The node keeps its labels, its
    /// connectors and its graphs; its fold graph leaves the manager with it. Nothing for a node of another graph.
    virtual void removeNode(QVDNode* node);
    /// Joins two nodes, of any graphs of one manager or one nest, and puts the edge into the graph where it belongs.
    /// Answers the edge, or null when it is null or has an owner, or when the nodes cannot be joined.
    virtual QVDEdge* insertEdge(QVDEdge* edge, QVDNode* source, QVDNode* target);
    /// The edge forgets its ends. Nothing for an edge of another graph.
    virtual void removeEdge(QVDEdge* edge);
    virtual QVGraphLabel* insertGraphLabel(QVGraphLabel* label);
    virtual void removeGraphLabel(QVGraphLabel* label);
    /// Removes all members, hidden ones too, and disposes of the folders' graphs.
    virtual void clear();

    /// Moves nodes here from other graphs of the same manager, with all their edges, keeping their places in the world.
    /// Answers those that moved: not one that holds this graph, nor one whose graphs would go deeper than the limit of
    /// nesting, nor one whose box or graphs would reach past the end of this graph's coordinates, nor one inside
    /// another that moves.
    QVDNodeDList transferNodes(const QVDNodeDList& nodes);
    /// Whether an edge shows between the two nodes, or only from the first to the second.
    bool linkQuery(const QVDNode* source, const QVDNode* target, bool eitherDirection) const;

    // Nesting.

    /// The node that has this graph as its child graph, shown or collapsed, or as its fold graph.
    QVDNode* ownerObject() const { return m_pHolder; }
    /// The node that shows this graph, and that node's graph.
    QVDNode* nestedWithinNode() const { return isShown() ? m_pHolder : nullptr; }
    QVDGraph* nestedWithinGraph() const;
    /// The node whose fold graph this is.
    QVDNode* folderNode() const;
    bool isFolder() const { return folderNode() != nullptr; }
    /// Whether the node is in this graph or, at any depth, in a graph that is nested, folded or hidden in it.
    bool encloses(const QVDNode* node) const;

    /// Append the graphs that this graph's nodes show, and the fold graphs of its nodes.
    void childGraphs(QVDGraphDList& graphs) const;
    void foldGraphs(QVDGraphDList& graphs) const;
    /// Appends the graphs that are shown in this one at any depth, each before those inside it.
    void collectObjects(QVDGraphDList& graphs) const;

    // Folding.

    /// Replaces those of the nodes that are in this graph by a new folder node at their centre. Null when there are
    /// none, or when the level that the folder adds would take their graphs deeper than the limit of nesting.
    QVDNode* fold(const QVDNodeDList& nodes);
    /// Dissolves a folder node of this graph. Its contents come back, moved by as much as the folder has moved; those
    /// that show are appended to the lists, with the edges that the folder stood in for. False, with nothing changed,
    /// where a node, or a graph inside one, would come back past the end of the coordinates.
    bool unfold(QVDNode* folder, QVDNodeDList* nodes = nullptr, QVDEdgeDList* edges = nullptr);

    // Hiding. The lists may be null, and may hold objects of other graphs, which hide in their own.

    /// An edge hides with either of its ends.
    void hide(const QVDNodeDList* nodes, const QVDEdgeDList* edges);
    /// An edge comes back once both its ends show and it is not hidden for its own sake.
    void unhide(const QVDNodeDList* nodes, const QVDEdgeDList* edges);
    void unhideAll();
    /// Null while nothing is hidden.
    QVDGraph* hideGraph() const;
    bool isHideGraph() const { return hasState(QVStateBit::HideGraph); }
    /// The graph that a hide graph hides for.
    QVDGraph* hideFromGraph() const;
    bool isIntergraphGraph() const { return hasState(QVStateBit::Intergraph); }
    /// Whether the graph is an auxiliary one, which holds objects on behalf of others.
    bool isOwnerOf() const { return isHideGraph() || isIntergraphGraph(); }

    // Layout. Each of these also works on the graphs shown inside this one, and changes positions and routes in place.

    /// Lays the graph out afresh, inner graphs first, and makes the style theirs. With `Current` every graph keeps its
    /// own style; one without any takes that of the graph around it, or else the hierarchical. An unknown code does
    /// nothing.
    void globalLayout(QVELayoutStyle style = QVELayoutStyle::Current);
    /// The same, but keeping the present arrangement as far as the style allows.
    void incrementalLayout(QVELayoutStyle style = QVELayoutStyle::Current);
    /// Scatters the nodes, without overlaps. A seed always gives the same drawing.
    void randomLayout(LONG seed);
    /// Moves labels off nodes and off each other, where there is room. `kinds` is a sum of `QVLabelLayoutKinds`.
    void labelLayout(LONG kinds = kLayOutAllLabels);

    /// The operations of the same names, each followed by an incremental layout of the outermost graph that shows this.
    QVDNode* foldAndLayout(const QVDNodeDList& nodes);
    bool unfoldAndLayout(QVDNode* folder, QVDNodeDList* nodes = nullptr, QVDEdgeDList* edges = nullptr);
    void hideAndLayout(const QVDNodeDList* nodes, const QVDEdgeDList* edges);
    void unhideAndLayout(const QVDNodeDList* nodes, const QVDEdgeDList* edges);

    // Geometry.

    /// The rectangle around all that the graph draws, the intergraph edges that it owns included; for an empty graph a
    /// small square at its origin. It is kept up to date at the cost of what changes.
    QVRect extent(QVSpace space = QVSpace::World) const;
    /// The graph's area: its extent and its margins.
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    const QVMargins& margins() const { return m_margins; }
    /// A negative margin counts as 0.
    void margins(const QVMargins& margins);
    /// How far the background reaches beyond the graph's area, on each side; at first not at all.
    QVTuple backgroundPair() const { return m_backgroundPair; }
    void backgroundPair(QVTuple extension) { m_backgroundPair = extension; }

    /// From world coordinates to the graph's own, and back.
    QVPoint mapPoint(QVPoint world) const { return world - worldOrigin(); }
    QVRect mapRect(const QVRect& world) const { return world.translated(-worldOrigin()); }
    /// A distance is the same in both.
    QVPoint mapOffset(QVPoint world) const { return world; }
    QVPoint unmapPoint(QVPoint local) const { return local + worldOrigin(); }

    /// World units to a pixel, which a display sets before it draws or hit-tests; at first 1. The graphs of a manager
    /// share it.
    double deviceScale() const;
    void deviceScale(double worldUnitsPerPixel);
    /// A size in pixels, in world units and rounded up.
    QVTuple deviceToWorldSize(QVTuple pixels) const;

    // The spatial index.

    /// What meets a rectangle, through the quad tree when the graph has one. An edge counts by the extent of its route,
    /// a node by its box and its connectors; previews do not count.
    QVQueryResult query(const QVRect& worldRect) const;
    /// How far, in device pixels or in world units, what `query` finds may reach beyond what it counts by.
    LONG widestReach() const;
    /// Null while the graph has few members, and always for a hide graph. The intergraph edges and their labels are in
    /// the tree of the intergraph graph, in world coordinates; `query` finds those that a graph owns there.
    QVQTree* qTree() const;

    // Update phases.

    QVGraphState state() const;
    /// Enters the deferred state, and passes the call on to every node and edge. Phases nest. For an edit of a few
    /// members use a `QVEditBatch` instead.
    void preChange() override;
    /// The end of the outermost phase: the graph is normal again, and its members, labels and enclosing node catch up.
    void postChange() override;
    /// Enters or leaves the suppressed state, which takes precedence. A graph is in it while it is read.
    void suppress(bool on);
    /// Makes the graph labels follow the nodes and edges. The library calls it after edits that call for that.
    virtual void updateGraph();
    /// While an edge is dragged to a temporary node: the first flag keeps the enclosing node and the graph labels from
    /// following, the second keeps the graph from being marked as changed.
    void setEdgeDragFlags(bool holdGeometry, bool holdChangeMarks);

    // Settings.

    QVELayoutStyle layoutStyle() const { return m_layoutStyle; }
    /// A code that is no style, such as `Current`, changes nothing.
    void layoutStyle(QVELayoutStyle style);
    /// Whether the tailor of a style has been asked for, or the style is the graph's own.
    bool hasTailor(QVELayoutStyle style) const;
    bool hasLayoutTailor() const { return hasTailor(QVELayoutStyle::Hierarchical); }

    /// Set by each change of the graph or of a member, unless that is disabled.
    bool needsSaving() const { return hasState(QVStateBit::NeedsSaving); }
    void needsSaving(bool on) { changeState(QVStateBit::NeedsSaving, on); }
    bool disableNeedsSaving() const { return hasState(QVStateBit::DisableNeedsSaving); }
    void disableNeedsSaving(bool on) { changeState(QVStateBit::DisableNeedsSaving, on); }
    bool needsLayout() const { return hasState(QVStateBit::NeedsLayout); }
    void needsLayout(bool on) { changeState(QVStateBit::NeedsLayout, on); }
    bool disableNeedsLayout() const { return hasState(QVStateBit::DisableNeedsLayout); }
    void disableNeedsLayout(bool on) { changeState(QVStateBit::DisableNeedsLayout, on); }
    /// Whether the graph needs a layout, as a value to put back after edits that are not to count.
    LONG layoutState() const { return needsLayout() ? 1 : 0; }
    void layoutState(LONG state) { needsLayout(state != 0); }

    /// Whether new edges between this graph's nodes and those of other graphs are refused.
    bool disableIntergraphEdgeConnection() const { return hasState(QVStateBit::DisableIntergraphEdges); }
    void disableIntergraphEdgeConnection(bool on) { changeState(QVStateBit::DisableIntergraphEdges, on); }
    /// Whether edges are drawn without arrowheads.
    bool undirected() const { return hasState(QVStateBit::Undirected); }
    void undirected(bool on);
    /// The distance between parallel edges, and between the loops of a node.
    LONG multiEdgeSpacing() const { return m_multiEdgeSpacing; }
    void multiEdgeSpacing(LONG spacing);

    // The graph file.

    void beginWrite(QVOMLFile& file) override;
    void write(QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile& file) override;
    /// Whether the graph is one of a manager's graphs.
    bool isWritable() const override;

protected:
    /// Called just before a node, edge, label or connector leaves this graph, for whatever reason; the labels and
    /// connectors of a member are reported too. It must not change any graph.
    virtual void memberLeaving(QVGraphObject& /*member*/) {}
    virtual Ref<QVQTree> newQuadTree(LONG depth);

private:
    friend class QVConsistencyCheck;
    friend class QVDNode;
    friend class QVEditBatch;
    friend class QVGraphIndex;
    friend class QVGraphObject;
    friend class QVGraphStructure;

    /// Called for each change of what the graph draws.
    void contentsChanged();
    /// Has the graph labels and the enclosing node follow the contents.
    void settle();
    void updateStateBits();
    void markChanged();

    /// The rectangle with the margins around it.
    QVRect withMargins(const QVRect& inner) const;

    String m_name;
    Ref<QVDNodeDList> m_pNodes;
    Ref<QVDEdgeDList> m_pEdges;
    Ref<QVDEdgeDList> m_pDisconnectedEdges;
    Ref<QVDEdgeDList> m_pIntergraphEdges;
    Ref<QVGraphLabelDList> m_pLabels;
    std::unique_ptr<QVGraphIndex> m_pIndex;
    Ref<QVDGraph> m_pHideGraph;
    /// The nodes that hold a graph, in list order.
    std::map<std::uint32_t, QVDNode*> m_holders;
    QVDNode* m_pHolder = nullptr;
    /// Where the graph's origin lies in the graph of the node that holds it.
    QVPoint m_origin;
    QVMargins m_margins;
    QVTuple m_backgroundPair;
    QVELayoutStyle m_layoutStyle = QVELayoutStyle::None;
    LONG m_multiEdgeSpacing = 10;
    /// For a graph without a manager.
    double m_deviceScale = 1;
    LONG m_phaseDepth = 0;
    /// For `QVEditBatch`.
    QVDGraph* m_pNextToSettle = nullptr;
    bool m_awaitsSettling = false;
    bool m_holdsGeometry = false;
    bool m_holdsChangeMarks = false;
};

} // namespace qv
