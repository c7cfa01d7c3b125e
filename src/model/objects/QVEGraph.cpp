/*
 * Looks after the members of an editor graph as they are added, selected and removed. Insertion
 * accepts editor members only and, in the normal state, sees that they have views. Removal is
 * announced first, and a member that leaves is deselected. Members can carry associated graphs,
 * which `clear` collects while the members still exist and has the manager dispose of once they
 * are gone. Changes are passed on to the view and the manager.
 */
#include "model/objects/QVEGraph.h"

#include "display/QVEQTree.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

template <class List>
Ref<List> newSelectionList() {
    Ref<List> list = makeRef<List>();
    // Marked before the list is handed to anyone.
    list->readOnly(true);
    return list;
}

/// Visits the labels of a node or an edge, and the connectors of a node.
template <class Visit>
void forEachPart(const QVENode& node, const Visit& visit) {
    for (QVENodeLabel* label : node.labels().as<QVENodeLabel>())
        visit(*label);
    for (QVEConnector* connector : node.connectors().as<QVEConnector>())
        visit(*connector);
}

template <class Visit>
void forEachPart(const QVEEdge& edge, const Visit& visit) {
    for (QVEEdgeLabel* label : edge.labels().as<QVEEdgeLabel>())
        visit(*label);
}

/// The parts get default views only together with their owner.
template <class Member>
void welcomeWithParts(Member& member, QVGraphState state) {
    // Outside the normal state no views are given out here; after a load, the manager assigns the
    // missing ones. A member that brings its own view also keeps its parts as they are.
    if (state == QVGraphState::Normal && !member.view()) {
        member.assignDefaultView();
        forEachPart(member, [](QVEGraphObject& part) { part.assignDefaultView(); });
    }
    // Unlike the views, associated graphs are adopted in every state.
    member.adoptAssociatedGraph();
    forEachPart(member, [](QVEGraphObject& part) { part.adoptAssociatedGraph(); });
}

} // namespace

QVEGraph::QVEGraph(QVFactory* factory)
    : QVDGraph(factory), m_pSelectedNodes(newSelectionList<QVDNodeDList>()),
      m_pSelectedEdges(newSelectionList<QVDEdgeDList>()), m_pSelectedGraphLabels(newSelectionList<QVGraphLabelDList>()),
      m_pSelectedNodeLabels(newSelectionList<QVNodeLabelDList>()),
      m_pSelectedEdgeLabels(newSelectionList<QVEdgeLabelDList>()),
      m_pSelectedConnectors(newSelectionList<QVConnectorDList>()) {
    // The views offer the options of every layout style for which the graph has a tailor.
    for (const QVELayoutStyle style : QVTailorSet::kStyles)
        tailor(style);
}

QVEGraph::~QVEGraph() {
    // The selection goes first, while the members are still there to be deselected.
    deselectOwnMembers();
    QVEObject::replaceView(nullptr);
    QVEGraph::clear();
}

void QVEGraph::copyFrom(const QVDGraph& source, QVCopy what) {
    if (&source == this)
        return;
    // The old selection is dropped before the base class takes over the source's content.
    deselectOwnMembers();
    QVDGraph::copyFrom(source, what);
    const QVEGraph* const graph = editorPart(&source);
    copyEditorPart(graph);
    // A source that is no editor graph leaves invalidation enabled.
    m_disableInvalidation = graph && graph->m_disableInvalidation;
}

void QVEGraph::view(QVEGraphView* view) {
    if (view)
        replaceView(view);
}

QVEGraphView* QVEGraph::graphView() const {
    return static_cast<QVEGraphView*>(view());
}

void QVEGraph::linkView(QVEObjectView& view, bool on) {
    auto& graphView = static_cast<QVEGraphView&>(view);
    // The owner is cleared only if it is still this graph.
    if (on || graphView.ownerGraph() == this)
        graphView.ownerGraph(on ? this : nullptr);
}

