/*
 * Answers where an object belongs by walking up its owners: the graph that holds it, the graph
 * that draws it, its manager, and whether it is in view. Nothing is cached, so a change of owner
 * shows at the next call. Redraws, reach changes and the need to save are passed on to whatever
 * that walk finds.
 */
#include "toolkit/graph/QVGraphObject.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

/// The object itself when it is of the kind, or the nearest of its owners that is.
template <class T>
T* nearest(QVObjectKind kind, const QVGraphObject* object) {
    // Ends with null when no owner is of the kind. `T` must be the class that goes with `kind`, as
    // the cast is unchecked.
    while (object && object->kind() != kind)
        object = object->owner();
    return static_cast<T*>(const_cast<QVGraphObject*>(object));
}

} // namespace

QVGraphObject::QVGraphObject(QVObjectKind kind, QVFactory* factory) : m_pFactory(factory), m_kind(kind) {
    // For a graph the bit means expanded in its node, so a new graph starts without it.
    changeState(QVStateBit::Shown, kind != QVObjectKind::Graph);
}

QVGraphObject::~QVGraphObject() = default;

QVDGraph* QVGraphObject::ownerGraph() const {
    return m_kind == QVObjectKind::Graph ? nullptr : nearest<QVDGraph>(QVObjectKind::Graph, m_pOwner);
}

QVDGraph* QVGraphObject::coordinateGraph() const {
    for (const QVGraphObject* object = this; object; object = object->m_pOwner) {
        // An edge knows its own drawing graph, and so decides for its labels and bends too. A hide
        // graph is passed over, which leaves a hidden node with null.
        if (object->m_kind == QVObjectKind::Edge)
            return static_cast<const QVDEdge*>(object)->coordinateGraph();
        if (object->m_kind == QVObjectKind::Graph && !object->hasState(QVStateBit::HideGraph))
            return nearest<QVDGraph>(QVObjectKind::Graph, object);
    }
    return nullptr;
}

QVDGraphManager* QVGraphObject::ownerGraphManager() const {
    return nearest<QVDGraphManager>(QVObjectKind::GraphManager, this);
}

bool QVGraphObject::isViewable() const {
    switch (m_kind) {
    case QVObjectKind::GraphManager:
    case QVObjectKind::Graph: return !isInvalid();
    case QVObjectKind::Node:
    case QVObjectKind::GraphLabel: return isOwned() && isShown();
    case QVObjectKind::Edge: return isOwned() && isShown() && static_cast<const QVDEdge*>(this)->coordinateGraph();
    default: return isOwned() && m_pOwner->isViewable();
    }
}

QVPoint QVGraphObject::worldOrigin() const {
    return QVGraphStructure::worldOriginOf(coordinateGraph());
}

void QVGraphObject::reachChanged() {
    QVGraphIndex::updateReach(*this);
}

void QVGraphObject::invalidate() {
    QVDGraphManager* const manager = ownerGraphManager();
    if (manager && !manager->isInvalid())
        manager->invalidateObject(*this);
}

void QVGraphObject::aboutToChange() {
    // A hidden object has no drawing graph, so its change is recorded with the manager instead.
    if (QVDGraph* const graph = coordinateGraph())
        graph->markChanged();
    else if (QVDGraphManager* const manager = ownerGraphManager())
        manager->setState(1);
}

void QVGraphObject::copyBase(const QVGraphObject& source, std::initializer_list<QVStateBit> bits) {
    if (!m_pFactory)
        m_pFactory = source.m_pFactory;
    m_userField = source.m_userField;
    for (const QVStateBit bit : bits)
        changeState(bit, source.hasState(bit));
    aboutToChange();
}

} // namespace qv
