// Every layout style, on drawing graphs that tend to break layouts: each must end, place no two nodes of one graph on
// each other, and give the same drawing every time.

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/layout/common/Random.h"

#include "support/RouteChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

constexpr std::array kStyles{QVELayoutStyle::Hierarchical, QVELayoutStyle::Circular, QVELayoutStyle::Symmetric,
                             QVELayoutStyle::Tree, QVELayoutStyle::Orthogonal};

using Builder = std::function<void(QVDGraph&)>;

std::vector<QVDNode*> addNodes(QVDGraph& graph, int count, QVTuple size = QVDNode::kDefaultSize) {
    std::vector<QVDNode*> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i)
        nodes.push_back(graph.newNode({}, size));
    return nodes;
}

void addPath(QVDGraph& graph, const std::vector<QVDNode*>& nodes, bool closed) {
    for (std::size_t i = 1; i < nodes.size(); ++i)
        graph.newEdge(nodes[i - 1], nodes[i]);
    if (closed && nodes.size() > 1)
        graph.newEdge(nodes.back(), nodes.front());
}

/// A node showing a graph with a small cycle, another showing an empty graph, and edges between the levels.
void buildNest(QVDGraph& graph) {
    const std::vector<QVDNode*> outer = addNodes(graph, 4);
    addPath(graph, outer, false);
    const Ref<QVDGraph> inner = graph.ownerFactory()->newGraph();
    outer[1]->expand(inner.get());
    const std::vector<QVDNode*> members = addNodes(*inner, 3);
    addPath(*inner, members, true);
    const Ref<QVDGraph> deeper = graph.ownerFactory()->newGraph();
    members[0]->expand(deeper.get());
    const std::vector<QVDNode*> deepest = addNodes(*deeper, 2);
    addPath(*deeper, deepest, false);
    outer[2]->expand(graph.ownerFactory()->newGraph().get());
    graph.ownerGraphManager()->newEdge(outer[0], members[1]);
    graph.ownerGraphManager()->newEdge(deepest[1], outer[3]);
    graph.ownerGraphManager()->newEdge(members[2], outer[2]);
}

/// The nodes of a new graph that the node shows.
std::vector<QVDNode*> nestIn(QVDNode& holder, int count) {
    const Ref<QVDGraph> inner = holder.ownerGraph()->ownerFactory()->newGraph();
    holder.expand(inner.get());
    std::vector<QVDNode*> nodes = addNodes(*inner, count);
    addPath(*inner, nodes, false);
    return nodes;
}

void connect(QVDNode* source, QVDNode* target) {
    source->ownerGraph()->ownerGraphManager()->newEdge(source, target);
}

/// A node of a nested shape: the level (0 for the outer graph) and its place there.
struct Place {
    std::size_t level;
    std::size_t index;
};

/// An outer path of nodes, a chain of nested graphs each shown by a node of the level above, and edges across levels.
struct NestedChain {
    int outerNodes;
    bool outerClosed;
    std::vector<Place> holders; // one nested graph of `nestedNodes` path nodes in each
    int nestedNodes;
    std::vector<std::pair<Place, Place>> edges;
};

Builder buildChain(NestedChain shape) {
    return [shape = std::move(shape)](QVDGraph& graph) {
        std::vector<std::vector<QVDNode*>> levels{addNodes(graph, shape.outerNodes)};
        addPath(graph, levels[0], shape.outerClosed);
        for (const Place& holder : shape.holders)
            levels.push_back(nestIn(*levels[holder.level][holder.index], shape.nestedNodes));
        for (const auto& [from, to] : shape.edges)
            connect(levels[from.level][from.index], levels[to.level][to.index]);
    };
}

/// One nested graph, whose nodes each have an edge from or to the outside.
const Builder buildOneLevel =
    buildChain({.outerNodes = 4,
                .outerClosed = false,
                .holders = {{0, 1}},
                .nestedNodes = 4,
                .edges = {{{0, 0}, {1, 0}}, {{1, 3}, {0, 2}}, {{0, 2}, {1, 1}}, {{1, 2}, {0, 3}}, {{0, 3}, {1, 3}}}});

