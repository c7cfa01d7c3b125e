/*
 * Moves each given object so that the top left corner of its plain rectangle lands on its graph's
 * grid. The init forms only fill m_objects; doIt snaps the entries one at a time, unites the areas
 * that snap answers and asks for one redraw of the result. An object whose graph shows no grid
 * answers an empty rectangle and stays where it is.
 */
#include "commands/QVESnapToGridCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVPath.h"
#include "views/QVEGraphView.h"

#include <cstdlib>

namespace qv {
namespace {

/// How far a coordinate is from the nearest line of the grid. Halfway, the line nearer to zero wins.
LONG snapOffset(LONG value, LONG grid) {
    // The remainder takes the sign of the value, so both sides of zero mirror each other. With a
    // grid of 10, 17 leaves 7 and gives 3 (to 20), -17 leaves -7 and gives -3 (to -20), and 15
    // leaves 5 and gives -5 (to 10).
    const LONG rem = value % grid;
    if (std::abs(rem) <= grid / 2)
        return -rem;
    return rem > 0 ? grid - rem : -rem - grid;
}

/// The graph whose grid an object snaps to, and the rectangle that it aligns.
struct Placement {
    QVDGraph* graph = nullptr;
    QVRect box;
};

Placement placementOf(QVGraphObject& object) {
    if (auto* const node = dynamic_cast<QVENode*>(&object))
        return {node->logicalOwnerGraph(), node->box()};
    if (auto* const label = dynamic_cast<QVLabel*>(&object))
        return {label->ownerGraph(), label->textRect()};
    if (auto* const piece = dynamic_cast<QVPathObject*>(&object))
        return {piece->isOwned() ? piece->ownerGraph() : nullptr, piece->bounds()};
    return {};
}

} // namespace

void QVESnapToGridCmd::init(const QVDList* objects) {
    if (objects)
        m_objects.append(*objects);
}

void QVESnapToGridCmd::init(QVEGraph* graph, bool deep) {
    if (!graph)
        return;
    addGraph(*graph);
    if (!deep)
        return;
    QVDGraphDList graphs;
    graph->collectObjects(graphs);
    if (const QVEGraphManager* const manager = graph->graphManager())
        if (QVDGraph* const intergraph = manager->mainDisplayGraph())
            graphs.add(intergraph);
    for (const QVDGraph* nested : graphs)
        addGraph(*nested);
}

void QVESnapToGridCmd::addGraph(const QVDGraph& graph) {
    m_objects.append(graph.nodes());
    QVLabelDList labels;
    graph.collectLabels(labels);
    m_objects.append(labels);
}

std::optional<LONG> QVESnapToGridCmd::gridSizeOf(const QVDGraph* graph) {
    const QVEGraph* const editorGraph = editorPart(graph);
    const QVEGraphView* const view = editorGraph ? editorGraph->graphView() : nullptr;
    // The size has to be positive because snapOffset takes a remainder by it.
    if (!view || !view->showGrid() || view->gridSize() <= 0)
        return std::nullopt;
    return view->gridSize();
}

QVEEventPtr QVESnapToGridCmd::doIt() {
    QVRect area;
    // The snapshot holds references, so the entries live on while the moves run.
    for (const Ref<QVObject>& entry : m_objects.snapshotAs<QVObject>())
        if (auto* const object = dynamic_cast<QVGraphObject*>(entry.get()))
            area.unite(snap(*object));
    if (area.isEmpty())
        return nullptr;
    return redrawMoved(area);
}

/// Moves the top left corner of the object's plain rectangle onto the grid.
QVRect QVESnapToGridCmd::snap(QVGraphObject& object) {
    const Placement placement = placementOf(object);
    const std::optional<LONG> grid = gridSizeOf(placement.graph);
    if (!grid)
        return {};
    const QVPoint offset{snapOffset(placement.box.left, *grid), snapOffset(placement.box.top, *grid)};
    QVMoveControl control;
    if (auto* const piece = dynamic_cast<QVPathObject*>(&object)) {
        control.init(piece);
    } else {
        // Past the grid check, what is neither a path piece nor a label is a QVENode, the one
        // other kind for which placementOf names a graph.
        QVObjectLists lists;
        if (auto* const label = dynamic_cast<QVLabel*>(&object))
            lists.add(*label);
        else
            lists.nodes.add(static_cast<QVDNode*>(&object));
        control.init(placement.graph->ownerGraphManager(), &lists.nodes, &lists.edgeLabels, &lists.nodeLabels,
                     &lists.graphLabels);
    }
    return carry(control, offset);
}

} // namespace qv
