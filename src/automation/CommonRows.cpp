/*
 * Does the work behind the shared rows that need more than one member call: a click is built as a
 * mouse event, offered to the object and followed by a tool start, and bounds fall back to a fixed
 * rectangle when there is no view. The child graph functions each forward one call, so the header
 * needs only a forward declaration of QVEGraphObject.
 */
#include "automation/CommonRows.h"

#include "display/QVEGraphDisplay.h"
#include "model/Utilities.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVEGraphObject.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

// Every type but a right press or a double click goes to onLButtonDown, so a new event type would
// count as a left press.
bool offerPress(QVEObject& object, const QVEMouseEvent& event, Ref<QVETool>& tool) {
    switch (event.type) {
    case QVEMouseEventType::RButtonDown: return object.onRButtonDown(event, tool);
    case QVEMouseEventType::LButtonDblClk: return object.onLButtonDblClk(event, tool);
    default: return object.onLButtonDown(event, tool);
    }
}

/// The rectangle that a new one starts as, so that a client sees when nothing filled it.
constexpr QVRect kInitialRect{-20, 20, 20, -20};

} // namespace

void clickObject(QVEObject& object, QVEGraphDisplay& display, VARIANT_BOOL& handled, QVEMouseEventType type) {
    // Holds a reference until the end, so that a handler that drops the last other one cannot
    // destroy the object during the call.
    const Ref<const QVCounted> keepAlive = &object.counted();
    const Ref<QVEGraphDisplay> keepDisplay = &display;
    const QVEMouseEvent event(&display, display.cursorPosition(), mouseButtonState(), type);
    Ref<QVETool> tool;
    const bool taken = offerPress(object, event, tool);
    // The tool starts whether or not the object says that it took the press.
    QVEToolManager* const manager = display.toolManager();
    // The current tool starts the offered one, so nothing starts without a tool manager or a
    // current tool.
    if (QVETool* const current = tool && manager ? manager->pCurrentTool() : nullptr)
        current->startTool(tool, event);
    // Only VARIANT_FALSE is replaced: a client that passes 1 gets 1 back.
    if (taken && handled == VARIANT_FALSE)
        handled = VARIANT_TRUE;
}

QVRect viewBoundsOrInitial(const QVEObject& object) {
    return object.view() ? object.viewBounds() : kInitialRect;
}

QVEGraph* childGraphOf(const QVEGraphObject& object) {
    return object.associatedGraph();
}

void linkChildGraph(QVEGraphObject& object, QVEGraph* graph) {
    object.associatedGraph(graph);
}

QVEGraph* addChildGraph(QVEGraphObject& object, QVELayoutStyle style) {
    return object.createAssociatedGraph(style);
}

void removeChildGraph(QVEGraphObject& object) {
    object.dropAssociatedGraph();
}

} // namespace qv
