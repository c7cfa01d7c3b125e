#pragma once

// A drawing graph to build routes, labels and indexes on, and what the tests of those compare them with.

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVLabel.h"

#include <gtest/gtest.h>

namespace qv {

/// A manager of the library's own classes with one empty graph.
struct Drawing {
    Ref<QVFactory> factory = makeRef<QVFactory>();
    Ref<QVDGraphManager> manager = factory->newGraphManager();
    QVDGraph* graph = manager->newGraph();

    QVDNode* node(QVPoint center, QVTuple size = {40, 40}) { return graph->newNode(center, size); }
    QVDEdge* edge(QVDNode* source, QVDNode* target) { return manager->newEdge(source, target); }
    /// A graph shown inside a new node, with its own nodes at the given places.
    QVDGraph* nested(QVDNode*& holder, QVPoint center, std::initializer_list<QVPoint> places) {
        holder = node(center);
        QVDGraph* const inner = manager->newGraph();
        for (const QVPoint place : places)
            inner->newNode(place, {20, 20});
        holder->expand(inner);
        return inner;
    }
    std::string fault() const { return findInconsistency(*manager); }
};

/// Where a node is found: its box with its connectors.
inline QVRect foundAt(const QVDNode& node) {
    QVRect box = node.box();
    for (const QVConnector* connector : node.connectors())
        box = box.enclosing(connector->box());
    return box;
}
inline QVRect foundAt(const QVDEdge& edge) {
    return edge.pathBounds();
}
inline QVRect foundAt(const QVLabel& label) {
    return label.textRect();
}

/// What a query of the graph should answer, found by looking at every member in list order.
inline QVQueryResult scan(const QVDGraph& graph, const QVRect& worldRect) {
    QVQueryResult result;
    const auto meets = [&](const auto& object) { return foundAt(object).intersects(worldRect); };
    for (QVDNode* node : graph.nodes()) {
        if (meets(*node))
            result.nodes.push_back(node);
        for (QVNodeLabel* label : node->labels())
            if (meets(*label))
                result.nodeLabels.push_back(label);
    }
    // The intergraph graph's own edges are intergraph edges too.
    const auto addEdges = [&](const QVDEdgeDList& edges) {
        for (QVDEdge* edge : edges) {
            if (meets(*edge))
                (edge->isIntergraph() ? result.intergraphEdges : result.edges).push_back(edge);
            for (QVEdgeLabel* label : edge->labels())
                if (meets(*label))
                    (edge->isIntergraph() ? result.intergraphEdgeLabels : result.edgeLabels).push_back(label);
        }
    };
    addEdges(graph.edges());
    addEdges(graph.intergraphEdges());
    for (QVGraphLabel* label : graph.labels())
        if (meets(*label))
            result.graphLabels.push_back(label);
    return result;
}

inline void expectSameAnswer(const QVQueryResult& actual, const QVQueryResult& expected) {
    EXPECT_EQ(actual.nodes, expected.nodes);
    EXPECT_EQ(actual.edges, expected.edges);
    EXPECT_EQ(actual.intergraphEdges, expected.intergraphEdges);
    EXPECT_EQ(actual.graphLabels, expected.graphLabels);
    EXPECT_EQ(actual.nodeLabels, expected.nodeLabels);
    EXPECT_EQ(actual.edgeLabels, expected.edgeLabels);
    EXPECT_EQ(actual.intergraphEdgeLabels, expected.intergraphEdgeLabels);
}

/// The extent that a graph should report: around all that a full query finds.
inline std::optional<QVRect> scannedExtent(const QVDGraph& graph) {
    const QVQueryResult all = scan(graph, {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN});
    std::optional<QVRect> extent;
    const auto add = [&](const auto& objects) {
        for (const auto* object : objects)
            extent = extent ? extent->enclosing(foundAt(*object)) : foundAt(*object);
    };
    add(all.nodes);
    add(all.edges);
    add(all.intergraphEdges);
    add(all.graphLabels);
    add(all.nodeLabels);
    add(all.edgeLabels);
    add(all.intergraphEdgeLabels);
    return extent;
}

} // namespace qv
