#pragma once

#include "model/objects/QVEEdge.h"
#include "model/objects/QVENode.h"
#include "model/objects/QVESelectionLists.h"
#include "toolkit/graph/QVDGraph.h"

#include <functional>

namespace qv {

class QVEGraphView;

/// How a point is hit-tested.
struct QVEHitOptions {
    /// Only the kinds that are switched on are found; null finds all.
    const QVEDrawingLayerInfo* layers = nullptr;
    bool includeInvisible = false;
    /// With a display, the handles of selected objects count as hits.
    QVEGraphDisplay* display = nullptr;
};

/// What is measured together with a set of members.
struct QVEBoundsOptions {
    /// The edges at its nodes and connectors.
    bool withIncident = false;
    /// The labels of its nodes and of all those edges.
    bool withLabels = false;
};

/// The editor's graph. Its members are the editor's: it refuses others. It keeps their selection, gives them default
/// views as they enter, and announces their removal.
class QVEGraph : public QVDGraph, public QVEObject {
public:
    explicit QVEGraph(QVFactory* factory = nullptr);
    ~QVEGraph() override;

    QVGraphObject& drawingObject() const final { return const_cast<QVEGraph&>(*this); }
    bool isEditorObject() const final { return true; }

    /// Deselects everything, and also takes a copy of the view, the tooltip, the URL and the user object.
    void copyFrom(const QVDGraph& source, QVCopy what) override;

    using QVEObject::view;
    void view(QVEGraphView* view);
    QVEGraphView* graphView() const;

    /// The member whose associated graph this is, or null.
    QVEGraphObject* parentObject() const { return m_pParentObject; }
    /// Whether this graph shows inside the other, at any depth.
    bool isNestedIn(const QVEGraph* other) const;
    /// While set, `updateGraph` asks for no redrawing.
    bool disableInvalidation() const { return m_disableInvalidation; }
    void disableInvalidation(bool on) { m_disableInvalidation = on; }

    // Membership. In the normal state a member without a view gets the default one, as do its labels and connectors.
    // Their associated graphs join this graph's manager. Removing sends `BeforeRemove` first.

    QVENode* newNode(QVPoint center = {}, QVTuple size = QVDNode::kDefaultSize, QVSpace space = QVSpace::World) {
        return editorPart(QVDGraph::newNode(center, size, space));
    }
    QVEEdge* newEdge(QVDNode* source, QVDNode* target) { return editorPart(QVDGraph::newEdge(source, target)); }
    QVEGraphLabel* newLabel(StringView text) { return editorPart(QVDGraph::newLabel(text)); }

    QVDNode* insertNode(QVDNode* node) override;
    void removeNode(QVDNode* node) override;
    QVDEdge* insertEdge(QVDEdge* edge, QVDNode* source, QVDNode* target) override;
    void removeEdge(QVDEdge* edge) override;
    QVGraphLabel* insertGraphLabel(QVGraphLabel* label) override;
    void removeGraphLabel(QVGraphLabel* label) override;
    /// Also disposes of the members' associated graphs. Sends no notification.
    void clear() override;

    /// Visits every node, edge, label and connector that this graph holds itself. `visit` must not remove any.
    void forEachMember(const std::function<void(QVEGraphObject&)>& visit) const;

    void preChange() override;
    void postChange() override;
    /// Has the graph labels redrawn when they move, and sends `GraphUpdated`.
    void updateGraph() override;

    // The selection. Nothing here notifies or redraws: see `QVEGraphManager::select`. The lists are in the order of
    // selecting, follow later changes, and are read-only objects that a client may keep.

    const QVDNodeDList& selectedNodes() const { return *m_pSelectedNodes; }
    const QVGraphLabelDList& selectedGraphLabels() const { return *m_pSelectedGraphLabels; }
    const QVNodeLabelDList& selectedNodeLabels() const { return *m_pSelectedNodeLabels; }
    const QVConnectorDList& selectedConnectors() const { return *m_pSelectedConnectors; }
    /// With `includeIntergraph`, and when any of the intergraph edges or labels that this graph logically owns is
    /// selected, the answer is a new list in which those come first.
    Ref<const QVDEdgeDList> selectedEdges(bool includeIntergraph = false) const;
    Ref<const QVEdgeLabelDList> selectedEdgeLabels(bool includeIntergraph = false) const;

    bool hasSelectedNodes(QVDepth depth) const;
    bool hasSelectedEdges(QVDepth depth, bool includeIntergraph = true) const;
    bool hasSelectedLabels(QVDepth depth, bool includeIntergraph = true) const;
    bool hasSelectedConnectors(QVDepth depth) const;
    bool hasSelectedObjects(QVDepth depth, bool includeIntergraph = true) const;

