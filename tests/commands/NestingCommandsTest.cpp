/*
 * Exercises the commands that give a member a nested graph, take it away, show it or hide it,
 * mostly through a run helper that returns the notification codes, the redraw count and the
 * redrawn area. The plain tests compare that outcome and the nesting state afterwards. The
 * displayed tests paint a picture first, run a command, and then ask the scripted host for pixels
 * that no longer match the model. Many tests run a command twice, because a command that finds
 * nothing to do must stay quiet.
 */
#include "commands/CommandFixture.h"
#include "commands/QVEAddChildGraphCmd.h"
#include "commands/QVECollapseCmd.h"
#include "commands/QVEDeleteChildGraphCmd.h"
#include "commands/QVEExpandCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEUnfoldCmd.h"

namespace qv {
namespace {

/// Hears which graphs leave the manager.
struct GraphChanges : QVEGraphManagerView {
    // Attaches itself on construction, so an instance has to be declared before the command whose
    // removals it should hear.
    explicit GraphChanges(QVEGraphManager& manager) { manager.attachReceiver(this); }
    // Events of other kinds make the cast yield null and are skipped, as are graph changes with a
    // code other than Removed.
    void receive(QVECommandEvent* event) override {
        if (const auto* change = dynamic_cast<QVEChangeGraphEvent*>(event);
            change && change->code() == QVEChangeGraphCode::Removed)
            removed.push_back(change->graph());
    }
    // Plain pointers, kept in order of arrival and compared for identity only; they do not keep a
    // graph alive.
    std::vector<const QVEGraph*> removed;
};

// Adds a second level of nesting on request, below the child graph that the holder shows. Only
// tests that call nestDeeper may use the deep node.
class NestingCommandTest : public CommandTest {
protected:
    /// A node inside `child` that shows a graph of its own, with one node in it.
    void nestDeeper() {
        // Creating the associated graph does not yet show it, so expand follows as a step of its
        // own. The assertion ends this helper alone, not the test that called it.
        deep = child->newNode({0, -120}, {60, 40});
        QVEGraph* const graph = deep->createAssociatedGraph(QVELayoutStyle::None);
        graph->newNode({0, -120}, {10, 10});
        deep->expand(graph);
        ASSERT_TRUE(deep->isExpanded());
    }

