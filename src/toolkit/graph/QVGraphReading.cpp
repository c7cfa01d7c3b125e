#include "toolkit/graph/QVGraphReading.h"

#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphIndex.h"

namespace qv {

QVGraphReading* QVGraphReading::of(QVOMLFile& file) {
    auto* const graphFile = dynamic_cast<QVDGraphFile*>(&file);
    return graphFile ? graphFile->m_pReading.get() : nullptr;
}

Ref<QVDEdge> QVGraphReading::newEdge(QVFactory* factory) {
    Ref<QVDEdge> edge = factory ? factory->newEdge() : nullptr;
    if (edge) {
        m_edges.emplace_back().edge = edge;
        m_edgeLinks[edge] = &m_edges.back();
    }
    return edge;
}

QVGraphReading::Edge* QVGraphReading::find(const QVDEdge& edge) {
    if (!m_edges.empty() && m_edges.back().edge == &edge)
        return &m_edges.back();
    const auto found = m_edgeLinks.find(&edge);
    return found == m_edgeLinks.end() ? nullptr : found->second;
}

bool QVGraphReading::nest(const QVDGraphManager& manager, const Nesting& nesting) {
    const auto& [node, graph, role] = nesting;
    if (!graph || graph->ownerGraphManager() != &manager || node->ownerGraphManager() != &manager)
        return false;
    const bool isTaken =
        role == QVGraphStructure::Role::Folded ? node->isFolder() : node->childGraph() || node->collapsedGraph();
    if (isTaken || (graph->ownerObject() && graph->ownerObject() != node) || graph->encloses(node))
        return false;
    QVGraphStructure::hold(*node, *graph, role);
    return true;
}

bool QVGraphReading::join(const QVDGraphManager& manager, const Edge& links) {
    const QVGraphStructure::Ends ends{links.nodes[0], links.nodes[1]};
    if (!QVGraphStructure::canReach(ends[0], ends[1]) || ends[0]->ownerGraphManager() != &manager)
        return false;
    QVGraphStructure::place(*links.edge, ends);
    for (const QVEdgeEnd end : kBothEnds)
        links.edge->setConnector(end, links.connectors[indexOf(end)]);
    QVGraphStructure::restoreRoute(*links.edge, links.route, links.ownRoute.get());
    return true;
}

void QVGraphReading::finish(QVDGraphManager& manager, QVOMLFile& file) {
    const QVEditBatch batch;
    if (!std::all_of(m_nestings.begin(), m_nestings.end(), [&](const Nesting& n) { return nest(manager, n); })) {
        file.reject(u"A graph is missing, or is nested in itself or in two nodes.");
        return;
    }
    if (!std::all_of(m_edges.begin(), m_edges.end(), [&](const Edge& links) { return join(manager, links); })) {
        file.reject(u"An edge lacks a node at one of its ends.");
        return;
    }
    for (QVDGraph* graph : manager.graphs()) {
        if (!graph->labels().isEmpty())
            QVGraphIndex::of(*graph).updateLabelFrame();
        graph->suppress(false);
    }
}

} // namespace qv
