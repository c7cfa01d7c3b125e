/*
 * Exercises a node of the sample diagram: switching between its views, copying, resizing, removing
 * parts, double clicks, and saving and loading. A node's views form a set with one current member,
 * and the tests compare views by identity to tell a reused view from a new one. A notification log
 * records from the moment it is built, so it is made after the steps it should not see. The file
 * tests save the diagram, edit the text and load it into a second manager, which has to live as
 * long as the nodes read from it.
 */
#include "display/QVEVisualCue.h"
#include "model/events/QVEInputEvents.h"
#include "model/objects/ModelFixture.h"
#include "support/ScriptedHost.h"
#include "support/TemporaryFolder.h"
#include "tools/QVETool.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Node = ModelTest;

TEST_F(Node, SwitchesBetweenItsExpandedAndCollapsedViews) {
    QVENode* node = right;
    // The strong reference keeps the first view alive whatever the node does, so the later
    // comparisons are never made against a freed address.
    const Ref<QVENodeView> former = node->nodeView();
    EXPECT_EQ(node->collapsedView(), former);
    EXPECT_FALSE(node->expandedView());

    QVEGraph* nested = node->createAssociatedGraph(QVELayoutStyle::None);
    ASSERT_TRUE(node->expand(nested));
    QVENodeView* expanded = node->expandedView();
    ASSERT_TRUE(expanded);
    EXPECT_NE(expanded, former.get());
    EXPECT_EQ(node->nodeView(), expanded);
    EXPECT_EQ(node->collapsedView(), former);
    EXPECT_EQ(node->associatedGraph(), nested);

    // Expanding what is expanded keeps both views and their identifiers.
    node->expand(nested);
    EXPECT_EQ(node->nodeView()->numberOfViews(), 2);
    EXPECT_EQ(node->collapsedView(), former);
    EXPECT_EQ(node->expandedView(), expanded);

    // Attached only now, so that the two expansions above are not in the log and it holds the
    // collapses alone.
    const NotificationLog log(*manager);
    ASSERT_TRUE(node->collapse());
    EXPECT_EQ(node->nodeView(), former);
    EXPECT_EQ(node->nodeView()->numberOfViews(), 2);
    EXPECT_EQ(node->associatedGraph(), nested);
    // A collapse that fails is told all the same.
    EXPECT_FALSE(node->collapse());
    // One entry comes from the collapse that worked and one from the repeated collapse that
    // returned false. GraphUpdated is filtered out because its number is not what is tested here.
    EXPECT_THAT(log.codesOtherThan(QVENotifyCode::GraphUpdated),
                ElementsAre(QVENotifyCode::AfterCollapse, QVENotifyCode::AfterCollapse));

    // Expanding again brings back the view object of the first expansion, so the set stays at two
    // instead of growing with each round trip.
    ASSERT_TRUE(node->expand(nested));
    EXPECT_EQ(node->nodeView(), expanded);
    EXPECT_EQ(node->nodeView()->numberOfViews(), 2);
}

TEST_F(Node, DroppingTheShownGraphCollapsesFirst) {
    // The weak reference becomes empty when the graph is destroyed. From then on the fixture's
    // plain pointer child, and inner with it, must not be used.
    const WeakRef<QVEGraph> nested = child;
    holder->dropAssociatedGraph();
    EXPECT_FALSE(holder->isExpanded());
    EXPECT_FALSE(holder->associatedGraph());
    EXPECT_FALSE(nested);
    EXPECT_EQ(holder->nodeView(), holder->collapsedView());
}

