/*
 * Sets the state before calling the virtual step, so that the step can read it or replace it.
 */
#include "model/commands/QVECommand.h"

namespace qv {

QVEEventPtr QVECommand::execute() {
    m_state = QVECommandState::Executed;
    return doIt();
}

QVEEventPtr QVECommand::undo() {
    m_state = QVECommandState::Undone;
    return undoIt();
}

QVEEventPtr QVECommand::redo() {
    m_state = QVECommandState::Redone;
    return redoIt();
}

} // namespace qv
