#pragma once

// A manager with one graph, made by the plain factory, and ways to look at what it holds.

#include "toolkit/graph/QVConsistencyCheck.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {

class GraphFixture : public testing::Test {
protected:
    QVDNode* addNode(QVDGraph& graph, QVPoint center = {}, QVTuple size = {40, 40}) {
        return graph.newNode(center, size, QVSpace::Local);
    }
    QVDEdge* join(QVDNode* source, QVDNode* target) { return manager->newEdge(source, target); }
    /// A node of `graph` that shows a new graph with `count` nodes in a row.
    QVDNode* nest(QVDGraph& graph, QVPoint center, int count, std::vector<QVDNode*>* inner = nullptr) {
        QVDNode* const holder = addNode(graph, center);
        QVDGraph* const child = manager->newGraph();
        for (int i = 0; i < count; ++i) {
            QVDNode* const node = addNode(*child, {i * 100, 0});
            if (inner)
                inner->push_back(node);
        }
        holder->expand(child);
        return holder;
    }
    void expectConsistent() const { EXPECT_EQ(findInconsistency(*manager), ""); }

    Ref<QVFactory> factory = makeRef<QVFactory>();
    Ref<QVDGraphManager> manager = factory->newGraphManager();
    QVDGraph& main = *manager->newGraph();
};

/// What an edge joins, and where it shows.
struct EdgeSight {
    QVDEdge* edge;
    QVDNode* source;
    QVDNode* target;
    QVDNode* shownSource;
    QVDNode* shownTarget;
    QVDGraph* home;
    bool shown;

    friend bool operator==(const EdgeSight&, const EdgeSight&) = default;
};

/// Every node of a manager with its graph, and every edge with its ends: a picture to compare before and after an edit
/// that is undone.
struct ManagerPicture {
    struct NodeSight {
        QVDNode* node;
        QVDGraph* graph;
        QVPoint center;
        bool shown;

        friend bool operator==(const NodeSight&, const NodeSight&) = default;
    };

    std::vector<NodeSight> nodes;
    std::vector<EdgeSight> edges;

    explicit ManagerPicture(const QVDGraphManager& manager) {
        for (QVDGraph* graph : manager.graphs()) {
            addGraph(*graph);
            if (QVDGraph* const hidden = graph->hideGraph())
                addGraph(*hidden);
        }
        if (QVDGraph* const intergraph = manager.mainDisplayGraph())
            addEdges(*intergraph);
        std::sort(nodes.begin(), nodes.end(), [](const NodeSight& a, const NodeSight& b) { return a.node < b.node; });
        std::sort(edges.begin(), edges.end(), [](const EdgeSight& a, const EdgeSight& b) { return a.edge < b.edge; });
    }

    friend bool operator==(const ManagerPicture&, const ManagerPicture&) = default;

private:
    void addGraph(const QVDGraph& graph) {
        for (QVDNode* node : graph.nodes())
            nodes.push_back({node, node->ownerGraph(), node->center(QVSpace::Local), node->isShown()});
        addEdges(graph);
    }
    void addEdges(const QVDGraph& graph) {
        for (const QVDEdgeDList* list : {&graph.edges(), &graph.disconnectedEdges()}) {
            for (QVDEdge* edge : *list)
                edges.push_back({edge, edge->actualNode(QVEdgeEnd::Source), edge->actualNode(QVEdgeEnd::Target),
                                 edge->sourceNode(), edge->targetNode(), edge->ownerGraph(), edge->isShown()});
        }
    }
};

} // namespace qv
