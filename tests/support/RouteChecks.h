#pragma once

// How well the routes of a laid-out graph keep to the nodes: measures that judge every style, nested graphs included.

namespace qv {

class QVDGraph;

/// The routes of the graph and of the graphs that its nodes show, at any depth, that pass through a node that is no
/// end of theirs and holds none.
int routesThroughNodes(const QVDGraph& graph);
/// The pairs of those routes that run on top of each other for a stretch.
int routesOnTopOfEachOther(const QVDGraph& graph);

} // namespace qv