    // Null until nestDeeper has run.
    QVENode* deep = nullptr;
};

TEST_F(NestingCommandTest, ChildGraphsAreAddedOnceAndQuietly) {
    const auto command = makeRef<QVEAddChildGraphCmd>(edge, QVELayoutStyle::Tree);
    const Outcome seen = run(*command);
    ASSERT_TRUE(command->createdGraph());
    EXPECT_EQ(edge->associatedGraph(), command->createdGraph());
    EXPECT_EQ(command->createdGraph()->layoutStyle(), QVELayoutStyle::Tree);
    EXPECT_TRUE(seen.codes.empty());
    // Only the edge itself has to be repainted, since the new graph is attached but not shown.
    EXPECT_EQ(seen.area, edge->viewBounds());
    // The member has one now.
    EXPECT_EQ(run(*command).redraws, 1);
    // The second run clears the result of the first, so createdGraph tells what the latest run
    // made and not what the member holds.
    EXPECT_EQ(command->createdGraph(), nullptr);
    EXPECT_EQ(run(*makeRef<QVEAddChildGraphCmd>()).redraws, 0);
}

TEST_F(NestingCommandTest, DeletingAShownChildGraphCollapsesItsNodeFirst) {
    // Attached ahead of the idle command too, so a removal caused by merely creating or destroying
    // a command would appear in the list checked below.
    const GraphChanges changes(*manager);
    {
        // Initialised but never run: the graph stays where it is.
        const auto idle = makeRef<QVEDeleteChildGraphCmd>(holder);
    }
    ASSERT_EQ(holder->associatedGraph(), child);
    ASSERT_TRUE(manager->graphs().contains(child));

    // A reference of the test's own keeps the graph alive, so that child can still be compared and
    // inspected once the manager has let go of it.
    const Ref<QVEGraph> kept = child;
    // Measured while the graph still shows. Collapsing shrinks the node, and the redraw has to
    // cover the larger, former frame or remains of it would stay on the display.
    const QVRect expanded = holder->bounds(QVENodeParts::all());
    const auto command = makeRef<QVEDeleteChildGraphCmd>(holder);
    const Outcome seen = run(*command);
    EXPECT_EQ(seen.codes, Codes{Code::AfterCollapse});
    EXPECT_FALSE(holder->isExpanded());
    EXPECT_EQ(holder->associatedGraph(), nullptr);
    EXPECT_FALSE(manager->graphs().contains(child));
    EXPECT_EQ(changes.removed, std::vector<const QVEGraph*>{child});
    EXPECT_TRUE(seen.area.contains(expanded));
    // The command holds the graph; a second run finds nothing to do.
    EXPECT_EQ(inner->ownerGraph(), child);
    EXPECT_EQ(run(*command).redraws, 0);
}

using DisplayedNestingTest = DisplayedCommandTest;

TEST_F(DisplayedNestingTest, DeletingAShownChildGraphRedrawsTheFramesAroundItsNode) {
    // A node in the nested graph shows a graph that reaches far to one side; collapsed, it no longer widens the frame
    // around it, whose handles move along.
    QVENode* const deep = child->newNode({0, -120}, {20, 20});
    // The two nodes lie 200 apart, at x -10 and 190, while the node that shows them is only 20
    // wide, so collapsing it changes the holder's frame noticeably.
    QVEGraph* const wide = deep->createAssociatedGraph(QVELayoutStyle::None);
    wide->newNode({-10, -120}, {10, 10});
    wide->newNode({190, -120}, {10, 10});
    deep->expand(wide);
    // Selecting the holder puts handles on its frame, which then have to be redrawn along with it.
    // The picture that follows is the baseline for the stale pixels.
    manager->select(holder, true);
    host.picture();
    const QVRect frame = holder->bounds(QVENodeParts::all());
    run(*makeRef<QVEDeleteChildGraphCmd>(deep));
    ASSERT_FALSE(deep->isExpanded());
    // Guards the check after it: had the frame stayed the same, a display without stale pixels
    // would prove nothing.
    ASSERT_NE(holder->bounds(QVENodeParts::all()), frame);
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

TEST_F(DisplayedNestingTest, ADisplayShowingANestedGraphAsItsOwnRedrawsAllOfItWhereItMoves) {
    // A graph that does not show has its own coordinates; shown in its holder, far from them, it takes the holder's
    // place in the world, and so does a graph inside it. The command measures the holder's frame alone.
    QVENode* const outer = addNode({300, 100}, {120, 80});
    QVEGraph* const outerGraph = outer->createAssociatedGraph(QVELayoutStyle::None);
    QVENode* const middle = outerGraph->newNode({-200, -100}, {60, 40});
    QVEGraph* const innerGraph = middle->createAssociatedGraph(QVELayoutStyle::None);
    innerGraph->newNode({-200, -100}, {20, 20});
    middle->expand(innerGraph);
    const auto expandOuter = [&](bool on) {
        if (on)
            outer->expand(outerGraph);
        else
            outer->collapse();
    };
    QVENode* folder = nullptr;
    // Needs the outer graph expanded first, then puts the middle node into a new folder. Each call
    // makes another folder, and the unfold case reads the variable when its command is made, so it
    // gets the latest one.
    const auto foldMiddle = [&] {
        expandOuter(true);
        const QVDNodeDList nodes{middle};
        const auto fold = makeRef<QVEFoldCmd>(&nodes);
        manager->execute(fold.get(), false);
        folder = editorPart(fold->createdFolderNodeList()->last());
    };
    // States and commands are stored as functions, because each case needs its start state twice
    // and a fresh command each time.
    const struct {
        const char* title;
        QVEGraph* shown;
        std::function<void()> start;
        std::function<Ref<QVECommand>()> make;
    } cases[] = {
        {"collapsing its holder", outerGraph, [&] { expandOuter(true); },
         [&] { return makeRef<QVECollapseCmd>(outer); }},
        {"expanding its holder", outerGraph, [&] { expandOuter(false); }, [&] { return makeRef<QVEExpandCmd>(outer); }},
        {"expanding the holder around its holder", innerGraph, [&] { expandOuter(false); },
         [&] { return makeRef<QVEExpandCmd>(outer); }},
        {"unfolding a folder around its holder", innerGraph, foldMiddle, [&] { return makeRef<QVEUnfoldCmd>(folder); }},
    };
    // Invalidating first makes the paint cover everything, so nothing left from an earlier case
    // can count as stale or hide a missing redraw.
    const auto picture = [&] {
        manager->invalidate();
        host.picture();
    };
    for (const auto& c : cases) {
        // The display looks at both places, and has shown the graph in each, so that its scroll ranges, which grow
        // over the graph at each paint, span both: a growth would redraw everything.
        c.start();
        display->graph(c.shown);
        // Spans x from -300 to 400 and y from 200 to -200, which takes in both (300, 100) and
        // (-200, -100).
        display->zoomToRect({-300, 200, 400, -200});
        manager->execute(c.make().get(), false);
        picture();
        // Undoes the rehearsal above, so that the measured run starts from the same state as the
        // first, already painted.
        c.start();
        picture();
        const QVPoint origin = c.shown->worldOrigin();
        run(*c.make());
        ASSERT_EQ(display->graph(), c.shown) << c.title;
        // The case only counts if the graph really moved in the world; otherwise there would be
        // nothing to redraw.
        ASSERT_NE(c.shown->worldOrigin(), origin) << c.title;
        EXPECT_TRUE(host.stalePixels().isEmpty()) << c.title;
    }
}

// An edge has no expanded state, so no collapse is announced and its own bounds are the whole
// redraw.
TEST_F(NestingCommandTest, DeletingTheChildGraphOfAnEdgeRedrawsTheEdge) {
    QVEGraph* const graph = edge->createAssociatedGraph(QVELayoutStyle::None);
    ASSERT_TRUE(graph);
    const Outcome seen = run(*makeRef<QVEDeleteChildGraphCmd>(edge));
    EXPECT_TRUE(seen.codes.empty());
    EXPECT_EQ(seen.area, edge->viewBounds());
    EXPECT_EQ(edge->associatedGraph(), nullptr);
    EXPECT_EQ(run(*makeRef<QVEDeleteChildGraphCmd>(edge)).redraws, 0);
}

TEST_F(NestingCommandTest, CollapseAndExpandNotifyThroughTheNodeAndTheSelection) {
    // The rows depend on their order: the holder starts expanded, and each collapse leaves it
    // ready for the expand in the next row. Only collapsing announces itself with AfterCollapse,
    // and only the forms for all nodes send the selection pair.
    const struct {
        const char* title;
        std::function<Ref<QVECommand>()> make;
        Codes codes;
        bool wholeGraph;
        bool expandedAfter;
    } cases[] = {
        {"collapse node", [&] { return makeRef<QVECollapseCmd>(holder); }, {Code::AfterCollapse}, false, false},
        {"expand node", [&] { return makeRef<QVEExpandCmd>(holder); }, {}, false, true},
        {"collapse node, laying out",
         [&] { return makeRef<QVECollapseCmd>(holder, true); },
         {Code::AfterCollapse},
         true,
         false},
        {"expand node, laying out", [&] { return makeRef<QVEExpandCmd>(holder, true); }, {}, true, true},
        {"collapse all",
         [&] { return makeRef<QVECollapseCmd>(graph, false, false, false, true); },
         {Code::AfterCollapse, Code::BeforeSelect, Code::AfterSelect},
         true,
         false},
        {"expand all",
         [&] { return makeRef<QVEExpandCmd>(graph, false, false, false, true); },
         {Code::BeforeSelect, Code::AfterSelect},
         true,
         true},
        {"collapse selected",
         [&] { return makeRef<QVECollapseCmd>(graph, true, false, false, true); },
         {Code::AfterCollapse},
         true,
         false},
        {"expand selected", [&] { return makeRef<QVEExpandCmd>(graph, true, false, false, true); }, {}, true, true},
    };
    for (const auto& c : cases) {
        manager->deselectAll();
        // The title decides the selection: "collapse selected" and "expand selected" end in the
        // word and select the holder, while the other rows leave it unselected.
        holder->selected(std::string_view(c.title).ends_with("selected"));
        const Ref<QVECommand> command = c.make();
        const Outcome seen = run(*command);
        EXPECT_EQ(seen.codes, c.codes) << c.title;
        EXPECT_EQ(seen.redraws, 1) << c.title;
        EXPECT_EQ(seen.wholeGraph, c.wholeGraph) << c.title;
        EXPECT_EQ(holder->isExpanded(), c.expandedAfter) << c.title;
        EXPECT_EQ(holder->associatedGraph(), child) << c.title;
        // There is nothing left to do.
        EXPECT_EQ(run(*c.make()).codes, Codes{}) << c.title;
    }
}

// The command is made while the holder is collapsed, so it has nothing to do even though the
// holder is expanded again by the time it runs.
TEST_F(NestingCommandTest, TheNodeFormTakesItsStateAtInit) {
    holder->collapse();
    const auto command = makeRef<QVECollapseCmd>(holder);
    holder->expand(child);
    EXPECT_EQ(run(*command).redraws, 0);
    EXPECT_TRUE(holder->isExpanded());
}

TEST_F(NestingCommandTest, OnlyRecursiveFormsDescend) {
    nestDeeper();
    // The third argument is the one that makes a command descend. Without it the deep node keeps
    // its expanded state inside the collapsed holder.
    run(*makeRef<QVECollapseCmd>(graph, false, false, false, true));
    EXPECT_FALSE(holder->isExpanded());
    EXPECT_TRUE(deep->isExpanded());
    run(*makeRef<QVEExpandCmd>(graph, false, false, false, true));
    run(*makeRef<QVECollapseCmd>(graph, false, true, false, true));
    EXPECT_FALSE(holder->isExpanded());
    EXPECT_FALSE(deep->isExpanded());
    run(*makeRef<QVEExpandCmd>(graph, false, false, false, true));
    EXPECT_TRUE(holder->isExpanded());
    EXPECT_FALSE(deep->isExpanded());
    // The holder is already expanded here, and the recursive form must still go through it to
    // reach the deep node.
    run(*makeRef<QVEExpandCmd>(graph, false, true, false, true));
    EXPECT_TRUE(deep->isExpanded());
}

TEST_F(NestingCommandTest, FoldersExpandOnlyWithUnassociatedGraphs) {
    const Ref<QVENode> folder = editorPart(graph->fold(QVDNodeDList{left, right}));
    ASSERT_TRUE(folder && !folder->isExpanded());
    // The last argument decides whether folders take part: with false this one stays closed, with
    // true it opens.
    run(*makeRef<QVEExpandCmd>(graph, false, false, false, false));
    EXPECT_FALSE(folder->isExpanded());
    run(*makeRef<QVEExpandCmd>(graph, false, false, false, true));
    EXPECT_TRUE(folder->isExpanded());
    run(*makeRef<QVECollapseCmd>(folder.get()));
    EXPECT_FALSE(folder->isExpanded());
}

TEST_F(NestingCommandTest, MissingObjectsDoNothing) {
    // Made by the factory and put into no graph. The reference keeps it alive after the factory's
    // temporary is gone.
    const Ref<QVENode> ownerless = editorPart(factory->newNode().get());
    // The casts pick the node or the graph constructor for a null pointer. The last entry names a
    // real node that has no child graph.
    for (const Ref<QVECommand>& command : std::vector<Ref<QVECommand>>{
             makeRef<QVECollapseCmd>(), makeRef<QVEExpandCmd>(), makeRef<QVEDeleteChildGraphCmd>(),
             makeRef<QVECollapseCmd>(static_cast<QVENode*>(nullptr)), makeRef<QVEExpandCmd>(ownerless.get()),
             makeRef<QVEExpandCmd>(static_cast<QVEGraph*>(nullptr), false, true, false, true),
             makeRef<QVEDeleteChildGraphCmd>(left)}) {
        const Outcome seen = run(*command);
        EXPECT_TRUE(seen.codes.empty());
        EXPECT_EQ(seen.redraws, 0);
    }
    // Commands without an object must not even change the cursor.
    EXPECT_TRUE(desktop.cursorsShown.empty());
}

} // namespace
} // namespace qv
