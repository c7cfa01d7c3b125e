#include "Drawings.h"

#include "toolkit/layout/common/Indices.h"

#include <map>

// The hierarchical, tree and circular styles: the properties that their drawings owe the user.

namespace qv::layout {
namespace {

/// Pairs of edges without a common node whose routes meet.
int countCrossings(const Drawing& drawing, bool treeEdgesOnly = false) {
    int crossings = 0;
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        for (int f = 0; f < e; ++f) {
            const Edge& a = drawing.edges[e];
            const Edge& b = drawing.edges[f];
            if (a.sharesNodeWith(b) || (treeEdgesOnly && !(a.isTreeEdge && b.isTreeEdge)))
                continue;
            bool meet = false;
            for (const Segment& s : segmentsOf(a.route))
                for (const Segment& t : segmentsOf(b.route))
                    meet = meet || s.meets(t);
            crossings += meet;
        }
    }
    return crossings;
}

/// Whether `to` can be reached from `from` along the edges' directions.
bool reaches(const Drawing& drawing, int from, int to) {
    std::vector<bool> seen(drawing.nodes.size());
    std::vector<int> queue{from};
    seen[from] = true;
    for (int next = 0; next < countOf(queue); ++next)
        for (const Edge& edge : drawing.edges) {
            if (edge.source == queue[next] && !seen[edge.target]) {
                seen[edge.target] = true;
                queue.push_back(edge.target);
            }
        }
    return seen[to];
}

TEST(LayeredStyles, GiveOneDrawingForOneGraphWithoutOverlaps) {
    for (const Style style : {Style::Hierarchical, Style::Tree, Style::Circular}) {
        SCOPED_TRACE(static_cast<int>(style));
        Random random(11);
        Drawing first = randomDrawing(random, 80, 40);
        for (Node& node : first.nodes)
            node.size = {10.0 + random.below(90), 10.0 + random.below(60)};
        Drawing second = first;
        layOut(first, style);
        layOut(second, style);
        expectNoOverlaps(first);
        for (int v = 0; v < countOf(first.nodes); ++v)
            ASSERT_EQ(first.nodes[v].center, second.nodes[v].center);
        for (int e = 0; e < countOf(first.edges); ++e)
            ASSERT_EQ(first.edges[e].route, second.edges[e].route);
    }
}

TEST(HierarchicalLayout, PointsEdgesDownAndTurnsOnlyEdgesOnCycles) {
    for (int seed = 0; seed < 6; ++seed) {
        Random random(seed);
        const bool acyclic = seed % 2 == 0;
        Drawing drawing = drawingOf(40, {});
        for (int e = 0; e < 70; ++e) {
            const int a = random.below(40);
            const int b = random.below(40);
            if (a != b)
                drawing.edges.push_back(acyclic ? Edge{std::min(a, b), std::max(a, b)} : Edge{a, b});
        }
        layOut(drawing, Style::Hierarchical);
        for (const Edge& edge : drawing.edges) {
            const int rise = drawing.nodes[edge.target].level - drawing.nodes[edge.source].level;
            ASSERT_NE(rise, 0);
            ASSERT_TRUE(rise > 0 || (!acyclic && reaches(drawing, edge.target, edge.source)))
                << edge.source << " -> " << edge.target << " points up but closes no cycle";
        }
        expectEdgesAvoidNodes(drawing);
    }
}

TEST(HierarchicalLayout, MovesANodeThatIsFreeToTheLeastCrowdedLevel) {
    // 5 lies between 0 and 4, on level 2 or 3 at no cost: level 2 holds two nodes already, level 3 one.
    Drawing drawing = drawingOf(6, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {0, 5}, {5, 4}});
    layOut(drawing, Style::Hierarchical);
    EXPECT_EQ(drawing.nodes[3].level, 3);
    EXPECT_EQ(drawing.nodes[5].level, 3);
    EXPECT_EQ(drawing.nodes[4].level, 4);
}

TEST(TreeLayout, DrawsTidyTreesWithoutCrossingBranches) {
    for (int seed = 0; seed < 8; ++seed) {
        Random random(seed);
        Drawing drawing = randomDrawing(random, 60 + 10 * seed, seed % 3);
        for (Node& node : drawing.nodes)
            node.size = {10.0 + random.below(80), 10.0 + random.below(50)};
        layOut(drawing, Style::Tree);
        expectNoOverlaps(drawing);
        expectEdgesAvoidNodes(drawing);
        EXPECT_EQ(countCrossings(drawing, true), 0) << "seed " << seed;
        for (const Edge& edge : drawing.edges) // A random tree's edges point away from its root.
            ASSERT_TRUE(!edge.isTreeEdge || drawing.nodes[edge.source].center.y < drawing.nodes[edge.target].center.y);
    }
}