/// A nested graph inside a nested graph, with edges from the outside to the deepest nodes and from one level to the
/// next.
const Builder buildTwoLevels =
    buildChain({.outerNodes = 3,
                .outerClosed = true,
                .holders = {{0, 0}, {1, 1}},
                .nestedNodes = 3,
                .edges = {{{0, 1}, {2, 0}}, {{2, 2}, {0, 2}}, {{1, 0}, {2, 1}}, {{2, 2}, {1, 2}}, {{0, 2}, {1, 2}}}});

/// Two nested graphs with edges between their nodes, and from both to a node outside.
void buildBetweenNests(QVDGraph& graph) {
    const std::vector<QVDNode*> outer = addNodes(graph, 3);
    addPath(graph, outer, false);
    const std::vector<QVDNode*> left = nestIn(*outer[0], 3);
    const std::vector<QVDNode*> right = nestIn(*outer[2], 3);
    for (std::size_t i = 0; i < left.size(); ++i)
        connect(left[i], right[left.size() - 1 - i]);
    connect(left[1], outer[1]);
    connect(outer[1], right[1]);
}

/// Graphs nested four deep, one in each, with edges from the outside and from each level to the deeper ones.
const Builder buildThreeDeep = buildChain({.outerNodes = 4,
                                           .outerClosed = false,
                                           .holders = {{0, 1}, {1, 1}, {2, 1}},
                                           .nestedNodes = 3,
                                           .edges = {{{0, 0}, {3, 0}},
                                                     {{3, 2}, {0, 2}},
                                                     {{1, 0}, {3, 1}},
                                                     {{2, 0}, {3, 2}},
                                                     {{0, 3}, {2, 2}},
                                                     {{1, 2}, {2, 0}},
                                                     {{0, 0}, {2, 1}}}});

/// Two nested graphs of four nodes with an edge between every other pair of their nodes, and from each to the node
/// between them.
void buildManyBetween(QVDGraph& graph) {
    const std::vector<QVDNode*> outer = addNodes(graph, 3);
    addPath(graph, outer, false);
    const std::vector<QVDNode*> left = nestIn(*outer[0], 4);
    const std::vector<QVDNode*> right = nestIn(*outer[2], 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (std::size_t j = 0; j < right.size(); ++j)
            if ((i + j) % 2 == 0)
                connect(left[i], right[j]);
        connect(left[i], outer[1]);
        connect(outer[1], right[i]);
    }
}

/// Four nested graphs side by side on a ring of nodes, with edges from each to the next and to a node in the middle.
void buildSideBySide(QVDGraph& graph) {
    const std::vector<QVDNode*> outer = addNodes(graph, 5);
    addPath(graph, outer, true);
    QVDNode* const middle = graph.newNode({});
    std::vector<std::vector<QVDNode*>> nests;
    for (std::size_t i = 0; i < 4; ++i)
        nests.push_back(nestIn(*outer[i], 3));
    for (std::size_t i = 0; i < nests.size(); ++i) {
        connect(nests[i][2], nests[(i + 1) % nests.size()][0]);
        connect(middle, nests[i][1]);
        graph.newEdge(middle, outer[4]);
    }
}

/// Graphs nested three deep, each a random tree of nodes of mixed sizes, with edges between random nodes at any depth:
/// as many as are drawn of `tries` random pairs.
void buildRandomNestFrom(std::uint64_t seed, int tries, QVDGraph& graph) {
    layout::Random random(seed);
    std::vector<QVDNode*> all;
    const auto fill = [&](QVDGraph& into) {
        std::vector<QVDNode*> nodes;
        for (int i = 0; i < 6; ++i) {
            nodes.push_back(into.newNode({}, {30 + 10 * random.below(8), 30 + 10 * random.below(4)}));
            if (i > 0)
                into.newEdge(nodes[random.below(i)], nodes[i]);
        }
        all.insert(all.end(), nodes.begin(), nodes.end());
        return nodes;
    };
    const std::vector<QVDNode*> outer = fill(graph);
    for (QVDNode* holder : {outer[1], outer[4]}) {
        nestIn(*holder, 0);
        const std::vector<QVDNode*> inner = fill(*holder->childGraph());
        nestIn(*inner[2], 0);
        fill(*inner[2]->childGraph());
    }
    for (int e = 0; e < tries; ++e) {
        QVDNode* const source = all[random.below(layout::countOf(all))];
        QVDNode* const target = all[random.below(layout::countOf(all))];
        if (source->ownerGraph() != target->ownerGraph() && !source->childGraph() && !target->childGraph())
            connect(source, target);
    }
}

