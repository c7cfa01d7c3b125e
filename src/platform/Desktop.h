#pragma once

#include "platform/CWnd.h"
#include "platform/Cursor.h"
#include "platform/Input.h"
#include "platform/SystemTime.h"

#include <memory>
#include <optional>

namespace qv {

class Printer;
struct PRINTDLG;

enum class SystemColor { Window, WindowText, InfoBackground, InfoText };

/// What all windows share: the pointer, the keys, the cursor and the look of the system.
///
/// This base is a desktop that nobody sits at; it serves until a backend installs its own.
/// Points and rectangles are in screen pixels.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    static Desktop& current();
    /// Makes `pDesktop` (not owned; may be null) the current desktop and answers the one installed before.
    static Desktop* install(Desktop* pDesktop);

    virtual POINT pointerPosition() const { return m_pointerPosition; }
    virtual void pointerPosition(POINT position) { m_pointerPosition = position; }
    /// Keeps the pointer inside a rectangle; no rectangle frees it.
    virtual void confinePointer(std::optional<RECT> /*area*/) {}

    /// Whether a key or a physical mouse button (`VirtualKey`) is down at this moment.
    virtual bool isKeyDown(UINT /*key*/) const { return false; }
    /// Whether the physical right button acts as the left one.
    virtual bool areButtonsSwapped() const { return false; }

    /// Loads a keyboard layout by its identifier and makes it the active one. 0 when that fails, as it does on a system
    /// that cannot; the active layout then stays.
    virtual UINT activateKeyboardLayout(StringView /*identifier*/) { return 0; }
    virtual void unloadKeyboardLayout(UINT /*layout*/) {}

    const Cursor& cursor() const { return m_cursor; }
    /// Shows a cursor until another is set.
    void cursor(const Cursor& cursor);

    virtual COLORREF systemColor(SystemColor color) const;
    /// The height of a horizontal bar, or the width of a vertical one.
    virtual int scrollBarThickness(ScrollBar bar) const;
    /// The monitor that holds the point, or else the primary one.
    virtual RECT monitorRect(POINT point) const;

    /// Hands a web or mail URL (`isWebOrMailScheme`) to the application that the user has for it; never to a command
    /// line. Any other URL, a relative one or a path among them, is refused: false, as when opening fails.
    bool openURL(StringView url);
    /// Shows a message box with the exclamation icon, and waits for the user. This base writes to the error stream.
    virtual void showWarning(StringView message);
    virtual bool hasDefaultPrinter() const { return false; }
    /// Null when there is none.
    virtual std::unique_ptr<Printer> defaultPrinter();
    /// Shows the print dialog for the page range, which the user may narrow, and answers the printer that the user
    /// picked; null when the user cancels or there is no printer.
    virtual std::unique_ptr<Printer> choosePrinter(PRINTDLG& pages);
    /// The local time, which a desktop with a clock of its own may tell differently.
    virtual SYSTEMTIME localTime() const { return systemLocalTime(); }
    /// Whether a file, which need not exist yet, would lie on another machine.
    virtual bool isOnNetworkDrive(const std::filesystem::path& file) const;

protected:
    /// Gives the pointer its new shape. A cursor that cannot be loaded leaves the shape as it is.
    virtual void showCursor(const Cursor& /*cursor*/) {}
    /// Opens a URL that `openURL` has normalized and found to name a web or mail scheme. This base opens nothing.
    virtual bool launchURL(StringView /*url*/) { return false; }

private:
    POINT m_pointerPosition{};
    Cursor m_cursor;
};

/// Shows the wait cursor until the end of the scope.
class WaitCursor {
public:
    WaitCursor() : m_previous(Desktop::current().cursor()) { Desktop::current().cursor(SystemCursor::Wait); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { Desktop::current().cursor(m_previous); }

private:
    Cursor m_previous;
};

} // namespace qv
