/*
 * Answers which member lies on top at a point. The constructor queries the candidates once, and
 * the finder methods then test them layer by layer, from the last member to the first. The stored
 * candidates are plain pointers, so a finder should be used before the graph changes.
 */
#include "views/MemberFinder.h"

#include "display/QVEDrawingLayerInfo.h"
#include "display/QVERectTracker.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

// Handles are hit in device coordinates, so the world point is converted through an empty
// rectangle around it.
template <class View>
bool hitsHandlesOf(const View& view, const QVPoint& point, QVEGraphDisplay* display) {
    QVERectTracker tracker;
    view.setupTracker(tracker, display);
    return tracker.handleAt(deviceRectOn(display, QVRect::around(point, {})).topLeft()).has_value();
}

} // namespace

MemberFinder::MemberFinder(const QVDGraph* graph, const QVPoint& point, const QVEDrawingLayerInfo* layers,
                           bool includeInvisible, QVEGraphDisplay* display)
    : m_point(point), m_layers(layersOrAll(layers)), m_includeInvisible(includeInvisible), m_pDisplay(display) {
    // Without a graph the candidates stay empty, and every search returns null.
    if (!graph)
        return;
    const double scale = graph->deviceScale();
    // The display goes into the reach so that a selected member is still a candidate when only its
    // handle is under the point.
    m_near = membersNear(graph, QVRect::around(point, {}).inflated(decorationReach(scale, display)), scale);
}

// Needs a display, because handles are placed on the device. Only a selected label whose view can
// be resized has handles to hit.
bool MemberFinder::hitsHandles(const QVPoint& point, const QVELabel& label, QVEGraphDisplay* display) {
    const QVELabelView* view = label.labelView();
    return display && label.isSelected() && view && view->resizable() && hitsHandlesOf(*view, point, display);
}

bool MemberFinder::hitsHandles(const QVPoint& point, const QVENode& node, QVEGraphDisplay* display) {
    return display && node.isSelected() && node.nodeView() && hitsHandlesOf(*node.nodeView(), point, display);
}

template <class Member>
bool MemberFinder::isHit(const Member& member) const {
    if (member.hitTest(m_point, &m_layers, m_includeInvisible))
        return true;
    // Resolved at compile time: labels and nodes have a `hitsHandles` overload, while edges and
    // connectors rely on the hit test alone.
    if constexpr (requires { hitsHandles(m_point, member, m_pDisplay); })
        return hitsHandles(m_point, member, m_pDisplay);
    else
        return false;
}

template <class Member>
auto MemberFinder::topmost(Layer layer, const std::vector<Member*>& members) const {
    const auto isHitMember = [this](Member* member) { return isHit(*editorPart(member)); };
    // Searches backwards because later members are drawn over earlier ones. A hidden layer gives
    // the end iterator at once, and so null.
    const auto found =
        isShown(layer, m_layers) ? std::find_if(members.rbegin(), members.rend(), isHitMember) : members.rend();
    return found != members.rend() ? editorPart(*found) : nullptr;
}

QVENode* MemberFinder::node() const {
    return topmost(Layer::Nodes, m_near.nodes);
}

QVEEdge* MemberFinder::edge() const {
    QVEEdge* intergraph = topmost(Layer::IntergraphEdges, m_near.intergraphEdges);
    return intergraph ? intergraph : topmost(Layer::Edges, m_near.edges);
}

// Goes through the label layers from the top down, the reverse of `kAllLayers`.
QVELabel* MemberFinder::label() const {
    if (QVELabel* found = topmost(Layer::IntergraphEdgeLabels, m_near.intergraphEdgeLabels))
        return found;
    if (QVELabel* found = topmost(Layer::EdgeLabels, m_near.edgeLabels))
        return found;
    if (QVELabel* found = topmost(Layer::NodeLabels, m_near.nodeLabels))
        return found;
    return topmost(Layer::GraphLabels, m_near.graphLabels);
}

QVEConnector* MemberFinder::connector() const {
    if (!m_layers.showConnectors() || !m_layers.showNodes())
        return nullptr;
    // The node itself is not tested, so a connector can be hit where its node is not. Nodes and
    // their connectors are both taken last to first.
    for (auto node = m_near.nodes.rbegin(); node != m_near.nodes.rend(); ++node) {
        for (QVConnector* connector : (*node)->connectors().reversed()) {
            if (connector->isShown() && isHit(*editorPart(connector)))
                return editorPart(connector);
        }
    }
    return nullptr;
}

// The order matters where members overlap: a connector on its node's border wins over the node,
// and a label wins over both.
QVEGraphObject* MemberFinder::object() const {
    if (QVELabel* found = label())
        return found;
    if (QVEConnector* found = connector())
        return found;
    if (QVEEdge* found = edge())
        return found;
    return node();
}

} // namespace qv
