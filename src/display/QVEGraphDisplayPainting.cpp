// Painting goes through the double buffer: invalidating marks a part of it dirty, and a paint draws the graph into that
// part alone before it copies pixels to the window.

#include "display/QVEGraphDisplay.h"

#include "display/QVEBuffer.h"
#include "display/QVEDrawInfo.h"
#include "model/objects/QVEGraph.h"
#include "tools/QVEToolManager.h"

namespace qv {

// Describes a drawing into the double buffer, limited to the part that is dirty at this moment;
// the buffer is created if it does not exist yet.
QVEDrawInfo::QVEDrawInfo(QVEGraphDisplay& display)
    : QVEDrawInfo(&display, display.bufferDC(), display.transform(), *display.drawingLayerInfo(),
                  display.doubleBuffer().invalidRect(), QVEDrawTarget::Unstated) {}

void QVEGraphDisplay::onDraw(CDC& dc, const RECT& rect) {
    const Ref<QVEGraphDisplay> keepAlive = this;
    // Has to precede the buffer update, since a changed range can scroll or invalidate the buffer.
    // With false, existing ranges grow over the content but are not cut down to it.
    updateScrollRanges(false);
    if (const Ref<QVEToolManager> tools = m_pToolManager)
        tools->updateBuffer(*this);
    else
        updateBuffer();
    doubleBuffer().blit(rect, dc);
}

// Selection handles reach beyond an object's bounds, so the margin covers them: with a handle size
// of 6 the rectangle grows by 8 pixels on each side.
void QVEGraphDisplay::invalidateRect(const RECT& deviceRect, bool updateNow) {
    constexpr int slack = 2;
    resetHitTestCache();
    invalidateWindow(deviceRect.inflated(selectionHandleSize() + slack), updateNow);
}

void QVEGraphDisplay::invalidateWorldRect(const QVRect& worldRect, bool updateNow) {
    // The extra pixel makes up for rounding in the conversion to device coordinates.
    invalidateRect(transform().transformSize(worldRect).inflated(1), updateNow);
}

void QVEGraphDisplay::invalidateAll(bool updateNow) {
    resetHitTestCache();
    invalidateWindow(hostWindow().clientRect(), updateNow);
}

// Leaves the hit test cache alone, because blinking changes how objects look and not where they
// are.
void QVEGraphDisplay::invalidateSelectionRect(const QVRect& worldRect) {
    invalidateWindow(transform().transformSize(worldRect).inflated(selectionHandleSize() + 1), false);
}

void QVEGraphDisplay::updateBuffer() {
    redraw(doubleBuffer());
}

void QVEGraphDisplay::redraw(QVEBuffer& buffer) {
    if (!buffer.isDirty())
        return;
    const RECT dirty = buffer.invalidRect();
    // Validating before drawing lets anything invalidated by the drawing itself stay dirty for the
    // next paint. The rectangle has to be copied first, as this call clears it.
    buffer.validate();
    const ScopedClip clip(buffer.dc(), dirty);
    QVEDrawInfo drawInfo(this, buffer.dc(), transform(), *drawingLayerInfo(), dirty, QVEDrawTarget::Screen);
    const Ref<QVEToolManager> tools = m_pToolManager;
    if (tools)
        tools->onDrawStart(drawInfo);
    // Without a visible graph and view the dirty part is still filled, or the old pixels would
    // remain in the buffer.
    if (m_pGraph && m_pGraph->view() && m_pGraph->visible())
        preparedGraph()->draw(drawInfo);
    else
        buffer.dc().fillSolidRect(dirty, whiteColor);
    if (tools)
        tools->onDrawEnd(drawInfo);
}

QVEDblBuffer& QVEGraphDisplay::doubleBuffer() {
    if (!m_pDblBuffer)
        m_pDblBuffer = std::make_unique<QVEDblBuffer>(hostWindow());
    return *m_pDblBuffer;
}

CDC& QVEGraphDisplay::bufferDC() {
    return doubleBuffer().dc();
}

QVEDblBuffer& QVEGraphDisplay::feedbackBuffer() {
    if (!m_pFeedbackBuffer)
        m_pFeedbackBuffer = std::make_unique<QVEDblBuffer>(hostWindow());
    return *m_pFeedbackBuffer;
}

// Marks buffer and window together: a window area marked alone would be painted with the buffer's
// old pixels. The rectangle is cut to the client area first, and updateNow paints before the call
// returns.
void QVEGraphDisplay::invalidateWindow(const RECT& rect, bool updateNow) {
    if (!hostWindow().exists())
        return;
    const RECT visible = rect.intersected(hostWindow().clientRect());
    doubleBuffer().invalidate(visible);
    hostWindow().invalidateRect(visible);
    if (updateNow)
        hostWindow().updateWindow();
}

} // namespace qv
