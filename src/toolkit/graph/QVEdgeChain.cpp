/*
 * Keeps edges in a list whose first edge points back at the last, so `add` and `remove` take
 * constant time without a tail pointer.
 */
#include "toolkit/graph/QVEdgeChain.h"

#include "toolkit/graph/QVDEdge.h"

namespace qv {

QVEdgeChain::Iterator& QVEdgeChain::Iterator::operator++() {
    m_pEdge = link(*m_pEdge, m_end).next;
    return *this;
}

QVEdgeChain::Link& QVEdgeChain::link(QVDEdge& edge, QVEdgeEnd end) {
    return edge.at(end).link;
}

void QVEdgeChain::add(QVDEdge& edge) {
    if (m_pFirst) {
        QVDEdge* const last = std::exchange(link(*m_pFirst, m_end).previous, &edge);
        link(*last, m_end).next = &edge;
        link(edge, m_end) = {nullptr, last};
    } else {
        m_pFirst = &edge;
        link(edge, m_end) = {nullptr, &edge};
    }
    ++m_count;
}

void QVEdgeChain::remove(QVDEdge& edge) {
    const Link place = std::exchange(link(edge, m_end), {});
    (m_pFirst == &edge ? m_pFirst : link(*place.previous, m_end).next) = place.next;
    // In A, B, C, removing C sets A's `previous` to B, and removing A sets B's to C.
    if (m_pFirst)
        link(place.next ? *place.next : *m_pFirst, m_end).previous = place.previous;
    --m_count;
}

} // namespace qv
