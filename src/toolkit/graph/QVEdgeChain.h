#pragma once

#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

/// The edges that leave a node, or those that enter it, in the order in which they came. The chain runs through the
/// edges themselves, so it costs no memory of its own. It must not change while it is walked.
class QVEdgeChain {
public:
    /// An edge's place in the chain at one of its ends.
    struct Link {
        QVDEdge* next = nullptr;
        /// The first edge points at the last.
        QVDEdge* previous = nullptr;
    };

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QVDEdge*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QVDEdge*;

        Iterator() = default;
        Iterator(QVDEdge* edge, QVEdgeEnd end) : m_pEdge(edge), m_end(end) {}

        QVDEdge* operator*() const { return m_pEdge; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return m_pEdge == other.m_pEdge; }

    private:
        QVDEdge* m_pEdge = nullptr;
        QVEdgeEnd m_end = QVEdgeEnd::Source;
    };

    /// `end` is the end that the edges have at the node.
    explicit constexpr QVEdgeChain(QVEdgeEnd end) : m_end(end) {}
    QVEdgeChain(const QVEdgeChain&) = delete;
    QVEdgeChain& operator=(const QVEdgeChain&) = delete;

    LONG count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    /// Null in an empty chain.
    QVDEdge* first() const { return m_pFirst; }

    Iterator begin() const { return {m_pFirst, m_end}; }
    Iterator end() const { return {}; }

    void add(QVDEdge& edge);
    void remove(QVDEdge& edge);

private:
    static Link& link(QVDEdge& edge, QVEdgeEnd end);

    QVDEdge* m_pFirst = nullptr;
    LONG m_count = 0;
    QVEdgeEnd m_end;
};

} // namespace qv
