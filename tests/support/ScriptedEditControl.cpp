/*
 * Models an edit control as a string with a selection, without drawing anything. Its own scripted
 * window serves to take part in the desktop's focus, whose loss is passed to the client. A typed
 * character goes to the client first and changes the text only through `insertCharacter`. The
 * selection's start never passes its end, nor its end the text's length.
 */
#include "support/ScriptedEditControl.h"

namespace qv {

ScriptedEditControl::ScriptedEditControl(ScriptedWindow& parent, ScriptedDesktop& desktop, const RECT& rect,
                                         const EditControlStyle& controlStyle, EditControlClient& client)
    : style(controlStyle), m_parent(parent), m_window(desktop, rect.size(), parent.clientToScreen(rect.topLeft())),
      m_client(client), m_rect(rect) {
    m_parent.m_pEditControl = this;
    m_window.onFocusChanged = [this](bool hasFocus) {
        if (!hasFocus)
            m_client.onKillFocus();
    };
}

ScriptedEditControl::~ScriptedEditControl() {
    // Another control may have registered since, and its entry must stay.
    if (m_parent.m_pEditControl == this)
        m_parent.m_pEditControl = nullptr;
    // Cleared first, so that handing the focus to the parent does not call the client from the
    // destructor.
    m_window.onFocusChanged = nullptr;
    if (m_window.hasFocus())
        m_parent.setFocus();
}

void ScriptedEditControl::move(const RECT& rect) {
    m_rect = rect;
    ++moves;
}

void ScriptedEditControl::text(StringView text) {
    m_text = String(text);
    m_selectionStart = m_selectionEnd = m_text.size();
}

void ScriptedEditControl::select(int start, int end) {
    const auto clamped = [this](int position) {
        return std::min(static_cast<std::size_t>(std::max(position, 0)), m_text.size());
    };
    // Takes the ends in either order: on 5 characters, `select(9, -1)` selects 0 to 5.
    m_selectionStart = clamped(std::min(start, end));
    m_selectionEnd = clamped(std::max(start, end));
}

void ScriptedEditControl::insertCharacter(char16_t character) {
    // Widens the empty selection over the character before the caret, which the erase below then
    // removes.
    if (character == EditCharacter::Backspace && m_selectionStart == m_selectionEnd && m_selectionStart > 0)
        --m_selectionStart;
    m_text.erase(m_selectionStart, m_selectionEnd - m_selectionStart);
    if (character == EditCharacter::Enter || character == EditCharacter::LineFeed) {
        m_text.insert(m_selectionStart, u"\r\n");
        m_selectionStart += 2;
    } else if (character != EditCharacter::Backspace) {
        m_text.insert(m_selectionStart, 1, character);
        ++m_selectionStart;
    }
    m_selectionEnd = m_selectionStart;
}

} // namespace qv
