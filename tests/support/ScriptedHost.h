#pragma once

#include "display/QVEGraphDisplay.h"
#include "support/ScriptedDesktop.h"
#include "tools/QVEToolManager.h"

namespace qv {

class QVEGraphManager;

/// A host window with a display in it, and a user who works it. It forwards messages as a real host does.
class ScriptedHost {
public:
    /// Shows the manager's current graph at zoom 1, with the world's origin in the middle, and takes the focus.
    ScriptedHost(ScriptedDesktop& desktop, QVEGraphManager& manager, SIZE size = {400, 300});
    ~ScriptedHost();

    QVEToolManager& tools() const { return *display->toolManager(); }

    // The user. Points are in world coordinates unless they are a `POINT`; `button` is a `VirtualKey`.

    void moveTo(POINT point);
    void moveTo(QVPoint point) { moveTo(display->transform().devicePoint(point)); }
    void press(UINT button = VK_LBUTTON);
    void release(UINT button = VK_LBUTTON);
    void pressAt(QVPoint point, UINT button = VK_LBUTTON);
    void click(QVPoint point, UINT button = VK_LBUTTON);
    void doubleClick(QVPoint point);
    /// Presses, moves in two steps and releases.
    void drag(QVPoint from, QVPoint to);
    /// Answers whether a tool took it.
    bool typeKey(UINT key);

    /// What the window shows once all that is due has been painted.
    const CBitmap& picture();
    COLORREF colorAt(QVPoint point);
    /// Where that differs from the graph drawn afresh; empty when it is up to date.
    RECT stalePixels();

    ScriptedDesktop& desktop;
    ScriptedWindow window;
    Ref<QVEGraphDisplay> display;

private:
    void send(UINT message, QVEMouseEventType type);
};

} // namespace qv
