/*
 * Runs the layout, edge layout and label layout commands through the manager and checks the
 * conduct they share: being made by name, doing nothing without their objects, staying out of the
 * history and showing the wait cursor. The fixture executes a command while counting the
 * notifications and redraws it causes, and a scripted desktop records the cursors shown meanwhile.
 */
#include "commands/QVEEdgeLayoutCmd.h"
#include "commands/QVELabelLayoutCmd.h"
#include "commands/QVELayoutCmd.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "model/objects/ModelFixture.h"
#include "support/DynamicType.h"
#include "support/ScriptedDesktop.h"

namespace qv {
namespace {

// A null type means that the factory must make no command for that name.
TEST(BuiltInCommandNames, AnswerToEitherNameInAnyCase) {
    const struct {
        StringView name;
        const std::type_info* made;
    } cases[] = {
        {u"QVELayoutCmd", &typeid(QVELayoutCmd)},
        {u"qvlayoutcmd", &typeid(QVELayoutCmd)},
        {u"QVEEDGELAYOUTCMD", &typeid(QVEEdgeLayoutCmd)},
        // Begins with QVE, and still means the short name.
        {u"QVEdgeLayoutCmd", &typeid(QVEEdgeLayoutCmd)},
        {u"QVLabelLayoutCmd", &typeid(QVELabelLayoutCmd)},
        {u"QVELayout", nullptr},
        {u"LayoutCmd", nullptr},
    };
    for (const auto& [name, made] : cases) {
        const Ref<QVECommand> command = QVEInternalExtFactory::instance().createCommand(name);
        EXPECT_EQ(command ? &dynamicType(*command) : nullptr, made) << toUtf8(name);
        if (command) {
            // A count of 1 shows that the factory hands over the new command and keeps no
            // reference to it.
            EXPECT_EQ(command->referenceCount(), 1u);
        }
    }
}

class FrameTest : public ModelTest {
protected:
    /// Runs a command, and answers the number of notifications and redraws that it caused.
    std::pair<std::size_t, int> run(QVECommand& command) {
        // Both counters must exist before the execution, and being locals they start from zero on
        // each run.
        const NotificationLog log(*manager);
        const RedrawCounter redraws(*manager);
        manager->execute(&command, false);
        return {log.codes.size(), redraws.count};
    }

    ScriptedDesktop desktop;
};

TEST_F(FrameTest, CommandsWithoutTheirObjectsDoNothing) {
    // This graph is never placed under the manager. It gets a node so that being empty cannot be
    // the reason why nothing happens.
    const Ref<QVEGraph> loose = editorPart(factory->newGraph().get());
    loose->newNode();
    const Ref<QVDEdgeDList> noEdges;
    const std::vector<Ref<QVECommand>> commands = {
        makeRef<QVELayoutCmd>(),
        makeRef<QVELayoutCmd>(loose.get(), QVELayoutStyle::Tree, true, false, false),
        makeRef<QVELayoutCmd>(loose.get(), QVELayoutStyle::Tree, false, false, false),
        makeRef<QVEEdgeLayoutCmd>(),
        makeRef<QVEEdgeLayoutCmd>(noEdges.get(), QVEEdgeRoutingMode::Straight),
        makeRef<QVEEdgeLayoutCmd>(static_cast<QVEGraph*>(nullptr), QVEEdgeRoutingMode::Straight),
        makeRef<QVELabelLayoutCmd>(),
        makeRef<QVELabelLayoutCmd>(loose.get(), kLayOutAllLabels, true),
    };
    const QVPoint before = left->center();
    for (const Ref<QVECommand>& command : commands) {
        EXPECT_EQ(run(*command), std::make_pair(std::size_t{0}, 0)) << dynamicType(*command).name();
        // Having nothing to work on is no failure: the command still counts as executed.
        EXPECT_EQ(command->state(), QVECommandState::Executed);
        // The caller's reference survives an execution without release.
        EXPECT_EQ(command->referenceCount(), 1u);
    }
    EXPECT_EQ(left->center(), before);
    // Tree was asked for twice, so None shows that not even the style was stored.
    EXPECT_EQ(loose->layoutStyle(), QVELayoutStyle::None);
    EXPECT_TRUE(desktop.cursorsShown.empty());
}

TEST_F(FrameTest, NoCommandEntersTheHistory) {
    // With room for ten levels, canUndo() can be false only because the commands were not
    // recorded.
    manager->maxUndoLevels(10);
    left->selected(true);
    edge->selected(true);
    for (const Ref<QVECommand>& command : std::vector<Ref<QVECommand>>{
             makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Circular, true, false, false),
             makeRef<QVEEdgeLayoutCmd>(graph, QVEEdgeRoutingMode::Orthogonal),
             makeRef<QVELabelLayoutCmd>(graph, kLayOutAllLabels, false),
         }) {
        EXPECT_EQ(command->undoKind(), QVEUndoKind::DoNotRecord);
        manager->execute(command.get(), false);
        EXPECT_FALSE(manager->canUndo());
        // Undoing a built-in command changes nothing but its state.
        const QVPoint center = left->center();
        // The history does not hold the command, so undo() is called on it directly.
        command->undo();
        EXPECT_EQ(command->state(), QVECommandState::Undone);
        EXPECT_EQ(left->center(), center);
    }
}

TEST_F(FrameTest, LongEditsShowTheWaitCursorAndPutTheFormerOneBack) {
    Desktop::current().cursor(SystemCursor::SizeAll);
    // Setting SizeAll was itself recorded. Dropping it leaves just the cursors of the run: Wait,
    // then SizeAll again.
    desktop.cursorsShown.clear();
    run(*makeRef<QVELayoutCmd>(graph, QVELayoutStyle::Tree, false, false, false));
    EXPECT_EQ(desktop.cursorsShown, (std::vector<Cursor>{Cursor(SystemCursor::Wait), Cursor(SystemCursor::SizeAll)}));
}

} // namespace
} // namespace qv