TEST_F(Node, AnotherViewReplacesTheWholeSetOfTheCurrentOne) {
    // The holder shows its expanded view, which the set of its first view holds.
    const WeakRef<QVENodeView> expanded = holder->expandedView();
    // Weak references are needed here: a strong one would keep the old views alive and the checks
    // for their end would fail.
    const WeakRef<QVENodeView> collapsed = holder->collapsedView();
    ASSERT_NE(expanded.get(), collapsed.get());
    ASSERT_EQ(holder->nodeView(), expanded.get());

    // The new view comes with a set of its own that holds just itself. Both old views go, the
    // collapsed one included although it was not the current one, and the count falls from 2 to 1.
    holder->view(makeRef<QVENodeView>(factory));
    EXPECT_FALSE(expanded);
    EXPECT_FALSE(collapsed);
    EXPECT_EQ(holder->nodeView()->ownerNode(), holder);
    EXPECT_EQ(holder->nodeView()->numberOfViews(), 1);
}

TEST_F(Node, ACopyTakesItsOwnViewsAndKeepsNoSelection) {
    holder->toolTipText(u"tip");
    holder->url(u"example.com");
    holder->selected(true);
    // The temporary that clone returns lasts to the end of this statement, by which time copy
    // holds its own reference.
    const Ref<QVENode> copy = editorPart(holder->clone(QVCopy::Attributes).get());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isSelected());
    EXPECT_EQ(copy->toolTipText(), u"tip");
    EXPECT_EQ(copy->url(), u"example.com");
    ASSERT_TRUE(copy->view());
    EXPECT_NE(copy->view(), holder->view());
    EXPECT_EQ(copy->nodeView()->ownerNode(), copy);
    EXPECT_EQ(copy->nodeView()->numberOfViews(), 2);
    // The holder has a collapsed and an expanded view, so indexes 0 and 1 cover the set. Different
    // pointers at both show that the copy shares neither view with its source.
    for (LONG index : {0, 1})
        EXPECT_NE(copy->nodeView()->view(index), holder->nodeView()->view(index));

    // Copying a node onto itself changes nothing.
    holder->copyFrom(*holder, QVCopy::WithMembers);
    EXPECT_EQ(holder->toolTipText(), u"tip");
}

TEST_F(Node, HoldsASizeChangeBackUntilTheUpdatePhaseEnds) {
    graph->preChange();
    // Two requests in one update phase leave a single pending change, and the later one wins:
    // after postChange the size is 90 by 30, not 80 by 30.
    right->size({80, 30});
    right->size({90, 30});
    EXPECT_TRUE(right->pendingSizeChange());
    graph->postChange();
    EXPECT_FALSE(right->pendingSizeChange());
    EXPECT_EQ(right->size(), (QVTuple{90, 30}));

    graph->preChange();
    // The node already has this size, so the request leaves nothing pending.
    right->size({90, 30});
    EXPECT_FALSE(right->pendingSizeChange());
    graph->postChange();
}

TEST_F(Node, RemovingAPartIsToldFirstAndAPartOutsideAGraphGoesQuietly) {
    const NotificationLog log(*manager);
    // Held so that the label survives its own removal and the argument stays valid throughout the
    // call.
    const Ref<QVENodeLabel> label = nodeLabel;
    left->removeLabel(label);
    // The new connector is removed at once and adds the second BeforeRemove to the one from the
    // label.
    right->removeConnector(right->newConnector({0, 0}));
    const auto removals = log.codesOtherThan(QVENotifyCode::GraphUpdated);
    EXPECT_THAT(removals, ElementsAre(QVENotifyCode::BeforeRemove, QVENotifyCode::BeforeRemove));

    // A node made directly from the factory belongs to no graph. Its label gets no view, and
    // removing the label succeeds without a notification, so the log still equals the two removals
    // taken above.
    const Ref<QVENode> loose = makeRef<QVENode>(factory.get());
    QVENodeLabel* looseLabel = loose->newLabel(u"loose");
    EXPECT_FALSE(looseLabel->view());
    EXPECT_TRUE(loose->removeLabel(looseLabel));
    EXPECT_EQ(log.codesOtherThan(QVENotifyCode::GraphUpdated), removals);
}

