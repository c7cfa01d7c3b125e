#pragma once

#include "platform/Types.h"
#include "toolkit/controls/QVEResizeHandle.h"

#include <optional>

namespace qv {

class CDC;
class CWnd;
class QVEGraphDisplay;

/// What part of a tracker lies under a point.
enum class QVETrackerHit {
    Nothing = -1,
    TopLeft = 0,
    TopRight = 1,
    BottomRight = 2,
    BottomLeft = 3,
    Top = 4,
    Right = 5,
    Bottom = 6,
    Left = 7,
    Middle = 8,
};

/// Which handles can be dragged. Other values act as `None`.
enum class QVEHandleMode : LONG { All = 0, Corners = 1, LeftAndRight = 2, TopAndBottom = 3, None = 4 };

/// The resize frame of a selected node or label: eight handles just outside a device rectangle.
class QVERectTracker {
public:
    static constexpr LONG defaultHandleSize = 5;
    static constexpr COLORREF defaultHandleColor = 0xFF9900;

    QVERectTracker() = default;
    QVERectTracker(const RECT& deviceRect, QVEGraphDisplay* display, QVEHandleMode mode = QVEHandleMode::All,
                   bool dashed = false) {
        init(deviceRect, display, mode, dashed);
    }

    void init(const RECT& deviceRect, QVEGraphDisplay* display, QVEHandleMode mode = QVEHandleMode::All,
              bool dashed = false);
    /// Takes handle size and colour from the display's preferences and zoom; the defaults for a null display.
    void applyDisplayStyle(QVEGraphDisplay* display);

    /// Active handles are solid, the others hollow. A small rectangle shows fewer of them.
    void draw(CDC& dc) const;

    /// One bit for each active handle, at the position of its `QVETrackerHit`.
    UINT GetHandleMask() const;
    /// An active handle, or else the middle for a point in the rectangle or on its frame.
    QVETrackerHit HitTest(POINT point) const;
    /// The active handle under the point, if any.
    std::optional<QVEResizeHandle> handleAt(POINT point) const;
    /// Shows the resize or move cursor for the part under the pointer; false when the pointer is over none.
    bool SetCursor(const CWnd* window, UINT hitTest) const;

    RECT rect;
    QVEHandleMode handleMode = QVEHandleMode::All;
    bool dashedFrame = false;
    LONG handleSize = defaultHandleSize;
    COLORREF handleColor = defaultHandleColor;

private:
    bool isActive(QVETrackerHit handle) const;
    RECT handleRect(int column, int row) const;
    void drawDashedFrame(CDC& dc) const;
};

} // namespace qv