Builder buildRandomNest(std::uint64_t seed, int tries = 12) {
    return [seed, tries](QVDGraph& graph) { buildRandomNestFrom(seed, tries, graph); };
}

const std::vector<std::pair<const char*, Builder>>& nestedGraphs() {
    static const std::vector<std::pair<const char*, Builder>> cases = {
        {"nested graphs", buildNest},
        {"one level", buildOneLevel},
        {"two levels", buildTwoLevels},
        {"between nests", buildBetweenNests},
        {"random nest", buildRandomNest(11)},
        {"three deep", buildThreeDeep},
        {"many between", buildManyBetween},
        {"side by side", buildSideBySide},
        {"random nest 2", buildRandomNest(2)},
        {"random nest 3", buildRandomNest(3)},
        {"random nest 5", buildRandomNest(5)},
        {"random nest 8", buildRandomNest(8)},
        {"random nest 13", buildRandomNest(13)},
        {"dense nest", buildRandomNest(21, 40)},
    };
    return cases;
}

const std::vector<std::pair<const char*, Builder>>& awkwardGraphs() {
    static const std::vector<std::pair<const char*, Builder>> cases = {
        {"empty", [](QVDGraph&) {}},
        {"one node", [](QVDGraph& graph) { addNodes(graph, 1); }},
        {"loops",
         [](QVDGraph& graph) {
             const std::vector<QVDNode*> nodes = addNodes(graph, 3);
             addPath(graph, nodes, false);
             graph.newEdge(nodes[0], nodes[0]);
             graph.newEdge(nodes[0], nodes[0]);
             graph.newEdge(nodes[2], nodes[2]);
         }},
        {"parallel edges",
         [](QVDGraph& graph) {
             const std::vector<QVDNode*> nodes = addNodes(graph, 3);
             for (int i = 0; i < 3; ++i)
                 graph.newEdge(nodes[0], nodes[1]);
             graph.newEdge(nodes[1], nodes[0]);
             graph.newEdge(nodes[1], nodes[2]);
         }},
        {"cycles",
         [](QVDGraph& graph) {
             const std::vector<QVDNode*> nodes = addNodes(graph, 7);
             addPath(graph, nodes, true);
             graph.newEdge(nodes[3], nodes[0]);
             graph.newEdge(nodes[5], nodes[2]);
         }},
        {"components",
         [](QVDGraph& graph) {
             for (int size : {1, 2, 5, 1, 3})
                 addPath(graph, addNodes(graph, size), size > 2);
         }},
        {"hub of 1000 edges",
         [](QVDGraph& graph) {
             const std::vector<QVDNode*> nodes = addNodes(graph, 1001);
             for (std::size_t i = 1; i < nodes.size(); ++i)
                 graph.newEdge(nodes[0], nodes[i]);
         }},
        {"mixed sizes",
         [](QVDGraph& graph) {
             std::vector<QVDNode*> nodes;
             for (const QVTuple size :
                  {QVTuple{200, 20}, QVTuple{10, 10}, QVTuple{40, 300}, QVTuple{0, 0}, QVTuple{90, 90}})
                 nodes.push_back(graph.newNode({}, size));
             addPath(graph, nodes, true);
             graph.newEdge(nodes[0], nodes[2]);
         }},
        {"connectors",
         [](QVDGraph& graph) {
             const std::vector<QVDNode*> nodes = addNodes(graph, 4, {60, 40});
             for (std::size_t i = 1; i < nodes.size(); ++i) {
                 QVDEdge* const edge = graph.newEdge(nodes[0], nodes[i]);
                 edge->setSourceConnector(nodes[0]->newConnector({1000, -500 + 500 * LONG(i - 1)}));
                 edge->setTargetConnector(nodes[i]->newConnector({-1000, 0}));
             }
         }},
    };
    return cases;
}

