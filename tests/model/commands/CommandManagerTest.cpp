/*
 * Runs small text-appending commands through a command manager and checks what the document, the
 * undo and redo lists and the receivers show afterwards. Each command changes a shared string and
 * returns an event, which the manager sends to its receivers; the fixture is one of them and notes
 * the command's state. Weak links to the commands show when the manager lets go of them. Undo has
 * to run in reverse order of execution, because a command removes its text from the end of the
 * string.
 */
#include "model/commands/QVECommandManager.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

/// Types a text at the end of a document, as a host's command would.
class TypeCmd : public QVECommand {
public:
    TypeCmd(String& document, String text, QVEUndoKind kind)
        : m_document(document), m_text(std::move(text)), m_kind(kind) {}

    /// Dots run together.
    bool merge(QVECommand& next) override {
        // The earlier command absorbs the later one. The document is left alone here, as the later
        // dot has its own doIt to add it; the longer m_text makes one undo remove both dots.
        const bool merges = m_text.ends_with(u'.') && next.name() == u".";
        if (merges)
            m_text += u'.';
        return merges;
    }
    String name() const override { return m_text; }
    QVEUndoKind undoKind() const override { return m_kind; }

protected:
    QVEEventPtr doIt() override {
        m_document += m_text;
        return std::make_unique<QVERedrawRectEvent>(this);
    }
    QVEEventPtr undoIt() override {
        // Cuts by length without looking at the content, so this command's text must be the last
        // in the document.
        m_document.resize(m_document.size() - m_text.size());
        return std::make_unique<QVERedrawRectEvent>(this);
    }
    QVEEventPtr redoIt() override { return doIt(); }

private:
    String& m_document;
    String m_text;
    QVEUndoKind m_kind;
};

struct History : testing::Test, QVEReceiverT<QVECommandEvent*> {
    // A new manager has a limit of 0 and records nothing, so the limit is raised before a test
    // types.
    History() {
        manager.transmitter().attach(*this);
        manager.maxUndoLevels(10);
    }

    // Copies the state at once, because a later undo changes it and the command may be released
    // after the event.
    void receive(QVECommandEvent* event) override { heard.push_back(event->command()->state()); }

    /// Answers a link that is null once the command has been released.
    WeakRef<QVECommand> type(String text, QVEUndoKind kind = QVEUndoKind::Record) {
        // The reference is detached and then handed over by the true passed to execute. The weak
        // link has to be made first, as execute may already release the command.
        QVECommand* const command = makeRef<TypeCmd>(document, std::move(text), kind).detach();
        WeakRef<QVECommand> link = command;
        manager.execute(command, true);
        return link;
    }

    String afterUndoingAll() {
        while (manager.canUndo())
            manager.undo();
        return document;
    }

    // Declared before the manager, so that it outlives the recorded commands that refer to it.
    String document;
    std::vector<QVECommandState> heard;
    QVECommandManager manager;
};

TEST_F(History, UndoesAndRedoesAndTellsTheReceivers) {
    // With nothing to undo or redo, both calls do nothing and send no event: the states heard
    // below begin with Executed.
    manager.undo();
    manager.redo();
    type(u"a");
    type(u"b");
    manager.undo();
    EXPECT_EQ(document, u"a");
    EXPECT_EQ(manager.undoName(), u"a");
    EXPECT_EQ(manager.redoName(), u"b");

    manager.redo();
    EXPECT_EQ(document, u"ab");
    EXPECT_FALSE(manager.canRedo());
    using enum QVECommandState;
    EXPECT_EQ(heard, (std::vector{Executed, Executed, Undone, Redone}));
}

