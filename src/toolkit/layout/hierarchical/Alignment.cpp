/*
 * Computes x coordinates for a layered graph whose order within each layer is already settled.
 * Four passes, one for each pairing of a vertical side with a hand, join vertices into vertical
 * blocks and then pack the blocks at their minimum distances. The four results are shifted to a
 * common border and blended for each vertex. Only the final blend writes to the graph; the passes
 * just read it.
 */
#include "toolkit/layout/hierarchical/Alignment.h"

#include "toolkit/layout/common/Indices.h"

#include <array>
#include <limits>

namespace qv::layout {
namespace {

/// One of the four passes: vertices align with their neighbours on one side, and blocks pack towards one hand.
class AlignmentPass {
public:
    // Every vertex starts as a block of its own.
    AlignmentPass(const LayeredGraph& graph, Side vertical, Side horizontal)
        : m_graph(graph), m_vertical(vertical), m_mirrored(horizontal == Side::Right),
          m_block(indices(countOf(graph.vertices))) {}

    std::vector<double> run() {
        const int count = countOf(m_graph.layers);
        // Layers are visited moving away from the side being aligned with, so the neighbours'
        // blocks are already final when a layer joins them. The first layer visited has nothing to
        // align with and is skipped.
        for (int i = 1; i < count; ++i)
            alignLayer(inScanOrder(m_graph.layers[m_vertical == Side::Top ? i : count - 1 - i]));
        const std::vector<double> blockX = compact();
        std::vector<double> x;
        x.reserve(m_block.size());
        // Mirrored passes work on reversed layers as if they packed towards the left; negating x
        // turns the result back.
        for (const int block : m_block)
            x.push_back(m_mirrored ? -blockX[block] : blockX[block]);
        return x;
    }

private:
    struct Constraint {
        int block;
        double distance;
    };

    std::vector<int> inScanOrder(std::vector<int> layer) const {
        if (m_mirrored)
            std::reverse(layer.begin(), layer.end());
        return layer;
    }

    // Negated when mirrored, so that positions ascend in scan order in either case and the
    // comparisons in alignLayer need no second version.
    int scanPosition(int v) const { return m_mirrored ? -m_graph.vertices[v].position : m_graph.vertices[v].position; }

    /// The waypoint before `v` on a long edge, if `v` is a waypoint too.
    int innerNeighbor(int v) const {
        const auto& links = m_graph.vertices[v].links(m_vertical);
        return m_graph.isWaypoint(v) && links.size() == 1 && m_graph.isWaypoint(links[0].vertex) ? links[0].vertex
                                                                                                 : kNone;
    }

    /// Joins each vertex to the block of a median neighbour, unless that would cross an earlier alignment or the inner
    /// part of a long edge.
    void alignLayer(const std::vector<int>& layer) {
        // For each index, the scan position of the inner neighbour belonging to the nearest
        // waypoint at or after it. Aligning beyond that position would cross the inner part of a
        // long edge. The extra last entry means no limit.
        std::vector<int> nextInner(layer.size() + 1, std::numeric_limits<int>::max());
        for (int i = countOf(layer) - 1; i >= 0; --i) {
            const int inner = innerNeighbor(layer[i]);
            nextInner[i] = inner == kNone ? nextInner[i + 1] : scanPosition(inner);
        }
        // Scan positions are negative in mirrored passes, so the start must lie below all of them.
        int taken = std::numeric_limits<int>::min();
        std::vector<int> neighbors;
        for (int i = 0; i < countOf(layer); ++i) {
            neighbors.clear();
            for (const LayeredGraph::Link& link : m_graph.vertices[layer[i]].links(m_vertical))
                neighbors.push_back(link.vertex);
            if (neighbors.empty())
                continue;
            std::sort(neighbors.begin(), neighbors.end(),
                      [&](int a, int b) { return scanPosition(a) < scanPosition(b); });
            // Four neighbours offer the second and then the third; an odd number offers the same
            // one twice. In a mirrored pass the order is reversed, so the right-hand median is
            // tried first.
            for (const int median : {neighbors[(neighbors.size() - 1) / 2], neighbors[neighbors.size() / 2]}) {
                // The strict comparison keeps alignments from crossing and lets a neighbour be
                // taken only once. Equality is allowed on the other side so that a waypoint can
                // align with its own inner neighbour.
                if (scanPosition(median) > taken && scanPosition(median) <= nextInner[i]) {
                    // The median's entry already names the first vertex of its run, so one lookup
                    // is enough and no chain has to be followed.
                    m_block[layer[i]] = m_block[median];
                    taken = scanPosition(median);
                    break;
                }
            }
        }
    }

