#pragma once

#include "display/DisplayFixture.h"
#include "tools/QVETool.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

/// What a select tool does with the tools that views hand out: a press or a double click on an object starts the
/// object's tool, with that event.
struct ViewClickTool : QVETool {
    void onLButtonDown(const QVEMouseEvent& event) override { startToolOf(event, &QVEObject::onLButtonDown); }
    void onLButtonDblClk(const QVEMouseEvent& event) override { startToolOf(event, &QVEObject::onLButtonDblClk); }

    void startToolOf(const QVEMouseEvent& event, bool (QVEObject::*ask)(const QVEMouseEvent&, Ref<QVETool>&)) {
        ++clicks;
        Ref<QVETool> subTool;
        if (QVEGraphObject* const hit = pGraphDisplay()->objectAt(event.logicalPoint());
            hit && (hit->*ask)(event, subTool))
            startTool(subTool, event);
    }

    int clicks = 0;
};

/// The display fixture with a view click tool current. The host logs what it hears, and refuses one event by name.
struct ViewToolFixture : DisplayFixture {
    ViewToolFixture() {
        listen();
        tools.setCurrentTool(clicker);
    }

    bool hear(const char* event) {
        heard.emplace_back(event);
        if (whenHeard)
            whenHeard(event);
        return refused == event;
    }
    bool onBeforeResize(QVEObject*) override { return hear("before resize"); }
    bool onAfterResize(QVEObject*) override { return hear("after resize"); }
    bool onAfterEdit(const QVEEditedObjects&) override { return hear("after edit"); }

    QVEToolManager& tools = host.tools();
    Ref<ViewClickTool> clicker = makeRef<ViewClickTool>();
    std::vector<std::string> heard;
    std::string refused;
    /// What the host does besides.
    std::function<void(const std::string&)> whenHeard;
};

} // namespace qv