TEST_F(History, EachUndoKindKeepsWhatItShould) {
    // Record drops the redo list but keeps older commands, ClearHistory empties both lists and
    // stays out itself, ClearAndRecord leaves itself alone on the list, and DoNotRecord touches
    // neither list.
    const struct {
        QVEUndoKind kind;
        bool keepsRedoList;
        bool isRecorded;
        StringView newestName;
    } cases[] = {
        {QVEUndoKind::Record, false, true, u"new"},
        {QVEUndoKind::ClearHistory, false, false, u""},
        {QVEUndoKind::ClearAndRecord, false, true, u"new"},
        {QVEUndoKind::DoNotRecord, true, false, u"old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const WeakRef<QVECommand> old = type(u"old");
        type(u"undone");
        // Puts one command on the redo list, without which canRedo could not tell the kinds apart.
        manager.undo();
        EXPECT_EQ(type(u"new", c.kind) != nullptr, c.isRecorded);
        EXPECT_EQ(manager.canRedo(), c.keepsRedoList);
        EXPECT_EQ(manager.undoName(), c.newestName);
        EXPECT_EQ(old != nullptr, c.kind == QVEUndoKind::Record || c.kind == QVEUndoKind::DoNotRecord);
    }
}

TEST_F(History, AMergedCommandIsReleasedAndUndoneWithItsPredecessor) {
    type(u"a");
    type(u".");
    // The second dot is merged into the first and released, so its link is null, and the single
    // undo below removes two characters.
    EXPECT_EQ(type(u"."), nullptr);
    manager.undo();
    EXPECT_EQ(document, u"a");
}

TEST_F(History, RecordsNothingUntilTheLimitIsRaised) {
    EXPECT_EQ(QVECommandManager().maxUndoLevels(), 0);
    // The setter answers the new limit, not the 10 that it replaces.
    EXPECT_EQ(manager.maxUndoLevels(0), 0);
    EXPECT_EQ(type(u"a"), nullptr);
    const Ref<QVECommand> kept = makeRef<TypeCmd>(document, u"b", QVEUndoKind::Record);
    manager.execute(kept);
    // The command has run, but the manager took no lasting reference to it.
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_EQ(document, u"ab");

    String name = u"unchanged";
    // With nothing to name, these overloads leave the caller's string as it was.
    manager.undoName(name);
    manager.redoName(name);
    EXPECT_EQ(name, u"unchanged");
}

TEST_F(History, TheNextRecordingTrimsToALoweredLimit) {
    for (const char16_t* text : {u"a", u"b", u"c", u"d"})
        type(text);
    manager.maxUndoLevels(2);
    // Recording the fifth command leaves d and e on the list, so undoing stops at "abc".
    type(u"e");
    EXPECT_EQ(afterUndoingAll(), u"abc");
}

TEST_F(History, RedoIgnoresTheLimit) {
    type(u"a");
    type(u"b");
    manager.undo();
    manager.undo();
    // Both commands wait on the redo list. Redoing them puts both back on the undo list although
    // the limit is 1.
    manager.maxUndoLevels(1);
    manager.redo();
    manager.redo();
    EXPECT_EQ(document, u"ab");
    EXPECT_EQ(afterUndoingAll(), u"");
}

/// Runs without overriding anything but `doIt`, and answers no event.
struct PlainCmd : QVECommand {
    // A null event is allowed; the manager then has nothing to send, and the fixture hears
    // nothing.
    QVEEventPtr doIt() override { return nullptr; }
};

TEST_F(History, APlainCommandIsReleasedOnceItsEventHasBeenHeard) {
    const Ref<QVECommand> plain = makeRef<PlainCmd>();
    EXPECT_EQ(plain->name(), u"");
    EXPECT_EQ(plain->state(), QVECommandState::New);
    manager.execute(plain);
    EXPECT_EQ(plain->state(), QVECommandState::Executed);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_THAT(heard, testing::IsEmpty());

    // The receiver still sees the command that it hears of.
    const WeakRef<QVECommand> released = type(u"x", QVEUndoKind::DoNotRecord);
    EXPECT_EQ(released, nullptr);
    EXPECT_EQ(heard, std::vector{QVECommandState::Executed});
}

TEST_F(History, HoldsItsOwnReferenceWhenTheCallerKeepsOne) {
    // The temporary reference ends with this statement, so the later undo works only if the
    // manager holds its own.
    manager.execute(makeRef<TypeCmd>(document, u"a", QVEUndoKind::Record));
    EXPECT_EQ(afterUndoingAll(), u"");
}

} // namespace
} // namespace qv