/// A cue over the whole node that takes every double click, and counts them.
struct CountingCue : QVEVisualCue {
    bool isVisible(const QVEObjectView* /*view*/) const override { return true; }
    QVRect cueRect(const QVRect& nodeRect) const override { return nodeRect; }
    void draw(QVEDrawInfo& /*drawInfo*/, const QVRect& /*nodeRect*/, const QVEObjectView* /*view*/) override {}
    // The double click reaches the cue through this method. Returning true takes it, and tool is
    // left as it was, which is why the test expects a taken click with no tool.
    bool onLButtonDown(const QVEMouseEvent& /*event*/, Ref<QVETool>& /*tool*/, QVEObjectView* /*view*/) override {
        ++clicks;
        return true;
    }
    int clicks = 0;
};

/// A base tool whose hooks count the double clicks on cues, and may keep them from the cues.
struct HookingTool : QVETool {
    HookingTool() : QVETool(true) {}
    bool preHookA(const QVEMouseEvent& /*event*/, QVENode* /*node*/, QVEVisualCue* /*cue*/) override {
        ++before;
        // True keeps the click: the cue and postHookA are then passed over, yet the caller still
        // reports the click as taken.
        return keeps;
    }
    void postHookA(const QVEMouseEvent& /*event*/, QVENode* /*node*/, QVEVisualCue* /*cue*/) override { ++after; }
    bool keeps = false;
    int before = 0;
    int after = 0;
};

TEST_F(Node, ADoubleClickOnACueGoesThroughTheBaseToolsHooksWhichMayKeepIt) {
    ScriptedDesktop desktop;
    ScriptedHost host(desktop, *manager);
    const auto cue = makeRef<CountingCue>();
    right->nodeView()->addVisualCue(cue);
    const auto base = makeRef<HookingTool>();
    host.tools().setBaseTool(base);
    // The node's centre is turned into device coordinates because a mouse event carries a device
    // point. The cue covers the whole node, so this point surely hits it.
    const QVEMouseEvent event(host.display, host.display->transform().devicePoint(right->center()), 0,
                              QVEMouseEventType::LButtonDblClk);
    // Gives back whether the click was taken and whether a tool was made for it. The tool starts
    // out null on each call, so no result carries over from the click before.
    const auto doubleClick = [&] {
        Ref<QVETool> tool;
        const bool taken = right->onLButtonDblClk(event, tool);
        return std::pair(taken, tool != nullptr);
    };

    EXPECT_EQ(doubleClick(), std::pair(true, false));
    EXPECT_EQ(cue->clicks, 1);
    EXPECT_EQ(base->before, 1);
    EXPECT_EQ(base->after, 1);

    // What the base tool keeps reaches neither the cue, nor the post-hook, nor the view.
    base->keeps = true;
    EXPECT_EQ(doubleClick(), std::pair(true, false));
    EXPECT_EQ(cue->clicks, 1);
    EXPECT_EQ(base->before, 2);
    EXPECT_EQ(base->after, 1);

    // Without cues the view has the double click: it edits the name.
    host.display->drawingLayerInfo()->showVisualCues(false);
    EXPECT_EQ(doubleClick(), std::pair(true, true));
    // Still 2 after the third click: with the cues hidden the hooks are not asked at all.
    EXPECT_EQ(base->before, 2);
}

/// A node and its set of views, written and read back.
class NodeFile : public ModelTest {
protected:
    // Leaves a set in the order collapsed, expanded, and the view with identifier 5, at indexes 0,
    // 1 and 2. The name lets loadedHolder find the node again after loading.
    NodeFile() {
        // The holder gets a third view and shows the second of the three.
        holder->nodeView()->addView(makeRef<QVENodeView>(factory), 5);
        holder->nodeView()->activateViewByID(QVENode::kExpandedViewID);
        holder->name(u"holder");
    }

    std::string saved() {
        const String path = folder.file("graph.qvg");
        EXPECT_EQ(manager->save(path), QVFileResult::Ok);
        return folder.read("graph.qvg");
    }

