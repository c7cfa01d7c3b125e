/*
 * Checks what deleting sends, removes, redraws and keeps alive. A test names objects in member
 * lists, or selects them and passes no lists, and runs the command on a graph; it then looks at
 * the notifications in `log`, at the redraws, and at whether the objects still have an owner
 * graph. The command holds on to what it deleted, which is why the tests can still look at objects
 * that have left the graph.
 */
#include "commands/CommandFixture.h"
#include "commands/QVEDeleteObjectsCmd.h"

namespace qv {
namespace {

class DeletionTest : public CommandTest {
protected:
    /// Deletes what the lists name, and answers the objects of the code 2 that were sent.
    std::vector<const QVEObject*> remove(const QVESelectionLists* lists) {
        // Clears the notifications before the new command runs, so the answer names only the
        // objects of this deletion.
        log.clear();
        command = makeRef<QVEDeleteObjectsCmd>(graph, lists);
        run(*command);
        return log.objectsWith(kBeforeDelete);
    }

    /// Holds what it deleted.
    Ref<QVEDeleteObjectsCmd> command;

    /// Names the lists.
    const QVESelectionLists& chosen(QVEMemberLists& lists) {
        // Keeps the converted lists in a member, because the command is given a pointer to them
        // and a local would end with this call. Each call overwrites the lists of the one before.
        named = lists;
        return named;
    }
    QVESelectionLists named;

