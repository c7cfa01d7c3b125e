/*
 * Runs the fold, unfold, hide and unhide commands on the fixture's graphs and checks which graph
 * owns each node and edge afterwards, what is selected, which codes were sent and what was
 * redrawn. A case prepares the graph, passes a command to the fixture's run, perhaps with a code
 * to veto, and then reads both the outcome it returns and the lists the command collected. The
 * displayed cases also take a picture before the edit and expect no stale pixels after it.
 */
#include "commands/CommandFixture.h"
#include "commands/QVEDeleteChildGraphCmd.h"
#include "commands/QVEDeleteObjectsCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEHideCmd.h"
#include "commands/QVEReconnectEdgeCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "commands/QVEUnhideCmd.h"
#include "display/QVEVisualCue.h"
#include "model/events/QVEInputEvents.h"
#include "support/DynamicType.h"
#include "tools/QVETool.h"

namespace qv {
namespace {

// Adds the folding helpers to whichever fixture it is given, so the plain and the displayed cases
// share them. The base depends on the template parameter, which is why its members are reached
// through this->.
template <class Fixture>
class Folding : public Fixture {
protected:
    /// Folds the nodes with a command of its own, and answers the folder.
    QVENode* fold(std::initializer_list<QVDNode*> nodes) {
        const QVDNodeDList list(nodes);
        const auto command = makeRef<QVEFoldCmd>(&list);
        this->run(*command);
        return editorPart(command->createdFolderNodeList()->last());
    }

