#pragma once

#include "toolkit/controls/QVObjectLists.h"

#include <functional>
#include <unordered_set>

namespace qv {

/// What is drawn of an edge and its labels, in world coordinates.
QVRect drawnArea(const QVDEdge& edge);
/// The same for a node with its labels and its edges.
QVRect drawnArea(const QVDNode& node);
/// The same for the edges between two nodes, at the cost of the smaller degree.
QVRect drawnAreaBetween(const QVDNode& first, const QVDNode& second);
/// Visits the edges between two nodes, in either direction, at the cost of the smaller degree.
void forEachEdgeBetween(const QVDNode& first, const QVDNode& second, const std::function<void(const QVDEdge&)>& visit);
/// Routes an edge of a graph anew, and answers what that changes: it may push its parallels aside.
QVRect reroute(QVDEdge& edge);

/// The node that shows a graph as its nested graph or holds it as its folder; null for a graph of none.
QVDNode* holderOf(const QVDGraph& graph);
/// The world origin of the graph that the holder of another is in, from that other's: one step out, where the node's
/// own `worldOrigin` walks out to the outermost graph.
QVPoint worldOriginAround(const QVDGraph& inner, QVPoint innerOrigin, const QVDNode& holder);
/// What `drawnArea` measures, given the world origin of the node's graph. Its labels and edges measure their own.
QVRect drawnArea(const QVDNode& node, QVPoint origin);

/// The expanded nodes around an edit, and the folders that hold the edited objects. They grow and shrink with their
/// graphs, so they are redrawn along with it.
class QVSurroundings {
public:
    QVSurroundings() = default;
    explicit QVSurroundings(const QVGraphObject& object) { add(object); }
    explicit QVSurroundings(const QVObjectLists& objects);

    /// Notes the nodes that show a graph, or the graph of a member. Call it before the edit.
    void add(const QVGraphObject& object);
    void add(const QVDList& objects);
    /// Notes the nodes that show the graph, and those around them.
    void add(const QVDGraph& graph);

    /// Where they were drawn when they were noted, and where they are now. Empty outside nested graphs.
    QVRect startArea() const { return m_startArea; }
    QVRect currentArea() const;
    QVRect area() const { return m_startArea.united(currentArea()); }

private:
    /// The world origin of the node's graph. When the node holds the graph of the one before, which is in a graph of
    /// that origin, it follows in one step; the nodes around an edit are noted from the inside out.
    static QVPoint originAfter(const QVDNode* previous, QVPoint previousOrigin, const QVDNode& node);

    QVDNodeDList m_nodes;
    std::unordered_set<const QVDNode*> m_noted;
    QVRect m_startArea;
};

} // namespace qv
