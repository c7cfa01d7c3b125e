/*
 * Lays out a graph one component at a time: it splits the drawing, runs the chosen style on each
 * piece, shifts the finished pieces as rigid wholes so that their boxes fit together, and merges
 * them back. Nodes not flagged as new are the settled ones, and a piece without pins is moved back
 * to where their mean position was before the pieces are arranged. Loops are routed last, once the
 * nodes have their final places. A second entry point scatters the nodes at random, pushes them
 * apart and then draws the edges.
 */
#include "toolkit/layout/Layout.h"

#include "toolkit/layout/circular/CircularLayout.h"
#include "toolkit/layout/common/Components.h"
#include "toolkit/layout/common/OverlapRemoval.h"
#include "toolkit/layout/common/Packing.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/hierarchical/HierarchicalLayout.h"
#include "toolkit/layout/orthogonal/OrthogonalLayout.h"
#include "toolkit/layout/routing/SimpleRoutes.h"
#include "toolkit/layout/symmetric/SymmetricLayout.h"
#include "toolkit/layout/tree/TreeLayout.h"

namespace qv::layout {
namespace {

constexpr double kComponentGap = 2 * kNodeGap;
/// Graphs up to this many nodes and edges get a style's full effort for each component; larger ones share it out.
constexpr double kFullEffortSize = 300;

bool isPinned(const Node& node, Style style) {
    return style == Style::Symmetric && node.pinned;
}

/// Nodes that must be laid out together although no path may join them.
int bondOf(const Node& node, Style style) {
    // Every pinned node answers 1 here, so they share one bond and one component; arrangeBoxes
    // relies on that when it takes a single anchor.
    return style == Style::Circular ? node.group : static_cast<int>(isPinned(node, style));
}

/// The mean position of the nodes that are not new, if there are any.
std::optional<Point> settledCenter(const Drawing& drawing) {
    Point sum;
    int count = 0;
    for (const Node& node : drawing.nodes) {
        if (!node.isNew) {
            sum += node.center;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

/// Moves each new node to the middle of those of its neighbours that have a place.
void seedNewNodes(Drawing& drawing) {
    const auto incident = drawing.incidentEdges();
    std::vector<bool> placed(drawing.nodes.size());
    std::vector<int> queue;
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        placed[v] = !drawing.nodes[v].isNew;
        if (placed[v])
            queue.push_back(v);
    }
    // Called only for a node found through a placed neighbour, so the count is at least 1 at the
    // division. Placed neighbours at x = 0 and x = 10 give x = 5, and neighbours placed later no
    // longer move the node.
    const auto place = [&](int v) {
        Point sum;
        int count = 0;
        for (const int e : incident[v]) {
            if (const int neighbor = drawing.edges[e].other(v); placed[neighbor]) {
                sum += drawing.nodes[neighbor].center;
                ++count;
            }
        }
        drawing.nodes[v].center = sum / count;
        placed[v] = true;
        queue.push_back(v);
    };
    // The queue grows while it is read, so places spread breadth first from the settled nodes. A
    // new node that no path joins to a settled one keeps the centre it came with.
    for (int next = 0; next < countOf(queue); ++next)
        for (const int e : incident[queue[next]])
            if (const int v = drawing.edges[e].other(queue[next]); !placed[v])
                place(v);
}

void runStyle(Drawing& drawing, Style style, Pass pass) {
    switch (style) {
    case Style::Hierarchical: return layOutHierarchy(drawing, pass);
    case Style::Circular: return layOutCircles(drawing, pass);
    case Style::Symmetric: return layOutSymmetric(drawing, pass);
    case Style::Tree: return layOutTree(drawing, pass);
    case Style::Orthogonal: return layOutOrthogonal(drawing, pass);
    }
}

bool hasPins(const Drawing& drawing, Style style) {
    return std::any_of(drawing.nodes.begin(), drawing.nodes.end(),
                       [&](const Node& node) { return isPinned(node, style); });
}

void layOutComponent(Drawing& drawing, Style style, Pass pass) {
    // Both are measured before the style runs, since it replaces the positions.
    const Point formerMiddle = drawing.bounds().center();
    const std::optional<Point> formerCenter = settledCenter(drawing);
    // With nothing settled there is no arrangement to preserve, so this component alone falls back
    // to a global layout.
    if (!formerCenter)
        pass.mode = Mode::Global;
    if (pass.isIncremental())
        seedNewNodes(drawing);
    runStyle(drawing, style, pass);
    // A shift would carry the pinned nodes away from their places.
    if (hasPins(drawing, style))
        return;
    const std::optional<Point> center = settledCenter(drawing);
    // A settled mean of (100, 50) before and (10, 20) after moves everything by (90, 30), so new
    // nodes do not affect the shift. Without settled nodes the middle of the bounds is restored
    // instead.
    drawing.move(formerCenter && center ? *formerCenter - *center : formerMiddle - drawing.bounds().center());
}

/// Where each component's box goes: packed afresh, or as near as possible to where it is.
std::vector<Box> arrangeBoxes(std::vector<Box> boxes, const std::vector<bool>& pinned, Mode mode) {
    if (mode == Mode::Incremental) {
        removeOverlaps(boxes, kNodeGap, pinned);
        return boxes;
    }
    const std::vector<Box> packed = pack(boxes, kComponentGap);
    // With no pinned box this is the size of the list, and the shift stays zero. A pinned box
    // centred at (50, 0) but packed at (20, 10) gives a shift of (30, -10), which brings the
    // packing to it.
    const auto anchor = std::find(pinned.begin(), pinned.end(), true) - pinned.begin();
    const Point shift = anchor < countOf(boxes) ? boxes[anchor].center() - packed[anchor].center() : Point{};
    for (int i = 0; i < countOf(boxes); ++i)
        boxes[i] = pinned[i] ? boxes[i] : packed[i].moved(shift);
    return boxes;
}

void arrangeComponents(std::vector<Component>& components, Style style, Mode mode) {
    std::vector<Box> boxes;
    std::vector<bool> pinned;
    for (const Component& component : components) {
        boxes.push_back(component.drawing.bounds());
        pinned.push_back(hasPins(component.drawing, style));
    }
    // arrangeBoxes works on a copy, so `boxes` still holds the old places from which the moves are
    // measured.
    const std::vector<Box> arranged = arrangeBoxes(boxes, pinned, mode);
    for (int i = 0; i < countOf(components); ++i)
        components[i].drawing.move(arranged[i].center() - boxes[i].center());
}

} // namespace

void layOut(Drawing& drawing, Style style, Mode mode) {
    // Outside incremental mode every node counts as settled. The flags must be cleared before the
    // split, so that the components see them that way.
    for (Node& node : drawing.nodes)
        node.isNew = node.isNew && mode == Mode::Incremental;
    std::vector<Component> components =
        splitIntoComponents(drawing, [style](const Node& node) { return bondOf(node, style); });
    const double totalSize = countOf(drawing.nodes) + countOf(drawing.edges);
    for (Component& component : components) {
        const double size = countOf(component.nodes) + countOf(component.edges);
        // Of 1000 nodes and edges in all, a component with 250 gets an effort of 0.25.
        const double effort = totalSize <= kFullEffortSize ? 1 : size / totalSize;
        layOutComponent(component.drawing, style, {mode, effort});
    }
    arrangeComponents(components, style, mode);
    mergeComponents(components, drawing);
    routeLoops(drawing);
}

void placeRandomly(Drawing& drawing, std::uint64_t seed) {
    constexpr double kRoomPerNode = 4;
    double area = 0;
    for (const Node& node : drawing.nodes)
        area += kRoomPerNode * (node.size.width + kNodeGap) * (node.size.height + kNodeGap);
    Random random(seed);
    for (Node& node : drawing.nodes)
        node.center = random.point() * std::sqrt(area);
    // Random centres can land on each other. The routes come after this step because it moves
    // nodes.
    separateNodes(drawing, kNodeGap);
    routeStraight(drawing);
    routeLoops(drawing);
}

} // namespace qv::layout
