/*
 * Exercises the copy, cut, paste and duplicate commands on the fixture's graph. Contents travel
 * from copy or cut to paste through a control that the fixture owns, while duplicate leaves that
 * control alone. A test usually fills the control, runs a command and compares the graph, the
 * notification codes and the redrawn area with what it expects; the log can also veto a
 * notification. Near the ends of the coordinate range, a command either does its whole work or
 * changes nothing and gives the reason in refusal(). The tests with a displayed host look for
 * stale pixels instead of redraw calls.
 */
#include "commands/CommandFixture.h"
#include "commands/QVECopyCmd.h"
#include "commands/QVECutCmd.h"
#include "commands/QVEDuplicateCmd.h"
#include "commands/QVEPasteCmd.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <limits>

namespace qv {
namespace {

class ClipboardTest : public CommandTest {
protected:
    /// Copies the nodes into the control, and answers how many nodes the graph has.
    LONG copyNodes(std::initializer_list<QVENode*> nodes) {
        QVDNodeDList list;
        for (QVENode* node : nodes)
            list.add(node);
        // The command dies at the end of this statement and the list at the end of the function,
        // so what is pasted later comes from the control alone.
        run(*makeRef<QVECopyCmd>(graph, control.get(), &list));
        return graph->nodes().count();
    }

