#pragma once

#include "toolkit/layout/Geometry.h"

#include <optional>
#include <vector>

namespace qv::layout {

/// The least distance between two nodes.
constexpr double kNodeGap = 20;
/// The distance between edges that run side by side, where there is room.
constexpr double kEdgeGap = 10;
/// The least distance between two levels of a hierarchy or tree.
constexpr double kLevelGap = 50;
/// The side of a node that nobody has resized.
constexpr double kStandardNodeSize = 40;

/// Stands for a node, edge or other index that is absent.
constexpr int kNone = -1;

/// The size of a container, in the type that indices have here.
template <class Container>
int countOf(const Container& container) {
    return static_cast<int>(container.size());
}

/// Whether a layout starts afresh or from the positions that the drawing has.
enum class Mode { Global, Incremental };

/// The points of an edge from source to target. The first and last lie in or on the boxes of the end nodes.
using Route = std::vector<Point>;

/// A fixed place at which an edge meets its node, and the side through which it leaves.
struct Port {
    Point offset; ///< From the node's centre.
    Side side = Side::Bottom;
};

struct Node {
    Point center;
    Size size{kStandardNodeSize, kStandardNodeSize};
    bool isNew = false; ///< Incremental layouts disregard the position of a new node.

    bool invertible = false;       ///< Hierarchical: may turn upside down so that its ports face their edges.
    bool stretchable = false;      ///< Hierarchical: widens until its edges have room.
    double minStretchedWidth = 0;  ///< Hierarchical: the least width of a stretchable node.
    double sideOffset = 0;         ///< Hierarchical: edges keep this far from the node's corners.
    int group = 0;                 ///< Circular: nodes of one group other than 0 share a circle.
    bool pinned = false;           ///< Symmetric: stays where it is.
    bool desiredRoot = false;      ///< Tree.
    bool keepsAspectRatio = false; ///< Orthogonal: how a small node grows for its edges.

    int level = 0;         ///< Result of the hierarchical style, from 1 at the top.
    bool inverted = false; ///< Result of the hierarchical style; the ports of its edges have been mirrored.
    bool isRoot = false;   ///< Result of the tree style.

    Box box() const { return Box::around(center, size); }
};

struct Edge {
    int source = 0;
    int target = 0;
    std::optional<Port> sourcePort{};
    std::optional<Port> targetPort{};
    Route route{};

    /// False for an edge that only pulls its ends together: its route is not kept, and the edges with the same ends
    /// spread as if it were not there.
    bool drawn = true;
    bool leveling = true;         ///< Hierarchical: puts its target on a lower level than its source.
    double desiredLength = 0;     ///< Symmetric: from centre to centre; 0 leaves it to the layout.
    bool desiredTreeEdge = false; ///< Tree.

    bool isTreeEdge = false; ///< Result of the tree style.

    bool isLoop() const { return source == target; }
    int other(int end) const { return end == source ? target : source; }
    bool sharesNodeWith(const Edge& edge) const {
        return source == edge.source || source == edge.target || target == edge.source || target == edge.target;
    }
    const std::optional<Port>& portAt(int end) const { return end == source ? sourcePort : targetPort; }
};

/// A graph with its geometry: what every layout reads and changes in place.
struct Drawing {
    std::vector<Node> nodes;
    std::vector<Edge> edges;

    /// The box around all nodes and routes; all zero without nodes.
    Box bounds() const;
    void move(Point by);
    /// For each node, the indices of its edges.
    std::vector<std::vector<int>> incidentEdges() const;
    std::vector<Point> centers() const;
    /// Where the edge meets its end node when nothing else decides: at its port, or else at the centre.
    Point anchor(const Edge& edge, int end) const;
};

/// Drops repeated points, and bends that lie on the line between their neighbours.
void simplify(Route& route);

} // namespace qv::layout
