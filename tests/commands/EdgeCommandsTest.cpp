/*
 * Checks the commands that add and reconnect edges, insert bends, and add and delete connectors.
 * Most tests read the `Outcome` that `run` returns; it covers a single run and counts only the
 * redraws of the command that was run, so nothing has to be cleared between the rows of a table. A
 * veto is passed to `run` and ends with it. The graph itself is shared by all rows of a test, so
 * edges, nodes and connectors pile up, and counts are taken anew in each round.
 */
#include "commands/CommandFixture.h"
#include "commands/QVEAddBendCmd.h"
#include "commands/QVEAddChildGraphCmd.h"
#include "commands/QVEAddConnectorCmd.h"
#include "commands/QVEAddEdgeCmd.h"
#include "commands/QVECollapseCmd.h"
#include "commands/QVEDeleteChildGraphCmd.h"
#include "commands/QVEDeleteConnectorCmd.h"
#include "commands/QVEExpandCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEHideCmd.h"
#include "commands/QVEReconnectEdgeCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "commands/QVEUnhideCmd.h"

#include <limits>

namespace qv {
namespace {

using EdgeCommandTest = CommandTest;

// The two vetoes differ in effect. Refusing `BeforeAddEdge` stops everything: no edge, no further
// notification, no redraw. Refusing `ObjectAdded` comes after the fact, so the edge stays and is
// redrawn, but `createdEdge()` answers null.
TEST_F(EdgeCommandTest, AddingAnEdgeNotifiesInOrderAndHonoursVetoes) {
    const struct {
        const char* title;
        bool select;
        Code veto;
        Codes codes;
        bool made;
        bool reported;
    } cases[] = {
        {"plain",
         true,
         Code::None,
         {Code::BeforeAddEdge, Code::BeforeSelect, Code::AfterSelect, Code::ObjectAdded},
         true,
         true},
        {"unselected", false, Code::None, {Code::BeforeAddEdge, Code::ObjectAdded}, true, true},
        {"vetoed before", true, Code::BeforeAddEdge, {Code::BeforeAddEdge}, false, false},
        {"vetoed after", false, Code::ObjectAdded, {Code::BeforeAddEdge, Code::ObjectAdded}, true, false},
    };
    for (const auto& c : cases) {
        // Read in each round, because three of the four rows leave an edge behind.
        const LONG edges = graph->edges().count();
        const auto command = makeRef<QVEAddEdgeCmd>(right, left, nullptr, nullptr, c.select);
        const Outcome seen = run(*command, c.veto);
        EXPECT_EQ(seen.codes, c.codes) << c.title;
        EXPECT_EQ(graph->edges().count(), edges + (c.made ? 1 : 0)) << c.title;
        EXPECT_EQ(seen.redraws, c.made ? 1 : 0) << c.title;
        EXPECT_EQ(command->createdEdge() != nullptr, c.reported) << c.title;
        // The edge can be looked at only where the command reports it; in the vetoed rows the
        // pointer is null.
        if (c.reported) {
            EXPECT_EQ(command->createdEdge()->sourceNode(), right);
            EXPECT_EQ(command->createdEdge()->isSelected(), c.select);
            EXPECT_TRUE(seen.area.contains(left->bounds()) && seen.area.contains(right->bounds())) << c.title;
        }
    }
}

using DisplayedEdgeCommandTest = DisplayedCommandTest;

// Each new edge between the same two nodes can shift those already there, so redrawing the new
// edge alone would leave old lines behind. The directions alternate because edges running the
// other way count as parallels too.
TEST_F(DisplayedEdgeCommandTest, AddingAnEdgeRedrawsTheParallelsThatMakeRoomForIt) {
    QVENode* const a = addNode({-100, 100});
    QVENode* const b = addNode({100, 140});
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a), std::pair(a, b)}) {
        // A new picture in each round, so that the check judges only the edge added last.
        host.picture();
        run(*makeRef<QVEAddEdgeCmd>(from, to));
        EXPECT_TRUE(host.stalePixels().isEmpty());
    }
}

// Given a finished edge, the command skips `BeforeAddEdge`, since there is nothing left to
// prevent, and sends `ObjectAdded` alone.
TEST_F(EdgeCommandTest, AnEdgeThatIsMadeAlreadyIsOnlyAnnounced) {
    QVEEdge* made = graph->newEdge(right, left);
    const auto command = makeRef<QVEAddEdgeCmd>(made, false);
    EXPECT_EQ(run(*command).codes, Codes{Code::ObjectAdded});
    EXPECT_EQ(command->createdEdge(), made);
    EXPECT_FALSE(made->isSelected());
}

