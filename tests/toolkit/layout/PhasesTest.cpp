/*
 * Checks single phases of the symmetric, orthogonal and hierarchical layouts, and the helpers they
 * share for random numbers, lines, overlap removal and box lookup. Several tests hold a fast
 * routine against a plain reference worked out on the spot: an exhaustive scan of the boxes, a
 * search on the full grid, or a trial of every set of variables. Others lay out a small or crowded
 * drawing and check what must hold of the result, such as no overlaps or equal routes on a second
 * run. Each test draws its random input from its own generators in a fixed order, so an extra draw
 * in the middle changes all the input after it.
 */
#include "Drawings.h"

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/common/OverlapRemoval.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/hierarchical/NetworkSimplex.h"
#include "toolkit/layout/orthogonal/CornerRoutes.h"
#include "toolkit/layout/orthogonal/GridRouting.h"
#include "toolkit/layout/orthogonal/OrthogonalLayout.h"
#include "toolkit/layout/symmetric/PivotMds.h"
#include "toolkit/layout/symmetric/ShortestPaths.h"
#include "toolkit/layout/symmetric/Stress.h"
#include "toolkit/layout/symmetric/Untangling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

namespace qv::layout {
namespace {

constexpr double kLength = 80;

// Numbers the nodes row by row, so node v stands in column v % side and its neighbour below is v +
// side. Each node adds just its edges to the right and downwards, which gives each edge once: a
// side of 7 makes 49 nodes and 2 * 7 * 6 = 84 edges.
Drawing gridOf(int side) {
    Drawing drawing = drawingOf(side * side, {});
    for (int v = 0; v < side * side; ++v) {
        // Keeps the end of one row from being joined to the start of the next: with side 7, node 6
        // gives 6 + 1 < 7, which is false, so there is no edge from 6 to 7.
        if (v % side + 1 < side)
            drawing.edges.push_back({v, v + 1});
        if (v + side < side * side)
            drawing.edges.push_back({v, v + side});
    }
    return drawing;
}

/// The mean squared relative error of the distances between all pairs, at the scale that suits the points best.
double stressOf(const Drawing& drawing, const std::vector<Point>& points) {
    // With length 1 for every edge, the distances are counts of edges, whatever lengths the layout
    // was asked for. The drawing has to be connected for the ratios below to mean anything.
    const Neighbors neighbors = neighborsOf(drawing, std::vector(drawing.edges.size(), 1.0));
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int a = 0; a < countOf(points); ++a) {
        const std::vector<double> distances = distancesFrom(neighbors, a);
        for (int b = 0; b < a; ++b) {
            const double ratio = length(points[a] - points[b]) / distances[b];
            sum += ratio;
            squares += ratio * ratio;
            ++count;
        }
    }
    // The scale s that makes the mean of (s * ratio - 1)² least is sum / squares, and putting it
    // in leaves this expression. Ratios 1 and 3 give sum 4, squares 10 and count 2, so 1 - 16 / 20
    // = 0.2; at s = 0.4 the errors are 0.36 and 0.04, whose mean is 0.2 too. It needs at least two
    // points that lie apart, else it divides zero by zero.
    return 1 - sum * sum / (count * squares);
}

std::vector<Point> scattered(int count, std::uint64_t seed) {
    Random random(seed);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int v = 0; v < count; ++v)
        points.push_back(random.point() * 1000);
    return points;
}

