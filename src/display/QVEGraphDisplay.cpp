// The display's life, what it shows, and its hit tests.

#include "display/QVEGraphDisplay.h"

#include "display/QVEBuffer.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "display/tooltips/QVEDisplayToolTips.h"
#include "model/QVEGraphManager.h"
#include "platform/OffscreenWindow.h"
#include "platform/com/Dispatch.h"
#include "tools/QVEAutoScroller.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

// Caps `selectionHandleSize`; with the default handle size of 5 it is reached at a zoom of 20.25.
constexpr int kLargestHandleSize = 20;

// Shared by all displays without a window of their own, so that `m_pHostWindow` is never null.
CWnd* noWindow() {
    static OffscreenWindow window;
    return &window;
}

} // namespace

QVEGraphDisplay::QVEGraphDisplay(CWnd* hostWindow)
    : m_pHostWindow(hostWindow ? hostWindow : noWindow()),
      m_pTransformer(std::make_unique<QVEGraphDisplayTransformer>(*this)),
      m_pToolTips(std::make_unique<QVEDisplayToolTips>(*this)) {
    toolManager(makeRef<QVEToolManager>());
    // Null asks for a fresh set, so `m_pPreferences` is set from here on. The call updates the
    // scroll bars, which needs the transformer made above.
    preferences(nullptr);
}

// The order matters. The sink and the notify window go first, so that the teardown is not reported
// to them. The host window is released while the tool manager is still set, because that step asks
// it about the mouse capture. The preferences hold a plain pointer to this display, so it must
// leave their list.
QVEGraphDisplay::~QVEGraphDisplay() {
    eventSink(nullptr);
    notifyWindow(nullptr);
    releaseHostWindow();
    toolManager(nullptr);
    if (QVEGraphManager* const manager = graphManager())
        manager->detachReceiver(this);
    m_pPreferences->removeDisplay(this);
}

QVEGraph* QVEGraphDisplay::graph() const {
    return m_pGraph;
}

// Answers the graph shown afterwards, so a caller can tell a refusal by comparing. A graph of
// another manager is refused; null is accepted and empties the display.
QVEGraph* QVEGraphDisplay::graph(QVEGraph* graph) {
    if (graph == m_pGraph || (graph && (!graphManager() || graph->graphManager() != graphManager())))
        return m_pGraph;
    // A handler that runs during the calls below may drop the last reference to this display. It
    // may also switch the graph again, which is why `m_pGraph` is read afresh afterwards.
    const Ref<QVEGraphDisplay> keepAlive = this;
    m_pGraph = graph;
    m_pActiveGraph = graph;
    m_shownOrigin = graph ? graph->worldOrigin() : QVPoint{};
    if (graph && !showsAuxiliaryGraph())
        graphManager()->currentGraph(graph);
    if (m_pPreferences->fitInWindowOnSwitchGraph())
        fitInWindow();
    if (m_pGraph && graphManager())
        graphManager()->invalidate();
    else
        invalidateAll();
    return m_pGraph;
}

QVEGraph* QVEGraphDisplay::activeGraph() const {
    return m_pActiveGraph;
}

std::optional<QVRect> QVEGraphDisplay::contentExtent() const {
    return m_pGraph && !m_pGraph->isEmpty() ? std::optional(graphExtent()) : std::nullopt;
}

void QVEGraphDisplay::releaseHostWindow() {
    CWnd& window = *m_pHostWindow;
    // The manager may be serving another display by now, whose capture must not be released.
    const bool heldTheMouse = m_pToolManager && m_pToolManager->hasCapture() && m_pToolManager->pGraphDisplay() == this;
    if (m_runsBlinkTimer)
        stopBlinking();
    m_pToolTips->leaveWindow();
    if (window.exists()) {
        window.killTimer(HostTimer);
        if (heldTheMouse)
            window.releaseCapture();
    }
    // From here on nothing reaches the window, which may be half destroyed.
    m_pHostWindow = noWindow();
    m_pDblBuffer.reset();
    m_pFeedbackBuffer.reset();
    // A gesture cancelled here finds the shared offscreen window and no buffers.
    leaveToolManager();
}

void QVEGraphDisplay::postToNotifyWindow(QVEDisplayMessage message, LONG first, LONG second) const {
    // Posting does not wait, so the receiver handles the message later, from its message loop.
    if (m_pNotifyWindow)
        m_pNotifyWindow->postMessage(static_cast<UINT>(message), first, second);
}

void QVEGraphDisplay::toolManager(QVEToolManager* manager) {
    const Ref<QVEToolManager> successor = manager;
    // Setting the same manager again cancels no gesture, but still links it back to this display.
    if (successor != m_pToolManager)
        leaveToolManager();
    m_pToolManager = successor;
    if (successor)
        successor->pGraphDisplay(this);
}

void QVEGraphDisplay::preferences(QVEDisplayPreferences* preferences) {
    const Ref<QVEDisplayPreferences> successor = preferences ? Ref(preferences) : makeRef<QVEDisplayPreferences>();
    if (m_runsBlinkTimer)
        stopBlinking();
    // Adding comes before removing, so setting the current preferences again lists the display
    // twice for a moment and then drops one entry. The other way round would work too, but here
    // the display is always listed somewhere.
    successor->addDisplay(this);
    if (const Ref<QVEDisplayPreferences> previous = std::exchange(m_pPreferences, successor)) {
        previous->removeDisplay(this);
        invalidateAll();
    }
    m_pTransformer->updateBothScrollBars();
}

