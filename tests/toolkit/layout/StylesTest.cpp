/*
 * Builds drawings, has layOut arrange them in place in a given style, and reads the outcome back
 * from the same nodes and edges: centres, sizes, levels, flags and routes. The first two tests
 * hold for the whole list of styles, on random drawings with random options and on a drawing that
 * gains a node between two layouts. The rest use small graphs whose right arrangement follows from
 * their edges. Expected indices refer to the order in which nodes and edges were listed.
 */
#include "Drawings.h"

#include "toolkit/layout/common/Levels.h"

namespace qv::layout {
namespace {

double distance(const Drawing& drawing, int a, int b) {
    return length(drawing.nodes[a].center - drawing.nodes[b].center);
}

/// Gives every option a random value.
void scramble(Drawing& drawing, Random& random) {
    for (Node& node : drawing.nodes) {
        // The 4 added to both sides keeps a node from having no extent when the draw is 0.
        node.size = {4.0 + random.below(120), 4.0 + random.below(90)};
        node.center = random.point() * 600;
        node.group = std::max(0, random.within(2));
        for (bool* flag : {&node.isNew, &node.invertible, &node.stretchable, &node.desiredRoot, &node.keepsAspectRatio})
            *flag = random.below(5) == 0;
    }
    // Ports are made from the node's size, so the sizes must have been drawn before. The box is
    // centred on the origin because a port's offset counts from the centre of its node.
    const auto anyPort = [&](int v) -> std::optional<Port> {
        const Side side = kAllSides[random.below(4)];
        const Box box = Box::around({}, drawing.nodes[v].size);
        return random.below(4) == 0 ? std::optional(Port{projected(random.point() * 3, box, side), side})
                                    : std::nullopt;
    };
    for (Edge& edge : drawing.edges) {
        edge.sourcePort = anyPort(edge.source);
        edge.targetPort = anyPort(edge.target);
        edge.leveling = random.below(5) != 0;
        edge.desiredTreeEdge = random.below(5) == 0;
    }
}

// An end without a port may lie anywhere in the node's box. With a port it must be at the node's
// centre plus the port's offset, to within 1e-6.
void expectEndAt(const Node& node, const std::optional<Port>& port, Point end) {
    EXPECT_TRUE(node.box().grown(1e-6).contains(end));
    EXPECT_LT(port ? length(node.center + port->offset - end) : 0, 1e-6);
}

TEST(LayoutStyles, KeepTheirPromisesWhateverTheOptions) {
    for (int seed = 0; seed < 12; ++seed) {
        Random random(seed);
        Drawing original = randomDrawing(random, 2 + seed, seed);
        // Needs a drawing with at least one edge, as erasing the first element of an empty vector
        // is undefined.
        original.edges.erase(original.edges.begin());
        scramble(original, random);
        for (const Style style : kAllStyles) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", style " << static_cast<int>(style));
            // A fresh copy for each style, so that no style starts from the result of the one
            // before.
            Drawing drawing = original;
            layOut(drawing, style, seed % 2 == 0 ? Mode::Global : Mode::Incremental);
            expectNoOverlaps(drawing);
            // With random options these two styles are not held to keeping edges clear of nodes,
            // only to the other checks.
            if (style != Style::Circular && style != Style::Symmetric)
                expectEdgesAvoidNodes(drawing);
            for (const Edge& edge : drawing.edges) {
                // Node and port are both read after the layout, since it may have moved or resized
                // the node.
                expectEndAt(drawing.nodes[edge.source], edge.sourcePort, edge.route.front());
                expectEndAt(drawing.nodes[edge.target], edge.targetPort, edge.route.back());
                EXPECT_TRUE(style != Style::Orthogonal || isOrthogonal(edge.route));
            }
        }
    }
}

TEST(LayoutStyles, IncrementalLayoutKeepsTheArrangementWhenANodeIsAdded) {
    for (const Style style : kAllStyles) {
        Random random(3);
        Drawing drawing = randomDrawing(random, 25, 8);
        layOut(drawing, style);
        const std::vector<Point> before = drawing.centers();
        // Starts far from the rest. If the layout left it there, the check of the width below
        // would fail.
        drawing.nodes.push_back({.center = {5000, -5000}, .isNew = true});
        // The drawing had nodes 0 to 24, so 25 is the node just added.
        drawing.edges.push_back({7, 25});
        layOut(drawing, style, Mode::Incremental);

        int swapped = 0;
        for (int v = 0; v < countOf(before); ++v) {
            for (int w = 0; w < v; ++w) {
                const Point was = before[v] - before[w];
                const Point is = drawing.nodes[v].center - drawing.nodes[w].center;
                // Counts a pair when the direction from one node to the other has turned by more
                // than about 45 degrees, whatever the distance. From (100, 0) to (60, 80) the dot
                // product is 6000, below 0.7 * 100 * 100 = 7000, so the pair counts; from (100, 0)
                // to (80, 60) it is 8000 and does not.
                swapped += dot(was, is) < 0.7 * length(was) * length(is);
            }
        }
        EXPECT_LE(swapped, 10) << "of 300 pairs in style " << static_cast<int>(style);
        EXPECT_TRUE(drawing.bounds().width() < 3000);
        expectNoOverlaps(drawing);
    }
}

