/*
 * Orders the vertices within each layer so that few links cross. A fresh layout makes several
 * attempts: a depth-first search gives a start, sweeps sort layers by their neighbors' average
 * position, and sifting moves single vertices. An incremental layout sorts by present x and only
 * sifts, leaving old nodes in their order. Both steps compare positions stored in the vertices, so
 * these must be renewed whenever a layer changes. Work is counted in steps and checked against a
 * budget shared by all attempts.
 */
#include "toolkit/layout/hierarchical/Ordering.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Random.h"

#include <limits>

namespace qv::layout {
namespace {

/// The work allowed grows with the graph, between these bounds.
constexpr double kLeastSteps = 1e7;
constexpr double kMostSteps = 1e8;
// 10,000 links ask for 15 million steps, which lies between the bounds.
constexpr double kStepsPerLink = 1500;
constexpr int kMostAttempts = 30;
constexpr int kMostSweeps = 24;
constexpr int kMostFruitlessSweeps = 4;
constexpr int kMostSiftingRounds = 6;
/// What a link costs in a sweep and a count, against one comparison of two links.
constexpr int kStepsPerSweptLink = 20;
constexpr int kLongestReach = 40;

using Layers = std::vector<std::vector<int>>;
using Link = LayeredGraph::Link;

class Ordering {
public:
    Ordering(LayeredGraph& graph, Pass pass)
        : m_graph(graph), m_budget(pass.budget(std::clamp(kStepsPerLink * graph.linkCount, kLeastSteps, kMostSteps))),
          m_movable(graph.vertices.size(), true), m_keys(graph.vertices.size()) {}

    /// Sweeps and sifts from several starting orders, and keeps the best.
    void orderAfresh() {
        Best best;
        // The first attempt runs even without budget, so that there is an order to adopt at the
        // end.
        for (int attempt = 0; attempt == 0 || (attempt < kMostAttempts && best.crossings > 0 && hasBudget());
             ++attempt) {
            startFromSearch(attempt);
            sweep(attempt % 2 == 0 ? Side::Top : Side::Bottom);
            siftWhileItHelps();
            offer(best);
        }
        adopt(best.layers);
    }

    void orderFromPositions(const Drawing& drawing) {
        // Waypoints lie beyond the node count and stay movable. Old nodes are never sifted
        // themselves, so they keep their order among each other while others move past.
        for (int v = 0; v < m_graph.nodeCount; ++v)
            m_movable[v] = drawing.nodes[v].isNew;
        Layers layers = m_graph.layers;
        for (std::vector<int>& layer : layers)
            sortBy(layer, [&](int v) { return m_graph.vertices[v].x; });
        adopt(layers);
        siftWhileItHelps();
    }

private:
    struct Best {
        Layers layers;
        // The largest value lets the first order offered win, whatever its crossings.
        std::int64_t crossings = std::numeric_limits<std::int64_t>::max();
    };

    bool hasBudget() const { return m_work < m_budget; }
    int layerCount() const { return countOf(m_graph.layers); }
    int positionOf(const Link& link) const { return m_graph.vertices[link.vertex].position; }

    void adopt(const Layers& layers) {
        m_graph.layers = layers;
        for (int layer = 0; layer < layerCount(); ++layer)
            m_graph.renumber(layer);
    }

    /// Keeps the present order if it beats the best, and says whether it did.
    bool offer(Best& best) {
        const std::int64_t crossings = countCrossings();
        // A tie is refused, so an order that is merely different counts as fruitless in a sweep.
        if (crossings >= best.crossings)
            return false;
        best = {m_graph.layers, crossings};
        return true;
    }