    // The cast is unchecked, so the list may hold only graph objects, such as the nodes and edges
    // an unfold reports. An empty list passes.
    static bool allInGraphs(const QVDList& members) {
        return std::all_of(members.begin(), members.end(),
                           [](const QVObject* each) { return static_cast<const QVGraphObject*>(each)->isOwned(); });
    }
};

using FoldHideCommandTest = Folding<CommandTest>;
using DisplayedFoldHideTest = Folding<DisplayedCommandTest>;

TEST_F(FoldHideCommandTest, FoldingMakesANamedSelectedFolder) {
    // left is listed twice, and the duplicate must not lead to a second folder.
    const QVDNodeDList nodes{left, right, left};
    const auto command = makeRef<QVEFoldCmd>(&nodes);
    const Outcome seen = run(*command);
    EXPECT_EQ(seen.codes, (Codes{Code::BeforeSelect, Code::AfterSelect, Code::AfterFold}));
    EXPECT_TRUE(seen.wholeGraph);
    ASSERT_EQ(command->createdFolderNodeList()->count(), 1);
    QVENode* const folder = editorPart(command->createdFolderNodeList()->first());
    EXPECT_EQ(folder->name(), u"Folder");
    EXPECT_EQ(folder->toolTipText(), u"Folder Node");
    EXPECT_TRUE(folder->isSelected());
    EXPECT_EQ(left->ownerGraph(), folder->foldGraph());
    // A second run finds nothing left to fold, and still tells so.
    EXPECT_EQ(run(*command).codes, Codes{Code::AfterFold});
    EXPECT_EQ(command->createdFolderNodeList()->count(), 1);
}

// left and right are selected in graph and inner in child, so the recursive form makes one folder
// in each and announces each. The list counts from one and holds the outer graph's folder first:
// at(1) lies in graph, at(2) in child.
TEST_F(FoldHideCommandTest, RecursiveFoldingFoldsEachGraphsSelection) {
    left->selected(true);
    right->selected(true);
    inner->selected(true);
    const auto command = makeRef<QVEFoldCmd>(graph, u"Box", nullptr, nullptr, false, true);
    const Outcome seen = run(*command);
    EXPECT_EQ(std::count(seen.codes.begin(), seen.codes.end(), Code::AfterFold), 2);
    ASSERT_EQ(command->createdFolderNodeList()->count(), 2);
    EXPECT_EQ(command->createdFolderNodeList()->at(1)->ownerGraph(), graph);
    EXPECT_EQ(command->createdFolderNodeList()->at(2)->ownerGraph(), child);
    EXPECT_EQ(command->createdFolderNodeList()->at(2)->name(), u"Box");
}

// holder's node view counts more than one view, and its collapsed view is a different object. The
// two assertions secure that; without them a view count of 1 on the folder would not show that the
// given view was used.
TEST_F(FoldHideCommandTest, AFolderGetsJustTheGivenView) {
    QVENodeView* const alternative = holder->collapsedView();
    ASSERT_NE(alternative, holder->nodeView());
    ASSERT_GT(holder->nodeView()->numberOfViews(), 1);
    const QVDNodeDList nodes{left, right};
    const auto command = makeRef<QVEFoldCmd>(&nodes, u"Folder", alternative);
    run(*command);
    const QVENode* const folder = editorPart(command->createdFolderNodeList()->first());
    EXPECT_EQ(folder->nodeView()->numberOfViews(), 1);
}

// One unfold asks twice whether it may select. If allowed, two select pairs come before
// AfterUnfold, and both left and edge end up selected. A veto drops the AfterSelect codes and the
// selection, but the unfold still completes and still reports the node and the edge.
TEST_F(FoldHideCommandTest, UnfoldingSelectsWhatComesBackAndCanBeVetoed) {
    const struct {
        Code veto;
        Codes codes;
        bool selected;
    } cases[] = {
        {Code::None,
         {Code::BeforeSelect, Code::AfterSelect, Code::BeforeSelect, Code::AfterSelect, Code::AfterUnfold},
         true},
        {Code::BeforeSelect, {Code::BeforeSelect, Code::BeforeSelect, Code::AfterUnfold}, false},
    };
    for (const auto& c : cases) {
        QVENode* const folder = fold({left, right});
        const auto command = makeRef<QVEUnfoldCmd>(folder);
        const Outcome seen = run(*command, c.veto);
        EXPECT_EQ(seen.codes, c.codes);
        EXPECT_EQ(left->ownerGraph(), graph);
        EXPECT_EQ(left->isSelected(), c.selected);
        EXPECT_EQ(edge->isSelected(), c.selected);
        EXPECT_TRUE(command->unfoldedNodeList()->contains(left));
        EXPECT_TRUE(command->unfoldedEdgeList()->contains(edge));
        EXPECT_TRUE(seen.area.contains(left->bounds()));
        // Without this the vetoed round would begin with left and edge selected by the round
        // before.
        manager->deselectAll();
    }
}

TEST_F(FoldHideCommandTest, FoldersUnfoldLastFirstAndOnlyLiveNodesAreReported) {
    QVENode* const first = fold({left});
    QVENode* const second = fold({right});
    const QVDNodeDList folders{first, second};
    const auto reversed = makeRef<QVEUnfoldCmd>(&folders, false, false);
    // The order is turned around as the command is built: {first, second} is kept with second in
    // front.
    EXPECT_EQ(reversed->metaNodeList().first(), second);
    const Outcome seen = run(*reversed);
    EXPECT_EQ(seen.codes, Codes{Code::AfterUnfold});
    EXPECT_EQ(right->ownerGraph(), graph);

    // A folder inside a folder: both come undone, and neither is reported.
    QVENode* const innerFolder = fold({left, right});
    QVENode* const outerFolder = fold({innerFolder, holder});
    const auto command = makeRef<QVEUnfoldCmd>(graph, false, true, true, false);
    // Counted before the run: the constructor has already collected the outer folder from graph
    // and the inner one from inside it.
    EXPECT_EQ(command->metaNodeList().count(), 2);
    run(*command);
    EXPECT_EQ(left->ownerGraph(), graph);
    EXPECT_EQ(holder->ownerGraph(), graph);
    // The inner folder is a member of the outer one, so it could be listed as a node that came
    // out. It is undone in the same run, so callers must not find it here.
    EXPECT_FALSE(command->unfoldedNodeList()->contains(innerFolder));
    EXPECT_FALSE(command->unfoldedNodeList()->contains(outerFolder));
    EXPECT_TRUE(allInGraphs(*command->unfoldedNodeList()));
    EXPECT_TRUE(allInGraphs(*command->unfoldedEdgeList()));
}

TEST_F(DisplayedFoldHideTest, UnfoldingRedrawsTheFoldedGraphsLabels) {
    // The folded graph's label comes out into the folder's graph away from the members, shown even where the folder
    // was hidden; in a nested graph it widens the frame around it.
    const struct {
        const char* where;
        bool nested;
        bool hidden;
        QVPoint labelAt;
    } cases[] = {
        {"a folder", false, false, {150, 100}},
        {"a hidden folder", false, true, {-150, 100}},
        {"a folder in a nested graph", true, false, {150, -60}},
        {"a hidden folder in a nested graph", true, true, {-150, -60}},
    };
    for (const auto& c : cases) {
        // Folding inner puts the folder into child, folding left and right puts it into graph.
        // That decides which graph must own the label afterwards.
        QVENode* const folder = c.nested ? fold({inner}) : fold({left, right});
        ASSERT_TRUE(folder) << c.where;
        QVEGraphLabel* const label = editorPart(folder->foldGraph())->newLabel(u"folded label");
        label->moveCenter(c.labelAt, QVSpace::Local);
        if (c.hidden) {
            const QVDNodeDList folderOnly{folder};
            run(*makeRef<QVEHideCmd>(&folderOnly, nullptr, false));
            ASSERT_FALSE(folder->isShown()) << c.where;
        }
        // Taken after the label is placed and the folder perhaps hidden, so that the stale-pixel
        // check covers the unfold and nothing earlier.
        host.picture();
        const Outcome seen = run(*makeRef<QVEUnfoldCmd>(folder));
        ASSERT_EQ(label->owner(), c.nested ? child : graph) << c.where;
        EXPECT_TRUE(seen.area.contains(label->bounds())) << c.where;
        EXPECT_TRUE(host.stalePixels().isEmpty()) << c.where;
    }
}

/// An edge from outside to a folder in a graph that does not show: the holder is collapsed, and then perhaps folded
/// too. The edge shows at the node that stands in for the folder; an edit that changes it there redraws it there, and
/// no intergraph edge makes the display redraw everything anyway. The edits are those that measure what they redraw.
class EditBehindAStandIn : public DisplayedFoldHideTest, public testing::WithParamInterface<std::tuple<bool, int>> {
public:
    // kEdits stands last, so its value is the number of edits and the end of the parameter range.
    // The names below must follow the order of the enumerators; the assertion on the size cannot
    // catch two that are swapped.
    enum Edit { Unfold, DeleteEdge, Reconnect, DeleteGraph, kEdits };
    static constexpr const char* kNames[] = {"Unfold", "DeleteEdge", "Reconnect", "DeleteGraph"};
    static_assert(std::size(kNames) == kEdits);

protected:
    void edit(Edit what) {
        QVDEdgeDList edgeOnly{leading.get()};
        const QVESelectionLists lists{.edges = &edgeOnly};
        switch (what) {
        case Unfold: run(*makeRef<QVEUnfoldCmd>(folder)); break;
        case DeleteEdge: run(*makeRef<QVEDeleteObjectsCmd>(editorPart(leading->ownerGraph()), &lists)); break;
        case Reconnect: run(*makeRef<QVEReconnectEdgeCmd>(leading.get(), left, nullptr, QVEdgeEnd::Target)); break;
        case DeleteGraph: run(*makeRef<QVEDeleteChildGraphCmd>(holder)); break;
        case kEdits: break;
        }
    }

