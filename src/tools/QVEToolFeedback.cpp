// A tool's feedback. The double buffer holds the picture with the feedback, and the feedback buffer a clean copy of it.

#include "tools/QVETool.h"

#include "display/QVEBuffer.h"
#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"

namespace qv {
namespace {

/// The pixels that feedback in a world rectangle may touch, selection handles included. Feedback that a world
/// rectangle cannot hold, as when the window shows more than the coordinates reach, may be anywhere in the window.
RECT pixelsAround(const QVEGraphDisplay& display, const QVRect& world) {
    if (world.reachesCoordinateLimit())
        return display.hostWindow().clientRect();
    return display.transform().transformSize(world.inflated(1)).inflated(2 * display.selectionHandleSize() + 1);
}

} // namespace

void QVETool::hideFeedback(const QVRect* extra, bool updateNow) {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display)
        return;
    if (const QVRect stale = m_feedbackRect.united(extra ? *extra : QVRect{}); !stale.isEmpty())
        display->invalidateRect(pixelsAround(*display, stale));
    display->updateBuffer();
    m_feedbackRect = {};
    m_feedbackDrawn = true;

    const RECT client = display->hostWindow().clientRect();
    display->feedbackBuffer().resize(client.size());
    display->doubleBuffer().blit(client, display->feedbackBuffer().dc());
    // The copy is clean now, whatever a resize since the last gesture marked in it.
    display->feedbackBuffer().validate();
    drawFeedback(updateNow);
}

void QVETool::drawFeedback(bool updateNow) {
    if (!m_feedbackDrawn)
        return hideFeedback(nullptr, updateNow);
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display)
        return;
    // What was invalidated during the gesture belongs into the clean copy, under the feedback.
    display->feedbackBuffer().invalidate(display->doubleBuffer().invalidRect());
    display->doubleBuffer().validate();
    display->redraw(display->feedbackBuffer());

    const RECT client = display->hostWindow().clientRect();
    display->feedbackBuffer().blit(client, display->bufferDC());
    QVEDrawInfo drawInfo(display, display->bufferDC(), display->transform(), *display->drawingLayerInfo(), client,
                         QVEDrawTarget::Screen);
    drawInfo.drawInvisible(true);
    QVRect covered;
    onDrawFeedback(drawInfo, covered);

    const QVRect changed = std::exchange(m_feedbackRect, covered).united(covered);
    if (changed.isEmpty())
        return;
    display->hostWindow().invalidateRect(pixelsAround(*display, changed).intersected(client).inflated(1));
    if (updateNow)
        display->hostWindow().updateWindow();
}

void QVETool::clearFeedback() {
    const QVRect stale = std::exchange(m_feedbackRect, {});
    m_feedbackDrawn = false;
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display || stale.isEmpty())
        return;
    display->invalidateRect(pixelsAround(*display, stale));
    if (QVEGraphManager* const manager = display->graphManager())
        manager->invalidateRect(stale);
}

void QVETool::repaintUnderFeedback() {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!display || !m_feedbackDrawn)
        return;
    QVEDblBuffer& picture = display->doubleBuffer();
    QVEDblBuffer& clean = display->feedbackBuffer();
    clean.invalidate(picture.invalidRect());
    picture.validate();
    const RECT renewed = clean.invalidRect();
    if (renewed.isEmpty())
        return;
    display->redraw(clean);
    clean.blit(renewed, picture.dc());

    // Outside, the feedback stays as it was drawn last. The feedback rectangle takes in what is drawn now, so that the
    // next `drawFeedback` or `clearFeedback` repaints both.
    const ScopedClip clip(picture.dc(), renewed);
    QVEDrawInfo drawInfo(display, picture.dc(), display->transform(), *display->drawingLayerInfo(), renewed,
                         QVEDrawTarget::Screen);
    drawInfo.drawInvisible(true);
    QVRect covered;
    onDrawFeedback(drawInfo, covered);
    m_feedbackRect = m_feedbackRect.united(covered);
}

void QVETool::postScroll(int dx, int dy) {
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay(); display && m_feedbackDrawn) {
        QVEDblBuffer& clean = display->feedbackBuffer();
        clean.scroll(dx, dy);
        clean.invalidate(display->doubleBuffer().invalidRect());
        const RECT uncovered = clean.invalidRect();
        display->redraw(clean);
        clean.blit(uncovered, display->bufferDC());
        display->doubleBuffer().validate();
    }
    onPostScroll(dx, dy);
}

} // namespace qv
