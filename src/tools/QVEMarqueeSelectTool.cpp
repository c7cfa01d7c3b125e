#include "tools/QVEMarqueeSelectTool.h"

#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "toolkit/graph/QVConnector.h"

namespace qv {
namespace {

/// What the selection notifications tell of a band: it selects what it touches, or with Control toggles it.
constexpr LONG kSelects = 1;
constexpr LONG kToggles = 2;

/// What a selected object adds to the area to redraw; a connector stands for its node.
QVRect drawnArea(const QVEGraphObject& member) {
    if (member.isConnector()) {
        const QVEGraphObject* const node = editorMember(static_cast<QVConnector&>(member.drawingObject()).ownerNode());
        return node ? node->viewBounds() : QVRect{};
    }
    return member.viewBounds();
}

/// Whether a node holds a shown graph that contains the whole band.
bool surroundsBand(const QVEGraphObject& member, const QVRect& band) {
    if (!member.isNode())
        return false;
    const QVDGraph* const child = static_cast<QVDNode&>(member.drawingObject()).childGraph();
    return child && child->QVDGraph::bounds().contains(band);
}

} // namespace

QVEMarqueeSelectTool::QVEMarqueeSelectTool(bool autoRelease) : QVEMarqueeTool(autoRelease) {
    clipCursorInNestedGraph(true);
    disableHitTestOnMouseMove(true);
}

void QVEMarqueeSelectTool::onMarqueeFinished(bool cancelled, UINT keyFlags) {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    const Ref<QVEGraph> graph = display ? display->graph() : nullptr;
    const Ref<QVEGraphManager> manager = display ? display->graphManager() : nullptr;
    if (cancelled || !graph || !manager)
        return returnToParent();

    const bool toggles = isControlKeyDown(keyFlags);
    QVRect area;
    if (graph->hasSelectedObjects(QVDepth::Nested, true) && !toggles && !isShiftKeyDown(keyFlags))
        manager->deselectAll(area);

    QVDList touched;
    collectTouched(*graph, worldBand(), touched);
    if (touched.isEmpty()) {
        if (!area.isEmpty())
            manager->invalidateRect(area);
        return returnToParent();
    }

    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    for (QVObject* object : touched)
        notification.add(*editorMember(object));
    notification.value1(toggles ? kToggles : kSelects);
    if (manager->notify(notification)) {
        for (QVObject* object : touched) {
            QVEGraphObject& member = *editorMember(object);
            member.selected(toggles ? !member.isSelected() : true);
            area.unite(drawnArea(member));
        }
    }
    if (!area.isEmpty())
        manager->invalidateRect(area);
    if (!notification.cancel())
        manager->notify(notification, QVENotifyCode::AfterSelect);
    returnToParent();
}

void QVEMarqueeSelectTool::collectTouched(QVEGraph& graph, const QVRect& band, QVDList& touched) const {
    QVDList found;
    graph.collectObjectsInRect(band, found, pGraphDisplay()->drawingLayerInfo(), QVDepth::Nested);
    const bool withinNestedGraph = isNestedGraph(clipGraph());
    for (QVObject* object : found) {
        const QVEGraphObject* const member = editorMember(object);
        if (member && !(withinNestedGraph && surroundsBand(*member, band)))
            touched.add(object);
    }
}

} // namespace qv