// A graph always ends up with a view: a copy of the prototype or of the factory's default.
void QVEGraph::cloneView(const QVEObjectView* prototype, QVEFactory* factory) {
    const auto* source = prototype ? static_cast<const QVEGraphView*>(prototype) : factory->defaultGraphView();
    view(source->clone(factory, nullptr));
}

Ref<QVEObjectView> QVEGraph::describedView(StringView description, QVEFactory& factory) const {
    return factory.newGraphView(description);
}

// The search starts one level out, so a graph is not nested in itself. Null gives false, because
// the loop ends before it could be compared.
bool QVEGraph::isNestedIn(const QVEGraph* other) const {
    for (const QVDGraph* outer = nestedWithinGraph(); outer; outer = outer->nestedWithinGraph()) {
        if (outer == other)
            return true;
    }
    return false;
}

QVDNode* QVEGraph::insertNode(QVDNode* node) {
    // The kind is checked first, so a node that is not an editor node never enters the graph.
    if (!editorPart(node) || !QVDGraph::insertNode(node))
        return nullptr;
    welcomeWithParts(*editorPart(node), state());
    return node;
}

QVDEdge* QVEGraph::insertEdge(QVDEdge* edge, QVDNode* source, QVDNode* target) {
    // As with nodes, views and associated graphs are seen to only after the base class has
    // accepted the edge.
    if (!editorPart(edge) || !QVDGraph::insertEdge(edge, source, target))
        return nullptr;
    welcomeWithParts(*editorPart(edge), state());
    return edge;
}

QVGraphLabel* QVEGraph::insertGraphLabel(QVGraphLabel* label) {
    if (!editorPart(label) || !QVDGraph::insertGraphLabel(label))
        return nullptr;
    // A graph label has no parts, so it is dealt with directly instead of through
    // `welcomeWithParts`.
    if (state() == QVGraphState::Normal)
        editorPart(label)->assignDefaultView();
    editorPart(label)->adoptAssociatedGraph();
    return label;
}

void QVEGraph::removeNode(QVDNode* node) {
    const Ref<QVObject> held[] = {this, node};
    // Announced while the node is still in the graph, so that listeners can look at it in its
    // place. The references above keep both alive meanwhile.
    announceRemoval(node);
    QVDGraph::removeNode(node);
}

void QVEGraph::removeEdge(QVDEdge* edge) {
    const Ref<QVObject> held[] = {this, edge};
    announceRemoval(edge);
    QVDGraph::removeEdge(edge);
}

void QVEGraph::removeGraphLabel(QVGraphLabel* label) {
    const Ref<QVObject> held[] = {this, label};
    announceRemoval(label);
    QVDGraph::removeGraphLabel(label);
}

// Keeps the selection lists free of members that no longer belong to the graph.
void QVEGraph::memberLeaving(QVGraphObject& member) {
    if (QVEGraphObject* const leaving = editorMember(&member))
        leaving->selected(false);
}

void QVEGraph::clear() {
    const Ref<QVEGraph> self = this;
    // Must come before the base class clears the graph, since the associated graphs are found
    // through its members.
    const std::vector<Ref<QVEGraph>> associated = takeAssociatedGraphs();
    QVDGraph::clear();
    for (QVEGraph* graph : associated) {
        // Asked for each graph in turn, because disposing of one may already have taken another
        // from its manager.
        if (QVEGraphManager* const manager = graph->graphManager())
            manager->disposeGraph(graph);
    }
}

