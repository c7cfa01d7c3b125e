#include "commands/QVECutCmd.h"

#include "platform/Desktop.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {

QVEEventPtr QVECutCmd::doIt() {
    clearRefusal();
    const Ref<QVEGraphManager> manager = fillingManager();
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    const bool redrawsAll = !objects().graphLabels.isEmpty();
    // The nodes that show the objects' graphs shrink with them.
    QVSurroundings around = surroundings();
    if (!redrawsAll) {
        m_rect = chosenArea();
        // An edge that leads out of a nested graph shows in a graph around it, and goes with its node, as do those
        // that lead out of the graphs that the node holds. The nodes around the graph that holds such an edge shrink
        // with it too.
        const std::vector<QVDNode*> nodes(objects().nodes.begin(), objects().nodes.end());
        for (const QVDEdge* edge : QVGraphStructure::edgesAround(nodes)) {
            around.add(*edge);
            if (const QVEEdge* const shown = editorPart(edge))
                m_rect.unite(shown->boundsWithLabels());
        }
        m_rect.unite(around.startArea());
    }
    const Ref<QVCutCopyPasteControl> control = cutCopyPasteControl();
    if (!control->cut(manager.get(), objects())) {
        refusePastCoordinates();
        return nullptr;
    }
    if (redrawsAll)
        return redrawAll();
    m_rect.unite(around.currentArea());
    return redraw(m_rect.isEmpty() ? kDefaultArea : m_rect);
}

} // namespace qv
