#pragma once

#include "toolkit/graph/QVGraphTypes.h"

#include <optional>
#include <vector>

namespace qv {

/// The members that a graph draws and that meet a rectangle: each once, and each kind in the order of the graph's
/// lists. The pointers are good until the graph changes.
struct QVQueryResult {
    std::vector<QVDNode*> nodes;
    std::vector<QVDEdge*> edges;
    /// Those whose logical owner is the graph.
    std::vector<QVDEdge*> intergraphEdges;
    std::vector<QVGraphLabel*> graphLabels;
    std::vector<QVNodeLabel*> nodeLabels;
    std::vector<QVEdgeLabel*> edgeLabels;
    std::vector<QVEdgeLabel*> intergraphEdgeLabels;
};

/// The spatial index of one graph, which makes it when it has enough members and keeps it up to date.
///
/// It is a loose quad tree: an object sits in one cell, chosen by its centre and its size, and every cell knows the
/// area that the objects in and below it cover. So the graph's extent is known too, at the cost of what has changed.
class QVQTree : public QVObject {
public:
    /// `depth` limits how often the graph's first extent is halved.
    QVQTree(QVDGraph* graph, LONG depth);
    QVQTree(const QVQTree&) = delete;
    QVQTree& operator=(const QVQTree&) = delete;
    ~QVQTree() override;

    /// Null once the graph has given the tree up.
    QVDGraph* graph() const { return m_pGraph; }
    /// The graph's `query`.
    QVQueryResult query(const QVRect& worldRect) const;

private:
    friend class QVConsistencyCheck;
    friend class QVGraphIndex;

    struct Cell;
    struct Square;

    void start(const QVRect& extent);
    /// Enters an object, or moves it to its new box.
    void place(QVGraphObject& object, const QVRect& box);
    void remove(QVGraphObject& object);
    /// Forgets the objects and the graph.
    void abandon();

    void collect(const QVRect& rect, std::vector<QVGraphObject*>& found) const;
    std::optional<QVRect> extent();
    std::optional<QVRect> boxOf(const QVGraphObject& object) const;
    std::size_t count() const { return m_count; }

    void growToReach(const QVRect& box);
    void insert(std::uint32_t cell, QVGraphObject& object, const QVRect& box);
    void split(std::uint32_t cell);
    void tighten(std::uint32_t cell);

    QVDGraph* m_pGraph;
    LONG m_depth;
    std::int64_t m_smallestHalf = 1;
    std::vector<Cell> m_cells;
    std::uint32_t m_root = 0;
    std::size_t m_count = 0;
};

} // namespace qv
