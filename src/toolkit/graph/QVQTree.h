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
    /// `depth` limits how often the graph's area is halved.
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

    void start(const QVRect& firstBox);
    /// Enters an object, or moves it to its new box.
    void place(QVGraphObject& object, const QVRect& box);
    void remove(QVGraphObject& object);
    /// Forgets the objects and the graph.
    void abandon();

    void collect(const QVRect& rect, std::vector<QVGraphObject*>& found) const { collect(m_root, rect, found); }
    std::optional<QVRect> extent() { return tighten(m_root); }
    std::optional<QVRect> boxOf(const QVGraphObject& object) const;
    std::size_t count() const { return m_count; }
    /// Whether so much has moved or gone that a new tree would be far smaller.
    bool isWasteful() const;

    // These name a cell by its index.

    void growToTake(const QVRect& box);
    std::uint32_t childFor(std::uint32_t at, QVPoint point);
    void insert(std::uint32_t at, QVGraphObject& object, const QVRect& box);
    void store(std::uint32_t at, QVGraphObject& object, const QVRect& box);
    bool canSplit(const Cell& cell) const;
    void split(std::uint32_t at);
    void collect(std::uint32_t at, const QVRect& rect, std::vector<QVGraphObject*>& found) const;
    std::optional<QVRect> tighten(std::uint32_t at);

    QVDGraph* m_pGraph;
    LONG m_depth;
    std::vector<Cell> m_cells;
    std::uint32_t m_root = 0;
    std::size_t m_count = 0;
};

} // namespace qv
