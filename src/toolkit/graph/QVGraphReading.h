#pragma once

#include "toolkit/graph/QVGraphStructure.h"

#include <deque>
#include <optional>
#include <unordered_map>

namespace qv {

/// The links that a graph file names, kept until all its objects exist. Internal to the library.
class QVGraphReading {
public:
    struct Edge {
        Ref<QVDEdge> edge;
        std::array<Ref<QVDNode>, 2> nodes;
        std::array<Ref<QVConnector>, 2> connectors;
        QVRouteShape route;
        std::unique_ptr<QVRouteShape> ownRoute;
    };

    struct Nesting {
        Ref<QVDNode> node;
        Ref<QVDGraph> graph;
        QVGraphStructure::Role role;
        /// Where the file names the graph.
        std::int64_t line = 0;
    };

    /// Null unless the file is a graph file.
    static QVGraphReading* of(QVOMLFile& file);

    /// A new edge of the factory, which joins its nodes in `finish`; null when the factory makes none.
    Ref<QVDEdge> newEdge(QVFactory* factory);
    /// Null for an edge that this reading has not made.
    Edge* find(const QVDEdge& edge);
    void add(Nesting nesting) { m_nestings.push_back(std::move(nesting)); }
    void sawId(LONG id) { m_lastId = std::max(m_lastId, id); }
    LONG lastId() const { return m_lastId; }

    /// Makes the links, or refuses the file.
    void finish(QVDGraphManager& manager, QVOMLFile& file);

private:
    using Levels = std::unordered_map<const QVDGraph*, LONG>;

    /// The levels of the graphs that the nestings would make, or null for a file that nests a graph in itself; a
    /// walk up the holders per graph, each step taken once.
    std::optional<Levels> levelsOfNesting() const;
    /// Refuses a file whose nestings go deeper than the limit, at the first one that does.
    bool keepsWithinLimit(const Levels& levels, QVOMLFile& file) const;
    static bool nest(const QVDGraphManager& manager, const Nesting& nesting);
    /// Lets the graphs catch up with their contents from the innermost out, so that each node fits its graph once.
    static void release(QVDGraphManager& manager, const Levels& levels);
    static bool join(const QVDGraphManager& manager, const Edge& links);

    std::deque<Edge> m_edges;
    std::unordered_map<const QVDEdge*, Edge*> m_edgeLinks;
    std::vector<Nesting> m_nestings;
    LONG m_lastId = 0;
};

} // namespace qv
