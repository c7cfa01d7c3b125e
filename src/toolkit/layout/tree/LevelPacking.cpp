#include "toolkit/layout/tree/LevelPacking.h"

#include "toolkit/layout/common/Indices.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <span>

namespace qv::layout {
namespace {

/// How often children move towards their parents, from the top down, and then parents towards the middle of their
/// children, from the deepest up.
constexpr int kCentringRounds = 4;
/// How far the line from a parent to its children keeps from those of the parents beside it.
constexpr double kBranchGap = kEdgeGap;
/// How often leaves that hold the drawing wide move to gaps among their siblings that have room for them.
constexpr int kLeafMoveRounds = 16;
/// How much room a node has at least to be free to move in the narrowest drawing.
constexpr double kTightness = 0.5;
/// How often the lines of parents that hold the narrowest drawing wide are staggered, so that one parent may stand over
/// the children of the next.
constexpr int kStaggerRounds = 8;
/// The share of the width that a round of staggering must gain for the next to follow.
constexpr double kLeastStaggerGain = 0.001;
/// How many parents in a row may each stand over the children of the next: as many as the heights at which the lines
/// from parents to their children can run between two levels.
constexpr int kBranchHeights = 3;

/// What keeps the nodes of a forest apart, as constraints "this node stands at least so far right of that one": on
/// each level a node keeps its distance from its neighbours, and of two parents next to each other, each keeps clear
/// of the line from the other to its children, until `staggerBranches` lets one stand over the other's children. They
/// form an acyclic graph, so the narrowest drawing is a longest path away.
class LevelPacking {
public:
    LevelPacking(const Forest& forest, const std::vector<double>& widths) : m_forest(forest), m_widths(widths) {
        formLevels();
        // At most one constraint from each node's left neighbour and two for each parent: grown once.
        m_constraints.reserve(3 * widths.size());
        for (const std::vector<int>& level : m_levels) {
            keepNeighboursApart(level);
            keepBranchesApart(level);
        }
        m_outgoing = Lists(countOf(widths), m_constraints, &Constraint::from);
        m_incoming = Lists(countOf(widths), m_constraints, &Constraint::to);
    }

    /// Finds the narrowest drawing and how far each node may move in it; false where the order admits none.
    bool solve() {
        m_order = topologicalOrder();
        if (countOf(m_order) != drawnCount())
            return false;
        m_leftmost = leftmost(m_order);
        m_rightmost = rightmost(m_order);
        return true;
    }

    /// Makes the narrowest drawing narrower where the lines of neighbouring parents hold it wide, by letting one
    /// parent stand over the other's children with its line above the other's.
    void staggerBranches() {
        findBranches();
        for (int round = 0; round < kStaggerRounds && staggerHeldBranches(); ++round) {
            const double before = m_right;
            solveAgain();
            if (m_right > before * (1 - kLeastStaggerGain) - kTightness)
                break;
        }
    }

    /// Takes back the staggering of each parent that, centred at `centred`, has come to stand in the column of a child
    /// that is not its own, where its line would seem to run on to that child; all of it when `all` is set. Answers
    /// whether any was taken back.
    bool unstaggerParentsOverOthersChildren(bool all) {
        bool any = false;
        for (std::size_t level = 0; level + 1 < m_levels.size(); ++level) {
            for (const int parent : m_levels[level]) {
                Neighbours& neighbours = m_neighbours[parent];
                if ((neighbours.overLeft || neighbours.overRight) &&
                    (all || inAnothersColumn(parent, m_levels[level + 1]))) {
                    for (const auto& [over, branch] : {std::pair(&neighbours.overLeft, neighbours.leftBranch),
                                                       std::pair(&neighbours.overRight, neighbours.rightBranch)})
                        if (*over)
                            m_constraints[branch].gap = kBranchGap;
                    neighbours.overLeft = neighbours.overRight = false;
                    any = true;
                }
            }
        }
        if (any)
            solveAgain();
        return any;
    }

    /// The width of the narrowest drawing.
    double width() const { return m_right; }

