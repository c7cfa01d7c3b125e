#pragma once

#include "commands/CommandFixture.h"
#include "display/QVEDrawingLayerInfo.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"
#include "tools/ViewClickTool.h"

#include <gmock/gmock.h>

namespace qv {

/// The small diagram in a window, a user, and a record of the notifications. Space is free around (0, 80).
class BuildingToolTest : public DisplayedCommandTest {
protected:
    static constexpr QVPoint kEmpty{0, 80};

    BuildingToolTest() {
        manager->deselectAll();
        log.clear();
    }

    /// Makes a tool current, and the next notifications the only ones recorded.
    void use(QVETool* tool) {
        tools.setCurrentTool(tool);
        log.clear();
    }
    void useClickTool() { use(clickTool.get()); }

    /// The nodes of the graph and of the one nested in it, temporary ones included.
    LONG nodeCount() const { return graph->nodes().count() + child->nodes().count(); }
    LONG edgeCount() const { return graph->edges().count() + child->edges().count(); }

    /// What a gesture must never leave behind: members without their own visibility, and the capture.
    int leftovers() const {
        int count = host.window.hasCapture() ? 1 : 0;
        for (const QVEGraph* each : {graph, child}) {
            for (QVDNode* node : each->nodes().as<QVDNode>()) {
                count += editorPart(node)->visible() ? 0 : 1;
                for (QVNodeLabel* label : node->labels().as<QVNodeLabel>())
                    count += editorPart(label)->visible() ? 0 : 1;
            }
            for (QVDEdge* edge : each->edges().as<QVDEdge>()) {
                count += editorPart(edge)->visible() ? 0 : 1;
                for (QVEdgeLabel* label : edge->labels().as<QVEdgeLabel>())
                    count += editorPart(label)->visible() ? 0 : 1;
            }
        }
        return count;
    }

    std::vector<const QVEGraphObject*> selection() const {
        std::vector<const QVEGraphObject*> selected;
        for (const QVEGraph* each : {graph, child}) {
            for (QVDNode* node : each->nodes().as<QVDNode>())
                if (editorPart(node)->isSelected())
                    selected.push_back(editorPart(node));
            for (QVDEdge* edge : each->edges().as<QVDEdge>())
                if (editorPart(edge)->isSelected())
                    selected.push_back(editorPart(edge));
        }
        return selected;
    }

    QVEToolManager& tools = host.tools();
    Ref<ViewClickTool> clickTool = makeRef<ViewClickTool>();
    QVEDrawingLayerInfo& displayLayers = *display->drawingLayerInfo();
};

} // namespace qv