/// Where every node and edge of a manager's graphs is, in world coordinates.
std::vector<QVPoint> geometryOf(const QVDGraphManager& manager) {
    std::vector<QVPoint> points;
    for (const QVDGraph* graph : manager.graphs()) {
        for (const QVDNode* node : graph->nodes()) {
            points.push_back(node->box().center());
            points.push_back({node->box().width(), node->box().height()});
        }
        for (const QVDEdge* edge : graph->edges())
            for (const QVPoint point : edge->points().toVector())
                points.push_back(point);
    }
    return points;
}

/// The pairs of nodes of one graph whose boxes share more than a border.
int overlapsIn(const QVDGraphManager& manager) {
    int overlaps = 0;
    for (const QVDGraph* graph : manager.graphs()) {
        std::vector<QVRect> boxes;
        for (const QVDNode* node : graph->nodes())
            boxes.push_back(node->box().inflated(-1));
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                overlaps += boxes[i].intersects(boxes[j]) && !boxes[i].isEmpty() && !boxes[j].isEmpty();
    }
    return overlaps;
}

struct Laid {
    Ref<QVDGraphManager> manager;
    QVDGraph* graph;
};

Laid layOut(const Builder& build, QVELayoutStyle style, const std::function<void(QVDGraph&)>& run) {
    const auto factory = makeRef<QVFactory>();
    Laid laid{factory->newGraphManager(), nullptr};
    laid.graph = laid.manager->newGraph();
    build(*laid.graph);
    laid.graph->layoutStyle(style);
    run(*laid.graph);
    return laid;
}

TEST(AwkwardGraphs, EveryStyleEndsWithoutOverlapsAndTheSameEachTime) {
    const std::pair<const char*, std::function<void(QVDGraph&)>> runs[] = {
        {"global", [](QVDGraph& graph) { graph.globalLayout(); }},
        {"incremental", [](QVDGraph& graph) { graph.incrementalLayout(); }},
        {"random", [](QVDGraph& graph) { graph.randomLayout(7); }},
    };
    std::vector<std::pair<const char*, Builder>> graphs = awkwardGraphs();
    graphs.insert(graphs.end(), nestedGraphs().begin(), nestedGraphs().end());
    for (const auto& [name, build] : graphs) {
        for (const QVELayoutStyle style : kStyles) {
            for (const auto& [kind, run] : runs) {
                // The large hub is laid out afresh only: the other runs take the same ways through the styles.
                if (std::string_view(name).starts_with("hub") && std::string_view(kind) != "global")
                    continue;
                SCOPED_TRACE(testing::Message() << name << ", style " << static_cast<LONG>(style) << ", " << kind);
                const Laid first = layOut(build, style, run);
                const Laid second = layOut(build, style, run);
                EXPECT_EQ(overlapsIn(*first.manager), 0);
                EXPECT_EQ(geometryOf(*first.manager), geometryOf(*second.manager));
                EXPECT_EQ(first.graph->layoutStyle(), style);
                EXPECT_FALSE(first.graph->needsLayout());
            }
        }
    }
}

TEST(AwkwardGraphs, NestedGraphsStayInsideTheirNodes) {
    for (const auto& [name, build] : nestedGraphs()) {
        for (const QVELayoutStyle style : kStyles) {
            SCOPED_TRACE(testing::Message() << name << ", style " << static_cast<LONG>(style));
            const Laid laid = layOut(build, style, [](QVDGraph& graph) { graph.globalLayout(); });
            for (const QVDGraph* graph : laid.manager->graphs()) {
                const QVDNode* const holder = graph->nestedWithinNode();
                if (!holder)
                    continue;
                EXPECT_EQ(graph->layoutStyle(), style);
                for (const QVDNode* node : graph->nodes())
                    EXPECT_TRUE(holder->box().contains(node->box()));
            }
        }
    }
}

