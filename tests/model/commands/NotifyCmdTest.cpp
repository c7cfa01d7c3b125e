/*
 * Sends notification commands through a graph manager to its receivers, which can veto by setting
 * a flag on the command itself. The receivers are called in turn and share that one flag, so the
 * last one decides. The remaining tests cover the object lists a notification carries and how long
 * it keeps those objects alive.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/events/QVEGraphManagerView.h"
#include "model/objects/EditorObjects.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Hears every notification and leaves its own verdict in `cancel`.
struct Judge : QVEGraphManagerView {
    explicit Judge(bool vetoes) : vetoes(vetoes) {}

    void receive(QVECommandEvent* event) override {
        // Events of other commands pass through here too and are ignored.
        if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command())) {
            heard.push_back(notification->code());
            // Written even when false, so that a later receiver overrides an earlier veto.
            notification->cancel(vetoes);
        }
    }

    bool vetoes;
    std::vector<QVENotifyCode> heard;
};

struct Notification : testing::Test {
    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    // Refers into the manager, so it has to be declared after it.
    QVEGraph& graph = *manager->currentGraph();
};

TEST_F(Notification, EveryReceiverHearsItAndTheLastVerdictStands) {
    Judge first(true);
    Judge last(false);
    manager->attachReceiver(&first);
    manager->attachReceiver(&last);
    // With undo levels available, the canUndo check at the end shows that notifications are not
    // recorded, rather than that the limit is 0.
    manager->maxUndoLevels(10);

    QVENotifyCmd notification;
    EXPECT_EQ(notification.code(), QVENotifyCode::None);
    EXPECT_TRUE(manager->notify(notification, QVENotifyCode::BeginMove));
    EXPECT_EQ(first.heard, std::vector{QVENotifyCode::BeginMove});
    EXPECT_EQ(last.heard, std::vector{QVENotifyCode::BeginMove});

    last.vetoes = true;
    first.vetoes = false;
    // False leaves the reference with the caller, as a command on the stack needs. The
    // notification keeps its code, and its state stays New.
    manager->execute(&notification, false);
    EXPECT_TRUE(notification.cancel());
    EXPECT_EQ(notification.state(), QVECommandState::New);
    EXPECT_EQ(notification.referenceCount(), 1u);
    EXPECT_FALSE(manager->canUndo());
}

TEST_F(Notification, KeepsCopiesOfTheListsItIsGiven) {
    QVENotifyCmd notification(QVENotifyCode::BeforeSelect);
    QVDNodeDList nodes{graph.newNode(), graph.newNode()};
    notification.nodeList(&nodes);
    nodes.clear();
    EXPECT_EQ(notification.nodeList().count(), 2);

    // The kind of object picks the list: the node joins the two copied before, and the label goes
    // to a list of its own.
    notification.add(*graph.newNode());
    notification.add(*graph.newLabel(u"label"));
    EXPECT_EQ(notification.nodeList().count(), 3);
    EXPECT_EQ(notification.labelList().count(), 1);
    EXPECT_EQ(notification.edgeList().count(), 0);
    // Null empties the list.
    notification.nodeList(nullptr);
    EXPECT_EQ(notification.nodeList().count(), 0);
}

TEST_F(Notification, HoldsWhatItNamesUntilItEnds) {
    const WeakRef<QVENode> node = graph.newNode();
    {
        QVENotifyCmd notification(QVENotifyCode::BeforeDelete);
        notification.object(node.get());
        {
            // The inner scope ends the caller's list, so that after removeNode the notification
            // alone keeps the node alive.
            const QVDNodeDList nodes{node.get()};
            notification.nodeList(&nodes);
        }
        graph.removeNode(node.get());
        EXPECT_NE(node, nullptr);
    }
    EXPECT_EQ(node, nullptr);
}

} // namespace
} // namespace qv
