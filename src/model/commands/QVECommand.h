#pragma once

#include "model/events/QVECommandEvent.h"
#include "platform/String.h"
#include "toolkit/util/QVCounted.h"

namespace qv {

/// What the history does with a command once it has run.
enum class QVEUndoKind { Record = 0, ClearHistory = 1, ClearAndRecord = 2, DoNotRecord = 3 };

enum class QVECommandState { New = 0, Executed = 1, Undone = 2, Redone = 3 };

/// Base of every edit that goes through `QVEGraphManager::execute`. A host that wants undo derives commands that
/// override `undoKind`, `undoIt` and `redoIt`, and raises the manager's `maxUndoLevels`.
class QVECommand : public QVCounted {
public:
    /// Each sets the state, then runs `doIt`, `undoIt` or `redoIt`, and answers the event for the receivers, or null.
    QVEEventPtr execute();
    QVEEventPtr undo();
    QVEEventPtr redo();

    QVECommandState state() const { return m_state; }

    /// Asked of the newest recorded command before `next` is recorded. True: this command has absorbed it.
    virtual bool merge(QVECommand& /*next*/) { return false; }
    /// The name that undo and redo menus show.
    virtual String name() const { return {}; }
    virtual QVEUndoKind undoKind() const { return QVEUndoKind::DoNotRecord; }

protected:
    virtual QVEEventPtr doIt() = 0;
    virtual QVEEventPtr undoIt() { return nullptr; }
    virtual QVEEventPtr redoIt() { return nullptr; }

    void state(QVECommandState state) { m_state = state; }

private:
    QVECommandState m_state = QVECommandState::New;
};

} // namespace qv