// `left` lies in the outer graph and `inner` in the nested one, so their edge is an intergraph
// edge, and it still keeps the connector asked for at its source.
TEST_F(EdgeCommandTest, EdgesBetweenNestedGraphsAndConnectors) {
    QVEConnector* far = holder->newConnector({-1000, 0});
    const auto command = makeRef<QVEAddEdgeCmd>(left, inner, connector, nullptr, true);
    run(*command);
    ASSERT_TRUE(command->createdEdge());
    EXPECT_TRUE(command->createdEdge()->isIntergraph());
    EXPECT_EQ(command->createdEdge()->targetNode(), inner);
    EXPECT_EQ(command->createdEdge()->sourceConnector(), connector);
    // A connector of another node counts as none.
    const auto foreign = makeRef<QVEAddEdgeCmd>(left, right, nullptr, far, false);
    // `far` belongs to `holder`, not to the target `right`. The edge is made all the same, just
    // without a target connector.
    run(*foreign);
    EXPECT_EQ(foreign->createdEdge()->targetConnector(), nullptr);
}

// Covers a missing node at either end or both, a node of a graph that stands apart, and a node
// that is in no graph. Not even `BeforeAddEdge` is sent for these.
TEST_F(EdgeCommandTest, AddingWithoutJoinableNodesDoesNothing) {
    const Ref<QVEGraph> loose = editorPart(factory->newGraph().get());
    QVENode* stranger = loose->newNode();
    const Ref<QVENode> ownerless = editorPart(factory->newNode().get());
    for (const auto& [from, to] : std::vector<std::pair<QVENode*, QVENode*>>{
             {nullptr, nullptr}, {left, nullptr}, {nullptr, right}, {left, stranger}, {ownerless.get(), left}}) {
        const Outcome seen = run(*makeRef<QVEAddEdgeCmd>(from, to));
        EXPECT_TRUE(seen.codes.empty());
        EXPECT_EQ(seen.redraws, 0);
    }
    // The single edge is the one the fixture starts with.
    EXPECT_EQ(graph->edges().count(), 1);
}

// The bend keeps the point's coordinate along the longer extent of the segment and computes the
// other from the line. From (0, 0) to (100, 50) the point (40, 30) keeps x = 40 and gets y = 40 *
// 50 / 100 = 20. From (0, 0) to (50, 100) the point (30, 40) keeps y = 40 and gets x = 20.
TEST_F(EdgeCommandTest, BendsSnapOntoTheirSegment) {
    // The far rows expect these limits. With x = 2000000000 the line that rises 99 in 100 from y =
    // 2000000000 would reach y = 3980000000, which is more than a `LONG` holds, so the result is
    // clamped to the end of the range instead of wrapping round. The rise of 99 keeps x the longer
    // axis; the last two rows swap the axes.
    constexpr LONG kMinCoordinate = std::numeric_limits<LONG>::min();
    constexpr LONG kMaxCoordinate = std::numeric_limits<LONG>::max();
    const struct {
        QVPoint from, to, point, bend;
    } cases[] = {
        {{10, 0}, {10, 100}, {14, 40}, {10, 40}},
        {{0, 30}, {100, 30}, {40, 37}, {40, 30}},
        {{0, 0}, {100, 50}, {40, 30}, {40, 20}},
        {{0, 0}, {50, 100}, {30, 40}, {20, 40}},
        // -2.5 becomes -2.
        {{0, 0}, {100, 50}, {-5, 0}, {-5, -2}},
        // Far from the segment its line leaves the coordinates, at either end and along either axis.
        {{0, 2000000000}, {100, 2000000099}, {2000000000, 0}, {2000000000, kMaxCoordinate}},
        {{0, -2000000000}, {100, -2000000099}, {2000000000, 0}, {2000000000, kMinCoordinate}},
        {{2000000000, 0}, {2000000099, 100}, {0, 2000000000}, {kMaxCoordinate, 2000000000}},
        {{-2000000000, 0}, {-2000000099, -100}, {0, -2000000000}, {kMinCoordinate, -2000000000}},
    };
    for (const auto& c : cases) {
        // Each row draws a line of its own, so segment 0 is the whole line and the only bend is
        // the one the command inserts.
        QVEEdge* line = addEdge({c.from, c.to});
        const auto command = makeRef<QVEAddBendCmd>(line->segment(0), c.point, true);
        const Outcome seen = run(*command);
        ASSERT_EQ(line->numberOfBends(), 1);
        EXPECT_EQ(line->points()[1], c.bend);
        EXPECT_TRUE(seen.codes.empty());
        EXPECT_TRUE(seen.area.contains(line->bounds()));
        // A second run inserts nothing more.
        run(*command);
        EXPECT_EQ(line->numberOfBends(), 1);
        // After relocating, the command still names the bend that is now on the line, as its first
        // and only one.
        command->relocate();
        EXPECT_EQ(command->createdBend(), line->bend(0));
    }
    EXPECT_EQ(run(*makeRef<QVEAddBendCmd>()).redraws, 0);
}

