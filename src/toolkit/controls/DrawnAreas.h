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
    QVDNodeDList m_nodes;
    std::unordered_set<const QVDNode*> m_noted;
    QVRect m_startArea;
};

} // namespace qv
