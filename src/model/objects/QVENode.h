#pragma once

#include "model/objects/QVEAttachment.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVDNode.h"

namespace qv {

class QVENodeView;
class QVEVisualCue;

/// What is measured together with a node and its connectors.
struct QVENodeParts {
    /// The edges at the node, and those of the graph that it shows.
    bool edges = false;
    bool nodeLabels = false;
    /// The labels of those edges.
    bool edgeLabels = false;

    static constexpr QVENodeParts all() { return {true, true, true}; }
};

/// The editor's node. It shows one view of a set at a time, and switches between two of them as it is expanded and
/// collapsed. Its labels and connectors are the editor's: it refuses others.
class QVENode : public QVEMemberT<QVDNode> {
public:
    /// The identifiers of those two views in their set.
    static constexpr LONG kExpandedViewID = 1;
    static constexpr LONG kCollapsedViewID = 2;

    explicit QVENode(QVFactory* factory = nullptr);
    ~QVENode() override;

    /// Also takes a copy of the views, the visibility, the tooltip, the URL and the user object.
    void copyFrom(const QVDNode& source, QVCopy what) override;

    // Views.

    using QVEObject::view;
    /// Shows a view, and keeps the whole set of that view alive. A set that the node leaves loses its owner.
    void view(QVENodeView* view);
    QVENodeView* nodeView() const;
    /// Null until the node has been expanded.
    QVENodeView* expandedView() const;
    /// The current view until the node has been expanded.
    QVENodeView* collapsedView() const;

    // Changes. The view hears of them at once in the graph's normal state; of a change of size in the deferred state,
    // in `postChange`.

    using QVEMemberT::name;
    void name(StringView text) override;
    using QVDNode::size;
    /// In the normal state the view may adjust the size first.
    void size(QVTuple size) override;
    bool pendingSizeChange() const { return m_pendingSizeChange; }
    void preChange() override;
    void postChange() override;

    // Labels and connectors. One without a view gets the default view, and its associated graph joins the node's
    // manager. Removing sends `BeforeRemove` first.

    QVENodeLabel* newLabel(StringView text) { return editorPart(QVDNode::newLabel(text)); }
    QVNodeLabel* insertLabel(QVNodeLabel* label) override;
    bool removeLabel(QVNodeLabel* label) override;
    QVEConnector* newConnector(QVPoint perMilPosition, QVTuple size = {}) {
        return editorPart(QVDNode::newConnector(perMilPosition, size));
    }
    QVConnector* insertConnector(QVConnector* connector) override;
    bool removeConnector(QVConnector* connector) override;
    /// Counts those that are shown.
    LONG numberOfConnectors() const;

    /// What the view says of connectors and ports.
    QVEConnector* connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const;
    QVEAttachment attachmentPoint(const QVPoint& point) const;
    void arrangeConnectors();
    bool hasConnectorRules() const;

    // Nesting.

    /// Switches to the expanded view, and makes the graph the associated one unless it is the fold graph.
    bool expand(QVDGraph* graph) override;
    /// Switches to the collapsed view, and sends `AfterCollapse` whatever the result.
    bool collapse() override;
    bool nestedGraphQuery(LONG purpose) const override;
    using QVEGraphObject::associatedGraph;
    QVEGraph* associatedGraph() const override;
    /// Collapses the node first when it shows that graph.
    void dropAssociatedGraph() override;

    // Drawing and hit testing, which take in the ports, the connectors and the visual cues.

    void draw(QVEDrawInfo& drawInfo) override;
    void drawGhost(QVEDrawInfo& drawInfo) override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible) const override;
    bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers, bool includeInvisible) const override;
    bool onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    /// The first cue that applies and lies under the point, or null.
    QVEVisualCue* visualCueAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const;

    /// What the views of the node and of its connectors paint; without a view, the node's box.
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    /// What those views and the views of further parts paint. An object without a view adds nothing.
    QVRect bounds(QVENodeParts parts, QVSpace space = QVSpace::World) const;

protected:
    void replaceView(QVEObjectView* view) override;
    void linkView(QVEObjectView& view, bool on) override;
    void cloneView(const QVEObjectView* prototype, QVEFactory* factory) override;
    Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const override;

    void markResourcesUsed() override;
    void writeViews(QVOMLFile& file) const override;
    bool readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file) override;

private:
    bool addDefaultView(LONG id);
    void showExpandedView();
    void showCollapsedView();
    void readAlternateView(const QVOMLAttribute& attribute, QVOMLFile& file);

    /// The cues that apply to the node now, unless the layer switches leave cues out.
    std::vector<Ref<QVEVisualCue>> shownCues(const QVEDrawingLayerInfo* layers) const;
    bool offerDoubleClickToCues(const QVEMouseEvent& event, Ref<QVETool>& tool);
    void drawPorts(QVEDrawInfo& drawInfo);
    QVRect edgeBounds(bool withLabels) const;

    /// The view that owns the set of the current one.
    Ref<QVENodeView> m_pPrimaryView;
    bool m_pendingSizeChange = false;
    /// While a file is read: the "alternateView" section in hand names no view that can be made.
    bool m_skipsAlternateView = false;
};

inline QVENode* editorPart(const QVDNode* node) {
    return castToEditorPart<QVENode>(node);
}

} // namespace qv
