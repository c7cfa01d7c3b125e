#pragma once

#include "toolkit/controls/QVObjectLists.h"

namespace qv {

/// Takes a node, an edge, a label or a connector from its owner. The graph that it leaves behind in the manager, if
/// any, is appended to `orphans`.
void removeMember(QVGraphObject& member, QVDGraphDList& orphans);
/// Has their managers dispose of the graphs that still have one.
void disposeGraphs(const QVDGraphDList& graphs);
/// Removes the labels, then the edges, then the nodes, and disposes of their graphs. What is in no graph is skipped.
void removeObjects(const QVObjectLists& objects);

} // namespace qv