    /// Moves, in each row of siblings, a leaf that the narrowest drawing cannot spare to a gap between two of its
    /// siblings that has room for it, by changing its `x` within the level's order. Answers the parents of the rows
    /// that changed.
    std::vector<int> moveTightLeaves(std::vector<double>& x) const {
        std::vector<int> parents;
        for (const std::vector<int>& level : m_levels) {
            for (std::size_t first = 0; first < level.size();) {
                const int parent = m_forest.parent[level[first]];
                std::size_t end = first + 1;
                while (end < level.size() && m_forest.parent[level[end]] == parent)
                    ++end;
                if (moveTightLeaf({level.begin() + first, level.begin() + end}, x))
                    parents.push_back(parent);
                first = end;
            }
        }
        return parents;
    }

    /// The positions in the narrowest drawing, with children moved towards their parents and parents towards their
    /// children.
    std::vector<double> centred(std::vector<double> x) {
        if (m_families.empty())
            describeFamilies();
        m_at.resize(m_widths.size());
        for (std::size_t v = 0; v < m_at.size(); ++v)
            m_at[v] = (m_leftmost[v] + m_rightmost[v]) / 2;
        for (int round = 0; round < kCentringRounds; ++round) {
            gatherChildren();
            centreParents();
        }
        for (const std::vector<int>& level : m_levels)
            for (const int v : level)
                x[v] = m_at[v];
        return x;
    }

private:
    struct Constraint {
        int from;
        int to;
        double gap;
    };

    /// A constraint that keeps a parent's line from that of its neighbour, which it could otherwise reach over.
    struct Branch {
        int constraint;
        int over;  ///< The parent that would stand over the other's children.
        int under; ///< The other.
    };

    /// The parents with children beside a parent on its level, whether it stands over their children, and the
    /// constraints that keep it from doing so.
    struct Neighbours {
        int left = kNone;
        int right = kNone;
        bool overLeft = false;
        bool overRight = false;
        int leftBranch = kNone;
        int rightBranch = kNone;
    };

    /// The indices of the constraints that each node starts or ends, one list after the other.
    class Lists {
    public:
        Lists() = default;
        Lists(int count, const std::vector<Constraint>& constraints, int Constraint::*end) : m_starts(count + 1) {
            for (const Constraint& constraint : constraints)
                ++m_starts[constraint.*end + 1];
            std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
            m_items.resize(constraints.size());
            std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
            for (int k = 0; k < countOf(constraints); ++k)
                m_items[next[constraints[k].*end]++] = k;
        }

        std::span<const int> operator[](int v) const {
            return {m_items.data() + m_starts[v], static_cast<std::size_t>(m_starts[v + 1] - m_starts[v])};
        }

    private:
        std::vector<int> m_starts;
        std::vector<int> m_items;
    };

    bool isDrawn(int v) const { return v != kNone && m_forest.depth[v] > 0; }
    int drawnCount() const { return countOf(m_forest.order) - countOf(m_levels.front()); }
    double separation(int left, int right) const { return layout::separation(m_widths, left, right); }

    /// The nodes by depth, from left to right, each level in the order of the children of the one above; the top
    /// alone on level 0.
    void formLevels() {
        m_levels.resize(*std::max_element(m_forest.depth.begin(), m_forest.depth.end()) + 1);
        m_levels.front().push_back(m_forest.top());
        for (std::size_t depth = 1; depth < m_levels.size(); ++depth)
            for (const int parent : m_levels[depth - 1])
                m_levels[depth].insert(m_levels[depth].end(), m_forest.children[parent].begin(),
                                       m_forest.children[parent].end());
    }

    void require(int from, int to, double gap) { m_constraints.push_back({from, to, gap}); }

    void keepNeighboursApart(const std::vector<int>& level) {
        for (int i = 1; i < countOf(level); ++i)
            if (isDrawn(level[i]))
                require(level[i - 1], level[i], separation(level[i - 1], level[i]));
    }

    /// Calls `act(left, right)` for each two parents next to each other on a level, leaves aside.
    template <class Act>
    void forNeighbouringParents(const std::vector<int>& level, const Act& act) const {
        int left = kNone;
        for (const int right : level) {
            if (!isDrawn(right) || m_forest.children[right].empty())
                continue;
            if (left != kNone)
                act(left, right);
            left = right;
        }
    }

