// Finding what lies under a point, through a graph's view and down into its nested graphs.

#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "views/QVEGraphView.h"

#include <algorithm>

namespace qv {
namespace {

template <class Member>
using ViewQuery = Member* (QVEGraphView::*)(const QVPoint&, const QVEDrawingLayerInfo*, bool, QVEGraphDisplay*) const;

template <class Member>
Member* ask(const QVEGraph& graph, ViewQuery<Member> query, const QVPoint& point, const QVEHitOptions& options) {
    const QVEGraphView* const view = graph.graphView();
    return view ? (view->*query)(point, options.layers, options.includeInvisible, options.display) : nullptr;
}

/// The graph that the node, which may be null, shows under the point.
QVEGraph* nestedGraphAt(const QVENode* node, const QVPoint& point, const QVEHitOptions& options) {
    QVEGraph* const graph = node ? editorPart(node->childGraph()) : nullptr;
    return graph && graph->hitTest(point, options.layers, options.includeInvisible) ? graph : nullptr;
}

bool hitsConnectorOf(const QVENode& node, const QVPoint& point, const QVEHitOptions& options) {
    const auto connectors = node.connectors().as<QVEConnector>();
    return (!options.layers || options.layers->showConnectors()) &&
           std::any_of(connectors.begin(), connectors.end(), [&](const QVEConnector* connector) {
               return connector->isShown() && connector->hitTest(point, options.layers, options.includeInvisible);
           });
}

/// Asks `graph`, and while that has no answer, the graph that it shows under the point.
template <class Member>
Member* descend(QVEGraph*& graph, ViewQuery<Member> query, const QVPoint& point, const QVEHitOptions& options) {
    for (;;) {
        if (Member* const member = ask(*graph, query, point, options))
            return member;
        QVEGraph* const nested = nestedGraphAt(ask(*graph, &QVEGraphView::nodeAt, point, options), point, options);
        if (!nested)
            return nullptr;
        graph = nested;
    }
}

/// The first of the innermost graphs under the point that `outer` shows at any depth, or null. A nested graph lies
/// within its node, so only the nodes under the point are looked at.
QVEGraph* innermostGraphAt(const QVEGraph& outer, const QVPoint& point, const QVEDrawingLayerInfo& layers) {
    for (const QVDNode* node : outer.query(QVRect::spanning(point, point)).nodes) {
        QVEGraph* const graph = editorPart(node->childGraph());
        if (!graph)
            continue;
        if (QVEGraph* const inner = innermostGraphAt(*graph, point, layers))
            return inner;
        if (graph->hitTest(point, &layers, false))
            return graph;
    }
    return nullptr;
}

} // namespace

QVEGraph* QVEGraph::graphAt(const QVPoint& point) {
    QVEGraph* const nested = innermostGraphAt(*this, point, QVEDrawingLayerInfo());
    return nested ? nested : this;
}

QVENode* QVEGraph::nodeAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options) {
    for (graph = this;;) {
        QVENode* const node = ask(*graph, &QVEGraphView::nodeAt, point, options);
        QVEGraph* const nested = nestedGraphAt(node, point, options);
        if (!nested || hitsConnectorOf(*node, point, options))
            return node;
        graph = nested;
    }
}

QVEEdge* QVEGraph::edgeAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options) {
    return descend(graph = this, &QVEGraphView::edgeAt, point, options);
}

QVELabel* QVEGraph::labelAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options) {
    return descend(graph = this, &QVEGraphView::labelAt, point, options);
}

QVEConnector* QVEGraph::connectorAt(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options) {
    return descend(graph = this, &QVEGraphView::connectorAt, point, options);
}

QVEGraphObject* QVEGraph::objectAtDeep(const QVPoint& point, QVEGraph*& graph, const QVEHitOptions& options) {
    for (QVEGraph* searched = this;;) {
        QVEGraphObject* const object = ask(*searched, &QVEGraphView::objectAt, point, options);
        graph = object ? object->logicalOwnerGraph() : searched->graphAt(point);
        const auto* const node = object && object->isNode() ? static_cast<const QVENode*>(object) : nullptr;
        searched = nestedGraphAt(node, point, options);
        if (!searched || node->visualCueAt(point, options.layers))
            return object;
        if (options.display)
            options.display->resetHitTestCache();
    }
}

QVENode* QVEGraph::nodeAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options) {
    QVEGraph* graph = nullptr;
    return depth == QVDepth::Nested ? nodeAt(point, graph, options) : ask(*this, &QVEGraphView::nodeAt, point, options);
}

QVEEdge* QVEGraph::edgeAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options) {
    QVEGraph* graph = nullptr;
    return depth == QVDepth::Nested ? edgeAt(point, graph, options) : ask(*this, &QVEGraphView::edgeAt, point, options);
}

QVELabel* QVEGraph::labelAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options) {
    QVEGraph* graph = nullptr;
    return depth == QVDepth::Nested ? labelAt(point, graph, options)
                                    : ask(*this, &QVEGraphView::labelAt, point, options);
}

QVEConnector* QVEGraph::connectorAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options) {
    QVEGraph* graph = nullptr;
    return depth == QVDepth::Nested ? connectorAt(point, graph, options)
                                    : ask(*this, &QVEGraphView::connectorAt, point, options);
}

QVEGraphObject* QVEGraph::objectAt(const QVPoint& point, QVDepth depth, const QVEHitOptions& options) {
    QVEGraph* graph = nullptr;
    return depth == QVDepth::Nested ? objectAtDeep(point, graph, options)
                                    : ask(*this, &QVEGraphView::objectAt, point, options);
}

void QVEGraph::collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers,
                                    QVDepth depth) {
    if (view())
        graphView()->collectObjectsInRect(rect, found, layers, depth == QVDepth::Nested);
}

} // namespace qv
