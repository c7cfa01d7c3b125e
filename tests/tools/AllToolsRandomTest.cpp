#include "support/RandomRuns.h"
#include "support/ScriptedEditControl.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDragTool.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVEMouseZoomTool.h"
#include "tools/QVEPanningTool.h"
#include "tools/QVEPasteTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETransferTool.h"
#include "views/QVEGraphView.h"

#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <string>

namespace qv {
namespace {

/// A user who does anything at all with every tool, in the small diagram with its nested graph, while the host vetoes,
/// ends gestures and takes objects away from its handlers, and the window loses the focus and ticks its timers.
///
/// The select tool is the default, so that presses on nodes, handles, edges and labels start the tools that the views
/// hand out: drag, transfer, the select marquee, resize, rename in place, drag edge, reconnect and edge navigation.
class AllToolsAtRandom : public BuildingToolTest {
public:
    explicit AllToolsAtRandom(unsigned seed) : random(seed) {
        QVObjectLists copied;
        copied.nodes.add(left);
        copied.nodes.add(right);
        control->copy(manager.get(), copied);
        for (QVENode* node : {left, right, holder, inner})
            nodes.emplace_back(node);
        nodes.emplace_back(addNode({-150, 100}));
        graph->newEdge(right, holder);
        graph->newEdge(nodes.back().get(), nodes.back().get());
        child->newEdge(inner, child->newNode({40, -100}, {20, 20}));
        tools.setDefaultTool(makeRef<QVESelectTool>());
        log.vetoIf = [this](const SeenNotification&) {
            if (chance(60))
                tools.cancel();
            if (chance(80))
                takeANodeAway();
            return chance(10);
        };
    }

    void TestBody() override {}

