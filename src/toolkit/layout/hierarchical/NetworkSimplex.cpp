#include "toolkit/layout/hierarchical/NetworkSimplex.h"

#include "toolkit/layout/Drawing.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace qv::layout {
namespace {

/// The arc that leaves the tree is the best of this many candidates.
constexpr int kLeavingCandidates = 30;
constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max();

class NetworkSimplex {
public:
    NetworkSimplex(int count, const std::vector<Arc>& arcs)
        : m_arcs(arcs), m_vertices(count), m_values(count), m_postorder(count) {
        for (int a = 0; a < countOf(arcs); ++a) {
            m_vertices[arcs[a].tail].arcs.push_back(a);
            m_vertices[arcs[a].head].arcs.push_back(a);
            m_vertices[arcs[a].tail].supply += arcs[a].weight;
            m_vertices[arcs[a].head].supply -= arcs[a].weight;
        }
    }

    std::vector<std::int64_t> solve(std::int64_t budget) {
        assignLongestPaths();
        growTightTree();
        renumber(0);
        for (int child = leavingChild(); child != kNone && m_work < budget; child = leavingChild())
            exchange(child, enteringArc(child));
        return m_values;
    }

private:
    struct Vertex {
        std::vector<int> arcs;
        std::vector<int> treeArcs;
        std::int64_t supply = 0;        ///< Weight out minus weight in.
        std::int64_t subtreeSupply = 0; ///< The same for the whole subtree.
        int parentArc = kNone;
        int first = 0; ///< The subtree is m_postorder[first..last].
        int last = 0;
    };

    int other(int arc, int v) const { return m_arcs[arc].tail == v ? m_arcs[arc].head : m_arcs[arc].tail; }
    std::int64_t slack(int arc) const {
        return m_values[m_arcs[arc].head] - m_values[m_arcs[arc].tail] - m_arcs[arc].minLength;
    }
    bool isBelow(int v, int root) const {
        return m_vertices[root].first <= m_vertices[v].last && m_vertices[v].last <= m_vertices[root].last;
    }

    void assignLongestPaths() {
        std::vector<int> waiting(m_vertices.size());
        for (const Arc& arc : m_arcs)
            ++waiting[arc.head];
        std::vector<int> ready;
        for (int v = 0; v < countOf(m_vertices); ++v)
            if (waiting[v] == 0)
                ready.push_back(v);
        for (int next = 0; next < countOf(ready); ++next) {
            for (const int a : m_vertices[ready[next]].arcs) {
                const Arc& arc = m_arcs[a];
                if (arc.tail != ready[next])
                    continue;
                m_values[arc.head] = std::max(m_values[arc.head], m_values[arc.tail] + arc.minLength);
                if (--waiting[arc.head] == 0)
                    ready.push_back(arc.head);
            }
        }
    }

    /// Grows a spanning tree of arcs without slack, shifting the tree towards the nearest vertex outside it each time.
    /// Values inside the tree are kept without the shift, so that no heap entry goes stale.
    void growTightTree() {
        using Entry = std::pair<std::int64_t, int>;
        using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;
        Heap outgoing;
        Heap incoming;
        std::vector<bool> inTree(m_vertices.size());
        std::int64_t shift = 0;
        const auto take = [&](int v) {
            inTree[v] = true;
            m_values[v] -= shift;
            for (const int a : m_vertices[v].arcs)
                if (!inTree[other(a, v)])
                    (m_arcs[a].tail == v ? outgoing : incoming).emplace(slack(a), a);
        };
        const auto leastSlack = [&](Heap& heap, std::int64_t correction) {
            while (!heap.empty() && inTree[m_arcs[heap.top().second].tail] && inTree[m_arcs[heap.top().second].head])
                heap.pop();
            return heap.empty() ? kUnbounded : heap.top().first + correction;
        };
        take(0);
        for (int size = 1; size < countOf(m_vertices); ++size) {
            const std::int64_t down = leastSlack(outgoing, -shift);
            const std::int64_t up = leastSlack(incoming, shift);
            const int arc = (down <= up ? outgoing : incoming).top().second;
            shift += down <= up ? down : -up;
            link(arc);
            take(down <= up ? m_arcs[arc].head : m_arcs[arc].tail);
        }
    }