    QVENode* loadedHolder(const std::string& text) { return loadedNode(text, u"holder"); }

    QVENode* loadedNode(const std::string& text, StringView name) {
        // The member keeps the new manager alive after the return, since the caller gets a plain
        // pointer into it. Another call replaces the manager, so nodes from an earlier load must
        // not be used after that.
        loaded = factory->newGraphManager(QVELayoutStyle::None);
        EXPECT_EQ(loaded->load(folder.write("edited.qvg", text)), QVFileResult::Ok);
        for (QVENode* node : loaded->currentGraph()->nodes().as<QVENode>()) {
            if (node->name() == name)
                return node;
        }
        // Callers have to test for null. Only the nodes directly in the current graph are
        // searched, so a node in a nested graph is not found.
        return nullptr;
    }

    // Changes the first match only. A text that is not found ends this helper through ASSERT_NE,
    // but the calling test runs on with the text unchanged.
    static void replace(std::string& text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    TemporaryFolder folder;
    Ref<QVEGraphManager> loaded;
};

TEST_F(NodeFile, KeepsTheOrderOfTheSetAndItsCurrentView) {
    const std::string text = saved();
    // The saved number is the index in the set, not an identifier: the expanded view is the second
    // of three, hence 1.
    EXPECT_THAT(text, HasSubstr("primaryview: 1"));
    QVENode* node = loadedHolder(text);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->nodeView()->numberOfViews(), 3);
    EXPECT_EQ(node->nodeView()->viewIndex(), 1);
    EXPECT_EQ(node->nodeView()->indexOfID(5), 2);
}

TEST_F(NodeFile, IgnoresAPrimaryViewBeyondTheSetAndAnAlternativeThatCannotBeMade) {
    std::string text = saved();
    // Index 9 lies beyond a set of three, so the loaded node falls back to index 0.
    replace(text, "primaryview: 1", "primaryview: 9");
    // The third view, the one with the identifier 5.
    const std::size_t third = text.rfind("\"QVENodeView\"", text.find("nvIDNumber: 5"));
    ASSERT_NE(third, std::string::npos);
    // The class name with its two quotes is 13 characters long. The backward search from the
    // identifier finds the nearest name before it, which is the one of that view's own record.
    text.replace(third, 13, "\"NoSuchView\"");
    QVENode* node = loadedHolder(text);
    ASSERT_TRUE(node);
    // The view of unknown class is left out and the two before it remain, while the load as a
    // whole still reports Ok.
    EXPECT_EQ(node->nodeView()->numberOfViews(), 2);
    EXPECT_EQ(node->nodeView()->viewIndex(), 0);
}

TEST_F(NodeFile, ReadsTheOlderNamesOfTheVisibilityFlagAndWritesOnlyTheNewOne) {
    left->name(u"left");
    left->visible(false);
    connector->visible(false);
    nodeLabel->visible(false);
    // Each replacement below takes the first "qveVisible: 0" left in the text. The older spellings
    // do not contain it, as the search minds case, so three passes reach three different places.
    std::string text = saved();
    // The node, its connector and its label, in this order.
    for (const std::string_view older : {"visible: 0", "connector_visible: 0", "visible: 0"})
        replace(text, "qveVisible: 0", older);

    QVENode* node = loadedNode(text, u"left");
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->visible());
    EXPECT_FALSE(editorPart(node->connectors().first())->visible());
    EXPECT_FALSE(editorPart(node->labels().first())->visible());

    // It is the loaded manager that is saved here, so the text shows what the older names turn
    // into after reading.
    EXPECT_EQ(loaded->save(folder.file("again.qvg")), QVFileResult::Ok);
    const std::string again = folder.read("again.qvg");
    EXPECT_THAT(again, Not(HasSubstr("connector_visible")));
    EXPECT_THAT(again, Not(HasSubstr("\tvisible")));
    EXPECT_THAT(again, HasSubstr("qveVisible: 0"));
}

} // namespace
} // namespace qv
