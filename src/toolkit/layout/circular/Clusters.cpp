/*
 * Decides which nodes are to share a circle. findClusters hands out the nodes in three passes,
 * groups first, then blocks, then leftovers, and a node taken in one pass is out of reach of the
 * later ones, so the result is a partition. The blocks come from BlockSearch, a depth-first search
 * that treats grouped nodes as absent. Both read the lists from neighborListsOf, which are indexed
 * like the drawing's nodes.
 */
#include "toolkit/layout/circular/Clusters.h"

#include "toolkit/layout/common/Indices.h"

#include <map>

namespace qv::layout {
namespace {

constexpr int kLeastBlockSize = 3;

/// Finds the biconnected blocks among the nodes without a group, by the search of Hopcroft and Tarjan.
class BlockSearch {
public:
    BlockSearch(const Drawing& drawing, const NeighborLists& neighbors)
        : m_drawing(drawing), m_neighbors(neighbors), m_number(neighbors.size(), kNone), m_low(neighbors.size()) {}

    std::vector<std::vector<int>> run() {
        for (int v = 0; v < countOf(m_neighbors); ++v)
            if (m_drawing.nodes[v].group == 0 && m_number[v] == kNone)
                searchFrom(v);
        return std::move(m_blocks);
    }

private:
    void searchFrom(int root) {
        enter(root);
        while (!m_path.empty()) {
            const int v = m_path.back().first;
            // The second member of a path entry is the next neighbour to look at, so the search
            // resumes where it left off. Keeping the path in a vector spares the call stack on
            // long chains.
            const int next = m_path.back().second++;
            if (next == countOf(m_neighbors[v]))
                leave(v);
            else if (const int w = m_neighbors[v][next]; m_number[w] != kNone)
                m_low[v] = std::min(m_low[v], m_number[w]);
            else if (m_drawing.nodes[w].group == 0)
                enter(w);
        }
    }

    void enter(int v) {
        m_number[v] = m_low[v] = m_count++;
        m_open.push_back(v);
        m_path.emplace_back(v, 0);
    }

    void leave(int v) {
        m_path.pop_back();
        if (m_path.empty())
            return;
        const int parent = m_path.back().first;
        m_low[parent] = std::min(m_low[parent], m_low[v]);
        // A lower value means that v's subtree reaches above the parent, so the block is still
        // growing. In a triangle entered as 0, 1, 2, leaving 2 finds 0 < 1 and stops; leaving 1
        // finds 0 against 0 and closes the block 0, 2, 1.
        if (m_low[v] < m_number[parent])
            return;
        // The parent is copied but stays open, as it may be a cut node that belongs to further
        // blocks.
        std::vector<int>& block = m_blocks.emplace_back(1, parent);
        for (; block.back() != v; m_open.pop_back())
            block.push_back(m_open.back());
    }

    const Drawing& m_drawing;
    const NeighborLists& m_neighbors;
    std::vector<int> m_number;
    std::vector<int> m_low;
    std::vector<int> m_open;
    std::vector<std::pair<int, int>> m_path;
    std::vector<std::vector<int>> m_blocks;
    int m_count = 0;
};

} // namespace

NeighborLists neighborListsOf(const Drawing& drawing) {
    NeighborLists neighbors(drawing.nodes.size());
    for (const Edge& edge : drawing.edges) {
        neighbors[edge.source].push_back(edge.target);
        neighbors[edge.target].push_back(edge.source);
    }
    for (std::vector<int>& list : neighbors) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return neighbors;
}

std::vector<std::vector<int>> findClusters(const Drawing& drawing, const NeighborLists& neighbors) {
    std::vector<std::vector<int>> clusters;
    std::vector<bool> taken(drawing.nodes.size());
    const auto take = [&](const std::vector<int>& nodes) {
        for (const int v : nodes)
            taken[v] = true;
        clusters.push_back(nodes);
    };
    std::map<int, std::vector<int>> groups;
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        if (drawing.nodes[v].group != 0)
            groups[drawing.nodes[v].group].push_back(v);
    for (const auto& [id, nodes] : groups)
        take(nodes);

    std::vector<std::vector<int>> blocks = BlockSearch(drawing, neighbors).run();
    sortBy(blocks, [](const std::vector<int>& block) { return -countOf(block); });
    for (std::vector<int>& block : blocks) {
        // A cut node may have gone to an earlier block. Two triangles that share one node give a
        // circle of three and two single nodes.
        std::erase_if(block, [&](int v) { return taken[v]; });
        if (countOf(block) >= kLeastBlockSize)
            take(block);
    }
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        if (!taken[v])
            take({v});
    return clusters;
}

} // namespace qv::layout