    void link(int arc) {
        m_vertices[m_arcs[arc].tail].treeArcs.push_back(arc);
        m_vertices[m_arcs[arc].head].treeArcs.push_back(arc);
    }

    /// Recomputes parents, numbers, supplies and values below a vertex whose own place in the tree is unchanged.
    void renumber(int root) {
        int number = m_vertices[root].first;
        m_vertices[root].subtreeSupply = m_vertices[root].supply;
        m_path.assign(1, {root, 0});
        while (!m_path.empty()) {
            const int v = m_path.back().first;
            Vertex& vertex = m_vertices[v];
            if (const int next = m_path.back().second++; next < countOf(vertex.treeArcs)) {
                if (vertex.treeArcs[next] != vertex.parentArc)
                    descend(v, vertex.treeArcs[next], number);
                continue;
            }
            vertex.last = number;
            m_postorder[number++] = v;
            m_path.pop_back();
            if (!m_path.empty())
                m_vertices[m_path.back().first].subtreeSupply += vertex.subtreeSupply;
        }
        m_work += number - m_vertices[root].first;
    }

    void descend(int parent, int arc, int number) {
        const int v = other(arc, parent);
        m_vertices[v].parentArc = arc;
        m_vertices[v].first = number;
        m_vertices[v].subtreeSupply = m_vertices[v].supply;
        m_values[v] = m_values[parent] + (m_arcs[arc].head == v ? m_arcs[arc].minLength : -m_arcs[arc].minLength);
        m_path.emplace_back(v, 0);
    }

    /// A vertex whose parent arc has a negative cut value, so that lengthening it pays.
    int leavingChild() {
        int best = kNone;
        std::int64_t bestCut = 0;
        for (int seen = 0, found = 0; seen < countOf(m_vertices) && found < kLeavingCandidates; ++seen, ++m_work) {
            m_cursor = m_cursor + 1 < countOf(m_vertices) ? m_cursor + 1 : 0;
            const Vertex& vertex = m_vertices[m_cursor];
            if (vertex.parentArc == kNone)
                continue;
            const std::int64_t cut = (m_arcs[vertex.parentArc].tail == m_cursor ? 1 : -1) * vertex.subtreeSupply;
            found += cut < 0;
            if (cut < bestCut) {
                bestCut = cut;
                best = m_cursor;
            }
        }
        return best;
    }

    /// The tightest arc that crosses the cut at the child's parent arc against that arc's direction.
    int enteringArc(int child) {
        const Vertex& top = m_vertices[child];
        const bool headBelow = m_arcs[top.parentArc].tail == child;
        int best = kNone;
        const auto scan = [&](int from, int to) {
            for (int i = from; i < to; ++i)
                for (const int a : m_vertices[m_postorder[i]].arcs)
                    if (isBelow(m_arcs[a].head, child) == headBelow && isBelow(m_arcs[a].tail, child) != headBelow &&
                        (best == kNone || slack(a) < slack(best)))
                        best = a;
            m_work += to - from;
        };
        if (2 * (top.last - top.first) < countOf(m_vertices)) {
            scan(top.first, top.last + 1);
        } else {
            scan(0, top.first);
            scan(top.last + 1, countOf(m_vertices));
        }
        return best;
    }

    int parentOf(int v) const { return other(m_vertices[v].parentArc, v); }

