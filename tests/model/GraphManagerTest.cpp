#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/events/QVECommandEvent.h"
#include "model/events/QVEGraphManagerView.h"
#include "model/objects/EditorObjects.h"
#include "views/QVENodeView.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears: "7:1" for a notification with its code and `value1`, "redraw" or "redraw all",
/// "graph 1" or "graph 1 null" for a change of graphs. It can veto one code.
struct EventLog : QVEGraphManagerView {
    void receive(QVECommandEvent* event) override {
        if (const auto* redraw = dynamic_cast<QVERedrawRectEvent*>(event)) {
            events.push_back(redraw->wholeGraph() ? "redraw all" : "redraw");
        } else if (const auto* change = dynamic_cast<QVEChangeGraphEvent*>(event)) {
            events.push_back("graph " + std::to_string(static_cast<int>(change->code())) +
                             (change->graph() ? "" : " null"));
        } else if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command())) {
            events.push_back(std::to_string(static_cast<int>(notification->code())) + ":" +
                             std::to_string(notification->value1()));
            if (notification->code() == veto)
                notification->cancel(true);
        }
    }
    void attached() override { ++attachments; }
    void detached() override { ++detachments; }

    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::optional<QVENotifyCode> veto;
    int attachments = 0;
    int detachments = 0;
};

struct GraphManager : testing::Test {
    GraphManager() { manager->attachReceiver(&log); }

    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    QVENode& node = *graph.newNode({0, 0});
    EventLog log;
};

TEST_F(GraphManager, AttachesAReceiverOnceAndLetsItGo) {
    manager->attachReceiver(&log);
    EXPECT_EQ(log.attachments, 1);
    EXPECT_EQ(log.graphManager(), manager.get());
    EXPECT_EQ(manager->receiverDisplay(0), nullptr);
    EXPECT_EQ(manager->receiverDisplay(-1), nullptr);
    EXPECT_EQ(manager->receiverDisplay(1), nullptr);

    EventLog other;
    manager->attachReceiver(&other);
    manager->invalidate();
    EXPECT_THAT(other.take(), ElementsAre("redraw all"));
    manager->detachReceiver(&other);
    EXPECT_EQ(other.graphManager(), nullptr);
    EXPECT_EQ(other.detachments, 1);

    manager->invalidateRect({0, 10, 10, 0});
    EXPECT_THAT(log.take(), ElementsAre("redraw all", "redraw"));
    EXPECT_THAT(other.take(), IsEmpty());
}

TEST_F(GraphManager, TellsItsReceiversOfItsEndAndLetsThemGo) {
    const WeakRef<QVEFactory> factoryLink = factory.get();
    factory = nullptr;
    ASSERT_NE(factoryLink, nullptr);
    manager = nullptr;
    EXPECT_EQ(log.take().at(0), "graph 1 null");
    EXPECT_EQ(log.detachments, 1);
    EXPECT_EQ(log.graphManager(), nullptr);
    EXPECT_EQ(factoryLink, nullptr);
}

TEST_F(GraphManager, ANodeAndItsViewOutliveTheirGraphManagerAndFactory) {
    const Ref<QVENode> kept = &node;
    const Ref<QVENodeView> view = kept->nodeView();
    manager = nullptr;
    factory = nullptr;
    EXPECT_EQ(kept->graphManager(), nullptr);
    kept->name(u"still here");
    manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    EXPECT_FALSE(kept->isSelected());
    manager->select(kept.get(), true);
    EXPECT_FALSE(kept->isSelected());
    EXPECT_EQ(view->bounds(), kept->nodeView()->bounds());
}

TEST_F(GraphManager, SelectsWithANotificationBeforeAndAfter) {
    manager->select(&node, true);
    EXPECT_TRUE(node.isSelected());
    EXPECT_THAT(log.take(), ElementsAre("7:1", "redraw", "8:1"));
    manager->select(&node, true);
    EXPECT_THAT(log.take(), IsEmpty());

    log.veto = QVENotifyCode::BeforeSelect;
    manager->select(&node, false);
    EXPECT_TRUE(node.isSelected());
    EXPECT_THAT(log.take(), ElementsAre("7:0"));
}