    /// Packs the blocks as far back as they go, then lets each close up on those that follow it.
    std::vector<double> compact() const {
        std::vector<std::vector<Constraint>> followers(m_block.size());
        std::vector<int> waiting(m_block.size());
        for (const std::vector<int>& unordered : m_graph.layers) {
            const std::vector<int> layer = inScanOrder(unordered);
            for (int i = 1; i < countOf(layer); ++i) {
                // Neighbours in a layer become a constraint between their blocks. Two blocks that
                // meet in several layers get several constraints, and `waiting` counts each of
                // them.
                followers[m_block[layer[i - 1]]].push_back(
                    {m_block[layer[i]], m_graph.separation(layer[i - 1], layer[i])});
                ++waiting[m_block[layer[i]]];
            }
        }
        std::vector<int> order;
        for (int block = 0; block < countOf(m_block); ++block)
            if (m_block[block] == block && waiting[block] == 0)
                order.push_back(block);
        std::vector<double> x(m_block.size());
        // Visits blocks only after all those before them, so each x is final when it is passed on.
        // Every block gets its turn because alignments do not cross, which leaves the constraints
        // without a cycle. The list grows during the loop, hence the index.
        for (int next = 0; next < countOf(order); ++next) {
            for (const auto [follower, distance] : followers[order[next]]) {
                x[follower] = std::max(x[follower], x[order[next]] + distance);
                if (--waiting[follower] == 0)
                    order.push_back(follower);
            }
        }
        // Backwards, so that followers have already moved. If A must be 10 and B 30 before C, the
        // first sweep gives 0, 0 and 30, and this one moves A to 20. Blocks without followers stay
        // where they are.
        for (auto block = order.rbegin(); block != order.rend(); ++block) {
            double limit = std::numeric_limits<double>::max();
            for (const auto [follower, distance] : followers[*block])
                limit = std::min(limit, x[follower] - distance);
            if (!followers[*block].empty())
                x[*block] = limit;
        }
        return x;
    }

    const LayeredGraph& m_graph;
    Side m_vertical;
    bool m_mirrored;
    std::vector<int> m_block; ///< For each vertex, the first vertex of the vertical run that it belongs to.
};

struct Candidate {
    std::vector<double> x;
    double left = 0;
    double right = 0;
    Side hand = Side::Left;
};

Candidate candidateOf(const LayeredGraph& graph, Side vertical, Side hand) {
    Candidate candidate{AlignmentPass(graph, vertical, hand).run(), 0, 0, hand};
    // Needs at least one vertex, as the extremes of an empty list cannot be read.
    const auto [left, right] = std::minmax_element(candidate.x.begin(), candidate.x.end());
    candidate.left = *left;
    candidate.right = *right;
    return candidate;
}

} // namespace

void placeByAlignment(LayeredGraph& graph) {
    const std::array candidates{candidateOf(graph, Side::Top, Side::Left), candidateOf(graph, Side::Top, Side::Right),
                                candidateOf(graph, Side::Bottom, Side::Left),
                                candidateOf(graph, Side::Bottom, Side::Right)};
    const Candidate& narrowest =
        candidates[indexOfLeast(countOf(candidates), [&](int i) { return candidates[i].right - candidates[i].left; })];
    for (int v = 0; v < countOf(graph.vertices); ++v) {
        std::array<double, 4> x{};
        std::transform(candidates.begin(), candidates.end(), x.begin(), [&](const Candidate& candidate) {
            // Left-handed results are matched at their left border and right-handed ones at their
            // right, which moves each as a whole and keeps its distances.
            return candidate.x[v] +
                   (candidate.hand == Side::Left ? narrowest.left - candidate.left : narrowest.right - candidate.right);
        });
        std::sort(x.begin(), x.end());
        // The mean of the middle two: 0, 10, 14 and 40 give 12. Distances that hold in all four
        // results also hold between their sorted values, so neighbours stay separated.
        graph.vertices[v].x = (x[1] + x[2]) / 2;
    }
}

} // namespace qv::layout