// A single connector is selected and announced, and a veto of the announcement leaves it on the
// node but unreported. With the flag for defaults the command sends no notification and reports no
// connector, yet it redraws once like the others.
TEST_F(EdgeCommandTest, ConnectorsComeWithSelectionAndAnnouncement) {
    const struct {
        bool defaults;
        Code veto;
        Codes codes;
        bool reported;
    } cases[] = {
        {false, Code::None, {Code::BeforeSelect, Code::AfterSelect, Code::ObjectAdded}, true},
        {false, Code::ObjectAdded, {Code::BeforeSelect, Code::AfterSelect, Code::ObjectAdded}, false},
        {true, Code::None, {}, false},
    };
    for (const auto& c : cases) {
        const LONG count = right->connectors().count();
        const auto command = makeRef<QVEAddConnectorCmd>(right, QVPoint{0, 1000}, QVTuple{0, 0}, c.defaults);
        const Outcome seen = run(*command, c.veto);
        EXPECT_EQ(seen.codes, c.codes);
        EXPECT_EQ(seen.redraws, 1);
        EXPECT_EQ(command->createdConnector() != nullptr, c.reported);
        // The number of connectors is checked only for the rows that add a single one; for the
        // defaults the table makes no claim about it.
        if (!c.defaults) {
            EXPECT_EQ(right->connectors().count(), count + 1);
        }
    }
}

// Removing a connector loosens the edges from it but not from its node: `edge` keeps `left` as its
// source and `second` keeps it as its target. Nothing is notified, and the area redrawn covers the
// node.
TEST_F(EdgeCommandTest, DeletingConnectorsKeepsTheirEdges) {
    QVEEdge* second = graph->newEdge(right, left);
    second->setTargetConnector(connector);
    {
        // Never run: nothing happens to the connector.
        const auto idle = makeRef<QVEDeleteConnectorCmd>(connector);
    }
    // The command above was destroyed without having run, and the connector still has its node.
    // Only running deletes.
    ASSERT_EQ(connector->ownerNode(), left);
    const auto command = makeRef<QVEDeleteConnectorCmd>(connector);
    const Outcome seen = run(*command);
    EXPECT_EQ(connector->ownerNode(), nullptr);
    EXPECT_EQ(edge->sourceNode(), left);
    EXPECT_EQ(second->targetNode(), left);
    EXPECT_EQ(edge->sourceConnector(), nullptr);
    EXPECT_TRUE(seen.codes.empty());
    EXPECT_TRUE(seen.area.contains(left->bounds()));
    // A second run finds it gone.
    EXPECT_EQ(run(*command).redraws, 0);

    right->newConnector({0, 1000});
    right->newConnector({0, -1000});
    // Given a node, the command removes all its connectors in one go, with one redraw for both.
    EXPECT_EQ(run(*makeRef<QVEDeleteConnectorCmd>(right)).redraws, 1);
    EXPECT_TRUE(right->connectors().isEmpty());
    // A node without any is redrawn all the same; an ownerless connector changes nothing.
    EXPECT_EQ(run(*makeRef<QVEDeleteConnectorCmd>(right)).redraws, 1);
    EXPECT_EQ(run(*makeRef<QVEDeleteConnectorCmd>(connector)).redraws, 0);
    // The cast picks the constructor that takes a node; a bare `nullptr` would fit the one for
    // connectors just as well.
    EXPECT_EQ(run(*makeRef<QVEDeleteConnectorCmd>(static_cast<QVENode*>(nullptr))).redraws, 0);
}