QVEDrawingLayerInfo* QVEGraphDisplay::drawingLayerInfo() const {
    return m_pPreferences->drawingLayerInfo();
}

IDispatch* QVEGraphDisplay::dispatchInterface(bool addRef) {
    IDispatch* const dispatch = pInterface();
    // With `addRef` the caller owns a reference and must release it.
    if (dispatch && addRef)
        dispatch->AddRef();
    return dispatch;
}

QVEGraph* QVEGraphDisplay::graphAt(QVPoint point) {
    return m_pGraph ? preparedGraph()->graphAt(point) : nullptr;
}

QVENode* QVEGraphDisplay::nodeAt(QVPoint point, QVDepth depth, QVEGraph* graph) {
    // A null `graph` stands for the shown one, here and in the hit tests below.
    graph = preparedGraph(graph);
    return graph ? graph->nodeAt(point, depth, hitOptions()) : nullptr;
}

QVEEdge* QVEGraphDisplay::edgeAt(QVPoint point, QVDepth depth, QVEGraph* graph) {
    graph = preparedGraph(graph);
    return graph ? graph->edgeAt(point, depth, hitOptions()) : nullptr;
}

QVELabel* QVEGraphDisplay::labelAt(QVPoint point, QVDepth depth, QVEGraph* graph) {
    graph = preparedGraph(graph);
    return graph ? graph->labelAt(point, depth, hitOptions()) : nullptr;
}

QVEConnector* QVEGraphDisplay::connectorAt(QVPoint point, QVDepth depth, QVEGraph* graph) {
    graph = preparedGraph(graph);
    return graph ? graph->connectorAt(point, depth, hitOptions()) : nullptr;
}

QVEGraphObject* QVEGraphDisplay::objectAt(QVPoint point, QVDepth depth, QVEGraph* graph) {
    graph = preparedGraph(graph);
    return graph ? graph->objectAt(point, depth, hitOptions()) : nullptr;
}

QVEGraphObject* QVEGraphDisplay::deepObjectAt(QVPoint point, QVEGraph*& innermost) {
    // Cleared first, so the caller reads null even when no graph is shown.
    innermost = nullptr;
    return m_pGraph ? preparedGraph()->objectAtDeep(point, innermost, hitOptions()) : nullptr;
}

void QVEGraphDisplay::objectsInRect(const QVRect& worldRect, QVDList& objects, QVEGraph* graph, QVDepth depth) {
    if ((graph = preparedGraph(graph)))
        graph->collectObjectsInRect(worldRect.inflated(selectionHandleSize()), objects, drawingLayerInfo(), depth);
}

// The square root lets handles grow more slowly than the zoom. With a handle size of 5, zoom 1
// gives 4 + 2 = 6, zoom 4 gives 8 + 2 = 10, and zoom 100 gives 42, cut to 20. The preferences do
// not check their values, so the sum saturates and a negative result becomes 0.
int QVEGraphDisplay::selectionHandleSize() const {
    const LONG scaled = truncateToLong(std::sqrt(std::max(zoomLevel(), 0.0)) * (m_pPreferences->handleSize() - 1.0));
    return std::clamp(saturatedSum(scaled, 2), 0, kLargestHandleSize);
}

QVEToolTipCtrl& QVEGraphDisplay::toolTipCtrl() {
    return m_pToolTips->control();
}

void QVEGraphDisplay::hideToolTip() {
    m_pToolTips->hideHover();
}

void QVEGraphDisplay::suspendToolTips(bool suspend) {
    m_pToolTips->suspend(suspend);
}

// Sets the graph's scale to world units per pixel, 0.5 at zoom 2. The scale is stored in the
// graph, which displays with other zooms may share, so it is set anew before each hit test. A zoom
// of 0 or less leaves the previous scale.
QVEGraph* QVEGraphDisplay::preparedGraph(QVEGraph* graph) const {
    graph = graph ? graph : m_pGraph.get();
    if (const double zoom = zoomLevel(); graph && zoom > 0)
        graph->deviceScale(1 / zoom);
    return graph;
}

QVEHitOptions QVEGraphDisplay::hitOptions() {
    return {.layers = drawingLayerInfo(), .display = this};
}

QVRect QVEGraphDisplay::graphExtent() const {
    // Needs a graph; `contentExtent` checks for one first.
    return m_pGraph->bounds();
}

/// Such a graph, or one folded into it, cannot be a manager's current graph.
bool QVEGraphDisplay::showsAuxiliaryGraph() const {
    const QVDGraph* graph = m_pGraph;
    // Climbs from a folder's graph to the graph that holds its folder node, until one is not a
    // folder; that outermost graph decides.
    while (graph && graph->isFolder())
        graph = graph->folderNode()->ownerGraph();
    return graph && graph->isOwnerOf();
}

/// A gesture is cancelled while its tool still has the display, so that it can put everything back.
void QVEGraphDisplay::leaveToolManager() {
    // The local reference keeps the manager alive should cancelling replace `m_pToolManager`.
    const Ref<QVEToolManager> manager = m_pToolManager;
    // A manager that has moved on to another display is left alone, with its gesture.
    if (!manager || manager->pGraphDisplay() != this)
        return;
    manager->cancel();
    manager->autoScroller().stop();
    manager->pGraphDisplay(nullptr);
}

} // namespace qv