    /// Append the selection, intergraph edges included, in the order of selecting: of this graph alone, and of it and
    /// the graphs nested in it. They cost what is selected.
    void appendSelection(const QVESelectionLists& lists) const;
    void appendSelectedObjects(const QVESelectionLists& lists) const;
    /// Appends the selection in the order of the graph's lists, without the connectors that are not shown.
    void scanSelection(const QVESelectionLists& lists) const;
    /// Empty the lists, and scan this graph alone, or it and the graphs nested in it.
    void collectSelectedObjects(const QVESelectionLists& lists) const;
    void collectSelectedObjectsDeep(const QVESelectionLists& lists) const;

    /// In this graph only, and without its intergraph edges.
    void selectAll(QVEMemberKinds kinds = QVEMemberKinds::all());
    /// Also in the nested graphs. `area`, when given, receives what needs redrawing.
    void deselectAll(QVRect* area = nullptr);

    // Hit testing, in world coordinates. A graph without a view finds nothing.

    /// The innermost graph under the point; this one when there is no other.
    QVEGraph* graphAt(const QVPoint& point);

    QVENode* nodeAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options = {});
    QVEEdge* edgeAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options = {});
    QVELabel* labelAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options = {});
    QVEConnector* connectorAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options = {});
    QVEGraphObject* objectAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options = {});

    /// These go down into the nested graph under the point, and tell in which graph the search ended. An empty spot of
    /// a nested graph is no hit on its node.
    QVENode* nodeAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options = {});
    QVEEdge* edgeAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options = {});
    QVELabel* labelAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options = {});
    QVEConnector* connectorAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options = {});
    /// `graph` becomes the logical owner of the answer or, on a miss, the innermost graph under the point.
    QVEGraphObject* objectAtDeep(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options = {});

    /// Appends the members that meet the rectangle.
    void collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers, QVDepth depth);

    // Measuring, in world coordinates. A member without a view adds nothing, and nothing at all is an empty rectangle.

    static QVRect boundsOf(const QVESelectionLists& lists, QVEBoundsOptions options = {});
    QVRect selectionBounds(QVEBoundsOptions options, QVDepth depth) const;
    QVRect selectedNodesBounds(QVEBoundsOptions options, QVDepth depth) const;
    QVRect selectedEdgesBounds(bool withLabels, QVDepth depth) const;
    QVRect selectedLabelsBounds(QVDepth depth) const;

    // Drawing. `draw` draws the whole graph.

    /// Draws just these members, and answers the area that they cover.
    QVRect drawObjects(QVEDrawInfo& drawInfo, const QVESelectionLists& lists);
    /// Draws the background, the grid and what is selected here and in the nested graphs.
    void drawSelection(QVEDrawInfo& drawInfo);

    // The graph file.

    void beginWrite(QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

protected:
    void memberLeaving(QVGraphObject& member) override;
    Ref<QVQTree> newQuadTree(LONG depth) override;

    void linkView(QVEObjectView& view, bool on) override;
    void cloneView(const QVEObjectView* prototype, QVEFactory* factory) override;
    Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const override;

private:
    friend class QVEGraphObject;

    std::vector<Ref<QVEGraph>> takeAssociatedGraphs();
    QVRect graphLabelBounds() const;

    QVDList* selectionList(QVObjectKind kind) const;
    void deselectOwnMembers();
    /// Visits this graph, and with `Nested` those inside it, until `test` holds.
    bool anyGraph(QVDepth depth, const std::function<bool(const QVEGraph&)>& test) const;
    void forEachGraph(QVDepth depth, const std::function<void(const QVEGraph&)>& visit) const;
    QVRect boundsOfSelected(const QVESelectionLists& scratch, QVEBoundsOptions options, QVDepth depth) const;

    Ref<QVDNodeDList> m_pSelectedNodes;
    Ref<QVDEdgeDList> m_pSelectedEdges;
    Ref<QVGraphLabelDList> m_pSelectedGraphLabels;
    Ref<QVNodeLabelDList> m_pSelectedNodeLabels;
    Ref<QVEdgeLabelDList> m_pSelectedEdgeLabels;
    Ref<QVConnectorDList> m_pSelectedConnectors;
    QVEGraphObject* m_pParentObject = nullptr;
    bool m_disableInvalidation = false;
};

inline QVEGraph* editorPart(const QVDGraph* graph) {
    return castToEditorPart<QVEGraph>(graph);
}

} // namespace qv
