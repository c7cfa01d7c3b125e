#include "tools/QVEMarqueeTool.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "platform/CDC.h"
#include "platform/Desktop.h"

namespace qv {
namespace {

/// The hatching repeats every eight pixels.
constexpr LONG kPatternPeriod = 8;

/// Where the hatching starts after a scroll by `distance` pixels: a signed remainder, whatever the distance.
LONG patternPhase(LONG phase, int distance) {
    return static_cast<LONG>((std::int64_t{phase} + distance) % kPatternPeriod);
}

} // namespace

void QVEMarqueeTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (m_tracking || !display)
        return;
    QVEGraph* const graph = display->graphAt(event.logicalPoint());
    m_pClipGraph = isNestedGraph(graph) ? graph : nullptr;
    if (m_pClipGraph)
        clipCursor(false);
    m_startPoint = m_currentPoint = event.point;
    beginTracking();
}

void QVEMarqueeTool::onMouseMove(const QVEMouseEvent& event) {
    if (!m_tracking)
        return;
    m_currentPoint = event.point;
    drawFeedback();
}

void QVEMarqueeTool::onLButtonUp(const QVEMouseEvent& event) {
    if (!m_tracking)
        return;
    stopAutoScroll();
    clearFeedback();
    m_currentPoint = event.point;
    clipCursor(true);
    finish(false, event.keyFlags);
}

bool QVEMarqueeTool::onCancel() {
    if (!m_tracking)
        return false;
    cancelAutoScroll();
    clearFeedback();
    clipCursor(true);
    finish(true, 0);
    return true;
}

void QVEMarqueeTool::onInstall() {
    if (m_tracking)
        beginTracking();
}

void QVEMarqueeTool::onPostScroll(int dx, int dy) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (!m_tracking || !display)
        return;
    m_currentPoint = display->cursorPosition();
    m_brushOrigin = {patternPhase(m_brushOrigin.x, dx), patternPhase(m_brushOrigin.y, dy)};
    m_startPoint = {saturatedDifference(m_startPoint.x, dx), saturatedDifference(m_startPoint.y, dy)};
    drawFeedback();
    clipCursor(false);
}

void QVEMarqueeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (!m_tracking)
        return;
    const RECT band = bandRect();
    covered = drawInfo.transform().transformRectLong(band);
    drawInfo.dc().drawDragRect(band, m_borderSize, m_brushOrigin);
}

void QVEMarqueeTool::startMarquee(POINT start, POINT current, QVEGraph* graph) {
    m_startPoint = start;
    m_currentPoint = current;
    if (graph && isNestedGraph(graph)) {
        m_clipCursorInNestedGraph = true;
        m_pClipGraph = graph;
        clipCursor(false);
    }
}

QVEGraph* QVEMarqueeTool::clipGraph() const {
    return m_pClipGraph.get();
}

void QVEMarqueeTool::clipGraph(QVEGraph* graph) {
    m_pClipGraph = graph;
}

RECT QVEMarqueeTool::bandRect() const {
    return RECT{m_startPoint.x, m_startPoint.y, m_currentPoint.x, m_currentPoint.y}.normalized();
}

QVRect QVEMarqueeTool::worldBand() const {
    const QVEGraphDisplay* const display = pGraphDisplay();
    return display ? display->transform().transformRectLong(bandRect()) : QVRect{};
}

void QVEMarqueeTool::clipCursor(bool release) {
    // The pointer goes free also when the graph has gone meanwhile.
    if (release && std::exchange(m_confinesPointer, false))
        return Desktop::current().confinePointer(std::nullopt);
    const QVEGraphDisplay* const display = pGraphDisplay();
    const QVEGraph* const graph = m_pClipGraph.get();
    if (release || !m_clipCursorInNestedGraph || !graph || !display)
        return;
    const RECT client = display->transform().transformSize(graph->QVDGraph::bounds());
    Desktop::current().confinePointer(display->hostWindow().clientToScreen(client));
    m_confinesPointer = true;
}

bool QVEMarqueeTool::isNestedGraph(const QVEGraph* graph) const {
    const QVEGraphDisplay* const display = pGraphDisplay();
    return graph && display && graph != display->graph();
}

void QVEMarqueeTool::beginTracking() {
    m_tracking = true;
    hideFeedback(nullptr, true);
    startAutoScroll();
}

void QVEMarqueeTool::finish(bool cancelled, UINT keyFlags) {
    m_tracking = false;
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    onMarqueeFinished(cancelled, keyFlags);
    if (!display)
        return;
    display->updateBuffer();
    display->hostWindow().invalidateRect(display->hostWindow().clientRect());
    display->hostWindow().updateWindow();
}

} // namespace qv