TEST(TreeLayout, PutsLeavesInTheRoomBetweenWideSubtrees) {
    // Two subtrees that fan out wide, and leaves beside them that fit between the two fans.
    const auto fans = [](int leaves) {
        Drawing drawing = drawingOf(3, {{0, 1}, {0, 2}});
        for (const int parent : {1, 2}) {
            for (int child = 0; child < 10; ++child) {
                drawing.nodes.emplace_back();
                drawing.edges.push_back({parent, countOf(drawing.nodes) - 1});
            }
        }
        for (int leaf = 0; leaf < leaves; ++leaf) {
            drawing.nodes.emplace_back();
            drawing.edges.push_back({0, countOf(drawing.nodes) - 1});
        }
        layOut(drawing, Style::Tree);
        return drawing;
    };
    const Drawing withLeaves = fans(5);
    EXPECT_DOUBLE_EQ(withLeaves.bounds().width(), fans(0).bounds().width());
    for (int leaf = 23; leaf < 28; ++leaf) {
        EXPECT_GT(withLeaves.nodes[leaf].center.x, withLeaves.nodes[1].center.x);
        EXPECT_LT(withLeaves.nodes[leaf].center.x, withLeaves.nodes[2].center.x);
    }
}

TEST(TreeLayout, LetsASubtreeSlideUnderTheLeavesBesideIt) {
    // 0 has the children 1 and 2; 1 has only 3, which fans out into ten leaves one level below the ten leaves of 2.
    Drawing drawing = drawingOf(4, {{0, 1}, {0, 2}, {1, 3}});
    for (const int parent : {3, 2}) {
        for (int leaf = 0; leaf < 10; ++leaf) {
            drawing.nodes.emplace_back();
            drawing.edges.push_back({parent, countOf(drawing.nodes) - 1});
        }
    }
    layOut(drawing, Style::Tree);
    // As wide as the row of 3 and the leaves of 2, the widest there is.
    EXPECT_DOUBLE_EQ(drawing.bounds().width(), 11 * kStandardNodeSize + 10 * kNodeGap);
    expectNoOverlaps(drawing);
    EXPECT_EQ(countCrossings(drawing, true), 0);
    for (const Edge& edge : drawing.edges)
        EXPECT_LT(drawing.nodes[edge.source].center.y, drawing.nodes[edge.target].center.y);
}

/// A broom: a handle of `handle` nodes, and at its end a fan of `fan` nodes. A node of the fan grows a small subtree
/// at the given chance; below it, the chance falls with the depth, so that leaves end at mixed depths.
Drawing broomDrawing(int handle, int fan, int percent, std::uint64_t seed) {
    Random random(seed);
    Drawing drawing = drawingOf(handle, {});
    for (int v = 1; v < handle; ++v)
        drawing.edges.push_back({v - 1, v});
    const auto grow = [&](int parent) {
        drawing.nodes.emplace_back();
        drawing.edges.push_back({parent, countOf(drawing.nodes) - 1});
        return countOf(drawing.nodes) - 1;
    };
    std::vector<std::pair<int, int>> open; // Nodes that may grow children, with their depth below the handle.
    open.reserve(static_cast<std::size_t>(fan));
    for (int i = 0; i < fan; ++i)
        open.emplace_back(grow(handle - 1), 1);
    while (!open.empty()) {
        const auto [v, depth] = open.back();
        open.pop_back();
        if (random.below(100 * depth) < percent)
            for (int children = 1 + random.below(4); children > 0; --children)
                open.emplace_back(grow(v), depth + 1);
    }
    return drawing;
}

/// The width of the widest level, which no drawing can go below.
double widestLevel(const Drawing& drawing) {
    std::map<double, double> widths;
    for (const Node& node : drawing.nodes)
        widths[node.center.y] += node.size.width + kNodeGap;
    double widest = 0;
    for (const auto& [y, width] : widths)
        widest = std::max(widest, width);
    return widest - kNodeGap;
}

TEST(TreeLayout, DrawsBroomsNearlyAsNarrowAsTheirWidestLevel) {
    // A wide fan holds the drawing wide; the subtrees below it have room enough between its leaves. The bushier
    // brooms, whose levels below the fan are full, come within the figures that they reach where subtrees that overhang
    // below take turns with those that do not, and where a parent may stand over its neighbour's children, with its
    // line above the neighbour's: else every parent holds the two full levels below it in step.
    struct Broom {
        int handle;
        int fan;
        int percent;
        std::uint64_t seed;
        double mostWidening;
    };
    for (const Broom broom :
         {Broom{3, 80, 30, 1, 1.0}, Broom{20, 80, 30, 2, 1.0}, Broom{8, 30, 30, 3, 1.0}, Broom{3, 150, 10, 4, 1.0},
          Broom{5, 40, 50, 5, 1.0}, Broom{3, 80, 80, 6, 1.008}, Broom{3, 30, 80, 7, 1.05}, Broom{3, 120, 80, 1, 1.049},
          Broom{3, 80, 80, 1, 1.034}, Broom{3, 30, 90, 1, 1.005}, Broom{3, 80, 80, 2, 1.039},
          Broom{3, 50, 80, 2, 1.047}, Broom{3, 20, 100, 1, 1.067}}) {
        Drawing drawing = broomDrawing(broom.handle, broom.fan, broom.percent, broom.seed);
        layOut(drawing, Style::Tree);
        const double widening = drawing.bounds().width() / widestLevel(drawing);
        EXPECT_LE(widening, broom.mostWidening + 1e-9)
            << "broom of " << broom.fan << " seed " << broom.seed << " widening " << widening;
        expectNoOverlaps(drawing);
        EXPECT_EQ(countCrossings(drawing, true), 0);
        for (const Edge& edge : drawing.edges)
            ASSERT_LT(drawing.nodes[edge.source].center.y, drawing.nodes[edge.target].center.y);
    }
}

