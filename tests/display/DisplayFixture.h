#pragma once

#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "support/Printers.h"
#include "support/ScriptedHost.h"
#include "views/QVENodeView.h"

#include <gmock/gmock.h>

namespace qv {

/// Two red nodes and an edge in a window of 400 by 300 pixels, at zoom 1 around the origin. The test is the event sink.
struct DisplayFixture : testing::Test, QVEHostEventSink {
    static constexpr COLORREF kRed = RGB(255, 0, 0);

    QVENode& addNode(QVPoint center) {
        QVENode& node = *graph.newNode(center, {40, 40});
        node.nodeView()->backgroundColor(kRed);
        return node;
    }

    void listen() {
        display.eventSink(this);
        display.suppressEvents(false);
    }

    ScriptedDesktop desktop;
    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    QVENode& left = addNode({-100, 0});
    QVENode& right = addNode({100, 50});
    QVEEdge& edge = *graph.newEdge(&left, &right);
    ScriptedHost host{desktop, *manager};
    QVEGraphDisplay& display = *host.display;
    QVEDisplayPreferences& preferences = *display.preferences();
};

} // namespace qv