// A veto of `BeginReconnect` keeps the old target and redraws nothing. Otherwise `EndReconnect`
// follows, the edge gets its new target and is redrawn once. In both cases the selection and the
// other end stay as they were.
TEST_F(EdgeCommandTest, ReconnectingNotifiesBeforeAndAtTheChange) {
    edge->selected(true);
    const struct {
        Code veto;
        Codes codes;
        QVDNode* target;
    } cases[] = {
        {Code::BeginReconnect, {Code::BeginReconnect}, nullptr},
        {Code::None, {Code::BeginReconnect, Code::EndReconnect}, nullptr},
    };
    // The vetoed row has to come first: it expects the target still to be `right`, which the
    // second row changes for good.
    for (const auto& c : cases) {
        QVENode* const target = addNode({0, 200});
        const auto command = makeRef<QVEReconnectEdgeCmd>(edge, target, nullptr, QVEdgeEnd::Target);
        const Outcome seen = run(*command, c.veto);
        EXPECT_EQ(seen.codes, c.codes);
        const bool applied = c.veto == Code::None;
        EXPECT_EQ(edge->targetNode(), applied ? target : right);
        EXPECT_EQ(seen.redraws, applied ? 1 : 0);
    }
    EXPECT_TRUE(edge->isSelected());
    EXPECT_EQ(edge->sourceNode(), left);
}

// A connector counts only when it belongs to the node at the new end. `own` is on `right` and is
// taken; `foreign` is on `holder`, so the edge is joined to `right` with no connector, and the
// earlier one is dropped.
TEST_F(EdgeCommandTest, ReconnectingTakesOnlyTheNewNodesConnectorsAndResetsPorts) {
    QVEConnector* own = right->newConnector({0, 1000});
    QVEConnector* foreign = holder->newConnector({0, 1000});
    run(*makeRef<QVEReconnectEdgeCmd>(edge, right, own, QVEdgeEnd::Target));
    EXPECT_EQ(edge->targetConnector(), own);
    run(*makeRef<QVEReconnectEdgeCmd>(edge, right, foreign, QVEdgeEnd::Target));
    EXPECT_EQ(edge->targetConnector(), nullptr);

    // Ports are set only on an edge that has the tailor for them.
    edge->hierarchicalTailor();
    // Reconnects to the node the edge already has, so the port is all that this run can change.
    run(*makeRef<QVEReconnectEdgeCmd>(edge, right, QVPortStyle::Top, 3, QVEdgeEnd::Target));
    EXPECT_EQ(edge->hierarchicalTailor()->port(QVEdgeEnd::Target), (QVPort{QVPortStyle::Top, 3}));
    // The connector form gives the end no port.
    run(*makeRef<QVEReconnectEdgeCmd>(edge, right, nullptr, QVEdgeEnd::Target));
    // The port set above is back at its default, so an old port does not outlive a reconnection
    // that names none.
    EXPECT_EQ(edge->hierarchicalTailor()->port(QVEdgeEnd::Target), QVPort{});

    // 0 is the source end.
    QVENode* const other = addNode({0, 200});
    // Moves the source end; the target checked below must remain `right`.
    run(*makeRef<QVEReconnectEdgeCmd>(edge, other, nullptr, QVEdgeEnd::Source));
    EXPECT_EQ(edge->sourceNode(), other);
    EXPECT_EQ(edge->targetNode(), right);
}

// A null node and a node without a graph are both refused before anything is sent, so the edge
// keeps its target.
TEST_F(EdgeCommandTest, ReconnectingToNothingChangesNothing) {
    const Ref<QVENode> ownerless = editorPart(factory->newNode().get());
    // The cast gives both entries of the list the same type, without which the loop could not
    // deduce it.
    for (QVENode* target : {static_cast<QVENode*>(nullptr), ownerless.get()}) {
        const Outcome seen = run(*makeRef<QVEReconnectEdgeCmd>(edge, target, nullptr, QVEdgeEnd::Target));
        EXPECT_TRUE(seen.codes.empty());
        EXPECT_EQ(edge->targetNode(), right);
    }
    EXPECT_EQ(run(*makeRef<QVEReconnectEdgeCmd>()).redraws, 0);
}

} // namespace
} // namespace qv
