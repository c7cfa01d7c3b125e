/*
 * Computes the x of each node in two passes over the forest's `order`. Backwards, each row of
 * siblings is placed once its subtrees are arranged: every subtree is moved clear of those before
 * it, and the parent is centred. Forwards, the moves gathered in `modifier` are summed into final
 * positions. A move changes only the state of the subtree's root, so its cost does not depend on
 * the subtree's size. The outlines compared on the way run through children and, past a leaf,
 * through threads left by earlier steps.
 */
#include "toolkit/layout/tree/TidyTree.h"

namespace qv::layout {
namespace {

class TidyTree {
public:
    // `widths` needs an entry for every node, the top included, because its size also sets the
    // number of states.
    TidyTree(const Forest& forest, const std::vector<double>& widths)
        : m_forest(forest), m_widths(widths), m_states(widths.size()) {
        for (const std::vector<int>& siblings : forest.children) {
            for (int i = 0; i < countOf(siblings); ++i) {
                m_states[siblings[i]].number = i;
                m_states[siblings[i]].ancestor = siblings[i];
            }
        }
    }

    std::vector<double> run() {
        for (auto v = m_forest.order.rbegin(); v != m_forest.order.rend(); ++v)
            if (!m_forest.children[*v].empty())
                arrangeChildren(*v);
        std::vector<double> x(m_widths.size());
        std::vector<double> offset(m_widths.size());
        // Parents come first, so `offset[v]` already holds the sum of the modifiers above v. A
        // node at 5 below modifiers of 10 and 20 ends at 35.
        for (const int v : m_forest.order) {
            x[v] = m_states[v].x + offset[v];
            for (const int child : m_forest.children[v])
                offset[child] = offset[v] + m_states[v].modifier;
        }
        return x;
    }

private:
    struct State {
        double x = 0;        ///< Among its siblings.
        double modifier = 0; ///< Added to everything below the node.
        double shift = 0;    ///< With `change`: the even spacing still owed to the siblings on the left.
        double change = 0;
        int thread = kNone; ///< For a leaf, the next node of the outline that it lies on.
        // The node itself at first, later the sibling whose right outline it was met on. It can be
        // out of date, so `clearLeftSiblings` checks it before use.
        int ancestor = kNone;
        int number = 0;
    };

    /// A walk down the left or right outline of some subtrees.
    struct Outline {
        int node;
        Side side;
        double offset = 0; ///< The modifiers above the node.
    };

    double separation(int left, int right) const { return layout::separation(m_widths, left, right); }
    double xOf(const Outline& outline) const { return m_states[outline.node].x + outline.offset; }

    int next(const Outline& outline) const {
        const std::vector<int>& children = m_forest.children[outline.node];
        if (children.empty())
            return m_states[outline.node].thread;
        return outline.side == Side::Left ? children.front() : children.back();
    }

    void advance(Outline& outline) const {
        // The modifier applies below the node, so it is added before stepping down. The outline
        // must still have a next node.
        outline.offset += m_states[outline.node].modifier;
        outline.node = next(outline);
    }

    void arrangeChildren(int parent) {
        const std::vector<int>& children = m_forest.children[parent];
        int defaultAncestor = children.front();
        for (int i = 1; i < countOf(children); ++i) {
            const int left = children[i - 1];
            moveSubtree(children[i], m_states[left].x + separation(left, children[i]) - m_states[children[i]].x);
            clearLeftSiblings(children, i, defaultAncestor);
        }
        spaceEvenly(children);
        m_states[parent].x = (m_states[children.front()].x + m_states[children.back()].x) / 2;
    }

    void moveSubtree(int v, double by) {
        m_states[v].x += by;
        m_states[v].modifier += by;
    }

    /// Moves a subtree right until it is clear of those before it on every level, and joins their outlines.
    void clearLeftSiblings(const std::vector<int>& siblings, int index, int& defaultAncestor) {
        const int v = siblings[index];
        Outline farLeft{siblings.front(), Side::Left};
        Outline nearLeft{siblings[index - 1], Side::Right};
        Outline nearRight{v, Side::Left};
        Outline farRight{v, Side::Right};
        // Testing the two near outlines is enough: threads make each far outline reach as deep as
        // the near one of the same side.
        while (next(nearLeft) != kNone && next(nearRight) != kNone) {
            for (Outline* outline : {&farLeft, &nearLeft, &nearRight, &farRight})
                advance(*outline);
            m_states[farRight.node].ancestor = v;
            const double shift = xOf(nearLeft) + separation(nearLeft.node, nearRight.node) - xOf(nearRight);
            if (shift > 0) {
                const int ancestor = m_states[nearLeft.node].ancestor;
                // A recorded ancestor counts only if it is a sibling of v; otherwise the mark is
                // stale and the default stands in.
                pushAway(m_forest.parent[ancestor] == m_forest.parent[v] ? ancestor : defaultAncestor, v, shift);
                // The walk has already passed v's modifier, so both offsets must take the move by
                // hand, or the next level would be measured from the old place.
                nearRight.offset += shift;
                farRight.offset += shift;
            }
        }
        if (next(nearLeft) != kNone && next(farRight) == kNone)
            thread(farRight, nearLeft);
        if (next(nearRight) != kNone && next(farLeft) == kNone) {
            thread(farLeft, nearRight);
            // Below the level where the earlier siblings end there are only nodes of v, so
            // unmarked nodes met there later belong to it.
            defaultAncestor = v;
        }
    }

    /// Continues an outline that has ended with the rest of a deeper one.
    void thread(const Outline& ended, Outline deeper) {
        advance(deeper);
        m_states[ended.node].thread = deeper.node;
        // The ended node is a leaf, so its modifier moves no child and can carry the difference:
        // offsets of 70 and 40 give 30, which `advance` adds when it crosses the thread.
        m_states[ended.node].modifier = deeper.offset - ended.offset;
    }

    void pushAway(int left, int right, double shift) {
        // The divisor is the number of gaps between the two, at least 1 because `left` stands
        // before `right`.
        const double share = shift / (m_states[right].number - m_states[left].number);
        m_states[left].change += share;
        m_states[right].change -= share;
        m_states[right].shift += shift;
        moveSubtree(right, shift);
    }

    // Pays out in one sweep from the right what `pushAway` recorded. If sibling 3 was pushed 30
    // away from sibling 0, the share is 10, and siblings 2, 1 and 0 move by 20, 10 and 0.
    void spaceEvenly(const std::vector<int>& children) {
        double shift = 0;
        double change = 0;
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            moveSubtree(*child, shift);
            change += m_states[*child].change;
            shift += m_states[*child].shift + change;
        }
    }

    const Forest& m_forest;
    const std::vector<double>& m_widths;
    std::vector<State> m_states;
};

} // namespace

std::vector<double> tidyPositions(const Forest& forest, const std::vector<double>& widths) {
    return TidyTree(forest, widths).run();
}

} // namespace qv::layout
