// Drawing, hit testing and measuring an editor node.

#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "display/QVEVisualCue.h"
#include "model/events/QVEInputEvents.h"
#include "model/objects/EditorObjects.h"
#include "tools/QVEToolManager.h"
#include "views/QVENodeView.h"

#include <algorithm>

namespace qv {
namespace {

/// Without layer switches everything shows.
template <class Test>
bool anyShownConnector(const QVENode& node, const QVEDrawingLayerInfo* layers, Test test) {
    if (layers && !layers->showConnectors())
        return false;
    const auto connectors = node.connectors().as<QVEConnector>();
    return std::any_of(connectors.begin(), connectors.end(),
                       [&](const QVEConnector* connector) { return connector->isShown() && test(*connector); });
}

} // namespace

std::vector<Ref<QVEVisualCue>> QVENode::shownCues(const QVEDrawingLayerInfo* layers) const {
    std::vector<Ref<QVEVisualCue>> shown;
    const auto* const cues = view() ? nodeView()->visualCues() : nullptr;
    if (cues && (!layers || layers->showVisualCues())) {
        for (QVEVisualCue* cue : *cues) {
            if (cue->isVisible(view()))
                shown.emplace_back(cue);
        }
    }
    return shown;
}

void QVENode::drawPorts(QVEDrawInfo& drawInfo) {
    if (drawInfo.drawingLayerInfo().showPorts())
        nodeView()->drawPorts(drawInfo);
}

void QVENode::draw(QVEDrawInfo& drawInfo) {
    if (!isDrawnBy(drawInfo))
        return;
    QVEGraphObject::draw(drawInfo);
    drawPorts(drawInfo);
    for (QVEVisualCue* cue : shownCues(&drawInfo.drawingLayerInfo()))
        cue->draw(drawInfo, box(), view());
}

void QVENode::drawGhost(QVEDrawInfo& drawInfo) {
    if (!isDrawnBy(drawInfo))
        return;
    view()->drawGhost(drawInfo);
    drawPorts(drawInfo);
}

bool QVENode::hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible) const {
    const auto isHit = [&](const QVEConnector& connector) {
        return connector.hitTest(point, layers, includeInvisible);
    };
    return isHittable(includeInvisible) &&
           (view()->hitTest(point, layers) || anyShownConnector(*this, layers, isHit) || visualCueAt(point, layers));
}

bool QVENode::intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers, bool includeInvisible) const {
    if (!isHittable(includeInvisible))
        return false;
    const auto isMet = [&](const QVEConnector& connector) {
        return connector.intersects(rect, layers, includeInvisible);
    };
    if (view()->intersects(rect, layers) || anyShownConnector(*this, layers, isMet))
        return true;
    const auto cues = shownCues(layers);
    return std::any_of(cues.begin(), cues.end(),
                       [&](QVEVisualCue* cue) { return cue->intersects(rect, layers, box()); });
}

QVEVisualCue* QVENode::visualCueAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const {
    for (QVEVisualCue* cue : shownCues(layers)) {
        if (cue->hitTest(point, layers, box()))
            return cue;
    }
    return nullptr;
}

bool QVENode::onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    const Ref<QVENode> self = this;
    return offerDoubleClickToCues(event, tool) || QVEObject::onLButtonDblClk(event, tool);
}

bool QVENode::offerDoubleClickToCues(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    const Ref<QVEGraphDisplay> display = event.display;
    if (!display)
        return false;
    const Ref<const QVEDrawingLayerInfo> layers = display->drawingLayerInfo();
    const Ref<QVEToolManager> tools = display->toolManager();
    for (QVEVisualCue* cue : shownCues(layers)) {
        if (!cue->hitTest(event.logicalPoint(), layers, box()))
            continue;
        if (tools && tools->preHookA(event, this, cue))
            return true;
        const bool taken = cue->onLButtonDown(event, tool, Ref(view()));
        if (tools)
            tools->postHookA(event, this, cue);
        if (taken)
            return true;
    }
    return false;
}

QVRect QVENode::bounds(QVSpace space) const {
    return view() ? bounds(QVENodeParts{}, space) : QVEMemberT::bounds(space);
}

QVRect QVENode::bounds(QVENodeParts parts, QVSpace space) const {
    QVRect result = viewBounds(space);
    for (const QVEConnector* connector : connectors().as<QVEConnector>()) {
        if (connector->isShown())
            result.unite(connector->viewBounds(space));
    }
    if (parts.nodeLabels) {
        for (const QVENodeLabel* label : labels().as<QVENodeLabel>())
            result.unite(label->viewBounds(space));
    }
    // The edges may have other local coordinates than the node.
    if (const QVRect world = parts.edges ? edgeBounds(parts.edgeLabels) : QVRect{}; !world.isEmpty())
        result.unite(space == QVSpace::World ? world : world.translated(-worldOrigin()));
    return result;
}

QVRect QVENode::edgeBounds(bool withLabels) const {
    QVRect result;
    const auto add = [&](const auto& edges) {
        for (const QVDEdge* edge : edges)
            result.unite(withLabels ? editorPart(edge)->boundsWithLabels() : editorPart(edge)->viewBounds());
    };
    add(outEdges());
    add(inEdges());
    if (isExpanded()) {
        QVDEdgeDList inner;
        childGraph()->collectEdges(inner, QVDepth::Nested);
        add(inner);
    }
    return result;
}

} // namespace qv
