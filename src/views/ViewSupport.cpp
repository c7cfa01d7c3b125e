/*
 * Holds small helpers for views: conversions between world and device measures, and edits that run
 * as commands. The edits look up the graph manager through the object's owner graph and do nothing
 * without one.
 */
#include "views/ViewSupport.h"

#include "commands/QVEChangeObjectNameCmd.h"
#include "commands/QVEResizeCmd.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "toolkit/graph/QVDGraph.h"

namespace qv {
namespace {

Ref<QVEGraphManager> managerOfOwner(const QVEGraphObject& object) {
    const QVEGraph* const graph = object.logicalOwnerGraph();
    return graph ? graph->graphManager() : nullptr;
}

} // namespace

LONG worldLength(const QVGraphObject& object, LONG pixels) {
    const QVDGraph* graph = object.coordinateGraph();
    return graph ? graph->deviceToWorldSize({pixels, pixels}).width : pixels;
}

RECT markerBox(const QVEDrawInfo& drawInfo, const QVGraphObject& object, QVPoint center, LONG pixels) {
    // Keeps a product just below a whole number from losing a pixel: 100 * 0.29 comes out slightly
    // under 29 and would be cut to 28.
    constexpr double roundingSlack = 1e-6;
    const QVDGraph* graph = object.coordinateGraph();
    const LONG size =
        truncateToLong(pixels * (graph ? graph->deviceScale() : 1) * drawInfo.zoomLevel() + roundingSlack);
    // Half the size, rounded down, centres the box: a size of 7 shifts it by -3, so it spans -3 to
    // 4 around the point.
    return RECT::at(drawInfo.transform().devicePoint(center), {size, size}).translated(-(size / 2), -(size / 2));
}

RECT deviceRectOn(const QVEGraphDisplay* display, const QVRect& rect) {
    return display ? display->transform().transformSize(rect) : RECT{};
}

COLORREF selectionColor(const QVEDrawInfo& drawInfo, COLORREF fallback) {
    const QVEGraphDisplay* display = drawInfo.graphDisplay();
    return display ? display->preferences()->selectedColor() : fallback;
}

void renameByCommand(QVEGraphObject& object, StringView name) {
    if (const Ref<QVEGraphManager> manager = managerOfOwner(object))
        manager->execute(makeRef<QVEChangeObjectNameCmd>(&object, name).get());
}

template <class Object>
bool resizeByCommand(Object& object, QVTuple size) {
    const Ref<QVEGraphManager> manager = managerOfOwner(object);
    if (!manager)
        return false;
    manager->execute(makeRef<QVEResizeCmd>(&object, size, QVEResizeHandle::Center, false, nullptr).get());
    return true;
}

bool resizeByCommand(QVENode& node, QVTuple size) {
    // The explicit template argument matters: a plain call would choose this overload again and
    // recurse without end.
    return resizeByCommand<QVENode>(node, size);
}

bool resizeByCommand(QVELabel& label, QVTuple size) {
    return resizeByCommand<QVELabel>(label, size);
}

} // namespace qv