    QVENode* folder = nullptr;
    /// From outside to the folder.
    Ref<QVEEdge> leading;
};

INSTANTIATE_TEST_SUITE_P(, EditBehindAStandIn,
                         testing::Combine(testing::Bool(), testing::Range(0, int{EditBehindAStandIn::kEdits})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Folder" : "Collapsed") +
                                    EditBehindAStandIn::kNames[std::get<1>(info.param)];
                         });

TEST_P(EditBehindAStandIn, RedrawsTheEdgesAtTheStandIn) {
    holder->collapse();
    folder = fold({inner});
    ASSERT_TRUE(folder);
    // The ends lie in different graphs, right in graph and folder in child, so the edge is made by
    // the manager.
    leading = editorPart(manager->newEdge(right, folder));
    ASSERT_TRUE(leading);
    if (std::get<0>(GetParam())) {
        ASSERT_TRUE(fold({holder}));
    }
    ASSERT_TRUE(leading->isShown());
    ASSERT_FALSE(manager->mainDisplayGraph());
    host.picture();
    edit(static_cast<Edit>(std::get<1>(GetParam())));
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

TEST_F(FoldHideCommandTest, HidingIsQuietAndUnhidingSelectsAndTells) {
    const struct {
        Code veto;
        Codes codes;
        bool selected;
    } cases[] = {
        {Code::None, {Code::BeforeSelect, Code::AfterSelect, Code::AfterUnhide}, true},
        {Code::BeforeSelect, {Code::BeforeSelect, Code::AfterUnhide}, false},
    };
    for (const auto& c : cases) {
        // Hiding by graph works on the selection, so whatever the last round left selected would
        // be hidden along with right.
        manager->deselectAll();
        right->selected(true);
        const Outcome hidden = run(*makeRef<QVEHideCmd>(graph, false, false));
        EXPECT_TRUE(hidden.codes.empty());
        EXPECT_TRUE(hidden.wholeGraph);
        ASSERT_NE(right->ownerGraph(), graph);
        // edge was not selected; it goes because right, one of its ends, is hidden.
        EXPECT_NE(edge->ownerGraph(), graph);

        const auto command = makeRef<QVEUnhideCmd>(graph, false, true, false);
        const Outcome seen = run(*command, c.veto);
        EXPECT_EQ(seen.codes, c.codes);
        EXPECT_EQ(right->ownerGraph(), graph);
        EXPECT_EQ(edge->ownerGraph(), graph);
        EXPECT_EQ(right->isSelected(), c.selected);
        // Every edge at what came back is reported.
        EXPECT_TRUE(command->unhiddenEdgeList()->contains(edge));
    }
}

TEST_F(FoldHideCommandTest, UnhidingReachesIntoNestedGraphs) {
    const QVDNodeDList innerOnly{inner};
    run(*makeRef<QVEHideCmd>(&innerOnly, nullptr, false));
    const QVDNodeDList rightOnly{right};
    run(*makeRef<QVEHideCmd>(&rightOnly, nullptr, false));
    // Each graph keeps what it hides in a hide graph of its own, so hiding on both levels gives
    // two.
    ASSERT_TRUE(child->hideGraph() && graph->hideGraph());
    const auto command = makeRef<QVEUnhideCmd>(graph, true, true, false);
    run(*command);
    EXPECT_EQ(inner->ownerGraph(), child);
    EXPECT_EQ(right->ownerGraph(), graph);

    // A node that comes back brings what is hidden inside it.
    run(*makeRef<QVEHideCmd>(&innerOnly, nullptr, false));
    const QVDNodeDList holderOnly{holder};
    run(*makeRef<QVEHideCmd>(&holderOnly, nullptr, false));
    const auto again = makeRef<QVEUnhideCmd>(&holderOnly, nullptr, true, false);
    // The list names holder alone. inner waits in the hide graph of child, inside holder, and must
    // come back and be reported as well.
    run(*again);
    EXPECT_EQ(holder->ownerGraph(), graph);
    EXPECT_EQ(inner->ownerGraph(), child);
    EXPECT_TRUE(again->unhiddenNodeList()->contains(inner));
}

TEST_F(FoldHideCommandTest, NothingToFoldOrShowDoesNothing) {
    const QVDNodeDList shown{left};
    // The element type is spelled out because the commands are of different classes, from which a
    // bare braced list could not deduce one. The casts on nullptr choose among the constructors
    // that take a pointer.
    for (const Ref<QVECommand>& command : std::vector<Ref<QVECommand>>{
             makeRef<QVEFoldCmd>(), makeRef<QVEUnfoldCmd>(), makeRef<QVEHideCmd>(), makeRef<QVEUnhideCmd>(),
             makeRef<QVEFoldCmd>(static_cast<const QVDNodeDList*>(nullptr)),
             makeRef<QVEUnfoldCmd>(static_cast<QVENode*>(nullptr)), makeRef<QVEHideCmd>(nullptr, nullptr, false),
             makeRef<QVEUnhideCmd>(graph, true, true, false),
             // Not hidden.
             makeRef<QVEUnhideCmd>(&shown, nullptr, true, false)}) {
        const Outcome seen = run(*command);
        EXPECT_TRUE(seen.codes.empty()) << dynamicType(*command).name();
        EXPECT_EQ(seen.redraws, 0) << dynamicType(*command).name();
    }
    EXPECT_EQ(left->ownerGraph(), graph);
}

TEST_F(FoldHideCommandTest, CuesExpandAndUnhide) {
    Ref<QVETool> tool;
    const QVEMouseEvent click(nullptr, {}, 0, QVEMouseEventType::LButtonDown);
    holder->collapse();
    EXPECT_TRUE(makeRef<QVEChildGraphCue>()->onLButtonDown(click, tool, holder->nodeView()));
    EXPECT_TRUE(holder->isExpanded());

    const QVDNodeDList rightOnly{right};
    run(*makeRef<QVEHideCmd>(&rightOnly, nullptr, false));
    // Hiding right took edge along, and that hidden edge at left is what the cue brings back.
    ASSERT_TRUE(left->hasHiddenEdges());
    EXPECT_TRUE(makeRef<QVEHiddenNeighborCue>()->onLButtonDown(click, tool, left->nodeView()));
    EXPECT_EQ(right->ownerGraph(), graph);
    EXPECT_TRUE(right->isSelected());
    EXPECT_FALSE(left->hasHiddenEdges());
}

} // namespace
} // namespace qv