TEST(HierarchicalLayout, KeepsEdgesShortTurnsOneEdgeOfACycleAndUncrosses) {
    // 4 is a source that belongs just above 3, not at the top; 5 -> 0 closes a cycle.
    Drawing drawing = drawingOf(8, {{0, 1}, {1, 2}, {2, 3}, {4, 3}, {3, 5}, {5, 0}, {0, 6}, {6, 7}, {7, 3}});
    layOut(drawing, Style::Hierarchical);
    // Levels grow downwards, so an edge that does not lead to a higher number runs upward or
    // level. The cycle 0, 1, 2, 3, 5 forces one such edge, and no more are needed.
    const auto upward = [&](const Edge& e) { return drawing.nodes[e.source].level >= drawing.nodes[e.target].level; };
    EXPECT_EQ(std::count_if(drawing.edges.begin(), drawing.edges.end(), upward), 1);
    EXPECT_EQ(drawing.nodes[4].level + 1, drawing.nodes[3].level);

    // The edges form a single path 7, 0, 5, 2, 4, 1, 6, 3. With the rows ordered 0, 2, 1, 3 and 7,
    // 5, 4, 6 nothing crosses, while in the order of the indices 0-7 would cross 1-4.
    Drawing ladder = drawingOf(8, {{0, 7}, {0, 5}, {1, 4}, {1, 6}, {2, 5}, {2, 4}, {3, 6}});
    layOut(ladder, Style::Hierarchical);
    EXPECT_EQ(countMeetings(ladder), 0);
}

TEST(HierarchicalLayout, NonLevelingEdgeStaysOnOneLevel) {
    Drawing drawing = drawingOf(3, {{0, 1}, {1, 2}});
    // Without leveling, the edge from 1 to 2 does not push 2 below 1, so both stay on level 2,
    // under node 0.
    drawing.edges[1].leveling = false;
    layOut(drawing, Style::Hierarchical);
    EXPECT_EQ(drawing.nodes[1].level, 2);
    EXPECT_EQ(drawing.nodes[2].level, 2);
}

TEST(HierarchicalLayout, OrdersChildrenByTheirPortsAndInvertsANodeWhosePortsFaceAway) {
    Drawing drawing = drawingOf(3, {{0, 1}, {0, 2}});
    drawing.nodes[0].invertible = true;
    // Both ports face up although the children come below. Inverting the node brings the ports to
    // its bottom side.
    drawing.edges[0].sourcePort = portOn(drawing.nodes[0], Side::Top, 10);
    drawing.edges[1].sourcePort = portOn(drawing.nodes[0], Side::Top, -10);
    layOut(drawing, Style::Hierarchical);
    EXPECT_TRUE(drawing.nodes[0].inverted);
    EXPECT_EQ(drawing.edges[0].route.front().y, drawing.nodes[0].box().bottom);
    // The port at 10 leads to node 1 and the one at -10 to node 2, and inverting keeps left and
    // right as they were, so node 1 stands to the right.
    EXPECT_GT(drawing.nodes[1].center.x, drawing.nodes[2].center.x);
}

TEST(HierarchicalLayout, StretchesANodeAndKeepsItsEdgesFromTheCorners) {
    Drawing drawing = drawingOf(7, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}});
    drawing.nodes[0].stretchable = drawing.nodes[1].stretchable = true;
    drawing.nodes[0].sideOffset = 15;
    drawing.nodes[1].minStretchedWidth = 70;
    layOut(drawing, Style::Hierarchical);
    // Six edges take one gap each, and the side offset of 15 is added at both ends. Node 1 has a
    // single edge, so its minimum width decides instead.
    EXPECT_EQ(drawing.nodes[0].size.width, 6 * kEdgeGap + 2 * 15);
    EXPECT_EQ(drawing.nodes[1].size.width, 70);
    // Half of the six gaps on either side of the centre; beyond that lies the side offset, which
    // must stay free of edges.
    for (const Edge& edge : drawing.edges)
        EXPECT_LE(std::abs(edge.route.front().x - drawing.nodes[0].center.x), 3 * kEdgeGap);
}

TEST(CircularLayout, PutsABlockAndAGroupEachOnACircle) {
    Drawing drawing = drawingOf(10, {{0, 3}, {3, 1}, {1, 4}, {4, 2}, {2, 5}, {5, 0}, {0, 6}});
    // Nodes 7, 8 and 9 have no edges, so it is their group alone that brings them together with 6.
    for (const int v : {6, 7, 8, 9})
        drawing.nodes[v].group = -4;
    layOut(drawing, Style::Circular);
    // Nodes 0 to 5 form the cycle 0, 3, 1, 4, 2, 5, and nodes 6 to 9 form the group.
    for (const auto& [first, count] : {std::pair(0, 6), std::pair(6, 4)}) {
        Point middle;
        // The mean of the centres is the middle of the circle as long as the nodes are spread
        // evenly along it.
        for (int v = first; v < first + count; ++v)
            middle += drawing.nodes[v].center / count;
        for (int v = first; v < first + count; ++v)
            EXPECT_NEAR(length(drawing.nodes[v].center - middle), length(drawing.nodes[first].center - middle), 0.01);
    }
    for (int e = 1; e < 6; ++e) // The cycle runs along its circle, not across it.
        EXPECT_NEAR(distance(drawing, drawing.edges[e].source, drawing.edges[e].target), distance(drawing, 0, 3), 0.01);
}