    /// Swaps the leaving arc above `child` for the entering arc. The moved subtree hangs from its new end of the
    /// entering arc as that end's last child, where numbering the whole subtree of the two arcs' common ancestor anew
    /// would put it: only the moved subtree is walked again, the numbers between its old and new places shift, and the
    /// supplies change on the two paths up to the ancestor.
    void exchange(int child, int entering) {
        int ancestor = m_arcs[entering].tail;
        while (!isBelow(m_arcs[entering].head, ancestor))
            ancestor = parentOf(ancestor);
        const int leaving = m_vertices[child].parentArc;
        const bool tailMoves = isBelow(m_arcs[entering].tail, child);
        const int inside = tailMoves ? m_arcs[entering].tail : m_arcs[entering].head;
        const int outside = other(entering, inside);
        const int oldParent = other(leaving, child);
        const int moved = m_vertices[child].last - m_vertices[child].first + 1;

        std::erase(m_vertices[child].treeArcs, leaving);
        std::erase(m_vertices[oldParent].treeArcs, leaving);
        link(entering);

        const int start = moveSubtree(child, oldParent, outside, ancestor);
        Vertex& top = m_vertices[inside];
        top.parentArc = entering;
        top.first = start;
        m_values[inside] = m_values[outside] +
                           (m_arcs[entering].head == inside ? m_arcs[entering].minLength : -m_arcs[entering].minLength);
        renumber(inside);
        m_work += m_vertices[ancestor].last - m_vertices[ancestor].first + 1 - moved;
    }

    /// Moves the numbers of the subtree under `child` to just before those of `outside`, its new parent, and corrects
    /// the sizes and supplies on the paths from the old and the new parent up to the ancestor of both; answers where
    /// the subtree's numbers start now.
    int moveSubtree(int child, int oldParent, int outside, int ancestor) {
        const int moved = m_vertices[child].last - m_vertices[child].first + 1;
        const std::int64_t movedSupply = m_vertices[child].subtreeSupply;
        const auto walkUp = [&](int from, int change) {
            for (int v = from; v != ancestor; v = parentOf(v))
                m_pathChanges.push_back({v, m_vertices[v].last - m_vertices[v].first + 1, change});
        };
        walkUp(oldParent, -moved);
        walkUp(outside, moved);
        const int start = moveBlock(m_vertices[child].first, m_vertices[child].last, m_vertices[outside].last);
        for (const PathChange& path : m_pathChanges) {
            Vertex& vertex = m_vertices[path.vertex];
            vertex.first = vertex.last - (path.size + path.change) + 1;
            vertex.subtreeSupply += path.change > 0 ? movedSupply : -movedSupply;
        }
        m_pathChanges.clear();
        return start;
    }

    /// Moves m_postorder[first..last] to just before the place `before`, shifting the numbers of the vertices
    /// between, and answers where the block starts now. The moved vertices are numbered afresh by their caller.
    int moveBlock(int first, int last, int before) {
        const int size = last - first + 1;
        const auto shift = [&](int from, int to, int by) {
            for (int i = from; i <= to; ++i) {
                Vertex& vertex = m_vertices[m_postorder[i]];
                vertex.first += by;
                vertex.last += by;
            }
        };
        if (before > last) {
            shift(last + 1, before - 1, -size);
            std::rotate(m_postorder.begin() + first, m_postorder.begin() + last + 1, m_postorder.begin() + before);
            return before - size;
        }
        shift(before, first - 1, size);
        std::rotate(m_postorder.begin() + before, m_postorder.begin() + first, m_postorder.begin() + last + 1);
        return before;
    }

    const std::vector<Arc>& m_arcs;
    std::vector<Vertex> m_vertices;
    std::vector<std::int64_t> m_values;
    std::vector<int> m_postorder;
    std::vector<std::pair<int, int>> m_path;
    /// A vertex on a path up from the moved subtree's old or new parent: its subtree's size before, and the change.
    struct PathChange {
        int vertex;
        int size;
        int change;
    };
    std::vector<PathChange> m_pathChanges;
    int m_cursor = 0;
    std::int64_t m_work = 0;
};

} // namespace

void ArcSystem::attract(int a, int b, std::int64_t offset, std::int64_t weight) {
    // The helper rises to the lower of the two, which leaves their difference as the length of one arc.
    const int helper = addVariable();
    require({helper, a, -offset, weight});
    require({helper, b, 0, weight});
}

std::vector<std::int64_t> ArcSystem::solve(std::int64_t budget) const {
    return NetworkSimplex(m_variableCount, m_arcs).solve(budget);
}

} // namespace qv::layout