    // Needs an object that is still alive, so ask only while something, such as the command that
    // deleted it, holds it.
    static bool isGone(const QVEGraphObject* object) { return !object->drawingObject().ownerGraph(); }
};

// The lists are filled in a different order on purpose: the announcements follow the kind of
// object, not the order of adding. Graph labels come first, then node labels, edge labels,
// connectors and nodes. The closing `AfterDelete` names no object.
TEST_F(DeletionTest, AnnouncesEachObjectLabelsFirstAndThenOnceForAll) {
    QVEMemberLists lists;
    lists.nodes.add(right);
    lists.edgeLabels.add(edgeLabel);
    lists.connectors.add(connector);
    lists.graphLabels.add(graphLabel);
    lists.nodeLabels.add(nodeLabel);
    EXPECT_EQ(remove(&chosen(lists)),
              (std::vector<const QVEObject*>{graphLabel, nodeLabel, edgeLabel, connector, right}));
    EXPECT_EQ(log.codes().back(), kAfterDelete);
    EXPECT_EQ(log.seen.back().object, nullptr);
    for (const QVEGraphObject* object :
         std::initializer_list<const QVEGraphObject*>{right, edgeLabel, connector, graphLabel, nodeLabel})
        EXPECT_TRUE(isGone(object));
    // The edge was not listed, but it ends at `right` and so goes with that node.
    EXPECT_TRUE(graph->edges().isEmpty());
    EXPECT_FALSE(isGone(left));
}

// Null lists stand for the selection, and this reaches into nested graphs: `inner` is deleted from
// `child` although the command was given the outer graph.
TEST_F(DeletionTest, WithoutListsDeletesTheSelectionOfTheNestedGraphsToo) {
    left->selected(true);
    inner->selected(true);
    edge->selected(true);
    // The edge goes with its node, unannounced.
    EXPECT_EQ(remove(nullptr), (std::vector<const QVEObject*>{left, inner}));
    EXPECT_TRUE(isGone(left) && isGone(inner));
    EXPECT_TRUE(graph->edges().isEmpty());
    EXPECT_TRUE(child->isEmpty());
}

// The vetoes apply to single objects and do not end the command: the second node is asked about
// after the first was refused, and `AfterDelete` comes even though nothing was deleted.
TEST_F(DeletionTest, AVetoedObjectStaysAndTheOthersGo) {
    log.vetoes = {kBeforeDelete};
    QVEMemberLists lists;
    lists.nodes.add(left);
    lists.nodes.add(right);
    run(*makeRef<QVEDeleteObjectsCmd>(graph, &chosen(lists)));
    EXPECT_EQ(log.codes(), (Codes{kBeforeDelete, kBeforeDelete, kAfterDelete}));
    EXPECT_FALSE(isGone(left) || isGone(right));
    // The area still covers what was listed.
    EXPECT_TRUE(redrawnArea().contains(left->bounds()));
}

TEST_F(DeletionTest, PassesOverWhatIsGoneAlreadyOrNotShown) {
    connector->isShown(false);
    QVEMemberLists lists;
    lists.nodes.add(right);
    lists.nodes.add(right);
    lists.connectors.add(connector);
    // These lists are a temporary that ends with this statement, before the first run. The command
    // therefore has to take over what it needs while it is being made.
    const auto command =
        makeRef<QVEDeleteObjectsCmd>(graph, &static_cast<const QVESelectionLists&>(QVESelectionLists(lists)));
    run(*command);
    EXPECT_EQ(log.objectsWith(kBeforeDelete), std::vector<const QVEObject*>{right});
    EXPECT_FALSE(isGone(connector));
    log.clear();
    // Everything listed is now gone or hidden, so the second run announces no object and sends
    // just the closing notification.
    run(*command);
    EXPECT_EQ(log.codes(), Codes{kAfterDelete});
}

TEST_F(DeletionTest, RedrawsAllWhereTheChangeMayShowElsewhere) {
    const struct {
        const char* what;
        std::function<void(QVEMemberLists&)> choose;
        bool redrawsAll;
    } cases[] = {
        {"a graph label", [this](auto& lists) { lists.graphLabels.add(graphLabel); }, true},
        {"a node of a nested graph", [this](auto& lists) { lists.nodes.add(inner); }, true},
        {"a node with a graph", [this](auto& lists) { lists.nodes.add(holder); }, true},
        {"a connector", [this](auto& lists) { lists.connectors.add(connector); }, false},
        {"an edge label", [this](auto& lists) { lists.edgeLabels.add(edgeLabel); }, false},
        {"a node", [this](auto& lists) { lists.nodes.add(right); }, false},
    };
    // The rows share one graph and really delete, so their order matters. `inner` goes before the
    // `holder` around it, and the edge label before `right`, whose deletion takes the edge along.
    for (const auto& [what, choose, redrawsAll] : cases) {
        QVEMemberLists lists;
        choose(lists);
        // Measured before the run, while the objects are still in place. It includes the incident
        // edges and the labels, since these disappear or change together with what is listed.
        const QVRect area = QVEGraph::boundsOf(lists, {.withIncident = true, .withLabels = true});
        log.redraws.clear();
        run(*makeRef<QVEDeleteObjectsCmd>(graph, &chosen(lists)));
        EXPECT_EQ(redrewAll(), redrawsAll) << what;
        if (!redrawsAll) {
            EXPECT_TRUE(redrawnArea().contains(area)) << what;
        }
    }
}

class DisplayedDeletionTest : public DeletionTest {
protected:
    // The base class is constructed first, so `desktop` and `manager` exist when the host is made,
    // and the host is destroyed before them.
    ScriptedHost host{desktop, *manager};
};

TEST_F(DisplayedDeletionTest, WhatANestedNodeCarriesRedrawsTheFramesAroundItAsItGoes) {
    // The frame around a nested graph grows with what its nodes carry, and its handles move with the frame.
    const struct {
        const char* what;
        std::function<void(QVEMemberLists&)> choose;
    } cases[] = {
        {"a node label", [this](auto& lists) { lists.nodeLabels.add(inner->newLabel(u"a label that reaches out")); }},
        {"a connector",
         [this](auto& lists) {
             lists.connectors.add(inner->newConnector({1000, 500}, {16, 16}));
         }},
    };
    // With `holder` selected its handles are drawn too, so handles left behind by a shrinking
    // frame count as stale.
    manager->select(holder, true);
    for (const auto& [what, choose] : cases) {
        QVEMemberLists lists;
        // Makes the label or connector as well as listing it, so it has to come before the picture
        // and before the frame is measured.
        choose(lists);
        host.display->invalidateAll();
        host.picture();
        const QVRect frame = holder->bounds(QVENodeParts::all());
        run(*makeRef<QVEDeleteObjectsCmd>(child, &chosen(lists)));
        // Guards the check below: if the frame had kept its size, the absence of stale pixels
        // would prove nothing.
        ASSERT_NE(holder->bounds(QVENodeParts::all()), frame) << what;
        EXPECT_TRUE(host.stalePixels().isEmpty()) << what;
    }
}

TEST_F(DeletionTest, KeepsTheEdgesOfAConnectorAndDisposesOfGraphs) {
    // A connector's own graph goes with it, as a node's does.
    ASSERT_NE(connector->createAssociatedGraph(QVELayoutStyle::None), nullptr);
    const LONG graphs = manager->graphs().count();
    QVEMemberLists lists;
    lists.connectors.add(connector);
    lists.nodes.add(holder);
    run(*makeRef<QVEDeleteObjectsCmd>(graph, &chosen(lists)));
    EXPECT_FALSE(isGone(edge));
    EXPECT_EQ(edge->connector(QVEdgeEnd::Source), nullptr);
    // Two graphs fewer: the one just made for the connector, and the one nested in `holder`.
    EXPECT_EQ(manager->graphs().count(), graphs - 2);
    EXPECT_TRUE(findInconsistency(*manager).empty()) << findInconsistency(*manager);
}

/// Checks at the last notification that the deleted objects still live.
struct LivenessProbe : QVEGraphManagerView {
    void receive(QVECommandEvent* event) override {
        // An event without a command gives a null here, as does one with another kind of command,
        // and both are passed over.
        const auto* notification = dynamic_cast<QVENotifyCmd*>(event->command());
        if (notification && notification->code() == QVENotifyCode::AfterDelete)
            aliveAtTheEnd = node.get() != nullptr;
    }
    // Weak, so that the probe can watch the node without keeping it alive itself.
    WeakRef<QVENode> node;
    bool aliveAtTheEnd = false;
};

// The deleted node lives through the last notification and on after the run, for as long as the
// command holds it. A new `init` lets go of it, and with that the weak reference turns null.
TEST_F(DeletionTest, FreesWhatItDeletedOnceItIsDone) {
    LivenessProbe probe;
    manager->attachReceiver(&probe);
    probe.node = right;
    right->selected(true);
    const auto deletion = makeRef<QVEDeleteObjectsCmd>(graph);
    run(*deletion);
    EXPECT_TRUE(probe.aliveAtTheEnd);
    EXPECT_TRUE(probe.node.get());
    // A new choice gives up the old one.
    deletion->init(graph, nullptr);
    EXPECT_FALSE(probe.node.get());
    // The probe is a local that ends before the manager does, so it has to be detached here.
    manager->detachReceiver(&probe);
}

// Both ways of having no graph are tried: a command that was never given one, and one whose `init`
// was given null. Not even `AfterDelete` is sent.
TEST_F(DeletionTest, WithoutAGraphDoesNothing) {
    const auto deletion = makeRef<QVEDeleteObjectsCmd>();
    run(*deletion);
    deletion->init(nullptr, nullptr);
    run(*deletion);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
}

} // namespace
} // namespace qv