TEST(CircularLayout, TakesEdgesAroundTheNodesOfACircleThatTheyWouldRunThrough) {
    std::vector<std::pair<int, int>> edges;
    edges.reserve(17);
    for (int v = 0; v < 14; ++v)
        edges.emplace_back(v, (v + 1) % 14);
    // These chords skip one or two neighbours on the circle of 14, so a straight line passes close
    // to the nodes in between.
    edges.insert(edges.end(), {{0, 2}, {5, 8}, {13, 11}});
    // A small circle that hangs on the large one by a path, and has a path of its own hanging further out.
    edges.insert(edges.end(), {{0, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 15}, {15, 19}, {19, 20}});
    Drawing drawing = drawingOf(21, edges);
    layOut(drawing, Style::Circular);
    expectEdgesAvoidNodes(drawing);
}

TEST(SymmetricLayout, ObeysDesiredLengthsAndLeavesPinnedNodes) {
    Drawing drawing = drawingOf(6, {{0, 1}, {1, 2}, {4, 5}});
    drawing.edges[0].desiredLength = 400;
    drawing.edges[1].desiredLength = 150;
    // Assigning a whole node resets its other fields to their defaults. Both edges with a desired
    // length meet at this pinned node, so 0 and 2 have to move to reach 400 and 150.
    drawing.nodes[1] = {.center = {1000, 500}, .pinned = true};
    drawing.nodes[3] = {.center = {1000, 900}, .pinned = true};
    layOut(drawing, Style::Symmetric);
    EXPECT_EQ(drawing.nodes[1].center, (Point{1000, 500}));
    EXPECT_EQ(drawing.nodes[3].center, (Point{1000, 900}));
    EXPECT_NEAR(distance(drawing, 0, 1), 400, 10);
    EXPECT_NEAR(distance(drawing, 1, 2), 150, 10);
    expectNoOverlaps(drawing);
}

TEST(TreeLayout, TakesTheDesiredRootAndEdgesAndPutsParentsOverTheirChildren) {
    Drawing drawing = drawingOf(5, {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {2, 4}});
    layOut(drawing, Style::Tree);
    EXPECT_TRUE(drawing.nodes[0].isRoot);
    // The edge from 1 to 2 closes the cycle 0, 1, 2, as 2 is already a child of 0.
    EXPECT_FALSE(drawing.edges[2].isTreeEdge);
    // Centring 2 over 3 and 4 would push 1 out beyond the children's row; 2 stands over the span of its children.
    const auto [left, right] = std::minmax(drawing.nodes[3].center.x, drawing.nodes[4].center.x);
    EXPECT_TRUE(left <= drawing.nodes[2].center.x && drawing.nodes[2].center.x <= right);
    // Nodes 3 and 4 side by side set the width, and the row of 1 and 2 has to fit within it.
    EXPECT_DOUBLE_EQ(drawing.bounds().width(), 2 * kStandardNodeSize + kNodeGap);

    // The same drawing is laid out again, so the flags of the first run must be replaced. From
    // root 3 the tree follows 2 to 3, 1 to 2 and 0 to 1 against their direction, which leaves out
    // the edge from 0 to 2.
    drawing.nodes[3].desiredRoot = true;
    drawing.edges[0].desiredTreeEdge = drawing.edges[2].desiredTreeEdge = true;
    layOut(drawing, Style::Tree);
    EXPECT_TRUE(drawing.nodes[3].isRoot && !drawing.nodes[0].isRoot);
    EXPECT_TRUE(drawing.edges[0].isTreeEdge && drawing.edges[2].isTreeEdge && !drawing.edges[1].isTreeEdge);
}

TEST(OrthogonalLayout, SetsParallelEdgesApartAndGrowsSmallNodesByTheirStyle) {
    Drawing drawing = drawingOf(2, std::vector(9, std::pair(0, 1)));
    // Far too small for nine edges side by side, and three times as wide as high. Node 0 may
    // change its shape while growing, but node 1 must keep the ratio of 3 to 1.
    drawing.nodes[0].size = drawing.nodes[1].size = {12, 4};
    drawing.nodes[1].keepsAspectRatio = true;
    layOut(drawing, Style::Orthogonal);
    EXPECT_EQ(countMeetings(drawing), 0);
    EXPECT_GT(drawing.nodes[0].size.height, drawing.nodes[0].size.width / 3);
    EXPECT_GT(drawing.nodes[1].size.height, 4);
    EXPECT_DOUBLE_EQ(drawing.nodes[1].size.height, drawing.nodes[1].size.width / 3);
}

} // namespace
} // namespace qv::layout
