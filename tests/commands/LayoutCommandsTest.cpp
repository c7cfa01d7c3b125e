/*
 * Runs the layout, edge layout and label layout commands on a small graph and checks positions,
 * styles, notifications and redraws. The fixture adds a path of four nodes to the model's graph.
 * Where the exact result of a layout matters, the same layout is run on a clone of the manager and
 * the centres are compared. Small receivers attached to the manager count the events a command
 * causes, so they have to be attached before the command is executed.
 */
#include "commands/QVEEdgeLayoutCmd.h"
#include "commands/QVELabelLayoutCmd.h"
#include "commands/QVELayoutCmd.h"
#include "model/objects/ModelFixture.h"

namespace qv {
namespace {

/// Counts the redraws that one command asks for.
struct CommandRedraws : QVEGraphManagerView {
    // Attaches itself on construction, so it has to be created after the command and before the
    // command is executed. Only the command's address is kept, to tell its events from those of
    // others.
    CommandRedraws(QVEGraphManager& manager, const QVECommand& command) : command(&command) {
        manager.attachReceiver(this);
    }
    void receive(QVECommandEvent* event) override {
        // Adds 1 if the event is a redraw and comes from the watched command itself, and 0
        // otherwise.
        count += dynamic_cast<QVERedrawRectEvent*>(event) && event->command() == command;
    }

    const QVECommand* command;
    int count = 0;
};

/// A path of nodes on one spot.
class LayoutCmdTest : public ModelTest {
protected:
    LayoutCmdTest() {
        for (int i = 0; i < 4; ++i)
            path.push_back(graph->newNode());
        for (std::size_t i = 1; i < path.size(); ++i)
            graph->newEdge(path[i - 1], path[i]);
    }

    std::vector<QVPoint> centers() const {
        std::vector<QVPoint> points;
        for (const QVDNode* node : graph->nodes())
            points.push_back(node->center());
        return points;
    }

    /// The centres after the same layout of a copy, run by the graph itself.
    template <class Run>
    std::vector<QVPoint> centersOfCopyAfter(Run run) {
        // The clone starts from the positions of this moment, so it has to be made before the
        // command under test runs. The reference keeps the twin graph alive until its centres are
        // read.
        const Ref<QVEGraphManager> copy = refCast<QVEGraphManager>(manager->clone());
        QVEGraph& twin = *copy->currentGraph();
        run(twin);
        std::vector<QVPoint> points;
        for (const QVDNode* node : twin.nodes())
            points.push_back(node->center());
        return points;
    }