TEST(TreeLayout, KeepsAParentOffTheColumnOfAChildThatIsNotItsOwn) {
    // A parent that stands right over another parent's child reads as that child's parent: the short break between
    // its line and the child's is all that tells them apart. Here 12 stands over 30 (a child of 13), 13 over 31 (of
    // 15) and 19 over 37 (of 20).
    Drawing drawing =
        drawingOf(42, {{0, 1},   {0, 2},   {0, 3},   {0, 4},   {0, 5},   {1, 6},   {1, 7},   {1, 8},   {1, 9},
                       {1, 10},  {2, 11},  {2, 12},  {2, 13},  {2, 14},  {2, 15},  {3, 16},  {3, 17},  {4, 18},
                       {5, 19},  {5, 20},  {5, 21},  {5, 22},  {5, 23},  {6, 24},  {6, 25},  {7, 26},  {7, 27},
                       {12, 28}, {12, 29}, {13, 30}, {15, 31}, {15, 32}, {16, 33}, {16, 34}, {19, 35}, {19, 36},
                       {20, 37}, {20, 38}, {20, 39}, {20, 40}, {20, 41}});
    layOut(drawing, Style::Tree);
    std::vector<bool> isParent(drawing.nodes.size());
    for (const Edge& edge : drawing.edges)
        isParent[edge.source] = true;
    for (const Edge& edge : drawing.edges)
        for (int parent = 0; parent < countOf(drawing.nodes); ++parent)
            if (isParent[parent] && parent != edge.source &&
                drawing.nodes[parent].center.y == drawing.nodes[edge.source].center.y) {
                EXPECT_GE(std::abs(drawing.nodes[parent].center.x - drawing.nodes[edge.target].center.x), kEdgeGap)
                    << parent << " stands over " << edge.target << ", a child of " << edge.source;
            }
}

TEST(TreeLayout, DrawsATreeAlikeWhateverTheNumbersOfItsNodes) {
    // The phases of the tree style number the nodes anew by levels; the drawing must not show it.
    for (const std::uint64_t seed : {1, 2, 3}) {
        Drawing drawing = broomDrawing(4, 40, 60, seed);
        Random random(seed);
        for (Node& node : drawing.nodes)
            node.size = {10.0 + random.below(80), 10.0 + random.below(50)};
        std::vector<int> name = indices(countOf(drawing.nodes));
        random.shuffle(name);
        Drawing renamed = drawing;
        for (int v = 0; v < countOf(drawing.nodes); ++v)
            renamed.nodes[name[v]] = drawing.nodes[v];
        for (Edge& edge : renamed.edges)
            edge = {name[edge.source], name[edge.target]};
        layOut(drawing, Style::Tree);
        layOut(renamed, Style::Tree);
        for (int v = 0; v < countOf(drawing.nodes); ++v) {
            ASSERT_EQ(renamed.nodes[name[v]].center, drawing.nodes[v].center) << "node " << v << " seed " << seed;
            ASSERT_EQ(renamed.nodes[name[v]].isRoot, drawing.nodes[v].isRoot);
        }
        for (int e = 0; e < countOf(drawing.edges); ++e)
            ASSERT_EQ(renamed.edges[e].route, drawing.edges[e].route) << "edge " << e << " seed " << seed;
    }
}

TEST(CircularLayout, DrawsAnOuterplanarBlockWithoutCrossings) {
    // A cycle with chords that do not cross, under shuffled indices.
    constexpr int kSize = 24;
    std::vector<int> name = indices(kSize);
    Random random(5);
    random.shuffle(name);
    Drawing drawing = drawingOf(kSize, {});
    for (int i = 0; i < kSize; ++i)
        drawing.edges.push_back({name[i], name[(i + 1) % kSize]});
    for (const auto& [a, b] :
         {std::pair(0, 12), std::pair(0, 6), std::pair(12, 18), std::pair(2, 5), std::pair(13, 17)})
        drawing.edges.push_back({name[a], name[b]});
    layOut(drawing, Style::Circular);
    EXPECT_EQ(countCrossings(drawing), 0);
    expectNoOverlaps(drawing);
}

} // namespace
} // namespace qv::layout
