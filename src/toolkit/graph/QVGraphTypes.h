#pragma once

// The names that all of the drawing graph shares: its classes, their lists and their codes.

#include "toolkit/util/QVDList.h"
#include "toolkit/util/QVRect.h"

#include <array>
#include <cstdint>

namespace qv {

class QVConnector;
class QVDEdge;
class QVDGraph;
class QVDGraphManager;
class QVDNode;
class QVEdgeLabel;
class QVFactory; // NOLINT(bugprone-forward-declaration-namespace): the automation interface has the same name
class QVGraphLabel;
class QVGraphObject;
class QVLabel;
class QVNodeLabel;
class QVPEdge;
class QVPNode;
class QVQTree;
class QVShape;

using QVDGraphDList = QVTypedDList<QVDGraph>;
using QVDNodeDList = QVTypedDList<QVDNode>;
using QVDEdgeDList = QVTypedDList<QVDEdge>;
using QVLabelDList = QVTypedDList<QVLabel>;
using QVNodeLabelDList = QVTypedDList<QVNodeLabel>;
using QVEdgeLabelDList = QVTypedDList<QVEdgeLabel>;
using QVGraphLabelDList = QVTypedDList<QVGraphLabel>;
using QVConnectorDList = QVTypedDList<QVConnector>;

/// The coordinates that a position is given in. The two differ by a translation only, so sizes and offsets are the same
/// in both.
enum class QVSpace {
    /// Where the object appears: in the outermost graph that shows it, and at its preview while it is dragged.
    World = 0,
    /// Where the model has it: in the coordinates of its own graph, or for an edge of its logical owner graph.
    Local = 1
};

enum class QVELayoutStyle : LONG {
    None = 0,
    Hierarchical = 1,
    Circular = 2,
    Symmetric = 3,
    Tree = 4,
    Orthogonal = 5,
    /// Asks a layout to keep the style that the graph has.
    Current = 255
};

/// The labels that a label layout may move.
enum QVLabelLayoutKinds : LONG {
    kLayOutNodeLabels = 1,
    kLayOutEdgeLabels = 2,
    kLayOutGraphLabels = 4,
    kLayOutAllLabels = 7
};

namespace QVCOM {
enum class QVEdgeRoutingStyleEnum : LONG {
    /// The edge keeps the bends that it is given.
    Manual = 0,
    Straight = 1,
    Polyline = 2,
    Orthogonal = 3
};
} // namespace QVCOM

enum class QVEdgeEnd { Source = 0, Target = 1 };
inline constexpr std::array kBothEnds{QVEdgeEnd::Source, QVEdgeEnd::Target};

constexpr QVEdgeEnd opposite(QVEdgeEnd end) {
    return end == QVEdgeEnd::Source ? QVEdgeEnd::Target : QVEdgeEnd::Source;
}

/// How much of an object a copy takes.
enum class QVCopy {
    /// Only the object's own values.
    Attributes = 0,
    /// Also what it owns: labels and connectors, a graph's members, a manager's graphs.
    WithMembers = 1
};

/// Whether the members of a graph report their changes at once, at the end of an update phase, or not at all.
enum class QVGraphState { Normal, Deferred, Suppressed };

/// Whether a collection takes in the graphs that are shown inside a graph.
enum class QVDepth { ThisGraph, Nested };

} // namespace qv
