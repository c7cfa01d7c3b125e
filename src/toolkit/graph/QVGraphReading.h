#pragma once

#include "toolkit/graph/QVGraphStructure.h"

#include <deque>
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
    static bool nest(const QVDGraphManager& manager, const Nesting& nesting);
    static bool join(const QVDGraphManager& manager, const Edge& links);

    std::deque<Edge> m_edges;
    std::unordered_map<const QVDEdge*, Edge*> m_edgeLinks;
    std::vector<Nesting> m_nestings;
    LONG m_lastId = 0;
};

} // namespace qv
