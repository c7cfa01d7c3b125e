/*
 * Supports mouse gestures on edges: selection at press and release, temporary changes to what is
 * shown, and the area around an edge. `releaseEdge` needs the answer that `pressEdge` gave. The
 * default node view comes back when its guard is destroyed, the layer switches when `restore` is
 * called.
 */
#include "tools/EdgeGestures.h"

#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/graph/QVDGraph.h"
#include "tools/QVETool.h"
#include "tools/ToolGeometry.h"
#include "views/QVENodeView.h"

namespace qv {

void selectAlone(QVEGraphManager& manager, QVEGraphObject& object) {
    QVRect area = kUnmeasuredArea;
    manager.deselectAll(area);
    manager.select(&object, true);
    if (!area.isEmpty())
        manager.invalidateRect(area);
}

QVEEdgePress pressEdge(QVEGraphManager& manager, QVEEdge& edge, UINT keyFlags) {
    const bool control = QVETool::isControlKeyDown(keyFlags);
    const bool shift = QVETool::isShiftKeyDown(keyFlags);
    // A press on a selected edge changes nothing yet and leaves the decision to the release;
    // control wins over shift when both are down.
    if (edge.isSelected())
        return control ? QVEEdgePress::SelectedWithControl
               : shift ? QVEEdgePress::SelectedWithShift
                       : QVEEdgePress::Selected;
    if (control || shift)
        manager.select(&edge, true);
    else
        selectAlone(manager, edge);
    return QVEEdgePress::Unselected;
}

void releaseEdge(QVEGraphManager& manager, QVEEdge& edge, QVEEdgePress press) {
    // The other two answers need nothing here: with shift the edge stays selected, and an
    // unselected edge was dealt with at the press.
    if (press == QVEEdgePress::SelectedWithControl)
        manager.select(&edge, false);
    else if (press == QVEEdgePress::Selected)
        selectAlone(manager, edge);
}

PlainDefaultNodeView::PlainDefaultNodeView(QVEFactory* factory) : m_pFactory(factory) {
    if (!m_pFactory)
        return;
    // Saved before the replacement, for the destructor to put back; nested guards must therefore
    // end in reverse order.
    m_pSaved = m_pFactory->defaultNodeView();
    m_pFactory->defaultNodeView(makeRef<QVENodeView>(m_pFactory).get());
}

PlainDefaultNodeView::~PlainDefaultNodeView() {
    if (m_pFactory)
        m_pFactory->defaultNodeView(m_pSaved.get());
}

void hideLooseNode(QVDNode* node) {
    QVENode* const looseNode = editorPart(node);
    if (!looseNode)
        return;
    looseNode->visible(false);
    for (QVConnector* connector : looseNode->connectors()) {
        if (QVEConnector* const editorConnector = editorPart(connector))
            editorConnector->visible(false);
    }
}

bool LayerSwitches::show(QVEDrawingLayerInfo* layers, bool connectors, bool ports) {
    if (!layers)
        return false;
    // Switches on what is off and remembers it, so a layer that was already shown is left alone by
    // `restore`. The marks add up over several calls.
    const bool showsConnectors = connectors && !m_connectorsSwitched && !layers->showConnectors();
    const bool showsPorts = ports && !m_portsSwitched && !layers->showPorts();
    if (showsConnectors)
        layers->showConnectors(true);
    if (showsPorts)
        layers->showPorts(true);
    m_connectorsSwitched |= showsConnectors;
    m_portsSwitched |= showsPorts;
    return showsConnectors || showsPorts;
}

bool LayerSwitches::restore(QVEDrawingLayerInfo* layers) {
    const bool connectors = std::exchange(m_connectorsSwitched, false);
    const bool ports = std::exchange(m_portsSwitched, false);
    if (!layers)
        return false;
    if (connectors)
        layers->showConnectors(false);
    if (ports)
        layers->showPorts(false);
    return connectors || ports;
}

QVRect areaAroundEdge(const QVDEdge& edge) {
    QVRect area = QVSurroundings(edge).startArea();
    // Climbs from the edge's graph through the nodes that hold the graphs, adding bounds on the
    // way. The outermost graph has no holder and is not added: for an edge two levels down, two
    // bounds are united.
    for (const QVDGraph* graph = edge.ownerGraph(); graph;) {
        const QVDNode* const holder = holderOf(*graph);
        if (!holder)
            break;
        area.unite(graph->bounds());
        graph = holder->ownerGraph();
    }
    return area;
}

} // namespace qv
