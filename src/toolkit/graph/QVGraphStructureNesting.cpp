// The forest of graphs.

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace qv {

// A hidden node is owned by a hide graph but counts as being in the graph it is hidden from, so
// walks up the nesting never stop at a hide graph. A node without an owner gives null.
QVDGraph* QVGraphStructure::levelOf(const QVDNode& node) {
    QVDGraph* const graph = node.ownerGraph();
    return graph && graph->isHideGraph() ? graph->hideFromGraph() : graph;
}

QVDGraph* QVGraphStructure::parentOf(const QVDGraph& graph) {
    return graph.m_pHolder ? levelOf(*graph.m_pHolder) : nullptr;
}

// A graph that is both child and fold graph is returned once, as {G, null}, so callers do not
// visit it twice. Entries can be null.
std::array<QVDGraph*, 2> QVGraphStructure::heldGraphs(const QVDNode& node) {
    if (!node.m_pExtras)
        return {};
    QVDGraph* const child = node.m_pExtras->childGraph;
    QVDGraph* const fold = node.m_pExtras->foldGraph;
    return {child, fold == child ? nullptr : fold};
}

// Lists the graph itself and then those nested in it, breadth first, so a graph always comes after
// the one around it. graphBeyondCoordinates depends on that order.
std::vector<QVDGraph*> QVGraphStructure::graphsWithin(QVDGraph& graph) {
    std::vector<QVDGraph*> graphs{&graph};
    const auto appendHeldIn = [&graphs](const QVDGraph& outer) {
        for (const auto& [order, holder] : outer.m_holders) {
            for (QVDGraph* held : heldGraphs(*holder)) {
                if (held)
                    graphs.push_back(held);
            }
        }
    };
    // The list grows during the loop, so it is walked by index; an iterator would be invalidated
    // by push_back.
    for (std::size_t next = 0; next < graphs.size();) {
        const QVDGraph& outer = *graphs[next++];
        appendHeldIn(outer);
        // Hidden nodes can hold graphs too, and they are listed with the hide graph that owns
        // them.
        if (outer.m_pHideGraph)
            appendHeldIn(*outer.m_pHideGraph);
    }
    return graphs;
}

// Counts the graph itself, so an outermost graph gives 1 and null gives 0. Counting stops at one
// past the limit, which is enough to tell that it is exceeded.
LONG QVGraphStructure::levelsAround(const QVDGraph* graph) {
    if (graph && graph->isHideGraph())
        graph = graph->hideFromGraph();
    LONG levels = 0;
    for (; graph && levels <= kMaxNestingLevels; graph = parentOf(*graph))
        ++levels;
    return levels;
}

// A graph that holds no others counts as 1.
LONG QVGraphStructure::levelsWithin(const QVDGraph& graph) {
    // Level by level, so that no depth of nesting reaches the stack.
    std::vector<const QVDGraph*> level{&graph};
    std::vector<const QVDGraph*> next;
    const auto appendHeldIn = [&next](const QVDGraph& part) {
        for (const auto& [order, holder] : part.m_holders) {
            for (QVDGraph* held : heldGraphs(*holder)) {
                if (held)
                    next.push_back(held);
            }
        }
    };
    LONG levels = 0;
    // std::exchange hands over the collected level and leaves `next` empty for the one after it.
    for (; !level.empty(); level = std::exchange(next, {})) {
        ++levels;
        for (const QVDGraph* outer : level) {
            appendHeldIn(*outer);
            if (outer->m_pHideGraph)
                appendHeldIn(*outer->m_pHideGraph);
        }
    }
    return levels;
}

LONG QVGraphStructure::levelsHeldBy(const QVDNode& node) {
    LONG levels = 0;
    for (const QVDGraph* held : heldGraphs(node)) {
        if (held)
            levels = std::max(levels, levelsWithin(*held));
    }
    return levels;
}

// With a limit of 10 and 8 levels around, 2 more fit and 3 do not. A null graph has no levels
// around it, so the whole limit is available.
bool QVGraphStructure::fitsInside(const QVDGraph* graph, LONG levels) {
    return levels <= kMaxNestingLevels - levelsAround(graph);
}

String QVGraphStructure::deeperThanLimitText() {
    return u"Graphs are nested more than " + toString(kMaxNestingLevels) + u" levels deep.";
}

String QVGraphStructure::pastCoordinatesText() {
    return u"Nodes or graphs would lie past the end of the coordinates.";
}

// The result is a copy, so callers can move nodes between the graph and its hide graph while going
// through it. Visible nodes come first.
QVGraphStructure::Nodes QVGraphStructure::allNodesOf(const QVDGraph& graph) {
    Nodes nodes(graph.nodes().begin(), graph.nodes().end());
    if (graph.m_pHideGraph)
        nodes.insert(nodes.end(), graph.m_pHideGraph->nodes().begin(), graph.m_pHideGraph->nodes().end());
    return nodes;
}

QVGraphStructure::Edges QVGraphStructure::allEdgesOf(const QVDGraph& graph) {
    Edges edges(graph.edges().begin(), graph.edges().end());
    if (const QVDGraph* const hidden = graph.m_pHideGraph) {
        // Edges with an end outside the hide graph are kept in a separate list there, and leaving
        // it out would miss them.
        for (const QVDEdgeDList* list : {&hidden->edges(), &hidden->disconnectedEdges()})
            edges.insert(edges.end(), list->begin(), list->end());
    }
    return edges;
}

// The manager is asked first and the object's factory second; with neither, the result is null and
// the caller has to cope.
Ref<QVDGraph> QVGraphStructure::newGraphBeside(const QVGraphObject& object) {
    if (QVDGraphManager* const manager = object.ownerGraphManager())
        return manager->newGraph();
    return object.ownerFactory() ? object.ownerFactory()->newGraph() : nullptr;
}

Ref<QVDGraph> QVGraphStructure::makeAuxiliaryGraph(QVGraphObject& owner, QVStateBit role) {
    Ref<QVDGraph> graph = owner.ownerFactory() ? owner.ownerFactory()->newGraph() : nullptr;
    // Unlike newGraphBeside, this falls back to a plain graph, since callers dereference the
    // result at once.
    if (!graph)
        graph = makeRef<QVDGraph>();
    graph->changeState(role, true);
    assignOwner(*graph, &owner);
    return graph;
}

// Creates the hide graph on first use, so code that only wants to know whether one exists should
// read m_pHideGraph.
QVDGraph& QVGraphStructure::hideGraphOf(QVDGraph& graph) {
    if (!graph.m_pHideGraph)
        graph.m_pHideGraph = makeAuxiliaryGraph(graph, QVStateBit::HideGraph);
    return *graph.m_pHideGraph;
}

/// A node that is dragged takes its contents along; one that is being resized does not.
QVPoint QVGraphStructure::previewShiftOf(const QVDNode& holder) {
    const QVRect apparent = holder.apparentBox();
    return apparent.size() == holder.m_box.size() ? apparent.center() - holder.m_box.center() : QVPoint{};
}

// Adds up the origins from `graph` out to `outer`: an origin of (20, 5) inside a graph at (100, 0)
// gives (120, 5). If `outer` is null or not around the graph, the sum runs to the outermost one.
// World appearance also counts the shifts of nodes being dragged.
QVPoint QVGraphStructure::originWithin(const QVDGraph* graph, const QVDGraph* outer, QVSpace appearance) {
    WideOrigin origin;
    for (; graph && graph != outer && graph->m_pHolder; graph = parentOf(*graph)) {
        origin.add(graph->m_origin);
        if (appearance == QVSpace::World)
            origin.add(previewShiftOf(*graph->m_pHolder));
    }
    return origin.point();
}

QVPoint QVGraphStructure::worldOriginOf(const QVDGraph* graph) {
    WideOrigin origin;
    // Stops at the first graph that is not shown. The holder is used without a check, so a graph
    // may have the Shown state only while a node holds it.
    for (; graph && graph->isShown(); graph = parentOf(*graph)) {
        origin.add(graph->m_origin);
        origin.add(previewShiftOf(*graph->m_pHolder));
    }
    return origin.point();
}

const QVDGraph* QVGraphStructure::graphBeyondCoordinates(const QVDGraphManager& manager) {
    // From the outermost graphs inward, for each graph the least and the most of where its origin lies in each graph
    // around it, and 0 for itself: a graph's own origin adds to those of the graph around it.
    struct Reach {
        WideOrigin least;
        WideOrigin most;
    };
    const auto isWithin = [](const WideOrigin& point) {
        return point.x == saturate(point.x) && point.y == saturate(point.y);
    };
    std::unordered_map<const QVDGraph*, Reach> reaches;
    // With A at 5 and B at -8 inside it, A's range is 0 to 5, so B lies between -8 and -3: -8
    // within A and -3 within the outermost graph. Checking the two extremes covers every graph
    // around B.
    for (QVDGraph* outermost : manager.graphs()) {
        if (parentOf(*outermost))
            continue;
        reaches[outermost] = {};
        for (const QVDGraph* inside : graphsWithin(*outermost)) {
            if (inside == outermost)
                continue;
            // This is a copy, so adding the inner origin does not disturb the range that other
            // graphs in the same parent start from.
            Reach reach = reaches[parentOf(*inside)];
            reach.least.add(inside->m_origin);
            reach.most.add(inside->m_origin);
            if (!isWithin(reach.least) || !isWithin(reach.most))
                return inside;
            reaches[inside] = {{std::min<std::int64_t>(reach.least.x, 0), std::min<std::int64_t>(reach.least.y, 0)},
                               {std::max<std::int64_t>(reach.most.x, 0), std::max<std::int64_t>(reach.most.y, 0)}};
        }
    }
    return nullptr;
}

// Keeps m_holders in step with what the node holds, so the nesting walks need not visit all nodes.
// It has to run after each change to childGraph or foldGraph; the entry is keyed by the node's
// order in its owner.
void QVGraphStructure::updateHolderList(QVDNode& node) {
    QVDGraph* const graph = node.ownerGraph();
    if (!graph)
        return;
    if (heldGraphs(node) == std::array<QVDGraph*, 2>{})
        graph->m_holders.erase(node.m_order);
    else
        graph->m_holders[node.m_order] = &node;
}

void QVGraphStructure::hold(QVDNode& node, QVDGraph& graph, Role role) {
    graph.m_pHolder = &node;
    // Folding leaves the Shown state alone; only a child graph is expanded or collapsed.
    if (role == Role::Folded) {
        node.extras().foldGraph = &graph;
    } else {
        node.extras().childGraph = &graph;
        graph.changeState(QVStateBit::Shown, role == Role::Expanded);
    }
    updateHolderList(node);
}

// The original must have a holder. Its graph can be both fold and child, so both links are checked
// and copied.
void QVGraphStructure::holdAlike(const QVDGraph& original, QVDGraph& copy, QVDNode& holder) {
    const QVDNode& model = *original.m_pHolder;
    if (model.m_pExtras->foldGraph == &original)
        hold(holder, copy, Role::Folded);
    if (model.m_pExtras->childGraph == &original)
        hold(holder, copy, original.isShown() ? Role::Expanded : Role::Collapsed);
    // With holders centred at (10, 10) and (50, 30), the copy's origin moves by (40, 20), and its
    // contents sit around the new holder as the originals do around theirs.
    copy.m_origin = original.m_origin + (holder.m_box.center() - model.m_box.center());
    holder.extras().collapsedSize = model.m_pExtras->collapsedSize;
}

void QVGraphStructure::letGo(QVDGraph& graph) {
    QVDNode* const holder = std::exchange(graph.m_pHolder, nullptr);
    if (!holder)
        return;
    // The holder's links are references, and resetting the last one would destroy the graph while
    // it is still in use here.
    const Ref<QVDGraph> kept = &graph;
    graph.changeState(QVStateBit::Shown, false);
    graph.m_origin = {};
    for (Ref<QVDGraph>* link : {&holder->m_pExtras->childGraph, &holder->m_pExtras->foldGraph}) {
        if (*link == &graph)
            link->reset();
    }
    // Runs after the links are reset, because it looks at what the node still holds.
    updateHolderList(*holder);
    holder->aboutToChange();
}

void QVGraphStructure::changeManager(QVDGraph& graph, QVDGraphManager* manager) {
    QVDGraphManager* const present = graph.ownerGraphManager();
    if (present == manager)
        return;
    const Ref<QVDGraph> kept = &graph;
    // Taking the graph off the manager's list can drop a reference, hence the Ref above. A graph
    // that still has an owner afterwards is not enlisted with the new manager.
    if (present)
        present->removeGraph(&graph);
    if (manager && !graph.isOwned())
        manager->enlist(graph);
}

void QVGraphStructure::expand(QVDNode& node, QVDGraph& graph) {
    const QVEditBatch batch;
    // Saved before fitToChildGraph changes the box, as collapse goes back to this size.
    node.extras().collapsedSize = node.m_box.size();
    hold(node, graph, Role::Expanded);
    // The contents are centred on the node, or as near as the graphs inside keep within the coordinates.
    graph.m_origin += reachableOffset(graph, node.m_box.center() - node.boxAroundChildGraph().center());
    // The graph must already be Shown here: placementFor reads that state, and so moves these
    // edges from the node to their real ends inside.
    placeAll(edgesLeaving(graph));
    node.fitToChildGraph();
    node.aboutToChange();
}

// The node must have a child graph. It keeps holding it, so the contents and their origin are
// unchanged for the next expand.
void QVGraphStructure::collapse(QVDNode& node) {
    const QVEditBatch batch;
    QVDGraph& graph = *node.childGraph();
    // Cleared before placeAll, so that edges leaving the graph are drawn at this node instead of
    // the nodes inside.
    graph.changeState(QVStateBit::Shown, false);
    // The box shrinks about its present centre, so a node moved while expanded collapses where it
    // is now.
    node.m_box = QVRect::around(node.m_box.center(), node.m_pExtras->collapsedSize);
    placeAll(edgesLeaving(graph));
    node.boxChanged();
}

} // namespace qv