    std::vector<QVENode*> path;
};

TEST_F(LayoutCmdTest, SendsBeforeAndAfterWithTheStyleAndRedrawsAll) {
    for (const QVELayoutStyle style : {QVELayoutStyle::Tree, QVELayoutStyle::Current}) {
        // With the graph already on Tree, both rounds ask for what it has: once by name, once
        // through Current.
        graph->layoutStyle(QVELayoutStyle::Tree);
        NotificationLog log(*manager);
        struct : QVEGraphManagerView {
            void receive(QVECommandEvent* event) override {
                const auto* notification = dynamic_cast<QVENotifyCmd*>(event->command());
                if (notification && notification->code() != QVENotifyCode::GraphUpdated)
                    values.push_back(notification->value1());
                if (const auto* redraw = dynamic_cast<QVERedrawRectEvent*>(event))
                    redrawsAll += redraw->wholeGraph() && dynamic_cast<const QVELayoutCmd*>(event->command());
            }
            std::vector<LONG> values;
            int redrawsAll = 0;
        } seen;
        manager->attachReceiver(&seen);
        const auto command = makeRef<QVELayoutCmd>(graph, style, false, false, false);
        manager->execute(command.get(), false);
        EXPECT_EQ(log.codesOtherThan(QVENotifyCode::GraphUpdated),
                  (std::vector{QVENotifyCode::BeforeLayout, QVENotifyCode::AfterLayout}));
        // Two entries of the same value, one from BeforeLayout and one from AfterLayout. They
        // carry the style as requested, so the second round sees Current and not the Tree it
        // stands for.
        EXPECT_EQ(seen.values, (std::vector<LONG>(2, static_cast<LONG>(style))));
        EXPECT_EQ(seen.redrawsAll, 1);
        // Neither the graph's own style nor `Current` is a change.
        EXPECT_FALSE(command->styleChanged());
        EXPECT_TRUE(command->fitInWindowAfterLayout());
        // The receiver lives on the stack of this round and must not stay attached beyond it.
        manager->detachReceiver(&seen);
    }
}

TEST_F(LayoutCmdTest, AVetoStopsTheLayoutButStillCountsAsAChangeOfStyle) {
    NotificationLog log(*manager);
    log.veto = QVENotifyCode::BeforeLayout;
    const RedrawCounter redraws(*manager);
    const std::vector<QVPoint> before = centers();
    const auto command = makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Circular, true, false, false);
    manager->execute(command.get(), false);
    EXPECT_EQ(log.codes, std::vector{QVENotifyCode::BeforeLayout});
    EXPECT_EQ(redraws.count, 0);
    EXPECT_EQ(centers(), before);
    EXPECT_EQ(graph->layoutStyle(), QVELayoutStyle::None);
    // The request, Circular, differs from the graph's style, None, and that is what counts, even
    // though the veto kept the style from being set.
    EXPECT_TRUE(command->styleChanged());
}

TEST_F(LayoutCmdTest, LaysOutWithoutOverlapsAndSetsTheStyle) {
    manager->execute(makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Hierarchical, true, false, false).get());
    EXPECT_EQ(graph->layoutStyle(), QVELayoutStyle::Hierarchical);
    EXPECT_EQ(child->layoutStyle(), QVELayoutStyle::Hierarchical);
    // The path starts with its nodes on one spot, so the layout itself must have separated them.
    // Neighbours along the path are compared, not all pairs.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_FALSE(path[i - 1]->box().intersects(path[i]->box()));
        // Each edge goes one level down.
        EXPECT_EQ(path[i]->options<QVHNodeTailor>().actualLevelNumber(),
                  path[i - 1]->options<QVHNodeTailor>().actualLevelNumber() + 1);
    }
    EXPECT_FALSE(graph->needsLayout());
}

TEST_F(LayoutCmdTest, RandomWinsDirectlyAndIncrementalThroughTheManager) {
    const auto both = [&](bool throughGraphManager) {
        return makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Symmetric, throughGraphManager, true, true);
    };
    // Both flags are set in each command, and the way it runs decides which one wins. The seed 1
    // has to match the one the command uses, or the centres would differ.
    const std::vector<QVPoint> scattered = centersOfCopyAfter([](QVEGraph& twin) { twin.randomLayout(1); });
    manager->execute(both(false).get());
    EXPECT_EQ(centers(), scattered);

    // This clone is made after the random layout, so the twin and the command both continue from
    // the scattered positions.
    const std::vector<QVPoint> incremental =
        centersOfCopyAfter([](QVEGraph& twin) { twin.incrementalLayout(QVELayoutStyle::Symmetric); });
    manager->execute(both(true).get());
    EXPECT_EQ(centers(), incremental);
}

TEST_F(LayoutCmdTest, ThroughTheManagerTheCurrentGraphComesBack) {
    QVEGraph* const other = manager->newGraph();
    struct : QVEGraphManagerView {
        void receive(QVECommandEvent* event) override {
            changes += dynamic_cast<QVEChangeGraphEvent*>(event) != nullptr;
        }
        int changes = 0;
    } seen;
    manager->attachReceiver(&seen);

    manager->execute(makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Tree, true, false, false).get());
    EXPECT_EQ(manager->currentGraph(), graph);
    EXPECT_EQ(seen.changes, 0);

    manager->currentGraph(other);
    // Making other current is a change too and must not be counted. The two that remain are the
    // switch to graph for the layout and the switch back.
    seen.changes = 0;
    manager->execute(makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Circular, true, false, false).get());
    EXPECT_EQ(manager->currentGraph(), other);
    EXPECT_EQ(seen.changes, 2);
    EXPECT_EQ(graph->layoutStyle(), QVELayoutStyle::Circular);
    manager->detachReceiver(&seen);
}

