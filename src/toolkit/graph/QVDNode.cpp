/*
 * Keeps a node's box, shape, labels, connectors and edge chains consistent while they change.
 * Moves go through the shared structure code with an offset, while changes of size or shape set
 * the box here and then let the spatial index and the edges follow in one step. An expanded node
 * takes its box from its child graph, so its resizing turns into new margins for that graph.
 * Labels, connectors, held graphs, hidden edges and the preview box live in an extras block made
 * on first need, which const readers must test for null. Changes of several steps run inside an
 * edit batch.
 */
#include "toolkit/graph/QVDNode.h"

#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <unordered_set>

namespace qv {
namespace {

using Structure = QVGraphStructure;

/// Whether a hidden edge waits for nothing on the side of this end.
bool isReadyAt(const QVDEdge& edge, QVEdgeEnd end) {
    return Structure::hiddenNodesAt(edge, end).empty();
}

std::unordered_set<const QVObject*> objectsOf(const QVDList& list) {
    return {list.begin(), list.end()};
}

} // namespace

QVDNode::QVDNode(QVFactory* factory) : QVTailoredObject(QVObjectKind::Node, factory) {}

QVDNode::~QVDNode() {
    if (!m_pExtras)
        return;
    Structure::releaseAll(m_pExtras->labels);
    Structure::releaseAll(m_pExtras->connectors);
    // A graph can outlive the node through other references, so each one has to lose its link to
    // this holder first. A place without a graph is null.
    for (QVDGraph* graph : Structure::heldGraphs(*this)) {
        if (graph)
            Structure::letGo(*graph);
    }
}

QVDNode::Extras& QVDNode::extras() {
    // Calling this allocates, so code that only reads tests the pointer instead and treats a
    // missing block as having no members.
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

void QVDNode::copyFrom(const QVDNode& source, QVCopy what) {
    if (&source == this)
        return;
    const QVEditBatch batch;
    copyBase(source, {QVStateBit::ForceClipping});
    m_name = source.m_name;
    m_tailors.copyFrom(source.m_tailors, *this);
    shape(source.m_pShape);
    center(source.m_box.center(), QVSpace::Local);
    // The qualified call keeps an override of `size` in a derived class from running in the middle
    // of the copy.
    QVDNode::size(source.m_box.size());
    if (what == QVCopy::Attributes)
        return;

    Structure::copyLabels(source, *this);
    removeAllConnectors();
    for (const QVConnector* connector : source.connectors())
        insertConnector(cloneWith(ownerFactory(), &QVFactory::newConnector, *connector, what));
}

Ref<QVDNode> QVDNode::clone(QVCopy what) const {
    return cloneWith(ownerFactory(), &QVFactory::newNode, *this, what);
}

void QVDNode::name(StringView text) {
    m_name = text;
    aboutToChange();
}

QVDGraph* QVDNode::ownerGraph() const {
    return static_cast<QVDGraph*>(owner());
}

// Geometry.

QVRect QVDNode::apparentBox() const {
    // The extras are read without a check: `preview` creates them and stores the box before it
    // sets the state bit, and that order has to stay.
    return hasState(QVStateBit::Previewed) ? m_pExtras->preview : m_box;
}

QVRect QVDNode::worldBox() const {
    return apparentBox().translated(Structure::worldOriginOf(Structure::levelOf(*this)));
}

QVRect QVDNode::bounds(QVSpace space) const {
    return box(space);
}

QVRect QVDNode::shiftedExtent(QVSpace space) const {
    QVRect extent = m_box;
    for (const QVDGraph* graph : Structure::heldGraphs(*this)) {
        // An origin may lie far outside the box: with a box from 0 to 40 along x and a graph whose
        // origin is at -100, the extent runs from -100 to 40.
        if (graph)
            extent = extent.enclosing(graph->m_origin);
    }
    return extent.translated(originIn(space));
}

void QVDNode::shift(QVPoint offset) {
    // Taken before the box moves, because a move away from the limit would hide that the old frame
    // was cut, and the frame would keep its shortened size.
    const bool cutShort = m_box.reachesCoordinateLimit();
    m_box = m_box.translated(offset);
    for (QVDGraph* graph : Structure::heldGraphs(*this)) {
        if (graph)
            graph->m_origin += offset;
    }
    // A frame cut short at the end of the coordinates does not move as its graph does: what it would reach still lies
    // beyond the end, or comes within it.
    if (isExpanded() && (cutShort || m_box.reachesCoordinateLimit()))
        m_box = boxAroundChildGraph();
}

void QVDNode::boxChanged() {
    const QVEditBatch batch;
    QVGraphIndex::update(*this);
    for (const QVEdgeChain* chain : {&m_outEdges, &m_inEdges}) {
        for (QVDEdge* edge : *chain)
            edge->updateEnds();
    }
    aboutToChange();
}

void QVDNode::center(QVPoint point, QVSpace space) {
    // The target is first brought into the coordinates of the node's own graph. With that graph's
    // origin at (100, 50) and a centre at (150, 100), the world point (300, 200) gives an offset
    // of (50, 50).
    const QVPoint offset = point - originIn(space) - m_box.center();
    if (offset != QVPoint{})
        Structure::moveNodes(std::array{this}, offset);
}

void QVDNode::moveTogether(const QVDNodeDList& nodes, QVPoint offset) {
    if (offset != QVPoint{})
        Structure::moveNodes(Structure::outermostOf(nodes), offset);
}

QVPoint QVDNode::reachableOffset(const QVDNodeDList& nodes, QVPoint offset) {
    return offset == QVPoint{} ? offset : Structure::reachableOffset(Structure::outermostOf(nodes), offset);
}

void QVDNode::size(QVTuple size) {
    const QVRect box = QVRect::around(m_box.center(), notNegative(size));
    if (box == m_box)
        return;
    if (isExpanded()) {
        resizeAroundChildGraph(box);
    } else {
        m_box = box;
        boxChanged();
    }
}

void QVDNode::setBox(const QVRect& box, QVSpace space) {
    const QVEditBatch batch;
    const QVRect local = box.normalized().translated(-originIn(space));
    if (local.size() != m_box.size()) {
        if (isExpanded()) {
            // This settles the position as well as the size. Centring afterwards would move the
            // contents, which have to stay where they are.
            resizeAroundChildGraph(local);
            return;
        }
        size(local.size());
    }
    center(local.center(), QVSpace::Local);
}

const QVShape& QVDNode::shape() const {
    static const QVShape* const rectangle = QVShape::rectangle().detach();
    return m_pShape ? *m_pShape : *rectangle;
}

void QVDNode::shape(const QVShape* shape) {
    const QVEditBatch batch;
    m_pShape = shape;
    // The new shape must be in place by now, since the fit asks it how large a box the contents
    // need. The update below runs even for an unchanged box, because edges may meet the new
    // outline elsewhere.
    if (isExpanded())
        fitToChildGraph();
    boxChanged();
}

void QVDNode::preview(const QVRect& localBox) {
    extras().preview = localBox.normalized();
    changeState(QVStateBit::Previewed, true);
}

void QVDNode::endPreview() {
    // The preview box stays behind in the extras; the state bit alone decides whether it counts.
    changeState(QVStateBit::Previewed, false);
}

void QVDNode::forceClipping(bool on) {
    changeState(QVStateBit::ForceClipping, on);
    // The box is the same, but the ends of the edges depend on clipping and have to be worked out
    // again.
    boxChanged();
}

// Edges.

std::vector<QVDEdge*> QVDNode::edges() const {
    std::vector<QVDEdge*> edges;
    edges.reserve(static_cast<std::size_t>(degree()));
    for (QVDEdge* edge : m_outEdges)
        edges.push_back(edge);
    for (QVDEdge* edge : m_inEdges) {
        // A loop is in both chains and was taken with the outgoing edges. One loop and one other
        // outgoing edge make a degree of 3, but two edges here.
        if (!edge->isLoop())
            edges.push_back(edge);
    }
    return edges;
}

std::vector<QVDEdge*> QVDNode::furtherEdges() const {
    std::vector<QVDEdge*> edges;
    if (m_pExtras)
        Structure::appendEdgesAt(*this, edges);
    std::erase_if(edges, [this](const QVDEdge* edge) {
        return edge->isShown() && (edge->sourceNode() == this || edge->targetNode() == this);
    });
    std::unordered_set<const QVDEdge*> seen;
    // An edge can be found at both of its ends, so repeats are dropped after the filter.
    std::erase_if(edges, [&seen](const QVDEdge* edge) { return !seen.insert(edge).second; });
    return edges;
}

void QVDNode::hiddenEdges(QVDEdgeDList& edges) const {
    if (!m_pExtras)
        return;
    auto listed = objectsOf(edges);
    for (const QVEdgeEnd end : kBothEnds) {
        for (QVDEdge* edge : m_pExtras->hiddenEdges[indexOf(end)]) {
            // Readiness is tested before the insertion. The other way round, an edge that is not
            // ready at its source would count as listed and be missed at its target.
            if (isReadyAt(*edge, end) && listed.insert(edge).second)
                edges.add(edge);
        }
    }
}

bool QVDNode::hasHiddenEdges() const {
    return m_pExtras && std::any_of(kBothEnds.begin(), kBothEnds.end(), [this](QVEdgeEnd end) {
               const QVEdgeChain& chain = m_pExtras->hiddenEdges[indexOf(end)];
               return std::any_of(chain.begin(), chain.end(), [end](auto* edge) { return isReadyAt(*edge, end); });
           });
}

void QVDNode::appendHiddenNeighbors(QVEdgeEnd ownEnd, QVDNodeDList& nodes) const {
    if (!m_pExtras)
        return;
    auto listed = objectsOf(nodes);
    for (const QVDEdge* edge : m_pExtras->hiddenEdges[indexOf(ownEnd)]) {
        if (!isReadyAt(*edge, ownEnd))
            continue;
        // An edge whose far end has no hidden node adds nothing here, although `hiddenEdges` still
        // lists it.
        for (QVDNode* node : Structure::hiddenNodesAt(*edge, opposite(ownEnd))) {
            if (listed.insert(node).second)
                nodes.add(node);
        }
    }
}

void QVDNode::hiddenSuccessors(QVDNodeDList& nodes) const {
    appendHiddenNeighbors(QVEdgeEnd::Source, nodes);
}

void QVDNode::hiddenPredecessors(QVDNodeDList& nodes) const {
    appendHiddenNeighbors(QVEdgeEnd::Target, nodes);
}

// Labels and connectors.

const QVNodeLabelDList& QVDNode::labels() const {
    return listOrNone(m_pExtras ? m_pExtras->labels.get() : nullptr);
}

QVNodeLabelDList& QVDNode::labelList() {
    return memberList(extras().labels);
}

QVNodeLabel* QVDNode::newLabel(StringView text) {
    return static_cast<QVNodeLabel*>(Structure::newLabel(*this, text));
}

QVNodeLabel* QVDNode::insertLabel(QVNodeLabel* label) {
    return Structure::insertLabel(*this, label, labelList()) ? label : nullptr;
}

bool QVDNode::removeLabel(QVNodeLabel* label) {
    return Structure::removeLabel(*this, label, labelList());
}

const QVConnectorDList& QVDNode::connectors() const {
    return listOrNone(m_pExtras ? m_pExtras->connectors.get() : nullptr);
}

QVConnectorDList& QVDNode::connectorList() {
    return memberList(extras().connectors);
}

QVConnector* QVDNode::newConnector(QVPoint perMilPosition, QVTuple size) {
    const Ref<QVConnector> connector = ownerFactory() ? ownerFactory()->newConnector() : nullptr;
    if (!connector)
        return nullptr;
    connector->perMilPosition(perMilPosition);
    connector->size(size);
    insertConnector(connector);
    // Insertion is virtual and may refuse the connector, so the answer depends on whether it has
    // an owner now.
    return ifOwned(connector);
}

QVConnector* QVDNode::insertConnector(QVConnector* connector) {
    if (!connector || connector->isOwned())
        return nullptr;
    Structure::adopt(*this, *connector, connectorList());
    Structure::giveIds(*connector);
    aboutToChange();
    QVGraphIndex::update(*this);
    return connector;
}

bool QVDNode::removeConnector(QVConnector* connector) {
    if (!connector || connector->owner() != this)
        return false;
    const QVEditBatch batch;
    Structure::announceLeaving(*connector);
    std::vector<QVDEdge*> edges;
    Structure::appendEdgesAt(*this, edges);
    for (QVDEdge* edge : edges) {
        for (const QVEdgeEnd end : kBothEnds) {
            // Both ends are checked separately, since one edge may use the same connector at each.
            // The connector is released only after no edge of the node refers to it.
            if (edge->connector(end) == connector)
                edge->setConnector(end, nullptr);
        }
    }
    Structure::release(*connector, connectorList());
    aboutToChange();
    QVGraphIndex::update(*this);
    return true;
}

void QVDNode::removeAllConnectors() {
    // Runs over a snapshot, because each removal changes the list.
    for (const Ref<QVConnector>& connector : connectors().snapshot())
        removeConnector(connector);
}

} // namespace qv
