#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// A leveled drawing in which every link joins two neighbouring layers.
///
/// The first vertices are the drawing's nodes. A long edge has a waypoint on each layer that it passes; an edge within
/// one level has a waypoint on the layer above, which is why layer 0 has no nodes.
struct LayeredGraph {
    struct Link {
        int vertex = 0;
        float farOffset = 0;  ///< How far right of that vertex's middle the link ends.
        float nearOffset = 0; ///< The same at this vertex.
    };

    struct Vertex {
        int layer = 0;
        int position = 0; ///< Index within the layer.
        double x = 0;
        double width = 0;
        std::vector<Link> above{};
        std::vector<Link> below{};

        const std::vector<Link>& links(Side side) const { return side == Side::Top ? above : below; }
    };

    /// Builds the layers. Each vertex starts at the x that it has in the drawing, on the present route for a waypoint.
    explicit LayeredGraph(const Drawing& drawing);

    bool isWaypoint(int vertex) const { return vertex >= nodeCount; }
    /// The least distance between the middles of two neighbours in a layer.
    double separation(int left, int right) const;
    /// Brings the positions of a layer's vertices up to date with its order.
    void renumber(int layer);

    int nodeCount = 0;
    int linkCount = 0;
    std::vector<Vertex> vertices;
    std::vector<std::vector<int>> layers;
    /// For each edge its vertices from source to target. Empty for a bypass: an edge so long, in a graph so large, that
    /// it is led around the outside instead.
    std::vector<std::vector<int>> chains;

private:
    int addVertex(int layer, double x, double width);
    void addChain(const Drawing& drawing, int edgeIndex);
    void link(int a, double offsetA, int b, double offsetB);
};

} // namespace qv::layout
