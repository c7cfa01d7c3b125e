/*
 * Gathers the members of a graph that meet a rectangle, either by walking owners or by querying
 * near the rectangle first. Both ways end in the same layer switches and the same exact
 * `intersects` test, so they differ in order and cost. Expanded nodes hand the same rectangle,
 * list and switches on to their child graphs.
 */
#include "views/MemberCollector.h"

#include "display/QVEDrawingLayerInfo.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"

namespace qv {

template <class Member>
void MemberCollector::add(Member* member) {
    // The editor's half is tested, but the member itself goes into the list.
    if (editorPart(member)->intersects(m_rect, &m_layers, false))
        m_found.add(member);
}

template <class Members>
void MemberCollector::addAll(Layer layer, const Members& members) {
    if (!isShown(layer, m_layers))
        return;
    for (auto* member : members)
        add(member);
}

void MemberCollector::addNode(QVDNode* node) {
    // Comes before the layer check, so the contents of an expanded node are collected even while
    // nodes are hidden. Connectors, in contrast, are skipped along with their nodes.
    if (m_recursive && node->isExpanded())
        editorPart(node->childGraph())->collectObjectsInRect(m_rect, m_found, &m_layers, QVDepth::Nested);
    if (!m_layers.showNodes())
        return;
    add(node);
    for (QVConnector* connector : node->connectors()) {
        if (m_layers.showConnectors() && connector->isShown())
            add(connector);
    }
}

void MemberCollector::addEdgesWithLabels(const QVDEdgeDList& edges, Layer edgeLayer, Layer labelLayer) {
    for (QVDEdge* edge : edges) {
        // The edge is wrapped in an array to pass through the same layer check as a list. Labels
        // are checked on their own layer, so they can be found while their edges are hidden.
        addAll(edgeLayer, std::array{edge});
        addAll(labelLayer, edge->labels());
    }
}

void MemberCollector::collectByOwner(const QVDGraph& graph) {
    for (QVDNode* node : graph.nodes()) {
        addNode(node);
        addAll(Layer::NodeLabels, node->labels());
    }
    addEdgesWithLabels(graph.intergraphEdges(), Layer::IntergraphEdges, Layer::IntergraphEdgeLabels);
    addEdgesWithLabels(graph.edges(), Layer::Edges, Layer::EdgeLabels);
    addAll(Layer::GraphLabels, graph.labels());
}

void MemberCollector::collectByKind(const QVDGraph& graph) {
    const double scale = graph.deviceScale();
    // The query only narrows the candidates. The rectangle is widened first, as handles and
    // arrowheads may reach into it from a member whose geometry lies outside.
    const QVQueryResult near = membersNear(&graph, m_rect.inflated(decorationReach(scale, nullptr)), scale);
    for (QVDNode* node : near.nodes)
        addNode(node);
    addAll(Layer::NodeLabels, near.nodeLabels);
    addAll(Layer::IntergraphEdges, near.intergraphEdges);
    addAll(Layer::IntergraphEdgeLabels, near.intergraphEdgeLabels);
    addAll(Layer::Edges, near.edges);
    addAll(Layer::EdgeLabels, near.edgeLabels);
    addAll(Layer::GraphLabels, near.graphLabels);
}

} // namespace qv
