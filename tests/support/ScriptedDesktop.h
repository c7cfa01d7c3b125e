#pragma once

#include "platform/CBitmap.h"
#include "platform/Desktop.h"
#include "platform/Printer.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qv {

class CDC;
class ScriptedEditControl;
class ScriptedWindow;

/// A desktop whose pointer, keys and clock a test moves by hand. It is the current desktop while it lives.
class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop() : m_pPrevious(install(this)) {}
    ~ScriptedDesktop() override { install(m_pPrevious); }

    using Desktop::pointerPosition;
    /// Stays within the area that the pointer is confined to.
    void pointerPosition(POINT position) override;
    void confinePointer(std::optional<RECT> area) override { confinement = area; }
    bool isKeyDown(UINT key) const override { return m_keysDown.contains(key); }
    bool areButtonsSwapped() const override { return buttonsSwapped; }
    SYSTEMTIME localTime() const override { return wallClock; }

    bool hasDefaultPrinter() const override { return static_cast<bool>(makePrinter); }
    std::unique_ptr<Printer> defaultPrinter() override { return makePrinter ? makePrinter() : nullptr; }
    /// The user answers the dialog as `cancelsPrintDialog` says, and chooses `chosenPages` if there are any.
    std::unique_ptr<Printer> choosePrinter(PRINTDLG& pages) override;

    void press(UINT key) { m_keysDown.insert(key); }
    void release(UINT key) { m_keysDown.erase(key); }

    /// Moves the clock on, and fires each timer as often as it falls due, in order of time.
    void advance(UINT milliseconds);
    /// Takes the focus from the window that has it, as a click into another application does.
    void clearFocus() { moveFocus(nullptr); }

    bool buttonsSwapped = false;
    std::optional<RECT> confinement;
    /// What the calendar says; it does not move.
    SYSTEMTIME wallClock{
        .wYear = 2024, .wMonth = 3, .wDayOfWeek = 2, .wDay = 5, .wHour = 15, .wMinute = 7, .wSecond = 9};
    /// Makes the default printer, and the one that the print dialog offers; without it there is no printer.
    std::function<std::unique_ptr<Printer>()> makePrinter;
    bool cancelsPrintDialog = false;
    std::optional<std::pair<WORD, WORD>> chosenPages;
    /// The page range of each print dialog that was shown, as the dialog got it.
    std::vector<PRINTDLG> printDialogs;
    /// Every cursor that was set, in order.
    std::vector<Cursor> cursorsShown;
    /// Every URL that would have been opened, in order, as it was handed over.
    std::vector<String> openedURLs;

protected:
    void showCursor(const Cursor& cursor) override { cursorsShown.push_back(cursor); }
    bool launchURL(StringView url) override {
        openedURLs.emplace_back(url);
        return true;
    }

private:
    friend class ScriptedWindow;

    struct Timer {
        UINT interval = 0;
        std::uint64_t due = 0;
    };

    void moveFocus(ScriptedWindow* pWindow);
    void moveCapture(ScriptedWindow* pWindow);

    Desktop* m_pPrevious;
    std::set<UINT> m_keysDown;
    std::uint64_t m_now = 0;
    std::map<std::pair<ScriptedWindow*, UINT>, Timer> m_timers;
    ScriptedWindow* m_pFocus = nullptr;
    ScriptedWindow* m_pCapture = nullptr;
};

/// A window of a scripted desktop, which must outlive it. It paints into `screen` and tells the handlers that a
/// test gives it; a handler may destroy the window.
class ScriptedWindow : public CWnd {
public:
    struct Message {
        UINT id = 0;
        std::intptr_t wParam = 0;
        std::intptr_t lParam = 0;

        bool operator==(const Message&) const = default;
    };

    struct ShownPopup {
        CBitmap picture;
        RECT place; ///< On the screen.
    };

    /// Starts without scroll bars, away from the screen's corner so that mixed-up coordinates show.
    explicit ScriptedWindow(ScriptedDesktop& desktop, SIZE size = {400, 300}, POINT origin = {130, 70});
    ~ScriptedWindow() override;

    bool exists() const override { return m_exists; }
    RECT clientRect() const override;
    POINT screenOrigin() const override { return m_origin; }
    void invalidateRect(const RECT& rect) override;
    void updateWindow() override;
    bool hasScrollBar(ScrollBar bar) const override { return m_hasBar[index(bar)]; }
    void showScrollBar(ScrollBar bar, bool show) override;
    ScrollInfo scrollInfo(ScrollBar bar) const override { return m_scrollInfo[index(bar)]; }
    void scrollInfo(ScrollBar bar, const ScrollInfo& info) override { m_scrollInfo[index(bar)] = info.normalized(); }
    bool hasFocus() const override { return m_desktop.m_pFocus == this; }
    void setFocus() override { m_desktop.moveFocus(this); }
    bool hasCapture() const override { return m_desktop.m_pCapture == this; }
    void setCapture() override { m_desktop.moveCapture(this); }
    void releaseCapture() override;
    void setTimer(UINT id, UINT milliseconds) override;
    void killTimer(UINT id) override { m_desktop.m_timers.erase({this, id}); }
    void postMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) override;
    std::unique_ptr<Popup> showPopup(const CBitmap& picture, POINT corner, COLORREF transparent) override;
    std::unique_ptr<EditControl> createEditControl(const RECT& rect, const EditControlStyle& style,
                                                   EditControlClient& client) override;

    /// Sets the size, scroll bars included.
    void resize(SIZE size);
    /// Ends the window but keeps the object, as when a host closes it before the editor is gone.
    void close();
    /// Puts the pointer on a point of the client area.
    void pointAt(POINT clientPoint) { m_desktop.pointerPosition(clientToScreen(clientPoint)); }
    bool hasTimer(UINT id) { return m_desktop.m_timers.contains({this, id}); }
    /// What waits to be painted.
    const RECT& invalidRect() const { return m_invalidRect; }
    /// The edit control in the window, while there is one.
    ScriptedEditControl* editControl() const { return m_pEditControl; }
    /// Types into the edit control, character by character, for as long as there is one.
    void type(StringView characters);

    std::function<void(CDC&, const RECT&)> onPaint;
    std::function<void(SIZE)> onSize;
    std::function<void(UINT)> onTimer;
    std::function<void(bool)> onFocusChanged;
    /// Told to the window that loses the capture, with the one that gets it.
    std::function<void(CWnd*)> onCaptureChanged;

    /// The client area as a user would see it.
    CBitmap screen;
    std::vector<Message> postedMessages;
    /// The last popup, while it is shown.
    std::weak_ptr<ShownPopup> popup;
    /// Makes `createEditControl` fail.
    bool refusesEditControls = false;

private:
    friend class ScriptedEditControl;

    static std::size_t index(ScrollBar bar) { return static_cast<std::size_t>(bar); }
    void clientSizeChanged();

    ScriptedDesktop& m_desktop;
    SIZE m_size;
    POINT m_origin;
    bool m_exists = true;
    std::shared_ptr<void> m_pAlive = std::make_shared<bool>();
    RECT m_invalidRect;
    std::array<bool, 2> m_hasBar{};
    std::array<ScrollInfo, 2> m_scrollInfo{};
    ScriptedEditControl* m_pEditControl = nullptr;
};

} // namespace qv
