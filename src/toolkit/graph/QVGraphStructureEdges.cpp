// Where edges show, and which graphs have them.

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <set>

namespace qv {
namespace {

using Ends = QVGraphStructure::Ends;

// These are the nodes the edge is drawn at now, which can be holders of collapsed graphs standing
// in for the nodes it really joins.
Ends shownEnds(const QVDEdge& edge) {
    return {edge.sourceNode(), edge.targetNode()};
}

Ends actualEnds(const QVDEdge& edge) {
    return {edge.actualNode(QVEdgeEnd::Source), edge.actualNode(QVEdgeEnd::Target)};
}

/// The node that holds the graph of `node`; null once the frame, or the outermost graph, is reached.
QVDNode* holderBelow(const QVDGraph* frame, const QVDNode& node) {
    const QVDGraph* const graph = QVGraphStructure::levelOf(node);
    return graph != frame && QVGraphStructure::parentOf(*graph) ? graph->ownerObject() : nullptr;
}

} // namespace

// Collecting.

void QVGraphStructure::appendEdgesShownAt(const QVDNode& node, Edges& edges) {
    // A self-loop sits in both the out chain and the in chain and is appended twice; callers that
    // need each edge once run dropRepeats afterwards.
    const auto append = [&edges](const QVEdgeChain& chain) {
        for (QVDEdge* edge : chain)
            edges.push_back(edge);
    };
    append(node.m_outEdges);
    append(node.m_inEdges);
    if (node.m_pExtras) {
        for (const QVEdgeChain& chain : node.m_pExtras->hiddenEdges)
            append(chain);
    }
}

void QVGraphStructure::appendEdgesAt(const QVDNode& node, Edges& edges) {
    appendEdgesShownAt(node, edges);
    if (node.m_pExtras)
        edges.insert(edges.end(), node.m_pExtras->replacedEdges.begin(), node.m_pExtras->replacedEdges.end());
}

// An edge leaves when its frame is null or lies outside the graphs within `graph`; one whose frame
// is among them runs wholly inside. Marking those graphs first makes that test a single flag check
// for each edge.
void QVGraphStructure::appendEdgesLeaving(QVDGraph& graph, Edges& edges) {
    const std::vector<QVDGraph*> inside = graphsWithin(graph);
    for (QVDGraph* inner : inside)
        inner->mark(true);
    Edges atNode;
    for (const QVDGraph* inner : inside) {
        for (const QVDNode* node : allNodesOf(*inner)) {
            atNode.clear();
            appendEdgesAt(*node, atNode);
            std::copy_if(atNode.begin(), atNode.end(), std::back_inserter(edges),
                         [](const QVDEdge* edge) { return !edge->m_pFrame || !edge->m_pFrame->isMarked(); });
        }
    }
    // The marks are shared state on the graphs, so they have to be cleared before anyone else
    // relies on them.
    for (QVDGraph* inner : inside)
        inner->mark(false);
}

QVGraphStructure::Edges QVGraphStructure::edgesAround(std::span<QVDNode* const> nodes) {
    Edges edges;
    for (const QVDNode* node : nodes) {
        appendEdgesAt(*node, edges);
        for (QVDGraph* held : heldGraphs(*node)) {
            if (held)
                appendEdgesLeaving(*held, edges);
        }
    }
    // An edge between two of the given nodes is found from both of them, and would otherwise be
    // listed twice.
    dropRepeats(edges);
    return edges;
}

QVGraphStructure::Edges QVGraphStructure::edgesLeaving(QVDGraph& graph) {
    Edges edges;
    appendEdgesLeaving(graph, edges);
    dropRepeats(edges);
    return edges;
}

QVGraphStructure::Edges QVGraphStructure::edgesBetween(const QVDNode& first, const QVDNode& second) {
    Edges edges = (first.degree() <= second.degree() ? first : second).edges();
    std::erase_if(edges, [&](const QVDEdge* edge) {
        const QVDNode* const source = edge->sourceNode();
        const QVDNode* const target = edge->targetNode();
        return !(source == &first && target == &second) && !(source == &second && target == &first);
    });
    return edges;
}

// Compacts the list in place and keeps the first of each edge, so a, b, a becomes a, b. Edges have
// to come in unmarked, since a marked one is taken for a repeat. Clearing the marks through the
// survivors is enough, because each edge marked here survives once.
void QVGraphStructure::dropRepeats(Edges& edges) {
    auto kept = edges.begin();
    for (QVDEdge* edge : edges) {
        if (!edge->isMarked())
            *kept++ = edge;
        edge->mark(true);
    }
    edges.erase(kept, edges.end());
    for (QVDEdge* edge : edges)
        edge->mark(false);
}

// Walks outward from the real node through the holders up to the edge's frame, so the innermost
// hidden node comes first. The list is empty if the edge has no node at that end.
QVGraphStructure::Nodes QVGraphStructure::hiddenNodesAt(const QVDEdge& edge, QVEdgeEnd end) {
    Nodes hidden;
    for (QVDNode* node = edge.actualNode(end); node; node = holderBelow(edge.m_pFrame, *node)) {
        if (!node->isShown())
            hidden.push_back(node);
    }
    return hidden;
}

// Deciding.

bool QVGraphStructure::canReach(const QVDNode* source, const QVDNode* target) {
    QVDGraph* const first = source ? levelOf(*source) : nullptr;
    QVDGraph* const second = target ? levelOf(*target) : nullptr;
    if (!first || !second)
        return false;
    // Two graphs without a manager can still be joined if one graph encloses both; under one
    // manager no common graph is needed.
    const QVDGraphManager* const manager = first->ownerGraphManager();
    return manager == second->ownerGraphManager() && (manager || QVDGraphManager::commonOwnerGraph(first, second));
}

bool QVGraphStructure::canJoin(const QVDNode* source, const QVDNode* target) {
    if (!canReach(source, target))
        return false;
    const QVDGraph* const first = levelOf(*source);
    const QVDGraph* const second = levelOf(*target);
    // The setting matters only between different levels, where a refusal by either graph is
    // enough. Hidden nodes count as being in the graph they are hidden from.
    return first == second || !(first->disableIntergraphEdgeConnection() || second->disableIntergraphEdgeConnection());
}

// Works out where an edge between two real nodes should appear, without changing anything. Both
// nodes must be non-null. The result holds the drawn ends, the innermost graph around both as the
// frame, and the graph that hides the edge, if one does.
QVGraphStructure::Placement QVGraphStructure::placementFor(Ends actual, bool hiddenByRequest) {
    Placement placement{actual, QVDGraphManager::commonOwnerGraph(levelOf(*actual[0]), levelOf(*actual[1]))};
    for (QVDNode*& shown : placement.shown) {
        // The walk goes on past the first collapsed graph, so the outermost one decides. If N lies
        // in collapsed A, held by H in expanded B, the edge is drawn at H; if B is collapsed too,
        // it is drawn at B's holder.
        for (const QVDNode* node = shown; node;) {
            // The first hidden node met decides, searching from the source end before the target
            // end and from the inside outward.
            if (!node->isShown() && !placement.hiddenIn)
                placement.hiddenIn = levelOf(*node);
            QVDNode* const holder = holderBelow(placement.frame, *node);
            if (holder && !levelOf(*node)->isShown())
                shown = holder;
            node = holder;
        }
    }
    // An edge hidden by request needs a graph to be hidden in even when its nodes are all visible.
    if (hiddenByRequest && !placement.hiddenIn)
        placement.hiddenIn = placement.frame ? placement.frame : levelOf(*placement.shown[0]);
    return placement;
}

/// Without a manager there is no intergraph graph, and an intergraph edge waits in its logical owner.
QVDGraph& QVGraphStructure::homeFor(const Placement& placement) {
    // Hiding comes first: a hidden edge goes to a hide graph even if its ends lie in different
    // graphs.
    if (placement.hiddenIn)
        return hideGraphOf(*placement.hiddenIn);
    QVDGraph* const sourceGraph = placement.shown[0]->ownerGraph();
    if (sourceGraph == placement.shown[1]->ownerGraph())
        return *sourceGraph;
    QVDGraphManager* const manager = (placement.frame ? placement.frame : sourceGraph)->ownerGraphManager();
    if (!manager)
        return placement.frame ? *placement.frame : *sourceGraph;
    if (!manager->m_pIntergraphGraph)
        manager->m_pIntergraphGraph = makeAuxiliaryGraph(*manager, QVStateBit::Intergraph);
    return *manager->m_pIntergraphGraph;
}

// Linking.

QVDEdgeDList& QVGraphStructure::listOf(QVDGraph& home, bool disconnected) {
    return disconnected ? *home.m_pDisconnectedEdges : *home.m_pEdges;
}

// The `shown` flag must match the edge's state when it was linked, or the edge is looked for in
// the wrong chain. Asking for a hidden chain creates the node's extras if it has none.
QVEdgeChain& QVGraphStructure::chainAt(QVDNode& node, QVEdgeEnd end, bool shown) {
    if (!shown)
        return node.extras().hiddenEdges[indexOf(end)];
    return end == QVEdgeEnd::Source ? node.m_outEdges : node.m_inEdges;
}

// Takes an owned edge out of its graph. The Intergraph and Disconnected states tell which lists it
// is in, so they are read first and cleared last. Callers hold a Ref, as the edge is without a
// home until enterHome.
void QVGraphStructure::leaveHome(QVDEdge& edge) {
    announceLeaving(edge);
    edge.aboutToChange();
    QVGraphIndex::remove(edge);
    if (edge.isIntergraph() && edge.m_pFrame)
        edge.m_pFrame->m_pIntergraphEdges->removeCell(std::exchange(edge.m_pExtras->frameCell, nullptr));
    release(edge, listOf(*edge.ownerGraph(), edge.hasState(QVStateBit::Disconnected)));
    edge.changeState(QVStateBit::Intergraph, false);
    edge.changeState(QVStateBit::Disconnected, false);
}

// The frame has to be set before this call, because an intergraph edge is also entered in its
// frame's list, and the cell is kept so that leaveHome can remove it directly.
void QVGraphStructure::enterHome(QVDEdge& edge, QVDGraph& home, bool disconnected) {
    adopt(home, edge, listOf(home, disconnected));
    edge.changeState(QVStateBit::Intergraph, home.isIntergraphGraph());
    edge.changeState(QVStateBit::Disconnected, disconnected);
    if (edge.isIntergraph() && edge.m_pFrame)
        edge.extras().frameCell = edge.m_pFrame->m_pIntergraphEdges->add(&edge);
    edge.aboutToChange();
}

/// The route stays where it is in the world.
void QVGraphStructure::changeFrame(QVDEdge& edge, QVDGraph* frame) {
    // If the old frame's origin is at 100 and the new one's at 30, the offset is 70: a point at 5
    // becomes 75 and stays at 105 in the world. A null frame counts as origin zero.
    const QVPoint offset = originWithin(edge.m_pFrame, nullptr) - originWithin(frame, nullptr);
    edge.m_pFrame = frame;
    edge.shiftBends(offset);
    for (QVDEdge::End& end : edge.m_ends)
        end.point += offset;
}

void QVGraphStructure::linkActualNode(QVDEdge& edge, QVEdgeEnd end, QVDNode* replaced) {
    if (!edge.m_pExtras && !replaced)
        return;
    QVDEdge::Extras::End& link = edge.extras().ends[indexOf(end)];
    if (link.actualNode == replaced)
        return;
    // `place` is an iterator into the old node's list, so the edge must be erased there before the
    // link is overwritten.
    if (link.actualNode)
        link.actualNode->m_pExtras->replacedEdges.erase(link.place);
    link.actualNode = replaced;
    if (replaced) {
        std::list<QVDEdge*>& edges = replaced->extras().replacedEdges;
        link.place = edges.insert(edges.end(), &edge);
    }
}

// Moves both ends to the chains of the given nodes. Null nodes unlink the edge.
void QVGraphStructure::linkEnds(QVDEdge& edge, Ends shown, Ends actual, bool isShown) {
    for (const QVEdgeEnd end : kBothEnds) {
        QVDNode* const node = shown[indexOf(end)];
        QVDNode*& present = edge.at(end).node;
        // An end that keeps its node still changes chains when the edge is shown or hidden.
        if (present != node || edge.isShown() != isShown) {
            if (present)
                chainAt(*present, end, edge.isShown()).remove(edge);
            present = node;
            if (node)
                chainAt(*node, end, isShown).add(edge);
        }
        linkActualNode(edge, end, actual[indexOf(end)] == node ? nullptr : actual[indexOf(end)]);
    }
    // The state changes only after both ends are done, since the loop reads the old value to find
    // the chains the edge is leaving.
    edge.changeState(QVStateBit::Shown, isShown);
}

/// An edge starts afresh at each stand-in, and gets its own route back with its own nodes.
void QVGraphStructure::chooseRoute(QVDEdge& edge, bool hasStandIn) {
    if (hasStandIn) {
        QVDEdge::Extras& extras = edge.extras();
        if (!extras.ownRoute)
            extras.ownRoute = std::make_unique<QVRouteShape>(extras.route);
        edge.routeShape({});
    } else if (edge.hasStandIn()) {
        const std::unique_ptr<QVRouteShape> own = std::move(edge.m_pExtras->ownRoute);
        edge.routeShape(std::move(*own));
    }
}

// Brings one edge in line with the present nesting, collapsing and hiding: it finds the placement,
// changes home and frame if needed, then relinks the ends and picks the route.
void QVGraphStructure::place(QVDEdge& edge, Ends actual) {
    const Placement placement = placementFor(actual, edge.hasState(QVStateBit::HiddenByRequest));
    QVDGraph& home = homeFor(placement);
    // In a hide graph, an edge is disconnected when at least one drawn end is not itself in that
    // hide graph, such as an edge from a hidden node to a visible one.
    const bool disconnected =
        home.isHideGraph() && (placement.shown[0]->ownerGraph() != &home || placement.shown[1]->ownerGraph() != &home);
    const bool moves = edge.ownerGraph() != &home || edge.m_pFrame != placement.frame ||
                       edge.hasState(QVStateBit::Disconnected) != disconnected;
    const bool hasStandIn = placement.shown != actual;
    const bool keepsRoute = hasStandIn && placement.shown == shownEnds(edge) && edge.hasStandIn();

    const Ref<QVDEdge> kept = &edge;
    if (moves) {
        // A new edge has no home to leave. The frame changes between the two homes, because
        // leaveHome needs the old frame's list and enterHome the new one's.
        if (edge.isOwned())
            leaveHome(edge);
        changeFrame(edge, placement.frame);
        enterHome(edge, home, disconnected);
    }
    linkEnds(edge, placement.shown, actual, !placement.hiddenIn);
    if (!keepsRoute)
        chooseRoute(edge, hasStandIn);
    edge.updateEnds();
}

void QVGraphStructure::placeAll(Edges edges) {
    // Edges enter their new homes one by one, so sorting them first decides the order in which
    // they arrive.
    sortInListOrder(edges);
    for (QVDEdge* edge : edges)
        place(*edge, actualEnds(*edge));

    // Parallel edges are spread in a second pass, when all the given edges have their final ends.
    // The pair is ordered, so A to B and B to A share one key and are spread once.
    std::set<std::pair<const QVDNode*, const QVDNode*>> spreadPairs;
    for (QVDEdge* edge : edges) {
        const Ends shown = shownEnds(*edge);
        if (edge->isShown() && edge->hasStandIn() &&
            spreadPairs.insert(std::minmax(shown[0], shown[1], std::less<>())).second)
            edge->spreadParallel();
    }
}

void QVGraphStructure::relink(QVDEdge& edge, Ends shown) {
    const QVEditBatch batch;
    Ends actual = actualEnds(edge);
    for (const QVEdgeEnd end : kBothEnds) {
        // An end that stays where it is drawn keeps its real node. With a source inside collapsed
        // C, asking for C and X moves only the target; the source remains the inner node.
        if (shown[indexOf(end)] == edge.node(end))
            continue;
        actual[indexOf(end)] = shown[indexOf(end)];
        if (!edge.m_pExtras)
            continue;
        QVDEdge::Extras& extras = *edge.m_pExtras;
        extras.ends[indexOf(end)].connector = nullptr;
        QVRouteShape& own = extras.ownRoute ? *extras.ownRoute : extras.route;
        own.aims[indexOf(end)] = {};
        own.spread = 0;
    }
    place(edge, actual);
    edge.aboutToChange();
}

// The edge must be owned. It loses its graph, frame and nodes, its points become world
// coordinates, and it is left in the shown state with its own route back.
void QVGraphStructure::detachEdge(QVDEdge& edge) {
    const Ref<QVDEdge> kept = &edge;
    leaveHome(edge);
    changeFrame(edge, nullptr);
    linkEnds(edge, {}, {}, true);
    chooseRoute(edge, false);
    requestHidden(edge, false);
    edge.endPreview();
    if (edge.m_pExtras) {
        for (QVDEdge::Extras::End& end : edge.m_pExtras->ends)
            end.connector = nullptr;
    }
}

void QVGraphStructure::restoreRoute(QVDEdge& edge, const QVRouteShape& shown, const QVRouteShape* own) {
    const QVRouteShape& kept = own ? *own : shown;
    if (edge.hasStandIn()) {
        *edge.m_pExtras->ownRoute = kept;
        if (own)
            edge.routeShape(shown);
    } else {
        edge.routeShape(kept);
    }
    edge.refit();
}

void QVGraphStructure::copyRoute(const QVDEdge& from, QVDEdge& to) {
    const auto sourceCenter = [](const QVDEdge& edge) {
        const QVDNode& node = *edge.actualNode(QVEdgeEnd::Source);
        return node.m_box.center() + originWithin(levelOf(node), edge.m_pFrame);
    };
    // Each centre is measured in its edge's frame, so the route keeps its position relative to the
    // source node. With centres at (10, 10) and (50, 30), the copy is shifted by (40, 20).
    const QVPoint offset = sourceCenter(to) - sourceCenter(from);
    QVRouteShape shown = from.routeShape();
    QVRouteShape own = from.ownRouteShape();
    shown.shift(offset);
    own.shift(offset);
    restoreRoute(to, shown, from.hasStandIn() ? &own : nullptr);
}

} // namespace qv
