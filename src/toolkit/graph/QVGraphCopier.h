#pragma once

#include "toolkit/graph/QVGraphTypes.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv {

/// Makes deep copies, within a manager or from one manager to another. Copy the nodes first, then the edges.
///
/// A node takes along its labels and connectors, and the graphs that it shows, has collapsed or has folded, with all
/// that is hidden in them and the edges among them. Any member takes along its attached graph. The copies are made by
/// the factory of the graph that they go into, and keep no link to their originals.
class QVGraphCopier {
public:
    QVGraphCopier();
    QVGraphCopier(const QVGraphCopier&) = delete;
    QVGraphCopier& operator=(const QVGraphCopier&) = delete;
    ~QVGraphCopier();

    /// Copies nodes into a graph, where they appear `offset` away from where the originals do. A node inside another
    /// one of the list is copied with that one only, and is not in the answer; so is one whose graphs would go deeper
    /// than the limit of nesting in `into`, or whose box or graphs would reach past the end of its coordinates or those
    /// of a graph around.
    QVDNodeDList copyNodes(const QVDNodeDList& nodes, QVDGraph& into, QVPoint offset = {});
    /// Whether `copyNodes` takes the node along on the coordinates' account: a copy that appears `offset` away keeps
    /// its box within the coordinates of `into`, and the origins of the graphs that it holds within those of `into` and
    /// of each graph around.
    static bool copiesWhole(const QVDNode& node, const QVDGraph& into, QVPoint offset);
    /// Copies the edges that join two copied nodes and have no copy yet. Answers those that show.
    QVDEdgeDList copyInnerEdges();
    /// Copies a label to a graph, a node or an edge, as a label of that owner's kind. Null for any other owner.
    QVLabel* copyLabel(const QVLabel& label, QVGraphObject& newOwner);

    /// Copies all members of a graph, hidden ones too, into another at the same local positions.
    void copyMembers(const QVDGraph& from, QVDGraph& into);
    /// Copies all graphs of a manager, and the edges between them, into another.
    void copyGraphs(const QVDGraphManager& from, QVDGraphManager& into);

    /// The copy of a graph or of any member; null when it has none.
    template <class T>
    T* copyOf(const T* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    void remember(const QVGraphObject& original, QVGraphObject& copy);
    QVDNode* copyNode(const QVDNode& node, QVDGraph& into, QVPoint localOffset);
    void copyHeldGraphs(const QVDNode& node, QVDNode& copy);
    void copyAttachedGraph(const QVGraphObject& original, QVGraphObject& copy);
    void matchParts(const QVDList& originals, const QVDList& copies);
    /// An empty graph beside `neighbor`, which `finish` fills.
    QVDGraph* graphCopy(const QVDGraph& graph, const QVGraphObject& neighbor);
    QVLabel* makeLabelCopy(const QVLabel& label, QVGraphObject& newOwner);
    QVDEdge* makeEdgeCopy(const QVDEdge& edge);
    /// The edges between copied nodes, from the node at `firstNode` on, that have no copy; in list order.
    std::vector<QVDEdge*> uncopiedEdges(std::size_t firstNode) const;
    void fill(const QVDGraph& from, QVDGraph& into);
    void finish();

    std::unordered_map<const QVGraphObject*, QVGraphObject*> m_copies;
    /// Keeps the originals, whose addresses are the keys, and the copies.
    std::vector<Ref<const QVGraphObject>> m_kept;
    std::vector<const QVDNode*> m_copiedNodes;
    std::unordered_set<const QVDNode*> m_newNodes;
    std::deque<const QVDGraph*> m_unfilledGraphs;
};

} // namespace qv