/// Unlinks the graphs that go with this one's members, those that go with their members, and so on. So none is
/// disposed of twice, and a long chain of them needs no recursion.
std::vector<Ref<QVEGraph>> QVEGraph::takeAssociatedGraphs() {
    std::vector<Ref<QVEGraph>> taken;
    const auto take = [&](QVEGraphObject& member) {
        // The qualified name calls this version even if the member's class overrides it.
        QVEGraph* const graph = member.QVEGraphObject::associatedGraph();
        // A graph without a manager and a folder graph are not collected, and their links stay.
        if (!graph || !graph->graphManager() || graph->isFolder())
            return;
        if (graph != this)
            taken.emplace_back(graph);
        // Cutting the link also ends cycles. If a member here leads to graph B and one of B's
        // leads back, B is taken once and the way back is only cut.
        member.associatedGraph(nullptr);
    };
    // Round 0 visits this graph and round n the entry n - 1, hence the `<=`. The list grows on the
    // way: if this graph leads to B and C, and B to D, there are four rounds. `graph` points to
    // the graph and not into the vector, so it survives a reallocation.
    for (std::size_t next = 0; next <= taken.size(); ++next) {
        const QVEGraph* const graph = next == 0 ? this : taken[next - 1].get();
        graph->forEachMember(take);
        // Members that are hidden at the moment may have associated graphs too.
        if (const QVEGraph* const hidden = editorPart(graph->hideGraph()))
            hidden->forEachMember(take);
    }
    return taken;
}

void QVEGraph::forEachMember(const std::function<void(QVEGraphObject&)>& visit) const {
    for (QVENode* node : nodes().as<QVENode>()) {
        visit(*node);
        forEachPart(*node, visit);
    }
    // Disconnected edges are kept in a list of their own and would otherwise be missed.
    for (const QVDEdgeDList* list : {&edges(), &disconnectedEdges()}) {
        for (QVEEdge* edge : list->as<QVEEdge>()) {
            visit(*edge);
            forEachPart(*edge, visit);
        }
    }
    for (QVEGraphLabel* label : labels().as<QVEGraphLabel>())
        visit(*label);
}

void QVEGraph::preChange() {
    QVDGraph::preChange();
    // The base class goes first here and in `postChange`.
    if (view())
        graphView()->preChange();
}

void QVEGraph::postChange() {
    QVDGraph::postChange();
    if (view())
        graphView()->postChange();
}

// The rectangle is empty when the graph has no labels.
QVRect QVEGraph::graphLabelBounds() const {
    QVRect result;
    for (const QVEGraphLabel* label : labels().as<QVEGraphLabel>())
        result.unite(label->viewBounds());
    return result;
}

void QVEGraph::updateGraph() {
    // The update and the notification may run code that lets go of the graph or its manager.
    const Ref<QVEGraph> self = this;
    const Ref<QVEGraphManager> manager = graphManager();
    // A graph nested in a node does not ask for its own redrawing.
    const bool redraws = manager && !m_disableInvalidation && state() == QVGraphState::Normal && !nestedWithinNode();
    const bool hasLabels = !labels().isEmpty();
    // Measured before the update, because the old places of the labels are not known afterwards.
    const QVRect before = redraws && hasLabels ? graphLabelBounds() : QVRect{};
    QVDGraph::updateGraph();
    if (redraws) {
        // Covers the old and the new place together: labels that move from 0 to 10 on an axis to
        // 20 to 30 need 0 to 30 repainted. Nothing is invalidated when the bounds stay the same.
        if (const QVRect after = hasLabels ? graphLabelBounds() : QVRect{}; after != before)
            manager->invalidateRect(before.united(after));
        if (view())
            graphView()->onGraphChanged();
    }
    // Listeners hear of the update even when nothing is redrawn.
    if (manager) {
        QVENotifyCmd notification(QVENotifyCode::GraphUpdated);
        notification.graph(this);
        manager->notify(notification);
    }
}

Ref<QVQTree> QVEGraph::newQuadTree(LONG depth) {
    return makeRef<QVEQTree>(this, depth);
}

void QVEGraph::beginWrite(QVOMLFile& file) {
    // Marked before the base class begins, so the usage is known by the time the contents are
    // written.
    markResourcesUsed();
    QVDGraph::beginWrite(file);
}

void QVEGraph::writeAttributes(QVOMLFile& file) {
    QVDGraph::writeAttributes(file);
    writeViewSection(file, view(), kViewSection);
    writeCommonFields(file);
}

bool QVEGraph::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // The editor's common fields are tried first, and the base class gets only what they do not
    // claim.
    return readCommonField(attribute, file) || QVDGraph::readAttribute(attribute, file);
}

} // namespace qv