    /// Orders the vertices as a depth-first search meets them, which draws a tree without crossings.
    void startFromSearch(int attempt) {
        std::vector<int> starts = indices(m_graph.nodeCount);
        // Attempt 0 starts from the top levels, attempt 1 from the bottom ones, and later attempts
        // from a random order.
        if (attempt > 1)
            m_random.shuffle(starts);
        else
            sortBy(starts, [&](int v) { return (attempt == 0 ? 1 : -1) * m_graph.vertices[v].layer; });
        Layers layers(layerCount());
        std::vector<bool> seen(m_graph.vertices.size());
        std::vector<int> stack(starts.rbegin(), starts.rend());
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            // A vertex can be pushed once for each link before it is first taken, so repeats are
            // dropped here; otherwise it would enter its layer twice.
            if (seen[v])
                continue;
            seen[v] = true;
            const LayeredGraph::Vertex& vertex = m_graph.vertices[v];
            layers[vertex.layer].push_back(v);
            // What is pushed last is taken first, so links below are followed before those above,
            // each list in its stored order.
            for (const std::vector<Link>* links : {&vertex.above, &vertex.below})
                for (auto link = links->rbegin(); link != links->rend(); ++link)
                    stack.push_back(link->vertex);
        }
        adopt(layers);
    }

    /// Sorts layer after layer by its neighbours, down and up in turn, and keeps the best order met.
    void sweep(Side fixedSide) {
        Best best;
        // Offering the order as it stands means that a sweep never ends with more crossings than
        // it began with.
        offer(best);
        for (int round = 0, fruitless = 0; round < kMostSweeps && fruitless < kMostFruitlessSweeps; ++round) {
            // Two rounds, one in each direction, are allowed even when the budget is spent.
            if (best.crossings == 0 || (round >= 2 && !hasBudget()))
                break;
            // With the top fixed this goes from layer 1 down, otherwise from the last but one up,
            // so each layer is sorted against one already dealt with in this round.
            for (int i = 1; i < layerCount(); ++i)
                sortByBarycenter(fixedSide == Side::Top ? i : layerCount() - 1 - i, fixedSide);
            sift(1);
            fruitless = offer(best) ? 0 : fruitless + 1;
            fixedSide = opposite(fixedSide);
        }
        adopt(best.layers);
    }

    /// Vertices without links to the fixed side keep their positions.
    void sortByBarycenter(int layerIndex, Side fixedSide) {
        std::vector<int>& layer = m_graph.layers[layerIndex];
        const auto isLinked = [&](int v) { return !m_graph.vertices[v].links(fixedSide).empty(); };
        std::vector<int> linked;
        std::copy_if(layer.begin(), layer.end(), std::back_inserter(linked), isLinked);
        for (const int v : linked) {
            const std::vector<Link>& links = m_graph.vertices[v].links(fixedSide);
            m_keys[v] = 0;
            for (const Link& link : links)
                m_keys[v] += positionOf(link);
            m_keys[v] /= countOf(links);
        }
        sortBy(linked, [&](int v) { return m_keys[v]; });
        auto next = linked.begin();
        // Only the places of linked vertices are refilled: for a, u, b with averages 4 and 1 for a
        // and b, and u unlinked, the result is b, u, a.
        for (int& v : layer)
            if (isLinked(v))
                v = *next++;
        m_graph.renumber(layerIndex);
    }

    void siftWhileItHelps() {
        // One fruitless round is not the end, since moves between equal positions may open the way
        // to a saving in the next.
        for (int round = 0, fruitless = 0; round < kMostSiftingRounds && fruitless < 2 && hasBudget(); ++round)
            fruitless = sift(kLongestReach) > 0 ? 0 : fruitless + 1;
    }

    /// Moves each vertex to the best position within `reach` of its own; answers the crossings saved.
    std::int64_t sift(int reach) {
        std::int64_t saved = 0;
        // The inner loop walks a copy because sifting reorders the layer itself; this way each
        // vertex gets exactly one turn.
        for (const std::vector<int>& layer : m_graph.layers)
            for (const int v : std::vector<int>(layer))
                if (m_movable[v] && hasBudget())
                    saved += siftVertex(v, reach);
        return saved;
    }

