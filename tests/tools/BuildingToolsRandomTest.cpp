#include "support/RandomRuns.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEPasteTool.h"

#include <random>

namespace qv {
namespace {

/// A user who does anything at all with the tools that draw edges, place nodes and paste, and with the edges' own
/// drag and reconnect tools, while the host vetoes at random and takes nodes away.
class BuildingToolsAtRandom : public BuildingToolTest {
public:
    explicit BuildingToolsAtRandom(unsigned seed) : random(seed) {
        QVObjectLists copied;
        copied.nodes.add(left);
        copied.nodes.add(right);
        control->copy(manager.get(), copied);
        // Now and then the host also ends the gesture from its handler.
        log.vetoIf = [this](const SeenNotification&) {
            if (chance(40))
                tools.cancel();
            return chance(8);
        };
    }

    void TestBody() override {}

    /// Takes the steps, and answers what was wrong after the first one that left something wrong.
    std::string run(int steps) {
        for (int i = 0; i < steps; ++i) {
            step();
            if (std::string fault = findInconsistency(*manager); !fault.empty())
                return fault + " at step " + std::to_string(i);
            // Between gestures the window shows the graph as it is.
            if (!tools.isFeedbackDrawn() && !tools.hasCapture() && host.stalePixels() != RECT{})
                return "the window shows what is gone at step " + std::to_string(i);
        }
        host.window.setFocus();
        host.release();
        host.typeKey(VK_ESCAPE);
        if (leftovers() != 0)
            return std::to_string(leftovers()) + " left over at the end";
        if (host.stalePixels() != RECT{})
            return "the window shows what is gone at the end";
        return "";
    }

private:
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random) == 1; }
    int among(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void changeTool() {
        switch (among(5)) {
        case 0:
            tools.setCurrentTool(
                new QVEAddEdgeTool(true, {}, {}, QVCOM::QVEdgeRoutingStyleEnum::Manual, chance(2), chance(2)));
            break;
        case 1: tools.setCurrentTool(new QVEAddNodeTool(true, u"node", {}, chance(2))); break;
        case 2:
            paste->init(control.get());
            tools.setCurrentTool(paste.get());
            break;
        case 3: tools.setCurrentTool(clickTool.get()); break;
        default: tools.active(!tools.active());
        }
    }

    void takeANodeAway() {
        std::vector<QVDNode*> nodes;
        for (QVDNode* node : graph->nodes().as<QVDNode>())
            if (editorPart(node)->visible())
                nodes.push_back(node);
        if (nodes.size() <= 3)
            return;
        graph->removeNode(nodes[static_cast<std::size_t>(among(static_cast<int>(nodes.size())))]);
        display->invalidateAll();
    }

    void step() {
        const POINT point{among(480) - 40, among(380) - 40};
        switch (among(12)) {
        case 0:
        case 1:
        case 2: host.moveTo(point); break;
        case 3:
            host.moveTo(point);
            host.press();
            break;
        case 4:
            host.moveTo(point);
            host.release();
            break;
        case 5:
            host.press(VK_RBUTTON);
            host.release(VK_RBUTTON);
            break;
        case 6: host.typeKey(std::array<UINT, 4>{VK_ESCAPE, VK_DELETE, VK_BACK, 'A'}[among(4)]); break;
        case 7: tools.onTimer({display, HostTimer}); break;
        case 8: chance(2) ? desktop.clearFocus() : host.window.setFocus(); break;
        case 9: changeTool(); break;
        case 10:
            if (chance(4))
                takeANodeAway();
            break;
        default:
            desktop.press(VK_SHIFT);
            host.moveTo(point);
            desktop.release(VK_SHIFT);
        }
    }

    std::mt19937 random;
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    Ref<QVEPasteTool> paste = makeRef<QVEPasteTool>(true);
};

TEST(BuildingToolsAtRandom, LeaveNothingHiddenHeldStaleOrInconsistent) {
    // The host cancels a placed node from its handler: selected (15), inside the nested graph (68), and while it
    // hears of the deselection (73). It cancels a paste as it hears of the deselection at the drop (91), and keeps a
    // cancelled paste tool current (127). A node placed in the nested graph moves out of the frame it widened (165).
    const RandomRuns runs = randomRuns({1U, 2U, 3U, 4U, 15U, 68U, 73U, 91U, 127U, 165U}, 1500);
    for (const unsigned seed : runs.seeds)
        EXPECT_EQ(BuildingToolsAtRandom(seed).run(runs.steps), "") << "seed " << seed;
}

} // namespace
} // namespace qv