TEST(ShortestPaths, EdgesOfOneLengthGiveTheDistancesOfDijkstrasSearch) {
    // A random connected graph, and the same with one more edge of another length apart from it, which makes the
    // search weigh lengths. Each distance is the same sum of the length in both, to the last bit.
    constexpr int kNodes = 300;
    // 80 adds up exactly in a double, but 0.1 does not: adding it eight times gives
    // 0.7999999999999999, while 8 * 0.1 gives 0.8. The second length therefore shows a walk that
    // multiplies the number of edges by the length where the search adds step by step.
    for (const double edgeLength : {80.0, 0.1}) {
        SCOPED_TRACE(edgeLength);
        Random random(3);
        Drawing drawing = drawingOf(kNodes + 2, {});
        // Joining each node to one with a lower number connects the nodes 0 to 299. The last two
        // nodes, 300 and 301, get no edge here.
        for (int v = 1; v < kNodes; ++v)
            drawing.edges.push_back({random.below(v), v});
        for (int extra = 0; extra < kNodes / 2; ++extra)
            drawing.edges.push_back({random.below(kNodes), random.below(kNodes)});
        // Has to be built before the odd edge is added below, as this graph is to hold edges of
        // one length only.
        const Neighbors oneLength = neighborsOf(drawing, std::vector(drawing.edges.size(), edgeLength));
        std::vector<double> lengths(drawing.edges.size(), edgeLength);
        drawing.edges.push_back({kNodes, kNodes + 1});
        lengths.push_back(2 * edgeLength);
        const Neighbors byLength = neighborsOf(drawing, lengths);
        // Makes sure that the two graphs really differ in this respect; otherwise the comparison
        // below might hold one way of searching against itself.
        ASSERT_TRUE(oneLength.haveOneLength());
        ASSERT_FALSE(byLength.haveOneLength());
        for (const int start : {0, kNodes / 2, kNodes - 1}) {
            const std::vector<double> walked = distancesFrom(oneLength, start);
            const std::vector<double> searched = distancesFrom(byLength, start);
            EXPECT_EQ(walked, searched) << start; // The two nodes apart are unreachable in both.
            EXPECT_EQ(searched[kNodes], kUnreachable);
        }
    }
}

// The stress is measured at the best scale for each set of points, so the scattered, the scaled
// and the refined places can be compared although their sizes differ.
TEST(StressLayout, PivotScalingUnfoldsAGridAndDescentRefinesIt) {
    const Drawing grid = gridOf(7);
    const std::vector<double> lengths(grid.edges.size(), kLength);
    // The yardstick for the first step: 49 random points, one for each node of the 7 by 7 grid.
    const double scatteredStress = stressOf(grid, scattered(49, 1));
    const std::vector<Point> start = pivotMds(grid, lengths, 10);
    const std::vector<Point> refined = minimizeStress(grid, lengths, {}, {});
    EXPECT_LT(stressOf(grid, start), scatteredStress / 5);
    EXPECT_LT(stressOf(grid, refined), stressOf(grid, start) + 1e-3);
    EXPECT_LT(stressOf(grid, refined), 0.025);
    std::vector<double> drawn;
    for (const Edge& edge : grid.edges)
        drawn.push_back(length(refined[edge.source] - refined[edge.target]));
    const auto [shortest, longest] = std::minmax_element(drawn.begin(), drawn.end());
    EXPECT_LT(*longest, 1.25 * *shortest); // Even, though longer than asked: the grid's diagonals pull it apart.
}