    /// Among equally good positions a fresh layout takes another one, which lets long edges wander across plateaus.
    std::int64_t siftVertex(int v, int reach) {
        std::vector<int>& layer = m_graph.layers[m_graph.vertices[v].layer];
        const int from = m_graph.vertices[v].position;
        int to = from;
        std::int64_t bestSaving = 0;
        for (const int step : {-1, 1}) {
            std::int64_t saving = 0;
            for (int i = from + step; i >= 0 && i < countOf(layer) && std::abs(i - from) <= reach; i += step) {
                const auto [before, after] = crossingsOfPair(v, layer[i]);
                // The saving adds up over the vertices passed, so a bad step can lead to a good
                // place. Moving right past pairs with crossings (1, 2) and (4, 1) gives -1, then
                // 2. Moving left, the sign turns, as the vertex starts out on the right.
                saving += step * (before - after);
                // The best saving starts at 0 and never falls, so a move never adds crossings
                // between the pairs compared; a tie is settled by chance.
                if (saving > bestSaving || (saving == bestSaving && before > 0 && m_random.below(2) == 0)) {
                    bestSaving = saving;
                    to = i;
                }
            }
        }
        // The vertices between the old and the new place each move by one to close the hole, and
        // their positions follow at once.
        for (int i = from; i != to; i += to > from ? 1 : -1) {
            layer[i] = layer[to > from ? i + 1 : i - 1];
            m_graph.vertices[layer[i]].position = i;
        }
        layer[to] = v;
        m_graph.vertices[v].position = to;
        return bestSaving;
    }

    /// The crossings between the links of two vertices when `a` is left of `b`, and when it is right of it.
    std::pair<std::int64_t, std::int64_t> crossingsOfPair(int a, int b) {
        std::pair<std::int64_t, std::int64_t> crossings;
        for (const Side side : {Side::Top, Side::Bottom}) {
            const std::vector<Link>& others = m_graph.vertices[b].links(side);
            for (const Link& link : m_graph.vertices[a].links(side)) {
                // Comparing position first and offset second tells apart links that end at
                // different ports of one vertex. Equal ends count in neither order.
                const std::pair end(positionOf(link), link.farOffset);
                for (const Link& other : others) {
                    const std::pair otherEnd(positionOf(other), other.farOffset);
                    crossings.first += end > otherEnd;
                    crossings.second += end < otherEnd;
                }
                // The extra step charges for a link even when the other vertex has none on this
                // side.
                m_work += countOf(others) + 1;
            }
        }
        return crossings;
    }

    std::int64_t countCrossings() {
        m_work += static_cast<std::int64_t>(kStepsPerSweptLink) * m_graph.linkCount;
        std::int64_t crossings = 0;
        for (int layer = 0; layer + 1 < layerCount(); ++layer)
            crossings += countCrossingsBelow(layer);
        return crossings;
    }

    /// Counts, for each link, the earlier links that end further right, in a binary indexed tree.
    std::int64_t countCrossingsBelow(int layer) const {
        // Position p is stored at index width - p, so a prefix sum covers ends further right. With
        // a width of 5, a link ending at 3 sums up to index 1, which holds position 4.
        const int width = countOf(m_graph.layers[layer + 1]);
        std::vector<int> tree(width + 1);
        std::int64_t crossings = 0;
        for (const int v : m_graph.layers[layer]) {
            for (const Link& link : m_graph.vertices[v].below)
                for (int i = width - positionOf(link) - 1; i > 0; i -= i & -i)
                    crossings += tree[i];
            // Entered only after all links of the vertex have been counted, so links that share an
            // upper vertex do not count as crossing each other.
            for (const Link& link : m_graph.vertices[v].below)
                for (int i = width - positionOf(link); i <= width; i += i & -i)
                    ++tree[i];
        }
        return crossings;
    }

    LayeredGraph& m_graph;
    std::int64_t m_budget;
    std::int64_t m_work = 0;
    std::vector<bool> m_movable;
    std::vector<double> m_keys;
    Random m_random;
};

} // namespace

void orderLayers(LayeredGraph& graph, const Drawing& drawing, Pass pass) {
    Ordering ordering(graph, pass);
    if (pass.isIncremental())
        ordering.orderFromPositions(drawing);
    else
        ordering.orderAfresh();
}

} // namespace qv::layout
