#pragma once

#include "platform/EditControl.h"
#include "support/ScriptedDesktop.h"

namespace qv {

/// An edit control in a window of a scripted desktop. The user types into it with `type` and `pressKey`; it keeps
/// its text as a plain string with a selection, and takes the focus as a window of its own.
class ScriptedEditControl final : public EditControl {
public:
    ScriptedEditControl(ScriptedWindow& parent, ScriptedDesktop& desktop, const RECT& rect,
                        const EditControlStyle& style, EditControlClient& client);
    /// As a closing child window does, it leaves the focus to its parent.
    ~ScriptedEditControl() override;

    /// Tells the client of a character as a user's key would. The control may be gone afterwards.
    void typeCharacter(char16_t character) { m_client.onChar(character); }
    /// Whether the control would take a key before the host's shortcuts.
    bool takesKeyFirst(UINT virtualKey) const { return m_client.takesKeyFirst(virtualKey); }

    bool exists() const override { return m_window.exists(); }
    RECT rect() const override { return m_rect; }
    void move(const RECT& rect) override;
    void setRedraw(bool on) override { redraws = on; }
    void font(const LOGFONTW& description) override { logFont = description; }
    String text() const override { return m_text; }
    void text(StringView text) override;
    void select(int start, int end) override;
    void scrollCaret() override {}
    std::optional<Margins> margins() const override { return shownMargins; }
    void setFocus() override { m_window.setFocus(); }
    bool hasFocus() const override { return m_window.hasFocus(); }
    void insertCharacter(char16_t character) override;

    const EditControlStyle style;
    LOGFONTW logFont;
    bool redraws = true;
    std::optional<Margins> shownMargins = Margins{1, 1};
    /// How often the control was moved.
    int moves = 0;

private:
    ScriptedWindow& m_parent;
    ScriptedWindow m_window;
    EditControlClient& m_client;
    RECT m_rect;
    String m_text;
    std::size_t m_selectionStart = 0;
    std::size_t m_selectionEnd = 0;
};

} // namespace qv
