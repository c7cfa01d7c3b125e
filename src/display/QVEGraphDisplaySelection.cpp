// What the display does with the selection: it finds its focal point, and makes it blink. The views leave selected
// objects out while the layer switches' blink count is even and not 0.

#include "display/QVEGraphDisplay.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/objects/EditorObjects.h"

namespace qv {

int QVEGraphDisplay::focalPoint(QVPoint& position) const {
    if (!m_pGraph)
        return 0;
    QVEMemberLists selected;
    m_pGraph->appendSelectedObjects(selected);
    QVLabelDList labels;
    labels.append(selected.graphLabels);
    labels.append(selected.nodeLabels);
    labels.append(selected.edgeLabels);

    const int count = selected.nodes.count() + labels.count() + 2 * selected.edges.count();
    if (count == 1)
        position = labels.isEmpty() ? selected.nodes.first()->center() : labels.first()->center();
    return count;
}

void QVEGraphDisplay::startBlinking() {
    if (m_pGraph && m_pGraph->hasSelectedObjects(QVDepth::Nested))
        beginBlinking(QVEBlinkState::Selection);
}

void QVEGraphDisplay::blinkSelection() {
    if (!m_pGraph)
        return;
    QVEMemberLists selected;
    m_pGraph->appendSelectedObjects(selected);
    for (const QVDList* list : QVESelectionLists(selected).all()) {
        for (const QVGraphObject* object : list->as<QVGraphObject>())
            invalidateSelectionRect(object->bounds());
    }
}

void QVEGraphDisplay::beginBlinking(QVEBlinkState state) {
    if (!hostWindow().exists())
        return;
    m_pPreferences->blinkState(state);
    m_runsBlinkTimer = true;
    hostWindow().setTimer(BlinkTimer, static_cast<UINT>(std::max(m_pPreferences->blinkInterval(), 0)));
}

/// The count is shared, so the blink ends in every display of these preferences.
void QVEGraphDisplay::stopBlinking() {
    if (m_pPreferences->blinkState() == QVEBlinkState::Idle && !m_runsBlinkTimer)
        return;
    drawingLayerInfo()->blinkCount(0);
    m_pPreferences->blinkState(QVEBlinkState::Idle);
    for (QVEGraphDisplay* display : m_pPreferences->displays()) {
        display->blinkSelection();
        if (std::exchange(display->m_runsBlinkTimer, false))
            display->hostWindow().killTimer(BlinkTimer);
    }
}

void QVEGraphDisplay::onBlinkTimer() {
    const Ref<QVEGraphDisplay> keepAlive = this;
    m_runsBlinkTimer = true;
    drawingLayerInfo()->blinkCount(saturatedSum(drawingLayerInfo()->blinkCount(), 1));
    blinkSelection();
    hostWindow().updateWindow();
    if (drawingLayerInfo()->blinkCount() > 2 * std::int64_t{m_pPreferences->blinkSequences()})
        stopBlinking();
}

} // namespace qv
