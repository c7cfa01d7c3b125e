/*
 * Searches for a circular node order with few chord crossings by local improvement. A fresh order
 * starts from a randomised depth-first search, is sifted and counted, and the best of several
 * attempts wins; a given order is only sifted, and only by its movable nodes. The order and its
 * inverse, the position of each node, change together, and an order has to be adopted before
 * sifting or counting. All attempts draw on one step budget.
 */
#include "toolkit/layout/circular/CircleOrder.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/common/Random.h"

#include <limits>

namespace qv::layout {
namespace {

constexpr int kMostAttempts = 16;
constexpr int kMostRounds = 8;
/// Sifting is planned so that the budget lasts for this many rounds.
constexpr int kPlannedRounds = 3;

/// Circular sifting, after Baur and Brandes: each node in turn moves to where its edges cross the fewest others.
class Circle {
public:
    // Needs at least one node, because the cost estimate divides by their number, and keeps a
    // reference to the lists, which must outlive the object.
    Circle(const NeighborLists& neighbors, std::int64_t budget)
        : m_neighbors(neighbors), m_size(countOf(neighbors)), m_position(m_size), m_budget(budget) {
        std::int64_t ends = 0;
        for (const std::vector<int>& list : neighbors)
            ends += countOf(list);
        // Estimates what it costs to move every node one place, in the units that step() charges.
        // With 100 nodes and 300 edge ends it is 400 * 400 / 100 = 1600, doubled for the two
        // directions. Half the circle each way already reaches every place, so a longer reach
        // would gain nothing.
        const std::int64_t stepsPerPlace = (ends + m_size) * (ends + m_size) / m_size;
        m_reach = affordable(budget, stepsPerPlace * 2 * kPlannedRounds, 1, std::max(m_size / 2, 1));
    }

    const std::vector<int>& order() const { return m_order; }
    bool hasBudget() const { return m_budget > 0; }

    // The order must hold each node exactly once, or the positions would not be its inverse.
    void adopt(std::vector<int> order) {
        m_order = std::move(order);
        for (int i = 0; i < m_size; ++i)
            m_position[m_order[i]] = i;
    }

    // Ends early when a round moves nothing. The budget is checked between nodes, so the last one
    // may overdraw it but is still put down properly.
    void sift(const std::vector<int>& movable) {
        for (int round = 0, saved = 1; round < kMostRounds && saved > 0; ++round) {
            saved = 0;
            for (const int v : movable)
                if (hasBudget() && siftNode(v))
                    ++saved;
        }
    }

    /// Counts, for each chord, the earlier chords that end inside it, in a binary indexed tree.
    std::int64_t crossings() const {
        // For the order 0, 1, 2, 3 with chords 0-2 and 1-3, the first chord marks position 2,
        // which lies inside the second, so the total is 1.
        std::vector<int> tree(m_size + 1);
        const auto endsBefore = [&](int position) {
            int count = 0;
            for (int i = position; i > 0; i -= i & -i)
                count += tree[i];
            return count;
        };
        std::int64_t total = 0;
        for (int from = 0; from < m_size; ++from) {
            for (const int w : m_neighbors[m_order[from]])
                total += m_position[w] > from ? endsBefore(m_position[w]) - endsBefore(from + 1) : 0;
            // Marked only after all chords from this place are counted, since chords that share an
            // end do not cross.
            for (const int w : m_neighbors[m_order[from]])
                for (int i = m_position[w] + 1; m_position[w] > from && i <= m_size; i += i & -i)
                    ++tree[i];
        }
        return total;
    }

private:
    // Corrects by one turn at most, so the position must lie from -m_size to below 2 * m_size.
    int wrapped(int position) const {
        return position < 0 ? position + m_size : position - (position >= m_size ? m_size : 0);
    }