TEST_F(LayoutCmdTest, KeepsTheLayoutStateOfTheGraphsItLaidOut) {
    graph->needsLayout(true);
    manager->execute(makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Tree, true, false, false).get());
    // The layout itself has satisfied the need; the edge updates afterwards do not bring it back.
    EXPECT_FALSE(graph->needsLayout());
    EXPECT_FALSE(child->needsLayout());
}

TEST_F(LayoutCmdTest, EdgeLayoutRoutesTheEdgesOfEveryInitInTheirMode) {
    // A node stands between the two ends.
    QVENode* const a = addNode({-200, 300});
    QVENode* const b = addNode({200, 300});
    addNode({0, 300}, {60, 60});
    // The straight line between the ends runs at y = 300, through the node in the middle, which
    // spans y from 270 to 330. The route therefore needs bends, and its top must lie above 330.
    QVEEdge* const across = graph->newEdge(a, b);
    QVDEdgeDList first;
    first.add(across);
    QVDEdgeDList second;
    second.add(edge);

    const auto command = makeRef<QVEEdgeLayoutCmd>(&first, QVEEdgeRoutingMode::Orthogonal);
    // A second init adds its edges to those of the constructor instead of replacing them; one run
    // routes both and redraws once.
    command->init(&second, QVEEdgeRoutingMode::Orthogonal);
    const CommandRedraws redraws(*manager, *command);
    manager->execute(command.get(), false);
    EXPECT_EQ(redraws.count, 1);
    for (const QVEEdge* routed : {across, edge}) {
        EXPECT_EQ(routed->routingStyle(), QVCOM::QVEdgeRoutingStyleEnum::Orthogonal);
        const std::vector<QVPoint> points = routed->points().toVector();
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_TRUE(points[i - 1].x == points[i].x || points[i - 1].y == points[i].y);
    }
    EXPECT_GT(across->numberOfBends(), 0);
    EXPECT_GT(across->pathBounds().top, 330);

    // An unknown mode routes nothing, but still redraws.
    const std::vector<QVPoint> before = across->points().toVector();
    for (const LONG mode : {4L, -1L}) {
        const auto unknown = makeRef<QVEEdgeLayoutCmd>(&first, static_cast<QVEEdgeRoutingMode>(mode));
        const CommandRedraws unknownRedraws(*manager, *unknown);
        manager->execute(unknown.get(), false);
        EXPECT_EQ(across->points().toVector(), before);
        EXPECT_EQ(unknownRedraws.count, 1);
    }
}

TEST_F(LayoutCmdTest, EdgeLayoutOfAGraphTakesItsSelectedEdges) {
    edge->selected(true);
    const auto command = makeRef<QVEEdgeLayoutCmd>(graph, QVEEdgeRoutingMode::Straight);
    // The selected edges are collected on construction, without a run. Nothing is selected in
    // child, so its list is empty.
    EXPECT_EQ(command->edgeList().count(), 1);
    EXPECT_EQ(makeRef<QVEEdgeLayoutCmd>(child, QVEEdgeRoutingMode::Straight)->edgeList().count(), 0);
}

TEST_F(LayoutCmdTest, LabelLayoutMovesALabelOffANode) {
    QVENode* const a = addNode({300, 0}, {80, 40});
    QVENode* const b = addNode({300, -40}, {80, 40});
    QVENodeLabel* const label = a->newLabel(u"caption");
    // The label starts in the middle of b. As a spans y from -20 to 20 and b from -60 to -20, the
    // two touch, and the label cannot settle between them.
    label->moveCenter(b->center());
    QVEGraph* const other = manager->newGraph();
    manager->currentGraph(other);

    manager->execute(makeRef<QVELabelLayoutCmd>(graph, kLayOutNodeLabels, true).get());
    EXPECT_FALSE(label->textRect().intersects(b->box()));
    EXPECT_FALSE(label->textRect().intersects(a->box()));
    EXPECT_EQ(manager->currentGraph(), other);
}

} // namespace
} // namespace qv
