/*
 * Checks the commands that make nodes and labels, empty a graph and rename objects, and the
 * factory that turns names into commands. A command test builds its command, sends it through
 * `run`, then compares what the fixture's `log` wrote down with the state of the graph. `log`
 * stays attached for the whole test, so notifications and redraws add up until they are cleared,
 * and its vetoes hold until they are replaced. The commands remain the caller's, so they can be
 * asked afterwards what they made.
 */
#include "commands/BuiltInCommands.h"
#include "commands/CommandFixture.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "support/DynamicType.h"

namespace qv {
namespace {

using CreationTest = CommandTest;

// A veto of `ObjectAdded` comes too late to undo anything: the node stays in the graph and only
// `createdNode()` turns null. A veto of `BeforeSelect` stops the selection alone, so `AfterSelect`
// is missing while the node is still announced and remembered.
TEST_F(CreationTest, AddNodeAnnouncesAfterSelectingAndAVetoOnlyForgets) {
    const struct {
        bool select;
        std::set<QVENotifyCode> vetoes;
        Codes codes;
        bool selected;
        bool remembered;
    } cases[] = {
        {false, {}, {kAdded}, false, true},
        {true, {}, {kBeforeSelect, kAfterSelect, kAdded}, true, true},
        {false, {kAdded}, {kAdded}, false, false},
        {true, {kBeforeSelect}, {kBeforeSelect, kAdded}, false, true},
    };
    for (const auto& [select, vetoes, codes, selected, remembered] : cases) {
        log.clear();
        // `clear()` leaves the vetoes as they are, so each row has to set its own, even when it
        // has none.
        log.vetoes = vetoes;
        const LONG before = graph->nodes().count();
        const auto command = makeRef<QVEAddNodeCmd>(QVPoint{300, 200}, graph, select);
        // Before the first run there is nothing to report, which tells the null of a vetoed run
        // apart from a node that was set too early.
        EXPECT_EQ(command->createdNode(), nullptr);
        run(*command);
        EXPECT_EQ(log.codes(), codes);
        // One more node is expected in every row, the vetoed ones included. The assertion must
        // stop the test here, because the next line takes the last node to be the new one.
        ASSERT_EQ(graph->nodes().count(), before + 1);
        const QVENode* const made = editorPart(graph->nodes().last());
        EXPECT_EQ(made->box(), QVRect::around({300, 200}, {40, 40}));
        EXPECT_EQ(made->isSelected(), selected);
        EXPECT_EQ(command->createdNode(), remembered ? made : nullptr);
        EXPECT_EQ(log.objectsWith(kAdded), std::vector<const QVEObject*>{made});
        // The second row leaves its node selected. Deselecting it gives the next row a graph
        // without a selection, and whatever this sends is wiped by the `clear()` at the top of the
        // loop.
        made->isSelected() ? manager->deselectAll() : void();
    }
}

// The command keeps the node it made, so a second run announces and redraws that node again
// instead of adding another. Only `init` makes it start afresh: the count goes from `before` to
// `before + 1` after two runs, and to `before + 2` after the new `init` and a third.
TEST_F(CreationTest, AddNodeMakesOneNodeHoweverOftenItRuns) {
    const auto command = makeRef<QVEAddNodeCmd>();
    command->init({0, 300}, graph, false);
    const LONG before = graph->nodes().count();
    run(*command);
    run(*command);
    EXPECT_EQ(graph->nodes().count(), before + 1);
    EXPECT_EQ(log.codes(), (Codes{kAdded, kAdded}));
    // One equal area for each of the two runs: the repeated run asks for the same bounds again.
    EXPECT_EQ(log.redraws, (std::vector<std::optional<QVRect>>(2, command->createdNode()->bounds())));
    // A new init makes the next run add another.
    command->init({0, 400}, graph, false);
    run(*command);
    EXPECT_EQ(graph->nodes().count(), before + 2);
}

// The new node lies in a graph that is drawn inside `holder`, so the area asked for is that of
// `holder` with all its parts, not just the bounds of the new node.
TEST_F(CreationTest, AddNodeInsideANestedGraphRedrawsTheNodeAroundIt) {
    run(*makeRef<QVEAddNodeCmd>(QVPoint{20, -120}, child, false));
    EXPECT_EQ(redrawnArea(), holder->bounds(QVENodeParts::all()));
}

TEST_F(CreationTest, AddNodeDeepInsideRedrawsEveryNodeAroundItWithItsLabelsAndEdges) {
    // Two levels around the new node, the inner one with a label and an edge of its own.
    QVENode* const neighbour = child->newNode({60, -120}, {20, 20});
    child->newEdge(inner, neighbour);
    inner->newLabel(u"a label that reaches out of the node");
    QVEGraph* const innermost = inner->createAssociatedGraph(QVELayoutStyle::None);
    inner->expand(innermost);
    // Evaluated once before the command and once after it, because the new node can change the
    // frames of both `holder` and `inner`. The expected area joins the two results, so that the
    // old frames are wiped and the new ones drawn.
    const auto frames = [&] { return holder->bounds(QVENodeParts::all()).united(inner->bounds(QVENodeParts::all())); };
    const QVRect before = frames();
    const auto add = makeRef<QVEAddNodeCmd>(QVPoint{200, -300}, innermost, false);
    run(*add);
    // The bounds of the new node are joined in separately, since the frames are measured only for
    // the two nodes around it.
    EXPECT_EQ(redrawnArea(), before.united(frames()).united(add->createdNode()->bounds()));
}

using DisplayedCreationTest = DisplayedCommandTest;

TEST_F(DisplayedCreationTest, AddNodeLeavesNoFrameBehindWhereTheNodeAroundItWas) {
    // An empty nested graph's frame lies wherever its node does; the first node inside draws it elsewhere.
    QVENode* const box = addNode({120, 60});
    QVEGraph* const empty = box->createAssociatedGraph(QVELayoutStyle::None);
    box->expand(empty);
    // The picture has to be taken before the command runs, so that the check after it can find
    // what the command's redraw left out.
    host.picture();
    run(*makeRef<QVEAddNodeCmd>(QVPoint{-150, 90}, empty, false));
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

// Given a node instead of a point, the command adds nothing: the count stays, while the
// announcement and the redraw are the same as for a node it had made itself.
TEST_F(CreationTest, AddNodeAnnouncesANodeThatIsThereAlready) {
    const LONG before = graph->nodes().count();
    const auto command = makeRef<QVEAddNodeCmd>(graph, right, false);
    run(*command);
    EXPECT_EQ(graph->nodes().count(), before);
    EXPECT_EQ(log.objectsWith(kAdded), std::vector<const QVEObject*>{right});
    EXPECT_EQ(redrawnArea(), right->bounds());
}

// The kind of label follows from the owner. Its own area is enough for a label on a node or edge
// of the outer graph, but a graph label, or a label on `inner` inside the nested graph, makes the
// command redraw everything.
TEST_F(CreationTest, AddLabelMakesTheOwnersKindAndRedrawsWhatItMayMove) {
    const struct {
        QVEObject* owner;
        QVObjectKind kind;
        bool redrawsAll;
    } cases[] = {
        {graph, QVObjectKind::GraphLabel, true},
        {left, QVObjectKind::NodeLabel, false},
        {edge, QVObjectKind::EdgeLabel, false},
        {inner, QVObjectKind::NodeLabel, true},
    };
    for (const auto& [owner, kind, redrawsAll] : cases) {
        log.clear();
        log.redraws.clear();
        const auto command = makeRef<QVEAddLabelCmd>(owner, u"new", false);
        run(*command);
        const QVELabel* const label = command->createdLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->drawingLabel().kind(), kind);
        // Owners are compared as drawing objects, because the label is asked through its drawing
        // side here, while the table holds the editor's objects.
        EXPECT_EQ(label->drawingLabel().owner(), &owner->drawingObject());
        EXPECT_EQ(label->name(), u"new");
        EXPECT_EQ(log.objectsWith(kAdded), std::vector<const QVEObject*>{label});
        EXPECT_EQ(redrewAll(), redrawsAll);
        if (!redrawsAll) {
            EXPECT_EQ(redrawnArea(), label->viewBounds());
        }
    }
}

// Unlike the command for nodes, this one makes another label at each run. The vetoed second run
// therefore leaves two labels on `right`, but `createdLabel()` is null and no longer names the
// first one.
TEST_F(CreationTest, AddLabelSelectsFirstMakesOneEachRunAndForgetsOnAVeto) {
    const auto command = makeRef<QVEAddLabelCmd>();
    command->owner(right);
    command->init(right, u"Untitled", true);
    run(*command);
    EXPECT_EQ(log.codes(), (Codes{kBeforeSelect, kAfterSelect, kAdded}));
    EXPECT_TRUE(command->createdLabel()->isSelected());
    const QVELabel* const first = command->createdLabel();
    log.vetoes = {kAdded};
    run(*command);
    EXPECT_EQ(right->labels().count(), 2);
    EXPECT_EQ(command->createdLabel(), nullptr);
    // The first label is still in front, so the second run added its own label and did not replace
    // the earlier one.
    EXPECT_EQ(editorPart(right->labels().first()), first);

    // Given only an owner, it makes an untitled label.
    const auto bare = makeRef<QVEAddLabelCmd>();
    bare->owner(graph);
    log.vetoes.clear();
    run(*bare);
    EXPECT_EQ(bare->createdLabel()->name(), u"Untitled");
}

TEST_F(CreationTest, ClearAllEmptiesTheHiddenPartsTooWithoutAWord) {
    QVDNodeDList hidden;
    hidden.add(right);
    // `right` moves to the hide graph, which gives the command something hidden to clear; the
    // assertion below makes sure that it is really there.
    graph->hide(&hidden, nullptr);
    ASSERT_TRUE(graph->hideGraph());
    const LONG graphs = manager->graphs().count();
    // `log` passes over `BeforeRemove`, so it could not show that the removals are silent. This
    // second log covers that code too, and is attached after the hiding so that it hears only the
    // clearing.
    const NotificationLog everything(*manager);
    run(*makeRef<QVEClearAllCmd>(graph));
    EXPECT_TRUE(graph->isEmpty());
    // Either outcome will do: the hide graph may be gone altogether, or still be there without
    // nodes.
    EXPECT_EQ(graph->hideGraph() ? graph->hideGraph()->nodes().count() : 0, 0);
    // The nested graph goes too.
    EXPECT_EQ(manager->graphs().count(), graphs - 1);
    // Not even the removals are announced; only the graph tells that it has changed.
    EXPECT_EQ(everything.codesOtherThan(QVENotifyCode::GraphUpdated), Codes{});
    EXPECT_TRUE(redrewAll());
    log.redraws.clear();
    // Clearing a graph that is empty already still redraws everything.
    run(*makeRef<QVEClearAllCmd>(graph));
    EXPECT_TRUE(redrewAll());
}

TEST_F(CreationTest, RenamingRedrawsWhereTheObjectWasAndIs) {
    // The old bounds must be read before the command runs. The new name can change them, and the
    // expected area covers both the old and the new place.
    const QVRect before = left->bounds(QVENodeParts::all());
    run(*makeRef<QVEChangeObjectNameCmd>(left, u"a much longer name than before"));
    EXPECT_EQ(left->name(), u"a much longer name than before");
    EXPECT_EQ(redrawnArea(), before.united(left->bounds(QVENodeParts::all())));

    log.redraws.clear();
    const QVRect labelBefore = nodeLabel->viewBounds();
    run(*makeRef<QVEChangeObjectNameCmd>(nodeLabel, u"x"));
    EXPECT_EQ(nodeLabel->name(), u"x");
    EXPECT_EQ(redrawnArea(), labelBefore.united(nodeLabel->viewBounds()));

    log.redraws.clear();
    run(*makeRef<QVEChangeObjectNameCmd>(graphLabel, u"title"));
    EXPECT_TRUE(redrewAll());
    // Only the redraws were cleared in between, so this covers all three renamings: none of them
    // sends a notification.
    EXPECT_TRUE(log.seen.empty());
}

// Covers commands made without arguments as well as those that lack just one object, such as a
// graph without a node or a label text without an owner. None may change a graph, notify or
// redraw.
TEST_F(CreationTest, CommandsWithoutTheirObjectsDoNothing) {
    const Ref<QVEGraph> loose = editorPart(factory->newGraph().get());
    const std::vector<Ref<QVECommand>> commands = {
        makeRef<QVEAddNodeCmd>(),
        makeRef<QVEAddNodeCmd>(QVPoint{}, nullptr, true),
        makeRef<QVEAddNodeCmd>(loose.get(), nullptr, true),
        makeRef<QVEAddLabelCmd>(),
        makeRef<QVEAddLabelCmd>(nullptr, u"x", true),
        makeRef<QVEClearAllCmd>(),
        makeRef<QVEChangeObjectNameCmd>(),
    };
    const LONG nodes = graph->nodes().count();
    for (const Ref<QVECommand>& command : commands)
        run(*command);
    EXPECT_EQ(graph->nodes().count(), nodes);
    EXPECT_TRUE(loose->isEmpty());
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
}

// Each name is accepted with the prefix `QVE` or `QV` and in any mix of cases, so `qvaddlabelcmd`
// gives a `QVEAddLabelCmd`. The last two rows expect no command: renaming is not offered by name,
// and `QVEAddNode` lacks its ending.
TEST(CommandNames, MakeEveryEditButRenamingByEitherNameInAnyCase) {
    const struct {
        StringView name;
        const std::type_info* made;
    } cases[] = {
        {u"QVEAddNodeCmd", &typeid(QVEAddNodeCmd)},
        {u"qvaddlabelcmd", &typeid(QVEAddLabelCmd)},
        {u"QVClearAllCmd", &typeid(QVEClearAllCmd)},
        {u"QVECOPYCMD", &typeid(QVECopyCmd)},
        {u"QVCutCmd", &typeid(QVECutCmd)},
        {u"QVEDeleteObjectsCmd", &typeid(QVEDeleteObjectsCmd)},
        {u"QVDuplicateCmd", &typeid(QVEDuplicateCmd)},
        {u"QVEPasteCmd", &typeid(QVEPasteCmd)},
        {u"QVEAddEdgeCmd", &typeid(QVEAddEdgeCmd)},
        {u"qvaddbendcmd", &typeid(QVEAddBendCmd)},
        {u"QVAddConnectorCmd", &typeid(QVEAddConnectorCmd)},
        {u"QVEDeleteConnectorCmd", &typeid(QVEDeleteConnectorCmd)},
        {u"QVReconnectEdgeCmd", &typeid(QVEReconnectEdgeCmd)},
        {u"QVEADDCHILDGRAPHCMD", &typeid(QVEAddChildGraphCmd)},
        {u"QVDeleteChildGraphCmd", &typeid(QVEDeleteChildGraphCmd)},
        {u"QVECollapseCmd", &typeid(QVECollapseCmd)},
        {u"QVExpandCmd", &typeid(QVEExpandCmd)},
        {u"QVFoldCmd", &typeid(QVEFoldCmd)},
        {u"QVEUnfoldCmd", &typeid(QVEUnfoldCmd)},
        {u"QVHideCmd", &typeid(QVEHideCmd)},
        {u"qveunhidecmd", &typeid(QVEUnhideCmd)},
        {u"QVEMoveCmd", &typeid(QVEMoveCmd)},
        {u"QVMoveSelectedCmd", &typeid(QVEMoveSelectedCmd)},
        {u"QVResizeCmd", &typeid(QVEResizeCmd)},
        {u"QVESnapToGridCmd", &typeid(QVESnapToGridCmd)},
        {u"QVEChangeObjectNameCmd", nullptr},
        {u"QVEAddNode", nullptr},
    };
    for (const auto& [name, made] : cases) {
        const Ref<QVECommand> command = QVEInternalExtFactory::instance().createCommand(name);
        EXPECT_EQ(command ? &dynamicType(*command) : nullptr, made) << toUtf8(name);
    }
}

} // namespace
} // namespace qv
