/*
 * Commands pass from execution to the receivers and then, as their kind asks, into the history.
 * Undo and redo move the newest command between two lists before running it. Receivers and dying
 * commands may call back in, so the lists are put in order before foreign code runs from them.
 */
#include "model/commands/QVECommandManager.h"

#include <utility>

namespace qv {

QVECommandManager::~QVECommandManager() {
    clearHistory();
}

void QVECommandManager::execute(QVECommand* command, bool releaseFlag) {
    if (!command)
        return;
    // Keeps the command alive to the end, as `undoKind` and `record` still need it after the
    // receivers have been told.
    const Ref<QVECommand> held = releaseFlag ? adopt(command) : Ref<QVECommand>(command);
    send(command->execute());
    switch (command->undoKind()) {
    case QVEUndoKind::Record:
        // The undone commands built on a state that this new edit has replaced.
        m_redoList.clear();
        record(*command);
        break;
    case QVEUndoKind::ClearHistory: clearHistory(); break;
    case QVEUndoKind::ClearAndRecord:
        clearHistory();
        record(*command);
        break;
    case QVEUndoKind::DoNotRecord: break;
    }
}

void QVECommandManager::undo() {
    if (const Ref<QVECommand> command = moveNewest(m_history, m_redoList))
        send(command->undo());
}

void QVECommandManager::redo() {
    if (const Ref<QVECommand> command = moveNewest(m_redoList, m_history))
        send(command->redo());
}

void QVECommandManager::undoName(String& name) const {
    if (!m_history.empty())
        name = m_history.front()->name();
}

void QVECommandManager::redoName(String& name) const {
    if (!m_redoList.empty())
        name = m_redoList.front()->name();
}

String QVECommandManager::undoName() const {
    String name;
    undoName(name);
    return name;
}

String QVECommandManager::redoName() const {
    String name;
    redoName(name);
    return name;
}

void QVECommandManager::clearHistory() {
    if (m_history.empty() && m_redoList.empty())
        return;
    // A dying command may edit the model and so come back here; by then both lists are empty.
    const CommandList redoList = std::exchange(m_redoList, {});
    const CommandList history = std::exchange(m_history, {});
}

// Answers a reference of its own, so the command survives its run even if a receiver clears both
// lists meanwhile.
Ref<QVECommand> QVECommandManager::moveNewest(CommandList& from, CommandList& to) {
    if (from.empty())
        return nullptr;
    to.push_front(std::move(from.front()));
    from.pop_front();
    return to.front();
}

void QVECommandManager::record(QVECommand& command) {
    // Merging comes before the limit check, so an existing entry can absorb the command even when
    // the limit is now 0.
    if (!m_history.empty() && m_history.front()->merge(command))
        return;
    if (m_maxUndoLevels <= 0)
        return;
    m_history.emplace_front(&command);
    while (m_history.size() > static_cast<std::size_t>(m_maxUndoLevels)) {
        // Taken out before the pop, so that its destructor runs when the list is already shorter.
        const Ref<QVECommand> oldest = std::move(m_history.back());
        m_history.pop_back();
    }
}

void QVECommandManager::send(QVEEventPtr event) {
    if (event)
        m_transmitter.send(event.get());
}

} // namespace qv