    /// The line from a parent to its children runs from the parent's x to those of its first and last child.
    void keepBranchesApart(const std::vector<int>& level) {
        forNeighbouringParents(level, [&](int left, int right) {
            require(m_forest.children[left].back(), right, kBranchGap);
            require(left, m_forest.children[right].front(), kBranchGap);
        });
    }

    /// The constraints of `keepBranchesApart`, with the parents that each keeps from standing over the other's
    /// children.
    void findBranches() {
        m_neighbours.resize(m_forest.children.size());
        for (const std::vector<int>& level : m_levels) {
            forNeighbouringParents(level, [&](int left, int right) {
                m_neighbours[left].right = right;
                m_neighbours[right].left = left;
                m_neighbours[right].leftBranch = constraintBetween(m_forest.children[left].back(), right);
                m_neighbours[left].rightBranch = constraintBetween(left, m_forest.children[right].front());
                m_branches.push_back({m_neighbours[right].leftBranch, right, left});
                m_branches.push_back({m_neighbours[left].rightBranch, left, right});
            });
        }
    }

    int constraintBetween(int from, int to) const {
        const std::span<const int> outgoing = m_outgoing[from];
        return *std::find_if(outgoing.begin(), outgoing.end(), [&](int k) { return m_constraints[k].to == to; });
    }

    bool isTight(int v) const { return m_rightmost[v] - m_leftmost[v] < kTightness; }

    /// The narrowest drawing once more, after its constraints changed.
    void solveAgain() {
        m_right = 0;
        m_leftmost = leftmost(m_order);
        m_rightmost = rightmost(m_order);
    }

    /// Whether a node of the level below, other than the parent's children, stands nearer its column than lines are
    /// kept apart. The level's order is that of its nodes' places.
    bool inAnothersColumn(int parent, const std::vector<int>& below) const {
        const double x = m_at[parent];
        auto near = std::partition_point(below.begin(), below.end(), [&](int v) { return m_at[v] <= x - kBranchGap; });
        for (; near != below.end() && m_at[*near] < x + kBranchGap; ++near)
            if (m_forest.parent[*near] != parent)
                return true;
        return false;
    }

    /// Lets a parent stand over its neighbour's children wherever the constraint that keeps their lines apart holds
    /// the narrowest drawing wide and the lines can still be told apart: the line of a parent that stands over
    /// another's children runs higher, so at most `kBranchHeights` parents in a row may each stand over the next.
    /// Answers whether any did.
    bool staggerHeldBranches() {
        bool staggered = false;
        for (const Branch& branch : m_branches) {
            Constraint& constraint = m_constraints[branch.constraint];
            if (m_rightmost[constraint.to] - m_leftmost[constraint.from] - constraint.gap >= kTightness)
                continue;
            const bool rightward = m_neighbours[branch.over].right == branch.under;
            if (standsOver(branch.under, !rightward) ||
                standingOverInARow(branch.over, branch.under, rightward) > kBranchHeights)
                continue;
            (rightward ? m_neighbours[branch.over].overRight : m_neighbours[branch.over].overLeft) = true;
            constraint.gap = -std::numeric_limits<double>::infinity();
            staggered = true;
        }
        return staggered;
    }

    bool standsOver(int v, bool rightward) const {
        return rightward ? m_neighbours[v].overRight : m_neighbours[v].overLeft;
    }
    int neighbour(int v, bool rightward) const { return rightward ? m_neighbours[v].right : m_neighbours[v].left; }

    /// How many parents would stand over the next in a row, the first over the second, were `over` to stand over
    /// `under`, its neighbour on the side given.
    int standingOverInARow(int over, int under, bool rightward) const {
        int count = 2;
        for (int v = under; standsOver(v, rightward); v = neighbour(v, rightward))
            ++count;
        for (int v = neighbour(over, !rightward); v != kNone && standsOver(v, rightward); v = neighbour(v, !rightward))
            ++count;
        return count;
    }

