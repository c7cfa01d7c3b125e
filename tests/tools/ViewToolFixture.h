#pragma once

#include "display/DisplayFixture.h"
#include "tools/QVETool.h"
#include "tools/ViewClickTool.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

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