/// The boxes of a graph's nodes and of the nodes of the graphs that they show, at every depth.
void appendBoxes(const QVDGraph& graph, std::vector<QVRect>& boxes) {
    for (const QVDNode* node : graph.nodes()) {
        boxes.push_back(node->box());
        if (const QVDGraph* const inner = node->childGraph())
            appendBoxes(*inner, boxes);
    }
}

/// Whether the nodes of every graph that a node of the graph shows lie inside that node, at every depth.
void expectInsideTheirNodes(const QVDGraph& graph) {
    for (const QVDNode* node : graph.nodes()) {
        if (const QVDGraph* const inner = node->childGraph()) {
            for (const QVDNode* member : inner->nodes())
                EXPECT_TRUE(node->box().contains(member->box()));
            expectInsideTheirNodes(*inner);
        }
    }
}

TEST(AwkwardGraphs, AGraphWithoutAManagerLaysOutAsItsManagerWould) {
    // Without a manager there is no intergraph graph: an edge between levels waits among the edges of the graph
    // around both its ends, and the layout takes it as an edge between graphs all the same.
    for (const auto& [name, build] : nestedGraphs()) {
        for (const QVELayoutStyle style : kStyles) {
            SCOPED_TRACE(testing::Message() << name << ", style " << static_cast<LONG>(style));
            const Laid inManager = layOut(build, style, [](QVDGraph& graph) { graph.globalLayout(); });
            std::vector<QVRect> managed;
            appendBoxes(*inManager.graph, managed);

            const Laid laid = layOut(build, style, [](QVDGraph&) {});
            const Ref<QVDGraph> alone = laid.manager->removeGraph(laid.graph);
            ASSERT_TRUE(alone && !alone->ownerGraphManager());
            alone->globalLayout();
            std::vector<QVRect> boxes;
            appendBoxes(*alone, boxes);
            EXPECT_EQ(boxes, managed);
            expectInsideTheirNodes(*alone);
            alone->incrementalLayout();
            EXPECT_FALSE(alone->needsLayout());
        }
    }
}

/// Whether the style routes its edges around nodes, rather than drawing them straight.
bool routesAround(QVELayoutStyle style) {
    return style == QVELayoutStyle::Hierarchical || style == QVELayoutStyle::Tree ||
           style == QVELayoutStyle::Orthogonal;
}

/// What a straight-line style leaves on a nested fixture laid out afresh or again: the most routes through nodes and
/// pairs of routes on top of each other.
struct Left {
    int through = 0;
    int onTop = 0;
};

Left leftBy(std::string_view name, QVELayoutStyle style, std::string_view kind) {
    struct Case {
        std::string_view name;
        QVELayoutStyle style;
        std::string_view kind;
        Left left;
    };
    // The rest are left with none. In "random nest 2" an edge between the two nested graphs crosses a node of the
    // outer graph that lies between them, which stays where the outer layout put it; the dense nest has two edges
    // between the same nodes, which straight lines draw on top of each other. Laid out again, the nested drawings of
    // the dense nest run out of the looks that a nest may spend before they clear every node.
    static constexpr Case kCases[] = {
        {"random nest 2", QVELayoutStyle::Symmetric, "global", {1, 0}},
        {"dense nest", QVELayoutStyle::Circular, "global", {0, 1}},
        {"dense nest", QVELayoutStyle::Symmetric, "global", {0, 1}},
        {"random nest 13", QVELayoutStyle::Symmetric, "again", {1, 0}},
        {"dense nest", QVELayoutStyle::Circular, "again", {3, 1}},
        {"dense nest", QVELayoutStyle::Symmetric, "again", {0, 1}},
    };
    for (const Case& each : kCases)
        if (each.name == name && each.style == style && each.kind == kind)
            return each.left;
    return {};
}