TEST_F(GraphManager, SelectsAllOfTheChosenKindsInTheCurrentAndTheNestedGraphs) {
    QVENode& parent = *graph.newNode({200, 0}, {200, 200});
    QVEGraph& child = *parent.createAssociatedGraph(QVELayoutStyle::None);
    QVENode& inner = *child.newNode();
    ASSERT_TRUE(parent.expand(&child));
    const QVEEdge& edge = *graph.newEdge(&node, &parent);
    log.take();

    manager->selectAll({});
    EXPECT_THAT(log.take(), ElementsAre("7:1", "redraw all", "8:1"));
    EXPECT_FALSE(node.isSelected());

    manager->selectAll({.nodes = true});
    EXPECT_TRUE(node.isSelected());
    EXPECT_TRUE(inner.isSelected());
    EXPECT_FALSE(edge.isSelected());
    log.take();

    log.veto = QVENotifyCode::BeforeSelect;
    manager->deselectAll();
    EXPECT_TRUE(inner.isSelected());
    log.veto.reset();
    manager->deselectAll();
    EXPECT_FALSE(inner.isSelected());
    EXPECT_THAT(log.take(), ElementsAre("7:0", "7:0", "8:0", "redraw"));

    QVRect area{1, 1, 1, 1};
    manager->deselectAll(area);
    manager->deselectAll();
    EXPECT_EQ(area, QVRect());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(GraphManager, SelectsNothingWithoutACurrentGraph) {
    manager->select(&node, true);
    const Ref<QVDGraph> removed = manager->removeGraph(&graph);
    EXPECT_EQ(manager->currentGraph(), nullptr);
    log.take();
    manager->selectAll();
    QVRect area{1, 1, 1, 1};
    manager->deselectAll(area);
    manager->deselectAll();
    EXPECT_EQ(area, QVRect());
    EXPECT_TRUE(node.isSelected());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(GraphManager, GivesAJoiningGraphTheOptionsOfEveryLayoutStyle) {
    QVDGraph& joined = *manager->newGraph();
    joined.tailor<QVHGraphTailor>().numberOfLevels(7);
    const Ref<QVDGraph> moved = manager->removeGraph(&joined);
    ASSERT_TRUE(moved);
    EXPECT_EQ(manager->addGraph(moved), moved.get());

    for (const QVELayoutStyle style : {QVELayoutStyle::Hierarchical, QVELayoutStyle::Circular,
                                       QVELayoutStyle::Symmetric, QVELayoutStyle::Tree, QVELayoutStyle::Orthogonal})
        EXPECT_TRUE(moved->hasTailor(style)) << static_cast<int>(style);
    EXPECT_EQ(moved->tailor<QVHGraphTailor>().numberOfLevels(), 0);
}

TEST_F(GraphManager, TellsOfGraphsThatComeAndGo) {
    const Ref<QVEGraphManager> other = factory->newGraphManager(QVELayoutStyle::None);
    QVENode& holder = *other->currentGraph()->newNode();
    const Ref<QVEGraph> child = holder.createAssociatedGraph(QVELayoutStyle::None);
    const Ref<QVDGraph> moved = other->removeGraph(other->currentGraph());
    ASSERT_TRUE(moved);
    EXPECT_EQ(child->graphManager(), other.get());

    EXPECT_EQ(manager->addGraph(moved), moved.get());
    EXPECT_EQ(child->graphManager(), manager.get());
    EXPECT_EQ(manager->removeGraph(moved), moved);
    EXPECT_EQ(manager->addGraph(nullptr), nullptr);
    EXPECT_EQ(manager->removeGraph(moved), nullptr);
    // The node's graph came first.
    EXPECT_THAT(log.take(), ElementsAre("graph 1", "graph 1", "graph 2"));

    EXPECT_EQ(manager->currentGraph(other->newGraph()), &graph);
    EXPECT_EQ(manager->currentGraph(nullptr), nullptr);
    EXPECT_THAT(log.take(), ElementsAre("graph 1", "graph 1 null"));
}

TEST_F(GraphManager, DoesNotTellOfLeavingAGraphWhoseFolderIsHidden) {
    const Ref<QVDNode> folder = graph.fold(QVDNodeDList{&node});
    ASSERT_TRUE(folder);
    log.take();
    manager->currentGraph(folder->foldGraph());
    EXPECT_THAT(log.take(), ElementsAre("graph 1"));

    const QVDNodeDList hidden{folder.get()};
    graph.hide(&hidden, nullptr);
    EXPECT_EQ(manager->currentGraph(&graph), &graph);
    EXPECT_THAT(log.take(), IsEmpty());
    manager->currentGraph(folder->foldGraph());
    EXPECT_THAT(log.take(), ElementsAre("graph 1"));
}

TEST_F(GraphManager, AClonedManagerHasCopiesOfTheGraphsAndNoHistoryOrReceivers) {
    node.name(u"original");
    manager->maxUndoLevels(3);
    const Ref<QVDGraphManager> clone = manager->clone();
    QVEGraphManager* const copy = editorPart(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->maxUndoLevels(), 0);
    EXPECT_NE(copy->printHelper(), nullptr);
    ASSERT_EQ(copy->graphs().count(), 1);
    QVEGraph* const graphCopy = editorPart(copy->graphs().first());
    ASSERT_NE(graphCopy, nullptr);
    ASSERT_EQ(graphCopy->nodes().count(), 1);
    const QVENode* const nodeCopy = editorPart(graphCopy->nodes().first());
    ASSERT_NE(nodeCopy, nullptr);
    EXPECT_NE(nodeCopy, &node);
    EXPECT_EQ(nodeCopy->name(), u"original");
    EXPECT_NE(nodeCopy->nodeView(), nullptr);
    EXPECT_EQ(copy->receiverDisplay(0), nullptr);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(GraphManager, RecordsNothingUntilTheHostSetsALimit) {
    EXPECT_EQ(manager->maxUndoLevels(), 0);
    EXPECT_EQ(manager->maxUndoLevels(5), 5);
    QVENotifyCmd notification(QVENotifyCode::AfterFold);
    manager->execute(&notification, false);
    EXPECT_FALSE(manager->canUndo());
    String name = u"kept";
    manager->undoName(name);
    EXPECT_EQ(name, u"kept");
}

} // namespace
} // namespace qv