    /// How much room the gap between two neighbours has for a node, beyond what the narrowest drawing needs.
    double roomFor(int node, int left, int right) const {
        return m_rightmost[right] - m_leftmost[left] - separation(left, node) - separation(node, right);
    }

    bool moveTightLeaf(std::span<const int> siblings, std::vector<double>& x) const {
        const auto leaf = std::find_if(siblings.begin(), siblings.end(),
                                       [&](int v) { return m_forest.children[v].empty() && isTight(v); });
        if (leaf == siblings.end())
            return false;
        std::size_t gap = 0; // Before the sibling with this index.
        double most = 0;
        for (std::size_t i = 1; i < siblings.size(); ++i) {
            const auto at = siblings.begin() + static_cast<std::ptrdiff_t>(i);
            if (at == leaf || at == leaf + 1)
                continue;
            if (const double room = roomFor(*leaf, siblings[i - 1], siblings[i]); room >= most) {
                most = room;
                gap = i;
            }
        }
        if (gap == 0)
            return false;
        x[*leaf] = (x[siblings[gap - 1]] + x[siblings[gap]]) / 2;
        return true;
    }

    /// The nodes, each after every node that it must stand to the right of; fewer than all on a cycle.
    std::vector<int> topologicalOrder() const {
        std::vector<int> waiting(m_widths.size());
        std::vector<int> order;
        for (int v = 0; v < countOf(m_widths); ++v)
            if ((waiting[v] = countOf(m_incoming[v])) == 0 && isDrawn(v))
                order.push_back(v);
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const int k : m_outgoing[order[i]])
                if (--waiting[m_constraints[k].to] == 0)
                    order.push_back(m_constraints[k].to);
        return order;
    }

    /// Every node as far left as the constraints let it, with the drawing's left edge at 0.
    std::vector<double> leftmost(const std::vector<int>& order) {
        std::vector<double> at(m_widths.size());
        for (const int v : order) {
            at[v] = std::max(at[v], m_widths[v] / 2);
            m_right = std::max(m_right, at[v] + m_widths[v] / 2);
            for (const int k : m_outgoing[v])
                at[m_constraints[k].to] = std::max(at[m_constraints[k].to], at[v] + m_constraints[k].gap);
        }
        return at;
    }

    /// Every node as far right as the constraints let it, within the width of the leftmost drawing.
    std::vector<double> rightmost(const std::vector<int>& order) const {
        std::vector<double> at(m_widths.size(), std::numeric_limits<double>::infinity());
        for (auto v = order.rbegin(); v != order.rend(); ++v) {
            at[*v] = std::min(at[*v], m_right - m_widths[*v] / 2);
            for (const int k : m_incoming[*v])
                at[m_constraints[k].from] = std::min(at[m_constraints[k].from], at[*v] - m_constraints[k].gap);
        }
        return at;
    }

    /// Moves a node towards an x, as far as its constraints and the width of the drawing allow.
    void moveTowards(int v, double wanted) {
        double low = m_widths[v] / 2;
        double high = m_right - m_widths[v] / 2;
        for (const int k : m_incoming[v])
            low = std::max(low, m_at[m_constraints[k].from] + m_constraints[k].gap);
        for (const int k : m_outgoing[v])
            high = std::min(high, m_at[m_constraints[k].to] - m_constraints[k].gap);
        m_at[v] = std::clamp(wanted, std::min(low, m_at[v]), std::max(high, m_at[v]));
    }

    /// Moves the nodes of a level that want to: those that go right from the right, so that none waits for a
    /// neighbour that would have moved out of its way, then those that go left from the left.
    template <class Wanted>
    void moveLevel(const std::vector<int>& level, const Wanted& wanted) {
        std::vector<double>& places = m_places;
        places.resize(level.size());
        for (std::size_t i = 0; i < level.size(); ++i)
            places[i] = wanted(level[i]).value_or(m_at[level[i]]);
        for (std::size_t i = level.size(); i-- > 0;)
            if (places[i] > m_at[level[i]])
                moveTowards(level[i], places[i]);
        for (std::size_t i = 0; i < level.size(); ++i)
            if (places[i] < m_at[level[i]])
                moveTowards(level[i], places[i]);
    }

