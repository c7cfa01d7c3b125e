/*
 * Adds to the marquee tracking of its base class a band placed in advance and a report to the host
 * at the end. init only stores the band; each install converts it to client coordinates and starts
 * tracking at once, and while a preset exists presses are dropped.
 */
#include "tools/QVEDrawMarqueeTool.h"

#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"

namespace qv {

QVEDrawMarqueeTool::QVEDrawMarqueeTool(bool autoRelease) : QVEMarqueeTool(autoRelease) {
    clipCursorInNestedGraph(true);
    disableHitTestOnMouseMove(true);
}

void QVEDrawMarqueeTool::init(QVPoint start, QVPoint end, bool pointsInWorld, QVEGraph* graph) {
    m_presetStart = start;
    m_presetEnd = end;
    m_presetInWorld = pointsInWorld;
    m_pPresetGraph = graph;
    clipGraph(graph);
    m_hasPreset = true;
}

void QVEDrawMarqueeTool::onInstall() {
    if (!m_hasPreset || tracking() || !pGraphDisplay())
        return QVEMarqueeTool::onInstall();
    // The preset stays as it was given, so that each install starts from it.
    QVEGraph* const graph = m_pPresetGraph.get();
    // Only a nested graph clips; for the shown graph, or one that has gone, the clip is cleared.
    clipGraph(isNestedGraph(graph) ? graph : nullptr);
    if (clipGraph()) {
        clipCursorInNestedGraph(true);
        clipCursor(false);
    }
    // Converted here and not in init, since the conversion needs a display and its current
    // transform.
    startPoint(presetPoint(m_presetStart));
    currentPoint(presetPoint(m_presetEnd));
    beginTracking();
}

void QVEDrawMarqueeTool::onLButtonDown(const QVEMouseEvent& event) {
    if (!m_hasPreset)
        QVEMarqueeTool::onLButtonDown(event);
}

// Reports a cancelled band too, with 1 in value2. If notify returns false, the tool stays
// installed.
void QVEDrawMarqueeTool::onMarqueeFinished(bool cancelled, UINT) {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    const Ref<QVEGraphManager> manager = display ? display->graphManager() : nullptr;
    if (!manager)
        return;
    QVENotifyCmd notification(QVENotifyCode::MarqueeDrawn);
    notification.graph(clipGraph());
    notification.rect(worldBand());
    notification.value2(cancelled ? 1 : 0);
    if (manager->notify(notification) && !isManagerActive())
        switchToDefaultTool();
}

POINT QVEDrawMarqueeTool::presetPoint(QVPoint point) const {
    return m_presetInWorld ? pGraphDisplay()->transform().devicePoint(point) : POINT{point.x, point.y};
}

} // namespace qv