    /// Swaps a node with the next one in a direction, and answers the crossings saved.
    std::int64_t step(int v, int direction) {
        const int w = m_order[wrapped(m_position[v] + direction)];
        // Distance from v in the direction of travel, where w is at 1. If a comes before b, the
        // chords v-a and w-b cross now and the swap parts them; otherwise the swap makes them
        // cross. Chords with a shared end never count.
        const auto ahead = [&](int node) { return wrapped(direction * (m_position[node] - m_position[v])); };
        std::int64_t saved = 0;
        for (const int a : m_neighbors[v])
            for (const int b : m_neighbors[w])
                if (a != w && b != v && a != b)
                    saved += ahead(a) < ahead(b) ? 1 : -1;
        // Charges the pairs compared; the added ones make nodes without neighbours cost something
        // too.
        m_budget -= static_cast<std::int64_t>(countOf(m_neighbors[v]) + 1) * (countOf(m_neighbors[w]) + 1);
        walk(v, direction);
        return saved;
    }

    void walk(int v, int places) {
        for (int i = 0; i < std::abs(places); ++i) {
            const int w = m_order[wrapped(m_position[v] + (places > 0 ? 1 : -1))];
            // The order is swapped first, because the positions serve as its indices.
            std::swap(m_order[m_position[v]], m_order[m_position[w]]);
            std::swap(m_position[v], m_position[w]);
        }
    }

    // Tries each direction and walks back, then goes to the best place seen. Steps that save -1, 3
    // and -1 run to -1, 2 and 1, so the second place wins although the first was worse. Only a
    // real saving moves the node, so sifting never adds crossings.
    bool siftNode(int v) {
        int bestPlaces = 0;
        std::int64_t bestSaving = 0;
        for (const int direction : {-1, 1}) {
            std::int64_t saving = 0;
            for (int places = 1; places <= m_reach; ++places) {
                saving += step(v, direction);
                if (saving > bestSaving) {
                    bestSaving = saving;
                    bestPlaces = direction * places;
                }
            }
            walk(v, -direction * m_reach);
        }
        walk(v, bestPlaces);
        return bestPlaces != 0;
    }

    const NeighborLists& m_neighbors;
    // Declared before m_position, which is sized from it in the constructor.
    int m_size;
    std::vector<int> m_order;
    std::vector<int> m_position;
    std::int64_t m_budget;
    int m_reach = 1;
};

/// The nodes as a depth-first search meets them that prefers nodes of low degree, and so follows long paths.
std::vector<int> searchOrder(const NeighborLists& neighbors, Random& random) {
    std::vector<int> order;
    std::vector<bool> seen(neighbors.size());
    // Starting with every node on the stack reaches parts that no path joins. A node can be
    // stacked repeatedly, hence the check when it is popped.
    std::vector<int> stack = indices(countOf(neighbors));
    random.shuffle(stack);
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        if (seen[v])
            continue;
        seen[v] = true;
        order.push_back(v);
        std::vector<int> next = neighbors[v];
        random.shuffle(next);
        // The lowest degree goes last and is popped first: degrees 5, 2, 3 are stacked as 5, 3, 2.
        sortBy(next, [&](int w) { return -countOf(neighbors[w]); });
        stack.insert(stack.end(), next.begin(), next.end());
    }
    return order;
}

} // namespace

std::vector<int> orderOnCircle(const NeighborLists& neighbors, std::int64_t budget) {
    Circle circle(neighbors, budget);
    Random random;
    std::vector<int> best;
    std::int64_t fewest = std::numeric_limits<std::int64_t>::max();
    // The first attempt runs even without budget, so there is always an order to return.
    for (int attempt = 0; attempt == 0 || (attempt < kMostAttempts && fewest > 0 && circle.hasBudget()); ++attempt) {
        circle.adopt(searchOrder(neighbors, random));
        circle.sift(indices(countOf(neighbors)));
        if (const std::int64_t crossings = circle.crossings(); crossings < fewest) {
            fewest = crossings;
            best = circle.order();
        }
    }
    return best;
}

std::vector<int> improveOnCircle(const NeighborLists& neighbors, std::vector<int> order,
                                 const std::vector<int>& movable, std::int64_t budget) {
    Circle circle(neighbors, budget);
    circle.adopt(std::move(order));
    // Nodes that are not movable keep their cyclic order among themselves, as only movable ones
    // are carried past others.
    circle.sift(movable);
    return circle.order();
}

} // namespace qv::layout
