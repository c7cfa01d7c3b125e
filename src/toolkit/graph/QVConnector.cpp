/*
 * Holds a connector's name, size and relative position, and passes changes on to its node and
 * edges. The place is computed from the node's box on request, so it follows the node without
 * being stored. The setters for position and size end in `geometryChanged`, which brings the index
 * and the edge ends up to date.
 */
#include "toolkit/graph/QVConnector.h"

#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphExtras.h"
#include "toolkit/graph/QVGraphIndex.h"

namespace qv {

QVConnector::QVConnector(QVFactory* factory) : QVGraphObject(QVObjectKind::Connector, factory) {}

void QVConnector::copyFrom(const QVConnector& source, QVCopy /*what*/) {
    copyBase(source, {QVStateBit::Shown, QVStateBit::Movable});
    m_name = source.m_name;
    m_perMilPosition = source.m_perMilPosition;
    m_size = source.m_size;
    geometryChanged();
}

Ref<QVConnector> QVConnector::clone(QVCopy what) const {
    return cloneWith(ownerFactory(), &QVFactory::newConnector, *this, what);
}

void QVConnector::name(StringView text) {
    m_name = text;
    aboutToChange();
}

QVDNode* QVConnector::ownerNode() const {
    // The cast counts on the owner being a node; without an owner the answer is null.
    return static_cast<QVDNode*>(owner());
}

void QVConnector::perMilPosition(QVPoint position) {
    m_perMilPosition = position;
    geometryChanged();
}

void QVConnector::size(QVTuple size) {
    m_size = notNegative(size);
    geometryChanged();
}

void QVConnector::geometryChanged() {
    // Without a node there is no index entry or edge to update, so the setters just store their
    // value.
    if (!isOwned())
        return;
    const QVEditBatch batch;
    QVGraphIndex::update(*ownerNode());
    for (QVDEdge* edge : edges())
        edge->updateEnds();
    aboutToChange();
}

QVPoint QVConnector::center(QVSpace space) const {
    const QVRect box = isOwned() ? ownerNode()->box(space) : QVRect{};
    // For a node box centred at (100, 50) and 80 wide, position (1000, 0) gives (140, 50).
    return QVShape::place(m_perMilPosition, box.center(), box.size());
}

QVRect QVConnector::bounds(QVSpace space) const {
    return box(space);
}

void QVConnector::isShown(bool on) {
    changeState(QVStateBit::Shown, on);
    aboutToChange();
}

void QVConnector::movable(bool on) {
    changeState(QVStateBit::Movable, on);
    aboutToChange();
}

std::vector<QVDEdge*> QVConnector::edges(QVConnectorEdges which) const {
    std::vector<QVDEdge*> edges = isOwned() ? ownerNode()->edges() : std::vector<QVDEdge*>();
    // Starts from all edges of the node and drops those that do not use this connector at an end
    // asked for. With `Outgoing`, an edge that merely arrives here is dropped.
    std::erase_if(edges, [&](const QVDEdge* edge) {
        const bool leaves = which != QVConnectorEdges::Incoming && edge->sourceConnector() == this;
        const bool enters = which != QVConnectorEdges::Outgoing && edge->targetConnector() == this;
        return !leaves && !enters;
    });
    return edges;
}

} // namespace qv
