#pragma once

#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraphObject.h"
#include "tools/QVETool.h"

#include <utility>

namespace qv {

/// What a select tool does with the tools that views hand out: a press or a double click on an object starts the tool
/// that the object offers for it, with that event, unless a test has offered one of its own for the next press.
struct ViewClickTool : QVETool {
    void onLButtonDown(const QVEMouseEvent& event) override { startToolOf(event, &QVEObject::onLButtonDown); }
    void onLButtonDblClk(const QVEMouseEvent& event) override { startToolOf(event, &QVEObject::onLButtonDblClk); }
    void onLButtonUp(const QVEMouseEvent&) override { ++releases; }

    void startToolOf(const QVEMouseEvent& event, bool (QVEObject::*ask)(const QVEMouseEvent&, Ref<QVETool>&)) {
        ++clicks;
        Ref<QVETool> tool = std::exchange(offered, nullptr);
        QVEGraphObject* const hit = tool ? nullptr : pGraphDisplay()->objectAt(event.logicalPoint());
        if (tool || (hit && (hit->*ask)(event, tool)))
            startTool(tool.get(), event);
    }

    Ref<QVETool> offered;
    int clicks = 0;
    int releases = 0;
};

} // namespace qv
