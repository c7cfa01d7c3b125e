#include "toolkit/layout/tree/ChildOrder.h"

namespace qv::layout {
namespace {

class ChildOrder {
public:
    ChildOrder(const Forest& forest, const std::vector<double>& widths) : m_forest(forest), m_widths(widths) {}

    std::vector<int> reordered(const std::vector<int>& children) {
        split(children);
        if (m_branches.empty() || m_leaves.empty())
            return children;
        m_nextLeaf = 0;
        std::vector<int> middle;
        for (int i = 0; i < countOf(m_branches); ++i) {
            middle.push_back(m_branches[i]);
            if (i + 1 < countOf(m_branches))
                takeLeaves(middle, roomBetween(m_branches[i], m_branches[i + 1]));
        }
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

    /// How many leaves fit between two neighbouring subtrees without pushing them apart.
    int roomBetween(int left, int right) const {
        const double spacing = std::max((fanWidth(left) + fanWidth(right)) / 2 + kNodeGap,
                                        (m_widths[left] + m_widths[right]) / 2 + kNodeGap);
        return leavesWithin(spacing - (m_widths[left] + m_widths[right]) / 2 - kNodeGap);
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
    std::vector<int> m_branches;
    std::vector<int> m_leaves;
    int m_nextLeaf = 0;
};

} // namespace

void orderChildrenToFit(Forest& forest, const std::vector<double>& widths) {
    ChildOrder order(forest, widths);
    for (std::vector<int>& children : forest.children)
        children = order.reordered(children);
}

} // namespace qv::layout