TEST(AwkwardGraphs, RoutesGoAroundTheNodesOfNestedGraphs) {
    const std::pair<const char*, std::function<void(QVDGraph&)>> runs[] = {
        {"global", [](QVDGraph& graph) { graph.globalLayout(); }},
        {"again",
         [](QVDGraph& graph) {
             graph.globalLayout();
             graph.incrementalLayout();
         }},
    };
    for (const auto& [name, build] : nestedGraphs()) {
        for (const QVELayoutStyle style : kStyles) {
            for (const auto& [kind, run] : runs) {
                const Laid laid = layOut(build, style, run);
                const int through = routesThroughNodes(*laid.graph);
                const int onTop = routesOnTopOfEachOther(*laid.graph);
                std::printf("%-14s style %ld, %-6s: %d routes through nodes, %d pairs on top of each other\n", name,
                            static_cast<long>(style), kind, through, onTop);
                SCOPED_TRACE(testing::Message() << name << ", style " << static_cast<LONG>(style) << ", " << kind);
                if (!routesAround(style)) {
                    EXPECT_LE(through, leftBy(name, style, kind).through);
                    EXPECT_LE(onTop, leftBy(name, style, kind).onTop);
                    continue;
                }
                EXPECT_EQ(through, 0);
                // The edges from a node to its children in a tree share a trunk.
                EXPECT_TRUE(onTop == 0 || style == QVELayoutStyle::Tree);
            }
        }
    }
}

/// The centres of the graph's nodes that show no graph.
std::vector<QVPoint> plainCentresIn(const QVDGraph& graph) {
    std::vector<QVPoint> centres;
    for (const QVDNode* node : graph.nodes())
        if (!node->childGraph())
            centres.push_back(node->center());
    return centres;
}

TEST(AwkwardGraphs, ANestedGraphLaidOutAloneLeavesTheNodesAroundItInPlace) {
    const std::pair<const char*, std::function<void(QVDGraph&)>> runs[] = {
        {"global", [](QVDGraph& graph) { graph.globalLayout(); }},
        {"incremental", [](QVDGraph& graph) { graph.incrementalLayout(); }},
    };
    for (const QVELayoutStyle style : kStyles) {
        for (const auto& [kind, run] : runs) {
            SCOPED_TRACE(testing::Message() << "style " << static_cast<LONG>(style) << ", " << kind);
            const Laid laid = layOut(buildTwoLevels, style, [](QVDGraph& graph) { graph.globalLayout(); });
            QVDGraph* const nested = laid.graph->nodes().first()->childGraph();
            ASSERT_NE(nested, nullptr);
            const std::vector<QVPoint> before = plainCentresIn(*laid.graph);
            run(*nested);
            EXPECT_EQ(plainCentresIn(*laid.graph), before);
            EXPECT_EQ(overlapsIn(*laid.manager), 0);
        }
    }
}

TEST(AwkwardGraphs, AddingANodeKeepsTheArrangement) {
    for (const QVELayoutStyle style : kStyles) {
        SCOPED_TRACE(static_cast<LONG>(style));
        const Laid laid = layOut(
            [](QVDGraph& graph) {
                const std::vector<QVDNode*> nodes = addNodes(graph, 8);
                addPath(graph, nodes, false);
                graph.newEdge(nodes[0], nodes[4]);
            },
            style, [](QVDGraph& graph) { graph.globalLayout(); });
        std::vector<QVDNode*> nodes;
        std::vector<QVPoint> before;
        for (QVDNode* node : laid.graph->nodes()) {
            nodes.push_back(node);
            before.push_back(node->center());
        }
        QVDNode* const added = laid.graph->newNode(nodes.back()->center() + QVPoint{30, 30});
        laid.graph->newEdge(nodes.back(), added);
        laid.graph->incrementalLayout();

        // Every node that was there keeps its place relative to the others, give or take a node's width.
        const QVPoint shift = nodes[0]->center() - before[0];
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const QVPoint moved = nodes[i]->center() - before[i] - shift;
            EXPECT_LE(std::max(std::abs(moved.x), std::abs(moved.y)), 80) << i;
        }
        EXPECT_EQ(overlapsIn(*laid.manager), 0);
    }
}

} // namespace
} // namespace qv
