#include "model/QVEGraphManager.h"

#include "display/QVEGraphDisplay.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEFactory.h"
#include "model/events/QVEGraphManagerView.h"

#include <algorithm>

namespace qv {
namespace {

/// What changes its looks when the object is selected or deselected. Selecting a connector brings out its node's.
QVRect selectionArea(const QVEGraphObject& object, bool on) {
    const QVENode* node = object.isNode() ? static_cast<const QVENode*>(&object) : nullptr;
    if (on && object.isConnector())
        node = editorPart(static_cast<const QVEConnector&>(object).ownerNode());
    return node ? node->bounds(QVENodeParts{}) : object.viewBounds();
}

void assignDefaultViewsIn(QVEGraph* graph) {
    if (!graph)
        return;
    graph->assignDefaultView();
    graph->forEachMember([](QVEGraphObject& member) { member.assignDefaultView(); });
}

/// Whether a graph is an auxiliary one, or a folder's graph that leads out to one through folder nodes that pass
/// `leadsOut`. A change of the current graph into or out of such a graph is not told.
template <class LeadsOut>
bool leadsToAuxiliaryGraph(const QVDGraph* graph, LeadsOut leadsOut) {
    for (; graph; graph = graph->ownerObject()->ownerGraph()) {
        if (graph->isOwnerOf())
            return true;
        if (!graph->isFolder() || !graph->ownerObject() || !leadsOut(*graph->ownerObject()))
            return false;
    }
    return false;
}

bool isShownFolder(const QVDNode& folder) {
    return folder.isViewable();
}

bool isKeptFolder(const QVDNode& folder) {
    return folder.isOwned() && folder.ownerGraph() && !folder.ownerGraph()->isInvalid();
}

/// Appends the members, hidden ones too, that have an associated graph.
void collectParents(const QVEGraph* graph, std::vector<Ref<QVEGraphObject>>& parents) {
    if (!graph)
        return;
    graph->forEachMember([&](QVEGraphObject& member) {
        if (member.associatedGraph())
            parents.emplace_back(&member);
    });
    collectParents(editorPart(graph->hideGraph()), parents);
}

} // namespace

QVEGraphManager::QVEGraphManager(QVEFactory* factory) : QVDGraphManager(factory) {
    printHelper(makeRef<QVEPrintHelper>());
}

QVEGraphManager::QVEGraphManager(QVEFactory* factory, QVELayoutStyle style) : QVEGraphManager(factory) {
    QVEGraphManager::newGraph(style);
    setState(0);
}

QVEGraphManager::~QVEGraphManager() {
    clearHistory();
    printHelper(nullptr);
    currentGraph(nullptr);
    removeAllGraphs();
    m_commandManager.transmitter().detachAll();
}

QVEFactory* QVEGraphManager::factory() const {
    return editorPart(ownerFactory());
}

void QVEGraphManager::printHelper(QVEPrintHelper* helper) {
    const Ref<QVEPrintHelper> previous = std::exchange(m_pPrintHelper, helper);
    if (previous && previous->graphManager() == this)
        previous->graphManager(nullptr);
    if (helper)
        helper->graphManager(this);
}

QVEGraph* QVEGraphManager::currentGraph(QVDGraph* graph) {
    const Ref<QVDGraph> old = QVDGraphManager::currentGraph();
    const bool untold = leadsToAuxiliaryGraph(graph, isShownFolder);
    QVEGraph* const current = editorPart(setCurrentGraph(graph));
    if (!untold && !leadsToAuxiliaryGraph(old, isKeptFolder))
        announce(current, QVEChangeGraphCode::Changed);
    return current;
}

QVEGraph* QVEGraphManager::newGraph(QVELayoutStyle style) {
    return announceArrival(editorPart(QVDGraphManager::newGraph(style)));
}

QVEGraph* QVEGraphManager::addGraph(QVDGraph* graph) {
    const Ref<QVEGraph> added = editorPart(graph);
    const LONG countBefore = graphs().count();
    if (!added || !QVDGraphManager::addGraph(added))
        return nullptr;
    prepareTailors(*added);
    // The graphs inside it have joined with it, at the end of the list.
    std::vector<Ref<QVEGraphObject>> parents;
    std::for_each_n(graphs().reversed().begin(), graphs().count() - countBefore,
                    [&](const QVDGraph* joined) { collectParents(editorPart(joined), parents); });
    for (QVEGraphObject* parent : parents)
        parent->adoptAssociatedGraph();
    return announceArrival(added);
}

/// Gives a graph that joins the manager the options of every layout style, with the hierarchical one set for a fresh
/// layout.
void QVEGraphManager::prepareTailors(QVDGraph& graph) {
    graph.tailor(QVELayoutStyle::Circular);
    graph.tailor<QVHGraphTailor>().prepare(0);
    graph.tailor(QVELayoutStyle::Orthogonal);
    graph.tailor(QVELayoutStyle::Symmetric);
    graph.tailor(QVELayoutStyle::Tree);
}

/// Answers the graph, unless a receiver has taken it away again.
QVEGraph* QVEGraphManager::announceArrival(const Ref<QVEGraph>& graph) {
    // A graph that is being read is not fit to be shown yet.
    if (graph && !isBusy())
        announce(graph, QVEChangeGraphCode::Changed);
    return graph && graph->graphManager() == this ? graph.get() : nullptr;
}

Ref<QVDGraph> QVEGraphManager::removeGraph(QVDGraph* graph) {
    Ref<QVDGraph> removed = QVDGraphManager::removeGraph(graph);
    if (removed)
        announce(editorPart(removed.get()), QVEChangeGraphCode::Removed);
    return removed;
}

void QVEGraphManager::assignDefaultViews() {
    for (const QVDGraph* graph : graphs().snapshot()) {
        assignDefaultViewsIn(editorPart(graph));
        assignDefaultViewsIn(editorPart(graph->hideGraph()));
    }
    assignDefaultViewsIn(editorPart(mainDisplayGraph()));
}

// A receiver may drop the last reference to the manager while it is being told, so whatever sends holds one.

void QVEGraphManager::execute(QVECommand* command, bool releaseFlag) {
    Ref(this)->m_commandManager.execute(command, releaseFlag);
}

void QVEGraphManager::undo() {
    Ref(this)->m_commandManager.undo();
}

void QVEGraphManager::redo() {
    Ref(this)->m_commandManager.redo();
}

String QVEGraphManager::undoName() const {
    String name;
    undoName(name);
    return name;
}

String QVEGraphManager::redoName() const {
    String name;
    redoName(name);
    return name;
}

void QVEGraphManager::send(QVECommandEvent&& event) {
    Ref(this)->m_commandManager.transmitter().send(&event);
}

bool QVEGraphManager::notify(QVENotifyCmd& notification) {
    execute(&notification, false);
    return !notification.cancel();
}

bool QVEGraphManager::notify(QVENotifyCmd& notification, QVENotifyCode code) {
    notification.code(code);
    return notify(notification);
}

bool QVEGraphManager::notify(QVENotifyCode code) {
    QVENotifyCmd notification(code);
    return notify(notification);
}

void QVEGraphManager::announce(QVEGraph* graph, QVEChangeGraphCode code) {
    send(QVEChangeGraphEvent(Ref(graph), code));
}

void QVEGraphManager::attachReceiver(QVEGraphManagerView* view) {
    if (!view || view->graphManager() == this)
        return;
    if (QVEGraphManager* const former = view->graphManager())
        former->detachReceiver(view);
    view->m_pGraphManager = this;
    m_commandManager.transmitter().attach(*view);
}

void QVEGraphManager::detachReceiver(QVEGraphManagerView* view) {
    if (!view)
        return;
    m_commandManager.transmitter().detach(*view);
    if (view->m_pGraphManager == this)
        view->m_pGraphManager = nullptr;
}

QVEGraphDisplay* QVEGraphManager::receiverDisplay(int index) const {
    const auto& receivers = m_commandManager.transmitter().receivers();
    const auto position = static_cast<std::size_t>(index);
    return position < receivers.size() ? dynamic_cast<QVEGraphDisplay*>(receivers[position]) : nullptr;
}

void QVEGraphManager::invalidateRect(const QVRect& rect) {
    send(QVERedrawRectEvent(nullptr, rect));
}

void QVEGraphManager::invalidate() {
    send(QVERedrawRectEvent());
}

void QVEGraphManager::invalidateObject(QVGraphObject& object) {
    if (isBusy())
        return;
    if (object.wholeRedrawTest())
        invalidate();
    else
        invalidateRect(object.bounds());
}

void QVEGraphManager::select(QVEGraphObject* object, bool on) {
    if (!object || object->isSelected() == on)
        return;
    const Ref<QVObject> held[] = {this, &object->drawingObject()};
    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    notification.value1(on ? 1 : 0);
    notification.add(*object);
    if (!notify(notification))
        return;
    const QVRect before = selectionArea(*object, on);
    object->selected(on);
    invalidateRect(before.united(object->viewBounds()));
    notify(notification, QVENotifyCode::AfterSelect);
}

void QVEGraphManager::selectAll(QVEMemberKinds kinds, QVDepth depth) {
    const Ref<QVEGraphManager> self = this;
    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    notification.value1(1);
    if (!currentGraph() || !notify(notification) || !currentGraph())
        return;
    QVDGraphDList graphs{currentGraph()};
    if (depth == QVDepth::Nested) {
        currentGraph()->collectObjects(graphs);
        if (mainDisplayGraph())
            graphs.add(mainDisplayGraph());
    }
    for (const QVDGraph* graph : graphs) {
        if (QVEGraph* const editorGraph = editorPart(graph))
            editorGraph->selectAll(kinds);
    }
    invalidate();
    notify(notification, QVENotifyCode::AfterSelect);
}

void QVEGraphManager::deselectAll(QVRect& area) {
    const Ref<QVEGraphManager> self = this;
    const Ref<QVEGraph> graph = currentGraph();
    area = {};
    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    if (!graph || !graph->hasSelectedObjects(QVDepth::Nested) || !notify(notification))
        return;
    graph->deselectAll(&area);
    notify(notification, QVENotifyCode::AfterSelect);
}

void QVEGraphManager::deselectAll() {
    const Ref<QVEGraphManager> self = this;
    QVRect area;
    deselectAll(area);
    if (!area.isEmpty())
        invalidateRect(area);
}

} // namespace qv