    // GoogleTest builds a new fixture for each test, so no contents leak from one test into the
    // next.
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
};

TEST_F(ClipboardTest, CopyTakesTheNestedSelectionAndChangesNothing) {
    // This node lies in the nested graph, while the command gets the outer one. The count of 2
    // below therefore needs the selection of nested graphs as well.
    inner->selected(true);
    right->selected(true);
    const LONG nodes = graph->nodes().count();
    const auto copy = makeRef<QVECopyCmd>(graph, control.get());
    run(*copy);
    EXPECT_EQ(copy->objects().nodes.count(), 2);
    EXPECT_TRUE(control->hasContents());
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
    EXPECT_EQ(graph->nodes().count(), nodes);
    // Each run empties the control first.
    QVObjectLists pasted;
    run(*copy);
    control->paste(graph, {500, 500}, false, pasted);
    // Two runs of 2 nodes would give 4 here if the second run added to the contents of the first.
    EXPECT_EQ(pasted.nodes.count(), 2);
}

TEST_F(ClipboardTest, CopyAndCutEmptyTheControlEvenWithNothingToCopy) {
    copyNodes({right});
    // An empty list asks for no nodes at all, whereas leaving the list out, as in the test above,
    // takes the selection.
    const QVDNodeDList none;
    run(*makeRef<QVECopyCmd>(graph, control.get(), &none));
    EXPECT_FALSE(control->hasContents());
    // The copy before has emptied the control, so it is filled again to give the cut something to
    // clear.
    copyNodes({right});
    run(*makeRef<QVECutCmd>(graph, control.get(), &none));
    EXPECT_FALSE(control->hasContents());
}

TEST_F(ClipboardTest, CutTakesTheObjectsAwayAndRedrawsTheirArea) {
    QVDNodeDList nodes;
    nodes.add(right);
    // Measured before the cut, while the node still has its place in the graph.
    const QVRect area = right->bounds(QVENodeParts::all());
    auto cut = makeRef<QVECutCmd>(graph, control.get(), &nodes);
    run(*cut);
    EXPECT_FALSE(right->ownerGraph());
    // Only the node was listed: its edge has to go with it, as it would lose an end.
    EXPECT_TRUE(graph->edges().isEmpty());
    EXPECT_TRUE(redrawnArea().contains(area));
    EXPECT_TRUE(log.seen.empty());

    // The copy outlives its source, and pastes again and again.
    cut.reset();
    for (int i = 0; i < 2; ++i) {
        run(*makeRef<QVEPasteCmd>(QVPoint{300, 300 * i}, graph, control.get(), false));
        // The newest node is the last one, so this finds the copy just pasted, at y = 0 and then
        // at y = 300.
        EXPECT_EQ(graph->nodes().last()->center(), (QVPoint{300, 300 * i}));
    }

    QVGraphLabelDList labels;
    labels.add(graphLabel);
    // Forgets the redraws of the cut and the pastes, so that the full redraw can come only from
    // cutting the label.
    log.redraws.clear();
    run(*makeRef<QVECutCmd>(graph, control.get(), nullptr, nullptr, nullptr, nullptr, &labels));
    EXPECT_TRUE(redrewAll());
}

class DisplayedClipboardTest : public DisplayedCommandTest {
protected:
    // This fixture has another base than ClipboardTest, and so needs a control of its own.
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
};

TEST_F(DisplayedClipboardTest, CuttingAFoldedNodeTakesItsEdgeFromTheFolder) {
    QVDNodeDList folded;
    folded.add(right);
    // A second node keeps the folder's graph from becoming empty when the first is cut.
    folded.add(addNode({60, 80}));
    QVDNode* const folder = graph->fold(folded);
    ASSERT_TRUE(folder);
    // Draws the state before the cut, so that an area the command forgets to redraw shows up as
    // stale pixels.
    host.picture();
    QVDNodeDList nodes;
    nodes.add(right);
    // The cut works on the graph inside the folder, but the edge that vanishes is seen outside, at
    // the folder. Redrawing the inner graph alone would not be enough.
    run(*makeRef<QVECutCmd>(editorPart(folder->foldGraph()), control.get(), &nodes));
    EXPECT_FALSE(right->ownerGraph());
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

TEST_F(DisplayedClipboardTest, DuplicatingInANestedGraphRedrawsTheNodeThatGrowsAroundIt) {
    // Puts the node where its copy, 20 further to the right, makes the holder grow.
    inner->center({50, -150});
    QVDNodeDList nodes;
    nodes.add(inner);
    host.picture();
    const QVRect before = holder->bounds();
    run(*makeRef<QVEDuplicateCmd>(child, &nodes));
    // Had the holder kept its bounds, the pixel check below would pass without testing the growth.
    ASSERT_NE(holder->bounds(), before);
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

TEST_F(ClipboardTest, PasteSelectsThenAnnouncesWhatItPasted) {
    QVDNodeDList nodes;
    nodes.add(right);
    QVEdgeLabelDList edgeLabels;
    edgeLabels.add(edgeLabel);
    QVGraphLabelDList graphLabels;
    graphLabels.add(graphLabel);
    run(*makeRef<QVECopyCmd>(graph, control.get(), &nodes, nullptr, &edgeLabels, nullptr, &graphLabels));

    // In the last case the veto stops the selecting, so kAfterSelect is missing, but the objects
    // are already pasted and kAfterPaste still follows.
    const struct {
        bool select;
        std::set<QVENotifyCode> vetoes;
        Codes codes;
        bool selected;
    } cases[] = {
        {true, {}, {kBeforeSelect, kAfterSelect, kAfterPaste}, true},
        {false, {}, {kAfterPaste}, false},
        {true, {kBeforeSelect}, {kBeforeSelect, kAfterPaste}, false},
    };
    for (const auto& [select, vetoes, codes, selected] : cases) {
        log.clear();
        log.vetoes = vetoes;
        log.redraws.clear();
        const auto paste = makeRef<QVEPasteCmd>(QVPoint{0, 400}, graph, control.get(), select);
        run(*paste);
        EXPECT_EQ(log.codes(), codes);
        const QVObjectLists& pasted = paste->pasted();
        ASSERT_EQ(pasted.nodes.count(), 1);
        EXPECT_EQ(editorPart(pasted.nodes.first())->isSelected(), selected);
        // All three cases end with kAfterPaste, so the last notification is the announcement of
        // the paste.
        const SeenNotification& announced = log.seen.back();
        EXPECT_EQ(announced.object, graph);
        // Loose labels pasted into a graph become graph labels.
        ASSERT_EQ(pasted.graphLabels.count(), 2);
        EXPECT_EQ(announced.labels, CommandRecorder::objectsOf(pasted.graphLabels));
        EXPECT_EQ(announced.nodes, CommandRecorder::objectsOf(pasted.nodes));
        EXPECT_TRUE(redrawnArea().contains(pasted.nodes.first()->bounds()));
        // The first case leaves its copies selected, which must not carry over into the next one.
        manager->deselectAll();
    }
}

TEST_F(ClipboardTest, PasteIntoANodeRedrawsAllAndLabelsGoOntoTheTarget) {
    copyNodes({right});
    run(*makeRef<QVEPasteCmd>(QVPoint{0, -120}, holder, control.get(), false));
    EXPECT_TRUE(redrewAll());
    // Pasting onto a node puts the contents into the graph it holds: the node that was there and
    // the pasted one make 2.
    EXPECT_EQ(child->nodes().count(), 2);

    QVNodeLabelDList labels;
    labels.add(nodeLabel);
    run(*makeRef<QVECopyCmd>(graph, control.get(), nullptr, nullptr, nullptr, &labels));
    // The same copied node label goes onto a node and then onto an edge, and takes its owner from
    // the target, not from its source.
    for (QVEGraphObject* target : std::initializer_list<QVEGraphObject*>{right, edge}) {
        const auto paste = makeRef<QVEPasteCmd>(QVPoint{}, target, control.get(), false);
        run(*paste);
        const QVLabel* const label = paste->pasted().labels().first();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->owner(), &target->drawingObject());
    }
}

TEST_F(ClipboardTest, PasteWithNothingToPasteOrNowhereToGoDoesNothing) {
    const Ref<QVENode> loose = editorPart(factory->newNode().get());
    copyNodes({right});
    // In turn: no arguments, an empty control, a target that is in no graph, and no target. The
    // control is full for the last two, so there the target alone prevents the paste.
    const std::vector<Ref<QVECommand>> commands = {
        makeRef<QVEPasteCmd>(),
        makeRef<QVEPasteCmd>(QVPoint{}, graph, makeRef<QVCutCopyPasteControl>().get()),
        makeRef<QVEPasteCmd>(QVPoint{}, loose.get(), control.get()),
        makeRef<QVEPasteCmd>(QVPoint{}, nullptr, control.get()),
    };
    const LONG nodes = graph->nodes().count();
    for (const Ref<QVECommand>& command : commands)
        run(*command);
    EXPECT_EQ(graph->nodes().count(), nodes);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
}

TEST_F(ClipboardTest, ACutTakesANodeThatTheEndOfTheCoordinatesCutsShortWholeOrCutsNothing) {
    // The nested graph's origin lies 5 from the end, so that its node's box, 20 wide, passes the end in the world.
    constexpr LONG kEnd = std::numeric_limits<LONG>::max();
    QVDNode* const moving[] = {holder};
    // Moving the holder carries its graph along. The shift is the wanted origin less the present
    // one, which puts the origin exactly at kEnd - 5.
    QVGraphStructure::moveNodes(moving, {kEnd - 5 - child->worldOrigin().x, 0});
    ASSERT_EQ(child->worldOrigin().x, kEnd - 5);
    ASSERT_EQ(findInconsistency(*manager), "");
    // Measured in the node's own graph, where the box is far from the end and has its full width.
    const LONG width = inner->box(QVSpace::Local).width();

    // With a node at the other end, the contents would be wider than the coordinates: nothing is cut, and the
    // contents from before stay.
    copyNodes({right});
    left->center(left->center() + QVPoint{std::numeric_limits<LONG>::min() - left->box().left, 0});
    QVDNodeDList both;
    both.add(left);
    both.add(inner);
    const auto refused = makeRef<QVECutCmd>(graph, control.get(), &both);
    run(*refused);
    // An accepted cut replaces the contents even when it takes nothing, so the refusal has to be
    // decided before the control is emptied.
    EXPECT_EQ(refused->refusal(), QVGraphStructure::pastCoordinatesText());
    EXPECT_EQ(left->ownerGraph(), graph);
    EXPECT_EQ(inner->ownerGraph(), child);
    QVObjectLists before;
    // Pastes the node copied before the refused cut. Its size and the count of 1 show that these
    // are still the old contents.
    ASSERT_TRUE(control->paste(graph, {0, -300}, false, before));
    ASSERT_EQ(before.nodes.count(), 1);
    EXPECT_EQ(before.nodes.first()->size(), right->size());
    EXPECT_EQ(before.nodes.first()->center(), (QVPoint{0, -300}));

    QVDNodeDList nodes;
    nodes.add(inner);
    const auto cut = makeRef<QVECutCmd>(graph, control.get(), &nodes);
    run(*cut);
    EXPECT_EQ(cut->refusal(), String());
    EXPECT_TRUE(child->nodes().isEmpty());
    QVObjectLists pasted;
    ASSERT_TRUE(control->paste(graph, {0, 300}, false, pasted));
    ASSERT_EQ(pasted.nodes.count(), 1);
    EXPECT_EQ(pasted.nodes.first()->box().width(), width) << "the copy is whole";
    EXPECT_EQ(pasted.nodes.first()->center(), (QVPoint{0, 300}));
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST_F(ClipboardTest, APasteThatWouldPutAHeldGraphPastTheEndOfTheCoordinatesPastesNothingAndSaysWhy) {
    // The holder's graph has its origin 2e9 to the right of its one node, which leaves it little room before the end.
    inner->center(inner->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
    // The two moves cancel out for the inner node: it goes 2e9 left within the graph, and the
    // graph goes 2e9 right. Just the origin ends up far out.
    holder->center(holder->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
    ASSERT_EQ(findInconsistency(*manager), "");
    // Keeps a running total: it starts at the present count and grows by what each successful
    // paste adds.
    LONG nodes = copyNodes({left, holder});
    constexpr LONG kEnd = std::numeric_limits<LONG>::max();
    struct Case {
        QVPoint at;
        bool pastes;
    };
    // The origin lies near 2e9 and the coordinates end at 2147483647, so about 147 million remain.
    // Pasting at x = 1e9 would need an origin near 3e9 and fails, while x = -1e9 brings it to
    // about 1e9 and fits.
    for (const Case c : {Case{{0, 400}, true}, Case{{1000000000, 0}, false}, Case{{-1000000000, 0}, true},
                         Case{{kEnd, kEnd}, false}}) {
        QVObjectLists pasted;
        EXPECT_EQ(control->paste(graph, c.at, false, pasted), c.pastes) << c.at.x;
        EXPECT_EQ(pasted.nodes.count(), c.pastes ? 2 : 0) << "all or nothing, at " << c.at.x;
        nodes += pasted.nodes.count();

        // The same place is tried again through the command, which reports a refusal text where
        // the control returns false. A place that fits thus adds 2 + 2 = 4 nodes.
        const auto command = makeRef<QVEPasteCmd>(c.at, graph, control.get(), false);
        run(*command);
        EXPECT_EQ(command->refusal(), c.pastes ? String() : QVGraphStructure::pastCoordinatesText()) << c.at.x;
        nodes += c.pastes ? 2 : 0;
        EXPECT_EQ(graph->nodes().count(), nodes) << c.at.x;
        EXPECT_EQ(findInconsistency(*manager), "") << c.at.x;
    }
}

TEST_F(ClipboardTest, PastingThatMadeNothingStillSelectsButDoesNotAnnounce) {
    copyNodes({right});
    // A graph takes no labels of nodes, and an edge no nodes.
    run(*makeRef<QVEPasteCmd>(QVPoint{}, edge, control.get()));
    // Unlike a paste without contents or target, this one gets as far as selecting, but with no
    // object made there is nothing to announce.
    EXPECT_EQ(log.codes(), (Codes{kBeforeSelect, kAfterSelect}));
}

TEST_F(ClipboardTest, ThePasteToolsFormOnlySelectsAndAnnounces) {
    QVObjectLists pasted;
    pasted.nodes.add(right);
    // This form receives objects that are already in the graph, so running it twice adds no nodes
    // and just repeats the three notifications.
    const auto paste = makeRef<QVEPasteCmd>(pasted, graph, graph, true);
    const LONG nodes = graph->nodes().count();
    run(*paste);
    run(*paste);
    EXPECT_EQ(graph->nodes().count(), nodes);
    EXPECT_EQ(log.codes(), (Codes{kBeforeSelect, kAfterSelect, kAfterPaste, kBeforeSelect, kAfterSelect, kAfterPaste}));
    EXPECT_TRUE(right->isSelected());
}

TEST_F(ClipboardTest, ADuplicateThatWouldPassTheEndOfTheCoordinatesCopiesNothingAndSaysWhy) {
    // Duplicates go 20 to the right, and the holder's graph has its origin 10 from the end.
    constexpr LONG kFar = std::numeric_limits<LONG>::max() - 10;
    inner->center(inner->center(QVSpace::Local) - QVPoint{kFar, 0}, QVSpace::Local);
    // As the inner node moved left by the same amount, it stays where it was in the world while
    // the origin moves to the far right. An offset of 20 does not fit into the 10 that remain.
    holder->center(holder->center(QVSpace::Local) + QVPoint{kFar, 0}, QVSpace::Local);
    right->selected(true);
    holder->selected(true);
    const LONG nodes = graph->nodes().count();
    const auto duplicate = makeRef<QVEDuplicateCmd>(graph);
    run(*duplicate);
    EXPECT_EQ(duplicate->refusal(), QVGraphStructure::pastCoordinatesText());
    EXPECT_EQ(graph->nodes().count(), nodes) << "all or nothing";
    // The other selected node would have had room for its copy, yet it is not copied either. The
    // list of new nodes exists after a refusal, but is empty.
    EXPECT_TRUE(duplicate->newNodeList()->isEmpty());
    EXPECT_TRUE(right->isSelected() && holder->isSelected());
    EXPECT_EQ(findInconsistency(*manager), "");

    // A node whose box reaches the end would come out cut short.
    holder->selected(false);
    right->center(right->center() + QVPoint{std::numeric_limits<LONG>::max() - right->box().right, 0});
    const QVRect box = right->box();
    const auto plain = makeRef<QVEDuplicateCmd>(graph);
    run(*plain);
    EXPECT_EQ(plain->refusal(), QVGraphStructure::pastCoordinatesText());
    EXPECT_EQ(graph->nodes().count(), nodes);
    // The refused command must not have shifted or shortened the node it was to copy.
    EXPECT_EQ(right->box(), box);
    // Moved back by the duplicate's offset, it is copied whole.
    right->center(right->center() - QVPoint{20, 0});
    // The node is still selected, since a refusal leaves the selection alone. Its copy goes 20 to
    // the right and ends exactly on the last coordinate, which is still allowed.
    const auto nearer = makeRef<QVEDuplicateCmd>(graph);
    run(*nearer);
    EXPECT_EQ(nearer->refusal(), String());
    ASSERT_EQ(graph->nodes().count(), nodes + 1);
    EXPECT_EQ(nearer->newNodeList()->first()->box().width(), box.width());
}

TEST_F(ClipboardTest, DuplicateSelectsTheCopiesInsteadOfTheSelection) {
    right->selected(true);
    edgeLabel->selected(true);
    nodeLabel->selected(true);
    copyNodes({left});
    auto duplicate = makeRef<QVEDuplicateCmd>(graph);
    const LONG nodes = graph->nodes().count();
    run(*duplicate);
    EXPECT_EQ(log.codes(), (Codes{kBeforeSelect, kAfterSelect}));
    // One more node, although a node label is copied too: copying a label does not copy the node
    // it belongs to.
    ASSERT_EQ(graph->nodes().count(), nodes + 1);
    const QVDNode* const copy = duplicate->newNodeList()->first();
    EXPECT_TRUE(editorPart(copy)->isSelected());
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(copy->size(), right->size());
    // The edge label is copied on its own edge; the node label comes along with its node... which is not copied.
    EXPECT_EQ(duplicate->newEdgeLabelList()->count(), 1);
    EXPECT_EQ(duplicate->newNodeLabelList()->count(), 1);
    // The notification names the copies, not their sources, with edge labels before node labels.
    EXPECT_EQ(log.seen.front().labels, (std::vector<const QVObject*>{duplicate->newEdgeLabelList()->first(),
                                                                     duplicate->newNodeLabelList()->first()}));
    EXPECT_TRUE(redrawnArea().contains(copy->bounds()));
    // The source needs a redraw as well, because it loses its selection.
    EXPECT_TRUE(redrawnArea().contains(right->bounds()));
    // The host's control keeps its contents.
    QVObjectLists pasted;
    control->paste(graph, {}, false, pasted);
    EXPECT_EQ(pasted.nodes.count(), 1);

    // The result lists outlive the command.
    const Ref<QVDNodeDList> kept = duplicate->newNodeList();
    duplicate.reset();
    EXPECT_EQ(kept->first(), copy);
}

TEST_F(ClipboardTest, DuplicateWithoutSelectingKeepsTheSelectionAndSaysNothing) {
    // In the second case the veto comes after the old selection is cleared, so neither the node
    // nor its copy ends up selected.
    const struct {
        bool select;
        std::set<QVENotifyCode> vetoes;
        Codes codes;
        bool copySelected;
        bool originalSelected;
    } cases[] = {
        {false, {}, {}, false, true},
        {true, {kBeforeSelect}, {kBeforeSelect}, false, false},
    };
    for (const auto& [select, vetoes, codes, copySelected, originalSelected] : cases) {
        // Selected anew in each case, so that the outcome does not depend on what the case before
        // left behind.
        right->selected(true);
        log.clear();
        log.vetoes = vetoes;
        QVDNodeDList nodes;
        nodes.add(right);
        const auto duplicate = makeRef<QVEDuplicateCmd>(graph, &nodes, nullptr, nullptr, nullptr, nullptr, select);
        run(*duplicate);
        EXPECT_EQ(log.codes(), codes);
        // The copy exists in both cases: a veto prevents its selection, not the duplicating.
        EXPECT_EQ(editorPart(duplicate->newNodeList()->first())->isSelected(), copySelected);
        EXPECT_EQ(right->isSelected(), originalSelected);
    }
}

} // namespace
} // namespace qv