    std::string inconsistency() const { return findInconsistency(*manager); }
    /// Between gestures the window shows the graph as it is.
    bool showsWhatIsGone() { return !tools.isFeedbackDrawn() && !tools.hasCapture() && host.stalePixels() != RECT{}; }

    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random) == 1; }
    int among(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    LONG offset(int spread) { return among(2 * spread + 1) - spread; }

    /// Anywhere in the window or a little outside it, which autoscrolls.
    POINT anywhere() { return {among(520) - 60, among(420) - 60}; }

    /// On or near a node, a handle of it, an edge, an edge's end or a label, or anywhere.
    POINT somewhere() {
        const QVTransform& transform = display->transform();
        switch (among(6)) {
        case 0:
            if (const QVENode* node = aNode()) {
                const QVRect box = node->box();
                const std::array<LONG, 3> xs{saturatedDifference(box.left, 1), box.center().x,
                                             saturatedSum(box.right, 1)};
                const std::array<LONG, 3> ys{saturatedSum(box.top, 1), box.center().y,
                                             saturatedDifference(box.bottom, 1)};
                return transform.devicePoint(QVPoint{xs[std::size_t(among(3))], ys[std::size_t(among(3))]});
            }
            break;
        case 1:
            if (const QVENode* node = aNode())
                return transform.devicePoint(node->center() + QVPoint{offset(20), offset(20)});
            break;
        case 2:
            if (QVEEdge* const anEdge = anyEdge()) {
                const QVPoint from = anEdge->sourcePoint();
                const QVPoint to = anEdge->targetPoint();
                const std::array<QVPoint, 3> points{from, to,
                                                    QVPoint{std::midpoint(from.x, to.x), std::midpoint(from.y, to.y)}};
                return transform.devicePoint(points[std::size_t(among(3))] + QVPoint{offset(2), offset(2)});
            }
            break;
        case 3:
            if (QVELabel* const label = anyLabel())
                return transform.devicePoint(label->drawingLabel().bounds().center());
            break;
        default: break;
        }
        return anywhere();
    }

    /// A node that is still a member of a graph.
    QVENode* aNode() {
        QVENode* const node = nodes[std::size_t(among(int(nodes.size())))].get();
        return node && node->ownerGraph() ? node : nullptr;
    }
    QVEEdge* anyEdge() {
        std::vector<QVEEdge*> edges;
        for (QVEGraph* each : {graph, child})
            for (QVDEdge* drawing : each->edges().as<QVDEdge>())
                edges.push_back(editorPart(drawing));
        return edges.empty() ? nullptr : edges[std::size_t(among(int(edges.size())))];
    }
    QVELabel* anyLabel() {
        std::vector<QVELabel*> labels;
        for (QVDNode* node : graph->nodes().as<QVDNode>())
            for (QVNodeLabel* label : node->labels().as<QVNodeLabel>())
                labels.push_back(editorPart(label));
        for (QVDEdge* drawing : graph->edges().as<QVDEdge>())
            for (QVEdgeLabel* label : drawing->labels().as<QVEdgeLabel>())
                labels.push_back(editorPart(label));
        return labels.empty() ? nullptr : labels[std::size_t(among(int(labels.size())))];
    }

    void takeANodeAway() {
        QVENode* const node = aNode();
        if (!node || node == holder || graph->nodes().count() <= 3)
            return;
        node->ownerGraph()->removeNode(node);
        display->invalidateAll();
    }

    void changeTool() {
        const std::function<Ref<QVETool>()> makers[] = {
            [] { return makeRef<QVESelectTool>(); },
            [this] { return makeRef<QVESelectTool>(true, chance(2), chance(2), chance(2)); },
            [] { return makeRef<QVEDragTool>(); },
            [] { return makeRef<QVETransferTool>(); },
            [] { return makeRef<QVEDrawMarqueeTool>(); },
            [] { return makeRef<QVEMarqueeZoomTool>(); },
            [] { return makeRef<QVEMouseZoomTool>(); },
            [] { return makeRef<QVEPanningTool>(); },
            [] { return makeRef<QVEEdgeNavigationTool>(); },
            [this] { return makeRef<QVEAddNodeTool>(true, u"node", StringView{}, chance(2)); },
            [this] {
                return makeRef<QVEAddEdgeTool>(true, StringView{}, StringView{}, QVCOM::QVEdgeRoutingStyleEnum::Manual,
                                               chance(2), chance(2));
            },
            [this] {
                paste->init(control.get());
                return Ref<QVETool>(paste);
            },
            [this] { return Ref<QVETool>(clickTool); },
        };
        tools.setCurrentTool(makers[std::size_t(among(int(std::size(makers))))]());
    }

    void holdOrLet(UINT key) { chance(2) ? desktop.press(key) : desktop.release(key); }

    void step() {
        switch (among(20)) {
        case 0:
        case 1:
        case 2:
        case 3: host.moveTo(somewhere()); break;
        case 4:
        case 5:
            host.moveTo(somewhere());
            host.press();
            break;
        case 6:
        case 7:
            host.moveTo(somewhere());
            host.release();
            break;
        case 8: host.doubleClick(display->transform().transformPointLong(somewhere())); break;
        case 9:
            host.press(VK_RBUTTON);
            host.release(VK_RBUTTON);
            break;
        case 10: host.typeKey(std::array<UINT, 5>{VK_ESCAPE, VK_DELETE, VK_BACK, VK_RETURN, 'A'}[among(5)]); break;
        case 11: host.window.type(String(1, u"ab\r\n\x1b\b"[among(6)])); break;
        case 12: chance(2) ? tools.onTimer({display, HostTimer}) : desktop.advance(UINT(among(400))); break;
        case 13: chance(2) ? desktop.clearFocus() : host.window.setFocus(); break;
        case 14: changeTool(); break;
        case 15: holdOrLet(std::array<UINT, 3>{VK_SHIFT, VK_CONTROL, VK_MENU}[among(3)]); break;
        case 16:
            graph->graphView()->showGrid(chance(2));
            graph->graphView()->gridSize(among(3) * 10 - 10);
            display->invalidateAll();
            break;
        case 17:
            if (chance(6))
                takeANodeAway();
            break;
        case 18:
            if (chance(20))
                tools.active(!tools.active());
            break;
        default:
            if (QVENode* const node = aNode())
                node->selected(!node->isSelected());
            display->invalidateAll();
        }
    }

    /// What a user who lets go of everything and presses Escape may still find.
    std::string leftBehind() {
        for (const UINT key : {VK_SHIFT, VK_CONTROL, VK_MENU})
            desktop.release(key);
        tools.active(true);
        host.window.setFocus();
        host.release();
        host.window.type(u"\x1b");
        host.typeKey(VK_ESCAPE);
        desktop.advance(2000);
        if (leftovers() != 0)
            return "an object stays hidden, or the window keeps the mouse";
        if (tools.hasCapture() || desktop.confinement)
            return "the tools keep the mouse";
        if (host.window.hasTimer(ScrollTimer) || host.window.hasTimer(BlinkEdgeTimer))
            return "a navigation timer runs on";
        if (host.window.editControl())
            return "an edit control stays open";
        if (tools.isFeedbackDrawn())
            return "feedback stays drawn";
        if (host.stalePixels() != RECT{})
            return "the window shows what is gone";
        return "";
    }

    std::mt19937 random;
    std::vector<WeakRef<QVENode>> nodes;
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    Ref<QVEPasteTool> paste = makeRef<QVEPasteTool>(true);
};

TEST(AllToolsAtRandom, NeverBreakTheModelAndAFinalEscapeLeavesNothingBehind) {
    std::vector<unsigned> seeds(12);
    std::iota(seeds.begin(), seeds.end(), 1U);
    // An edge dragged while zoomed so far out that the drop lies at the end of the coordinates (58), a placed node
    // that the host cancels (87), a marquee drawn there (5230), and a name edited in place so far out that its box
    // lies there too (5250), and a node resized on the grid there (8037). An edge drawn from a nested graph widens the
    // frame around it (6231), one reconnected into a nested graph (6238), and a node placed into one changes its
    // frame at the press (7261). A node resized across almost all the coordinates and dragged with the node that
    // shows a nested graph to their end (11538), and a node dragged inside a nested graph there (11985). A loop drawn
    // in a nested graph widens the frame around it once it settles at its target, beyond where the drawn edge reached
    // (401108). An edge that a right click puts back while one of its ends is loose runs to a node that shrank
    // meanwhile, as a node was taken away from the nested graph that it shows (970086).
    seeds.insert(seeds.end(), {58, 87, 5230, 5250, 6231, 6238, 7261, 8037, 11538, 11985, 401108, 970086});
    const RandomRuns runs = randomRuns(std::move(seeds), 1000);
    for (const unsigned seed : runs.seeds) {
        AllToolsAtRandom user(seed);
        for (int i = 0; i < runs.steps; ++i) {
            user.step();
            const std::string fault = user.inconsistency();
            EXPECT_EQ(fault, "") << "seed " << seed << " step " << i;
            const bool stale = fault.empty() && user.showsWhatIsGone();
            EXPECT_FALSE(stale) << "the window shows what is gone: seed " << seed << " step " << i;
            if (!fault.empty() || stale)
                break;
        }
        EXPECT_EQ(user.leftBehind(), "") << "seed " << seed;
    }
}

} // namespace
} // namespace qv
