#pragma once

#include "platform/DrawingTools.h"
#include "platform/LogFont.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <optional>

namespace qv {

/// What an edit control reports for keys that type no character of their own.
namespace EditCharacter {
inline constexpr char16_t Backspace = 8;
/// Ctrl+Enter.
inline constexpr char16_t LineFeed = 10;
inline constexpr char16_t Enter = 13;
inline constexpr char16_t Escape = 27;
} // namespace EditCharacter

/// What an edit control tells its owner. Each call may destroy the control; the control touches nothing of its own
/// after it.
class EditControlClient {
public:
    virtual ~EditControlClient() = default;

    /// A character that the user typed, or an `EditCharacter`. The control does nothing with it unless the client hands
    /// it back through `EditControl::insertCharacter`.
    virtual void onChar(char16_t character) = 0;
    /// The focus has gone to another window.
    virtual void onKillFocus() = 0;
    /// Whether a key that goes down reaches the control before the host's shortcuts.
    virtual bool takesKeyFirst(UINT virtualKey) const = 0;
};

/// How an edit control looks. It has a border, breaks lines at its width and scrolls its text into view.
struct EditControlStyle {
    COLORREF backgroundColor = whiteColor;
    COLORREF textColor = blackColor;
    bool centered = false;
};

/// A child window in which the user edits a text of several lines. Its lines end in CR LF. The control is destroyed
/// with the object, which may happen inside a call to its client.
class EditControl {
public:
    EditControl() = default;
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;
    virtual ~EditControl() = default;

    /// False once the window has gone, as when its parent was closed.
    virtual bool exists() const = 0;

    /// In the parent's client coordinates. Moving repaints.
    virtual RECT rect() const = 0;
    virtual void move(const RECT& rect) = 0;
    /// Turns repainting off while the control changes, and on again.
    virtual void setRedraw(bool on) = 0;

    virtual void font(const LOGFONTW& description) = 0;
    virtual String text() const = 0;
    virtual void text(StringView text) = 0;
    /// Selects from one character position to another.
    virtual void select(int start, int end) = 0;
    virtual void scrollCaret() = 0;
    /// The room, in pixels, that the control keeps free left and right of its text; nothing when it cannot tell.
    struct Margins {
        int left = 0;
        int right = 0;
    };
    virtual std::optional<Margins> margins() const = 0;

    /// Synchronous: the window that had the focus hears of its loss before this returns.
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;

    /// What the control does with a typed character by itself: it inserts it or, for Backspace, deletes.
    virtual void insertCharacter(char16_t character) = 0;
};

} // namespace qv