// Sides 0 and 2 start as the diagonals (0, 0)-(200, 200) and (200, 0)-(0, 200), which cross at
// (100, 100). Sides 1 and 3 start as the uprights at x = 200 and x = 0.
TEST(StressLayout, UntanglingUncrossesABowTie) {
    // A square drawn with two of its sides crossed: 0 (0, 0), 1 (200, 200), 2 (200, 0), 3 (0, 200).
    Drawing drawing = drawingOf(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    const Point corners[] = {{0, 0}, {200, 200}, {200, 0}, {0, 200}};
    for (int v = 0; v < 4; ++v)
        drawing.nodes[v].center = corners[v];
    untangle(drawing, std::vector(4, 200.0), kNodeGap, {});
    // The part of a side that shows between the boxes of its two nodes, read from the places after
    // untangling.
    const auto side = [&](int e) {
        return visibleBetween(drawing.nodes[drawing.edges[e].source].box(),
                              drawing.nodes[drawing.edges[e].target].box());
    };
    // Two sides that follow each other share a corner and so cannot count as crossing; that leaves
    // the pairs 0 with 2 and 1 with 3.
    EXPECT_FALSE(side(0).meets(side(2)));
    EXPECT_FALSE(side(1).meets(side(3)));
    expectNoOverlaps(drawing);
}

// All three edges start at exactly the length they ask for: 400 from 0 to 1, and 120 from node 2
// at (200, 0) to each of 3 and 4. Any move of node 2 away from there along the x axis or the y
// axis alters a length, so lengths alone give it no reason to leave the edge.
TEST(StressLayout, UntanglingTakesANodeOffAnEdgeThatRunsOverItAlthoughThatAddsStress) {
    // Node 2 lies on the edge 0-1, between its pinned neighbours 3 and 4 and as far from each as it wishes.
    Drawing drawing = drawingOf(5, {{0, 1}, {2, 3}, {2, 4}});
    const Point places[] = {{0, 0}, {400, 0}, {200, 0}, {200, 120}, {200, -120}};
    for (int v = 0; v < 5; ++v) {
        drawing.nodes[v].center = places[v];
        // Node 2 is the only one free to move, so the conflict cannot be settled by bending the
        // rest of the drawing around it.
        drawing.nodes[v].pinned = v != 2;
    }
    untangle(drawing, {400, 120, 120}, kNodeGap, {});
    // The line is taken from the starting places, which stand for the edge because its ends 0 and
    // 1 are pinned.
    EXPECT_FALSE((Segment{places[0], places[1]}).enters(drawing.nodes[2].box()));
    expectNoOverlaps(drawing);
}

TEST(StressLayout, KeepsAHubInTheMiddleOfItsCrowdedLeaves) {
    Drawing star = drawingOf(301, {});
    for (int v = 1; v < 301; ++v)
        star.edges.push_back({0, v});
    layOut(star, Style::Symmetric);
    const Box bounds = star.bounds();
    // The hub may stray from the middle of the bounds by at most a tenth of their width; 300
    // leaves of equal standing give it no reason to lean to one side.
    EXPECT_LT(length(star.nodes[0].center - bounds.center()), 0.1 * bounds.width());
    expectNoOverlaps(star);
}

TEST(SymmetricAndOrthogonalLayouts, GiveTheSameDrawingEveryTime) {
    Random random(11);
    const Drawing original = randomDrawing(random, 24, 10);
    for (const Style style : {Style::Symmetric, Style::Orthogonal}) {
        // Both runs start from copies of one drawing, and the results are compared without any
        // tolerance, so a difference in the last bit of a coordinate fails the test.
        Drawing first = original;
        Drawing second = original;
        layOut(first, style);
        layOut(second, style);
        EXPECT_EQ(first.centers(), second.centers());
        for (int e = 0; e < countOf(first.edges); ++e)
            EXPECT_EQ(first.edges[e].route, second.edges[e].route);
    }
}

/// Nodes on distinct random cells of a square board, as the points of the grid lines through them.
std::vector<GridPoint> scatteredNodes(Random& random, int count, int side) {
    // Draws cells until enough different ones are found; insert reports false in `second` for a
    // cell already taken, which is then drawn anew. The count must not exceed side * side, or the
    // loop never ends. The fullest board used here has 400 nodes on 24 * 24 = 576 cells.
    std::set<std::pair<int, int>> taken;
    std::vector<GridPoint> nodes;
    while (countOf(nodes) < count)
        if (const GridPoint cell{random.below(side), random.below(side)}; taken.insert({cell.x, cell.y}).second)
            nodes.push_back(linesThrough(cell));
    return nodes;
}

// Gives one gate per side, one step away from the node, with a random value of 0, 1 or 2. Uneven
// values make the choice of side matter to the cheapest route.
std::vector<RoutingGrid::Gate> gatesAround(GridPoint node, Random& random) {
    std::vector<RoutingGrid::Gate> gates;
    gates.reserve(kAllSides.size());
    for (const Side side : kAllSides)
        gates.push_back({node.stepped(side), side, static_cast<double>(random.below(3))});
    return gates;
}

// Expects a gate on the side asked for, as the result of the search is dereferenced unchecked;
// gatesAround supplies one for all sides. The reference points into the vector, which has to
// outlive it.
const RoutingGrid::Gate& gateOn(const std::vector<RoutingGrid::Gate>& gates, Side side) {
    return *std::find_if(gates.begin(), gates.end(), [&](const RoutingGrid::Gate& gate) { return gate.side == side; });
}

// Counts the inner points at which the heading changes, so points along a straight run add
// nothing: (0, 0), (2, 0), (5, 0), (5, 3) has one corner, at (5, 0). Fewer than three points give
// 0.
int cornersOf(const std::vector<GridPoint>& points) {
    int corners = 0;
    for (int i = 1; i + 1 < countOf(points); ++i)
        corners += headingBetween(points[i - 1], points[i]) != headingBetween(points[i], points[i + 1]);
    return corners;
}

TEST(CornerRoutes, CostWhatTheSearchOnTheGridFindsWhereItTurnsAtMostThreeTimesAndNeverEnterANode) {
    constexpr double kBendCost = 4;
    int searched = 0;
    int matched = 0;
    for (const auto& [count, side] : {std::pair{30, 8}, {120, 14}, {400, 24}, {40, 40}}) {
        Random random(static_cast<std::uint64_t>(count));
        const std::vector<GridPoint> nodes = scatteredNodes(random, count, side);
        // The grid point of the cell just beyond the board's last row and column serves as the
        // number of lines in each direction.
        const GridPoint counts = linesThrough({side, side});
        std::vector<double> lines(static_cast<std::size_t>(counts.x));
        // Puts the lines at 0, 1, 2 and so on. Spacing, bend cost and gate values are all whole
        // numbers, which doubles add without rounding; this is what lets the costs be compared for
        // equality further down.
        std::iota(lines.begin(), lines.end(), 0.0);
        RoutingGrid grid(lines, lines, kBendCost);
        // Infinite tolls in all four headings close the nodes to the search on the grid, so that
        // it solves the same problem as CornerRoutes, which is given the nodes themselves.
        for (const GridPoint node : nodes)
            for (const Side heading : kAllSides)
                grid.stepToll(node, heading) = std::numeric_limits<float>::infinity();
        const std::set<GridPoint> nodePoints(nodes.begin(), nodes.end());
        const CornerRoutes corners(nodes, counts, kBendCost);
        for (int pair = 0; pair < 200; ++pair) {
            const std::vector<RoutingGrid::Gate> sources = gatesAround(nodes[random.below(count)], random);
            const std::vector<RoutingGrid::Gate> targets = gatesAround(nodes[random.below(count)], random);
            const RoutingGrid::Path best = grid.findPath(sources, targets);
            // An empty result means that no route was found by corners. Such pairs are passed over
            // and do not count as searched.
            const std::optional<RoutingGrid::Path> found = corners.find(sources, targets);
            if (!found)
                continue;
            ++searched;
            // Prices both routes by one measure, with the gates that each of them really uses at
            // its two ends, so that the comparison does not depend on how either search adds up
            // its own cost.
            const auto costOf = [&](const RoutingGrid::Path& path) {
                return corners.costOf(path.points, gateOn(sources, path.firstSide), gateOn(targets, path.lastSide));
            };
            ASSERT_TRUE(costOf(*found)) << pair;
            // Walks each leg one grid point at a time and leaves out its last point, which is the
            // first of the next leg. From (2, 3) to (5, 3) it checks x = 2, 3 and 4. The very last
            // point of the route belongs to no further leg and is checked on its own below.
            for (int i = 0; i + 1 < countOf(found->points); ++i)
                for (GridPoint at = found->points[i]; at != found->points[i + 1];
                     at = at.stepped(headingBetween(at, found->points[i + 1])))
                    ASSERT_FALSE(nodePoints.contains(at)) << pair;
            ASSERT_FALSE(nodePoints.contains(found->points.back())) << pair;
            // The search on the grid finds the cheapest route, so a lower cost here would mean
            // that one of the two is wrong.
            EXPECT_GE(*costOf(*found), *costOf(best) - 1e-9);
            // Beyond three corners the route found may cost more than the best one, so equality is
            // asked for only up to there.
            if (cornersOf(best.points) <= 3) {
                ++matched;
                EXPECT_EQ(*costOf(*found), *costOf(best)) << "pair " << pair << " of " << count << " nodes";
            }
        }
    }
    EXPECT_GT(matched, searched / 2); // The comparison holds for most of the pairs.
}

TEST(OrthogonalLayout, RoutesAroundTheNodesWhenItCanAffordNoTolls) {
    // So little effort that the routes are found by their corners, as those of a very large graph are.
    constexpr double kEffort = 1e-4;
    for (int seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        Random random(static_cast<std::uint64_t>(seed));
        Drawing drawing = randomDrawing(random, 150, 0);
        // Tries 75 further edges and drops those whose two ends fall on one node, so the number
        // added may be lower.
        for (int e = 0; e < 75; ++e)
            if (const int a = random.below(150), b = random.below(150); a != b)
                drawing.edges.push_back({a, b});
        // Two edges get a fixed port at one end: edge 3 where it leaves its source, edge 4 where
        // it enters its target. The last two checks want the routes to begin and end exactly at
        // those anchors.
        drawing.edges[3].sourcePort = Port{{-20, 0}, Side::Left};
        drawing.edges[4].targetPort = Port{{0, 20}, Side::Bottom};
        layOutOrthogonal(drawing, Pass{Mode::Global, kEffort});
        expectNoOverlaps(drawing);
        expectEdgesAvoidNodes(drawing);
        for (const Edge& edge : drawing.edges)
            EXPECT_TRUE(isOrthogonal(edge.route));
        const Edge& leaving = drawing.edges[3];
        const Edge& entering = drawing.edges[4];
        EXPECT_EQ(leaving.route.front(), drawing.anchor(leaving, leaving.source));
        EXPECT_EQ(entering.route.back(), drawing.anchor(entering, entering.target));
    }
}

TEST(OverlapRemoval, LeavesNoOverlapsAmongCrowdedBoxesAndKeepsThePinnedOnes) {
    // A few boxes are pushed in their own order, very many in rows; both must end every overlap. Without pins a crowded
    // drawing is spread, and its pushing stalls, which may end it early.
    struct Case {
        int count;
        Pushing pushing;
        bool withPins;
    };
    for (const Case& test : {Case{300, Pushing::AllRounds, true}, Case{12000, Pushing::AllRounds, true},
                             Case{12000, Pushing::UntilStalled, false}}) {
        const int count = test.count;
        SCOPED_TRACE(testing::Message() << count << " boxes, pushed " << static_cast<int>(test.pushing));
        Random random(5);
        std::vector<Box> boxes;
        std::vector<bool> pinned;
        // Growing with the root of the count keeps the crowding alike: about 294 for 300 boxes and
        // 1862 for 12,000, in both cases 17² = 289 of squared spread per box. The boxes themselves
        // cover about 1500 each on average, so many must overlap at first.
        const double spread = 17 * std::sqrt(count);
        for (int i = 0; i < count; ++i) {
            boxes.push_back(Box::around(random.point() * spread, {5.0 + random.below(80), 5.0 + random.below(60)}));
            // Pins the boxes 0, 50, 100 and so on. The two boxes put on one spot below are both
            // among them; in the case without pins they have to part like the others.
            pinned.push_back(test.withPins && i % 50 == 0);
        }
        boxes[50] = boxes[0]; // Two pinned boxes on one spot may stay so; nothing else may.
        std::vector<Box> separated = boxes;
        removeOverlaps(separated, kNodeGap, pinned, test.pushing);
        // The index starts without any box in it, and each box is added after its own query. A box
        // thus never finds itself, and each pair is looked at once, when the later of the two has
        // its turn.
        BoxIndex index(separated);
        for (int i = 0; i < count; ++i) {
            if (pinned[i]) {
                EXPECT_EQ(separated[i], boxes[i]);
            }
            // Only box i is grown, by a hair less than half the gap, so the check asks for about
            // half of kNodeGap between two boxes. The 0.01 leaves room for rounding.
            const Box room = separated[i].grown(kNodeGap / 2 - 0.01);
            for (const int j : index.touching(room))
                EXPECT_TRUE((pinned[i] && pinned[j]) || !room.overlaps(separated[j])) << i << " and " << j;
            index.add(separated[i]);
        }
    }
}

TEST(Random, ShufflesAsTheWalkFromTheBackDoes) {
    for (const int count : {0, 1, 2, 15, 16, 17, 40, 1000}) {
        std::vector<int> shuffled = indices(count);
        std::vector<int> walked = shuffled;
        Random(count).shuffle(shuffled);
        // A second generator with the same seed gives the same draws, so the lists agree only if
        // shuffle uses them in the order of this walk. For a count of 3, the walk swaps place 2
        // with one of 0 to 2, then place 1 with one of 0 to 1; for 0 and 1 it draws nothing.
        Random plain(count);
        for (int i = count; i > 1; --i)
            std::swap(walked[i - 1], walked[plain.below(i)]);
        EXPECT_EQ(shuffled, walked) << count;
    }
}

TEST(Lines, VisiblePartOfALineBetweenTwoBoxes) {
    struct Case {
        Box from;
        Box to;
        Segment visible;
    };
    // In the second case the line between the centres runs along y = x: it leaves the first box at
    // half its height, (10, 10), and meets the second at 100 - 20 = 80. In the third the boxes
    // overlap and nothing shows between them, so both ends fall on (5, 0), midway between the
    // centres.
    const Case cases[] = {
        {Box::around({0, 0}, {40, 40}), Box::around({100, 0}, {40, 40}), {{20, 0}, {80, 0}}},
        {Box::around({0, 0}, {40, 20}), Box::around({100, 100}, {40, 40}), {{10, 10}, {80, 80}}},
        {Box::around({0, 0}, {40, 40}), Box::around({10, 0}, {40, 40}), {{5, 0}, {5, 0}}},
    };
    for (const Case& c : cases) {
        const Segment visible = visibleBetween(c.from, c.to);
        EXPECT_NEAR(length(visible.from - c.visible.from), 0, 1e-9);
        EXPECT_NEAR(length(visible.to - c.visible.to), 0, 1e-9);
    }
}

TEST(BoxIndex, FindsAReplacedBoxAtItsNewPlaceOnly) {
    const std::vector<Box> boxes{Box::around({0, 0}, {10, 10}), Box::around({100, 0}, {10, 10}),
                                 Box::around({0, 10'000}, {4'000, 10})};
    BoxIndex index(boxes);
    for (const Box& box : boxes)
        index.add(box);
    index.replace(0, Box::around({500, 500}, {10, 10}));
    // The long box turns from lying to standing: it now covers x from 495 to 505 and y from -1500
    // to 2500, and so stays clear of the places around (0, 0) and (100, 0) that are queried below.
    index.replace(2, Box::around({500, 500}, {10, 4'000}));
    EXPECT_TRUE(index.touching(Box::around({0, 0}, {2, 2})).empty());
    EXPECT_EQ(index.touching(Box::around({0, 10'000}, {2, 2})).size(), 0U);
    std::vector<int> found = index.touching(Box::around({500, 500}, {2, 2}));
    // Sorted because this test does not rely on the order in which touching lists the boxes.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector{0, 2}));
    EXPECT_EQ(index.touching(Box::around({100, 0}, {2, 2})), std::vector{1});
}

TEST(BoxIndex, FindsTheBoxesAlongSegmentsAndInAreas) {
    // Boxes on a large circle, with its middle empty, and one box too large for the grid across it. So many boxes take
    // a table too large for the cache, which is laid out otherwise.
    constexpr double kRadius = 40'000;
    constexpr double kReach = 5;
    for (const int onCircle : {2'000, 20'000}) {
        SCOPED_TRACE(onCircle);
        std::vector<Box> boxes;
        boxes.reserve(onCircle + 2);
        // The rim is about 251,000 long, so 2,000 boxes stand some 126 apart, while 20,000 stand
        // some 12.6 apart and overlap their neighbours.
        for (int i = 0; i < onCircle; ++i)
            boxes.push_back(Box::around(polar(kRadius, kFullTurn * i / onCircle), {40, 40}));
        boxes.push_back(Box::around({0, 20'000}, {30'000, 40}));
        boxes.push_back(Box::around({0, -kRadius}, {30'000, 40}));
        BoxIndex index(boxes);
        for (const Box& box : boxes)
            index.add(box);
        // The reference: tests every box, grown by the reach, against the segment.
        const auto entered = [&](const Segment& segment) {
            std::set<int> found;
            for (int i = 0; i < countOf(boxes); ++i)
                if (segment.enters(boxes[i].grown(kReach)))
                    found.insert(i);
            return found;
        };
        constexpr int kSegments = 200;
        Random random;
        for (int k = 0; k < kSegments; ++k) {
            // Chords between places on the circle, some through the wide box, and short pieces near the rim.
            const Point from = polar(kRadius, kFullTurn * random.fraction());
            const Point to = k % 2 == 0 ? polar(kRadius, kFullTurn * random.fraction()) : from + random.point() * 300;
            const Segment segment{from, to};
            std::set<int> asked;
            // A predicate that refuses every box drives the walk to its end, which must give kNone
            // and leaves in `asked` all the boxes that the index offered.
            EXPECT_EQ(index.firstAlong(segment, kReach,
                                       [&](int i) {
                                           EXPECT_TRUE(asked.insert(i).second) << "asked twice about " << i;
                                           return false;
                                       }),
                      kNone);
            const std::set<int> wanted = entered(segment);
            // The index may offer boxes that the segment does not enter, but it must not miss one
            // that it does.
            EXPECT_TRUE(std::includes(asked.begin(), asked.end(), wanted.begin(), wanted.end())) << k;
            const int first = index.firstAlong(segment, kReach, [&](int i) { return wanted.contains(i); });
            EXPECT_EQ(first != kNone, !wanted.empty()) << k;
            EXPECT_TRUE(first == kNone || wanted.contains(first)) << k;
            // The same for the boxes that touch an area around the segment's start, the wide box among them.
            const Box area = Box::around(from, {400, 400});
            std::set<int> touched;
            for (int i = 0; i < countOf(boxes); ++i)
                if (boxes[i].touches(area) && i % 3 != 1)
                    touched.insert(i);
            // Refusing every third box makes the walk go on past boxes that touch the area but are
            // not wanted.
            const int firstTouched = index.firstTouching(area, [&](int i) { return i % 3 != 1; });
            EXPECT_EQ(firstTouched != kNone, !touched.empty()) << k;
            EXPECT_TRUE(firstTouched == kNone || touched.contains(firstTouched)) << k;
            std::vector<int> asAsked; // Pushing relies on the walk asking in the order of the list.
            index.firstTouching(area, [&](int i) {
                asAsked.push_back(i);
                return false;
            });
            EXPECT_EQ(asAsked, index.touching(area)) << k;
            const bool overlapped =
                std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) { return box.overlaps(area); });
            const int overlapping = index.anyOverlapping(area);
            EXPECT_EQ(overlapping != kNone, overlapped) << k;
            EXPECT_TRUE(overlapping == kNone || boxes[overlapping].overlaps(area)) << k;
        }
        // At x = 10,000 the circle runs at y of about -38,730, well away from this area, so just
        // the wide box on the rim is there. It was added last and has the index onCircle + 1.
        EXPECT_EQ(index.firstTouching(Box::around({10'000, -kRadius}, {10, 10}), [](int) { return true; }),
                  onCircle + 1);
        EXPECT_EQ(index.anyOverlapping(Box::around({10'000, -kRadius}, {10, 10})), onCircle + 1); // Only the wide box.
        const Box& onRim = boxes[0];
        // With 20,000 boxes the neighbours on the rim overlap this area as well, yet the answer
        // has to be box 0.
        EXPECT_EQ(index.anyOverlapping(onRim.grown(-1)), 0);
        EXPECT_EQ(index.anyOverlapping(onRim.moved({onRim.width(), 0})), kNone); // A shared border is no overlap.
        EXPECT_EQ(index.anyOverlapping(Box::around({0, 0}, {kRadius / 2, kRadius / 2})), kNone); // The empty middle.
        // A box moved into the empty middle is found there, and no longer where it was.
        index.replace(0, Box::around({0, 0}, {40, 40}));
        const auto first = [&](const Segment& segment) {
            return index.firstAlong(segment, kReach, [](int) { return true; });
        };
        EXPECT_EQ(first({{-kRadius / 2, 0}, {kRadius / 2, 0}}), 0);
        EXPECT_EQ(first({{kRadius - 100, 0}, {kRadius - 50, 0}}), kNone);
    }
}

/// Random systems of arcs among a few variables: a tree of arcs from lower to higher numbers, which keeps them
/// connected and without cycles, and further such arcs.
std::vector<Arc> randomArcs(int count, Random& random) {
    const auto below = [&](int bound) { return static_cast<int>(random.fraction() * bound); };
    std::vector<Arc> arcs;
    // Each variable after the first gets an arc from a lower one, which ties all of them together:
    // v = 1 can only hang on 0, v = 2 on 0 or 1.
    for (int v = 1; v < count; ++v)
        arcs.push_back({below(v), v, below(4), 1 + below(4)});
    for (int extra = below(count); extra > 0; --extra) {
        // Equal draws are dropped, as they would make an arc from a variable to itself. The same
        // pair may come up again and then stands for a further arc.
        const int a = below(count);
        const int b = below(count);
        if (a != b)
            arcs.push_back({std::min(a, b), std::max(a, b), below(4), 1 + below(4)});
    }
    return arcs;
}

TEST(ArcSystem, SolvesRandomSystemsToTheLeastWeightedLength) {
    // Values that meet the arcs are the best there are when no set of variables can move by one, all together, to a
    // lower weighted length without breaking an arc.
    constexpr int kCount = 10;
    constexpr int kSystems = 150;
    constexpr std::int64_t kEnoughSteps = 1'000'000;
    Random random;
    for (int round = 0; round < kSystems; ++round) {
        const std::vector<Arc> arcs = randomArcs(kCount, random);
        ArcSystem system(kCount);
        for (const Arc& arc : arcs)
            system.require(arc);
        const std::vector<std::int64_t> values = system.solve(kEnoughSteps);
        for (const Arc& arc : arcs)
            ASSERT_GE(values[arc.head] - values[arc.tail], arc.minLength) << round;
        // Each bit of `set` says whether that variable moves. The loop runs from 1 to 1022,
        // leaving out the empty set and the full one, 1023, since moving none or all changes no
        // difference between values.
        for (int set = 1; set + 1 < (1 << kCount); ++set) {
            for (const int by : {1, -1}) {
                bool meets = true;
                std::int64_t gain = 0;
                for (const Arc& arc : arcs) {
                    // An arc changes length only if exactly one of its ends moves. With by = 1 and
                    // only the tail in the set, the change is 0 - 1 = -1: the arc gets shorter by
                    // one, and a weight of 3 adds 3 to the gain. With both ends in the set the
                    // change is 0.
                    const int change = by * (((set >> arc.head) & 1) - ((set >> arc.tail) & 1));
                    meets = meets && values[arc.head] - values[arc.tail] + change >= arc.minLength;
                    gain -= arc.weight * change;
                }
                // A move that keeps all arcs long enough and still gains would prove the solution
                // not to be the best; a gain of 0 is only a tie and is allowed.
                EXPECT_FALSE(meets && gain > 0) << "round " << round << ", set " << set << " moved by " << by;
            }
        }
    }
}

} // namespace
} // namespace qv::layout
