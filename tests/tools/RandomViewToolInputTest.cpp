/*
 * Drives the tools with random input and checks that nothing is left over once the user lets go.
 * Each seed builds a fresh diagram, takes a run of random steps on it and ends with finish(),
 * whose text names the first leftover found and is empty when there is none. All choices come from
 * one generator, so a seed replays its sequence only while the draws keep their number and order.
 */
#include "support/RandomRuns.h"
#include "support/ScriptedEditControl.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/ViewToolFixture.h"
#include "views/QVEGraphView.h"

#include <numeric>
#include <random>

namespace qv {
namespace {

/// A user who does anything at all to the renaming, resizing and navigating tools, and to the window around them.
class RandomUser : public ViewToolFixture {
public:
    explicit RandomUser(unsigned seed) : m_random(seed) {
        for (int i = 0; i < 4; ++i)
            m_nodes.emplace_back(&addNode({number(300) - 150, number(200) - 100}));
        graph.newEdge(m_nodes[0].get(), m_nodes[1].get());
        graph.newEdge(m_nodes[1].get(), m_nodes[1].get());
        m_labels.emplace_back(graph.newLabel(u"Title"));
        tools.setDefaultTool(clicker);
        // The size comes out as -10, 0 or 10, so that zero and negative sizes are tried as well as
        // a usable one.
        graph.graphView()->gridSize(number(3) * 10 - 10);
    }

    // The test framework leaves TestBody pure virtual; defining it lets the test construct this
    // fixture itself, once for each seed.
    void TestBody() override {}

    void step() {
        switch (number(12)) {
        case 0: host.moveTo(anyPoint()); break;
        // The key state picks the action, so a left press comes only while the button is up and a
        // release only while it is down.
        case 1: desktop.isKeyDown(VK_LBUTTON) ? host.release() : host.pressAt(anyHandlePoint()); break;
        case 2: host.doubleClick(anyObjectPoint()); break;
        case 3: host.click(anyObjectPoint(), VK_RBUTTON); break;
        case 4: host.window.type(String(1, u"ab\r\n\x1b\b"[number(6)])); break;
        case 5: host.typeKey(number(2) ? VK_ESCAPE : VK_DELETE); break;
        case 6: desktop.advance(UINT(number(300))); break;
        case 7: number(2) ? desktop.clearFocus() : host.window.setFocus(); break;
        case 8: tools.setCurrentTool(number(2) ? Ref<QVETool>(makeRef<QVEEdgeNavigationTool>()) : clicker); break;
        case 9: select(); break;
        case 10: graph.graphView()->showGrid(number(2) == 0); break;
        default: removeSomething(); break;
        }
    }

    /// Ends whatever is under way, as a user who lets go of everything and presses Escape.
    std::string finish() {
        // The button goes up first, so that Escape meets whatever tool the release leaves behind.
        // The clock then runs far past the 299 that one step can add, which gives pending timers
        // their turn.
        if (desktop.isKeyDown(VK_LBUTTON))
            host.release();
        host.window.type(u"\x1b");
        host.typeKey(VK_ESCAPE);
        desktop.advance(2000);
        for (const QVDNode* node : graph.nodes())
            if (!editorPart(node)->visible())
                return "a node stays hidden";
        for (const QVDEdge* edge : graph.edges())
            if (!editorPart(edge)->visible())
                return "an edge stays hidden";
        if (host.window.hasCapture())
            return "the window keeps the mouse";
        if (host.window.hasTimer(ScrollTimer) || host.window.hasTimer(BlinkEdgeTimer))
            return "a navigation timer runs on";
        return "";
    }

private:
    LONG number(int below) { return LONG(std::uniform_int_distribution<int>(0, below - 1)(m_random)); }
    QVPoint anyPoint() { return {number(440) - 220, number(340) - 170}; }
    QVPoint anyObjectPoint() {
        // With a live node, three draws in four land within 25 of its centre; a null reference or
        // a draw of 0 gives a point anywhere.
        const QVENode* const node = m_nodes[std::size_t(number(int(m_nodes.size())))].get();
        return node && number(4) ? node->box().center() + QVPoint{number(50) - 25, number(50) - 25} : anyPoint();
    }
    /// Mostly on or near one of a node's handles.
    QVPoint anyHandlePoint() {
        const QVENode* const node = m_nodes[std::size_t(number(int(m_nodes.size())))].get();
        if (!node || !number(4))
            return anyObjectPoint();
        const QVRect box = node->box();
        // Y grows upwards, so top + 2 and bottom - 1 lie just outside the box, as left - 2 and
        // right + 1 do. One of the nine pairs is the centre, which is no handle.
        const LONG xs[] = {box.left - 2, box.center().x, box.right + 1};
        const LONG ys[] = {box.top + 2, box.center().y, box.bottom - 1};
        return {xs[number(3)], ys[number(3)]};
    }
    void select() {
        if (QVENode* const node = m_nodes[std::size_t(number(int(m_nodes.size())))].get(); node && node->ownerGraph())
            node->selected(!node->isSelected());
        if (QVELabel* const label = m_labels.front().get(); label && label->drawingLabel().ownerGraph())
            label->selected(true);
        display.invalidateAll();
    }
    void removeSomething() {
        // Three calls in four do nothing, so about one step in 48 tries a removal and the nodes
        // last for much of a run.
        if (number(4))
            return;
        QVENode* const node = m_nodes[std::size_t(number(int(m_nodes.size())))].get();
        // A node may outlive its removal while something still refers to it; without an owner
        // there is nothing to remove it from.
        if (node && node->ownerGraph())
            graph.removeNode(node);
    }

    std::mt19937 m_random;
    // The slots stay when their nodes go, so the size remains 4 and number(size) has a valid
    // range; users check each entry for null.
    std::vector<WeakRef<QVENode>> m_nodes;
    std::vector<WeakRef<QVELabel>> m_labels;
};

TEST(RandomViewToolInput, NeverCrashesAndAFinalEscapeLeavesNothingHiddenOrCaptured) {
    std::vector<unsigned> seeds(30);
    std::iota(seeds.begin(), seeds.end(), 1U);
    const RandomRuns runs = randomRuns(std::move(seeds), 200);
    for (const unsigned seed : runs.seeds) {
        RandomUser user(seed);
        for (int i = 0; i < runs.steps; ++i)
            user.step();
        EXPECT_EQ(user.finish(), "") << "seed " << seed;
    }
}

} // namespace
} // namespace qv
