#include "views/ViewSupport.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "toolkit/graph/QVDGraph.h"

namespace qv {

LONG worldLength(const QVGraphObject& object, LONG pixels) {
    const QVDGraph* graph = object.coordinateGraph();
    return graph ? graph->deviceToWorldSize({pixels, pixels}).width : pixels;
}

RECT markerBox(const QVEDrawInfo& drawInfo, const QVGraphObject& object, QVPoint center, LONG pixels) {
    constexpr double roundingSlack = 1e-6;
    const QVDGraph* graph = object.coordinateGraph();
    const LONG size =
        truncateToLong(pixels * (graph ? graph->deviceScale() : 1) * drawInfo.zoomLevel() + roundingSlack);
    return RECT::at(drawInfo.transform().devicePoint(center), {size, size}).translated(-(size / 2), -(size / 2));
}

RECT deviceRectOn(const QVEGraphDisplay* display, const QVRect& rect) {
    return display ? display->transform().transformSize(rect) : RECT{};
}

COLORREF selectionColor(const QVEDrawInfo& drawInfo, COLORREF fallback) {
    const QVEGraphDisplay* display = drawInfo.graphDisplay();
    return display ? display->preferences()->selectedColor() : fallback;
}

void renameByCommand(QVEGraphObject&, StringView) {}

} // namespace qv
