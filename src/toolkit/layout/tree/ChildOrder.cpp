#include "toolkit/layout/tree/ChildOrder.h"

#include "toolkit/layout/common/Indices.h"

namespace qv::layout {
namespace {

class ChildOrder {
public:
    ChildOrder(const Forest& forest, const std::vector<double>& widths, LeafRoom room)
        : m_forest(forest), m_widths(widths), m_room(room) {}

    std::vector<int> reordered(const std::vector<int>& children) {
        split(children);
        if (m_branches.empty() || m_leaves.empty())
            return children;
        m_nextLeaf = 0;
        const std::vector<int> middle = m_room == LeafRoom::InEachGap ? fillEachGap() : fillAlongTheRow();
        std::vector<int> order;
        order.reserve(children.size());
        takeLeaves(order, leftShare());
        order.insert(order.end(), middle.begin(), middle.end());
        takeLeaves(order, countOf(m_leaves) - m_nextLeaf);
        return order;
    }

private:
    void split(const std::vector<int>& children) {
        m_branches.clear();
        m_leaves.clear();
        for (const int child : children)
            (m_forest.children[child].empty() ? m_leaves : m_branches).push_back(child);
    }

    /// The width of the row of a node's children.
    double fanWidth(int v) const {
        double width = -kNodeGap;
        for (const int child : m_forest.children[v])
            width += m_widths[child] + kNodeGap;
        return width;
    }

    /// How far apart two neighbouring subtrees stand when their fans meet.
    double spacing(int left, int right) const {
        return std::max((fanWidth(left) + fanWidth(right)) / 2 + kNodeGap, separation(left, right));
    }

    double separation(int left, int right) const { return layout::separation(m_widths, left, right); }

    /// The subtrees with as many leaves between each two as fit there without pushing them apart.
    std::vector<int> fillEachGap() {
        std::vector<int> middle;
        for (int i = 0; i < countOf(m_branches); ++i) {
            middle.push_back(m_branches[i]);
            if (i + 1 < countOf(m_branches))
                takeLeaves(middle, leavesWithin(spacing(m_branches[i], m_branches[i + 1]) -
                                                separation(m_branches[i], m_branches[i + 1])));
        }
        return middle;
    }

    /// The subtrees with leaves between them, so that each subtree stands as near as it can to where it would stand
    /// if the fans met. Where the room is counted along the whole row, and not between each pair alone, the parts of a
    /// leaf that fit in no single gap add up, and the row of parents keeps pace with the row of fans below.
    std::vector<int> fillAlongTheRow() {
        std::vector<int> middle{m_branches.front()};
        double wanted = 0; // Where the next subtree would stand, from the first.
        double at = 0;     // Where the last node of the middle stands.
        for (int i = 1; i < countOf(m_branches); ++i) {
            const int branch = m_branches[i];
            wanted += spacing(m_branches[i - 1], branch);
            while (m_nextLeaf < countOf(m_leaves)) {
                const int leaf = m_leaves[m_nextLeaf];
                const double without = at + separation(middle.back(), branch);
                const double with = at + separation(middle.back(), leaf) + separation(leaf, branch);
                if (with - wanted > wanted - without)
                    break;
                at += separation(middle.back(), leaf);
                middle.push_back(leaf);
                ++m_nextLeaf;
            }
            at += separation(middle.back(), branch);
            middle.push_back(branch);
        }
        return middle;
    }

    /// How many leaves fit over the outer half of a subtree's fan.
    int outerRoom(int branch) const { return leavesWithin((fanWidth(branch) - m_widths[branch]) / 2); }

    /// How many of the leaves left over go to the left end: as many as fit over the fans at both ends, in equal shares
    /// where there is room, and the rest equally.
    int leftShare() const {
        const int rest = countOf(m_leaves) - m_nextLeaf;
        const int leftRoom = outerRoom(m_branches.front());
        const int rightRoom = outerRoom(m_branches.back());
        int right = std::min(rightRoom, rest - std::min(leftRoom, rest / 2));
        const int left = std::min(leftRoom, rest - right);
        right = std::min(rightRoom, rest - left);
        return left + (rest - left - right) / 2;
    }

    int leavesWithin(double room) const {
        int count = 0;
        for (int i = m_nextLeaf; i < countOf(m_leaves) && room >= m_widths[m_leaves[i]] + kNodeGap; ++i, ++count)
            room -= m_widths[m_leaves[i]] + kNodeGap;
        return count;
    }

    void takeLeaves(std::vector<int>& into, int count) {
        for (; count > 0 && m_nextLeaf < countOf(m_leaves); --count)
            into.push_back(m_leaves[m_nextLeaf++]);
    }

    const Forest& m_forest;
    const std::vector<double>& m_widths;
    LeafRoom m_room;
    std::vector<int> m_branches;
    std::vector<int> m_leaves;
    int m_nextLeaf = 0;
};

/// How many more grandchildren than children a node has.
int overhang(const Forest& forest, int v) {
    int grandchildren = 0;
    for (const int child : forest.children[v])
        grandchildren += countOf(forest.children[child]);
    return grandchildren - countOf(forest.children[v]);
}

/// The items from both ends in turn: the first, the last, the second, the one before the last, and so on.
std::vector<int> fromBothEnds(const std::vector<int>& items) {
    std::vector<int> turns;
    turns.reserve(items.size());
    for (std::size_t low = 0, high = items.size(); low < high;) {
        turns.push_back(items[low++]);
        if (low < high)
            turns.push_back(items[--high]);
    }
    return turns;
}

} // namespace

void alternateOverhangs(Forest& forest) {
    std::vector<int> overhangs(forest.children.size());
    for (int v = 0; v < countOf(overhangs); ++v)
        overhangs[v] = overhang(forest, v);
    for (std::vector<int>& children : forest.children) {
        std::vector<int> branches;
        std::vector<int> leaves;
        for (const int child : children)
            (forest.children[child].empty() ? leaves : branches).push_back(child);
        sortBy(branches, [&](int v) { return -overhangs[v]; });
        children = fromBothEnds(branches);
        children.insert(children.end(), leaves.begin(), leaves.end());
    }
}

void orderChildrenToFit(Forest& forest, const std::vector<double>& widths, LeafRoom room) {
    ChildOrder order(forest, widths, room);
    for (std::vector<int>& children : forest.children)
        children = order.reordered(children);
}

} // namespace qv::layout
