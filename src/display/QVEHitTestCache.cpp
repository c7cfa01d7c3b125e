/*
 * Holds a single hit-test answer and returns it only for the same graph and point.
 */
#include "display/QVEHitTestCache.h"

#include "model/objects/QVEGraphObject.h"

namespace qv {

std::optional<QVEGraphObject*> QVEHitTestCache::find(const QVEGraph& graph, QVPoint point) const {
    // Null here means a stored miss or an object that died; m_wasHit tells them apart.
    const bool hasDied = m_wasHit && !m_pObject;
    return &graph == m_pGraph && point == m_point && !hasDied ? std::optional(m_pObject.get()) : std::nullopt;
}

void QVEHitTestCache::store(const QVEGraph& graph, QVPoint point, QVEGraphObject* object) {
    m_pGraph = &graph;
    m_point = point;
    m_pObject = object;
    m_wasHit = object != nullptr;
}

} // namespace qv
