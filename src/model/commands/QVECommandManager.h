#pragma once

#include "model/commands/QVECommand.h"
#include "model/events/Observers.h"
#include "toolkit/util/Ref.h"

#include <deque>

namespace qv {

/// Runs commands, hands their events to the receivers, and keeps the undo history and the redo list.
/// Receivers may run further commands while they are being told.
class QVECommandManager {
public:
    using Transmitter = QVETransmitterT<QVECommandEvent*>;

    QVECommandManager() = default;
    virtual ~QVECommandManager();

    /// Runs the command, tells the receivers, and records it as its `undoKind` asks; the history takes a reference of
    /// its own. With `releaseFlag` the caller's reference is given up as well.
    virtual void execute(QVECommand* command, bool releaseFlag = false);
    virtual void undo();
    virtual void redo();
    virtual bool canUndo() const { return !m_history.empty(); }
    virtual bool canRedo() const { return !m_redoList.empty(); }
    /// Fill `name` with the name of the command that `undo` or `redo` would run, and leave it as it is when there is
    /// none.
    virtual void undoName(String& name) const;
    virtual void redoName(String& name) const;
    /// The same names; empty when there is none.
    String undoName() const;
    String redoName() const;

    /// Forgets the history and the redo list.
    void clearHistory();

    /// The most commands that the history keeps; nothing is recorded until it is raised from 0. A lower limit takes
    /// effect with the next recording.
    int maxUndoLevels() const { return m_maxUndoLevels; }
    /// Answers the limit that was set.
    int maxUndoLevels(int levels) { return m_maxUndoLevels = levels; }

    Transmitter& transmitter() { return m_transmitter; }
    const Transmitter& transmitter() const { return m_transmitter; }

private:
    /// Newest first.
    using CommandList = std::deque<Ref<QVECommand>>;

    static Ref<QVECommand> moveNewest(CommandList& from, CommandList& to);
    void record(QVECommand& command);
    void send(QVEEventPtr event);

    Transmitter m_transmitter;
    CommandList m_history;
    CommandList m_redoList;
    int m_maxUndoLevels = 0;
};

} // namespace qv