    /// Moves each parent towards the middle of its children, from the deepest level up.
    void centreParents() {
        for (auto level = m_levels.rbegin(); level + 1 != m_levels.rend(); ++level) {
            moveLevel(*level, [&](int v) -> std::optional<double> {
                const Family& family = m_families[v];
                if (family.firstChild == kNone)
                    return std::nullopt;
                return (m_at[family.firstChild] + m_at[family.lastChild]) / 2;
            });
        }
    }

    /// Moves the children towards the places that they would have side by side, centred under their parent; from the
    /// top down.
    void gatherChildren() {
        for (auto level = m_levels.begin() + 1; level != m_levels.end(); ++level) {
            moveLevel(*level, [&](int v) -> std::optional<double> {
                if (!isDrawn(m_forest.parent[v]))
                    return std::nullopt;
                return placeUnderParent(v);
            });
        }
    }

    double placeUnderParent(int child) const {
        const Family& family = m_families[child];
        return m_at[m_forest.parent[child]] + family.before - family.halfRow;
    }

    /// Notes what the centring asks of each node's family again and again, in one array in the order of the nodes.
    void describeFamilies() {
        m_families.resize(m_widths.size());
        for (int parent = 0; parent < countOf(m_forest.children); ++parent) {
            const std::vector<int>& children = m_forest.children[parent];
            if (children.empty())
                continue;
            m_families[parent].firstChild = children.front();
            m_families[parent].lastChild = children.back();
            double all = 0;
            for (int i = 1; i < countOf(children); ++i) {
                all += separation(children[i - 1], children[i]);
                m_families[children[i]].before = all;
            }
            for (const int child : children)
                m_families[child].halfRow = all / 2;
        }
    }

    const Forest& m_forest;
    const std::vector<double>& m_widths;
    std::vector<std::vector<int>> m_levels;
    std::vector<Constraint> m_constraints;
    std::vector<Branch> m_branches;
    std::vector<Neighbours> m_neighbours;
    std::vector<int> m_order; ///< The drawn nodes, each after every node that it must stand to the right of.
    Lists m_outgoing;         ///< The constraints from each node.
    Lists m_incoming;         ///< The constraints to each node.
    std::vector<double> m_leftmost;
    std::vector<double> m_rightmost;
    std::vector<double> m_at;
    /// Of each node, for the centring: where it stands in the row of its siblings, from the first, and half the length
    /// of that row; and its first and last child, or none. Described at the first centring, once the children's order
    /// no longer changes, and read by every round after it.
    struct Family {
        double before = 0;
        double halfRow = 0;
        int firstChild = kNone;
        int lastChild = kNone;
    };
    std::vector<Family> m_families;
    std::vector<double> m_places; ///< Where the nodes of a level want to go, kept from one level to the next.
    double m_right = 0;           ///< The right edge of the narrowest drawing, whose left edge is at 0.
};

} // namespace

std::vector<double> packLevels(Forest& forest, const std::vector<double>& widths, std::vector<double> x,
                               bool moveLeaves) {
    auto packing = std::make_unique<LevelPacking>(forest, widths);
    if (!packing->solve())
        return x;
    const auto orderChildren = [&](const std::vector<int>& parents, const std::vector<double>& by) {
        for (const int parent : parents)
            sortBy(forest.children[parent], [&](int v) { return by[v]; });
    };
    for (int round = 0; moveLeaves && round < kLeafMoveRounds; ++round) {
        std::vector<double> moved = x;
        const std::vector<int> parents = packing->moveTightLeaves(moved);
        if (parents.empty())
            break;
        orderChildren(parents, moved);
        auto tried = std::make_unique<LevelPacking>(forest, widths);
        if (!tried->solve() || tried->width() > packing->width() - kTightness) {
            orderChildren(parents, x);
            break;
        }
        x = std::move(moved);
        packing = std::move(tried);
    }
    packing->staggerBranches();
    std::vector<double> placed = packing->centred(x);
    for (int round = 0; packing->unstaggerParentsOverOthersChildren(round == kStaggerRounds); ++round)
        placed = packing->centred(x);
    return placed;
}

} // namespace qv::layout
