#pragma once

#include "platform/CWnd.h"

#include <functional>
#include <optional>

namespace qv {

class CDC;

/// The shape and the colours of a tooltip, in screen coordinates.
struct Balloon {
    RECT body;
    /// The diameter of the corners' circles; 0 for square ones.
    int rounding = 0;
    /// What the stem points at, if there is one.
    std::optional<POINT> stemTip;
    COLORREF frameColor = 0;
    COLORREF fillColor = 0;

    /// Shows it, with whatever `drawContents` draws into its body. Null when the window cannot.
    std::unique_ptr<Popup> show(CWnd& owner, const std::function<void(CDC&)>& drawContents) const;
};

/// The rectangle moved by no more than it takes to lie on the monitor, `distance` from an edge that it had crossed.
RECT keptOnMonitor(RECT rect, const RECT& monitor, int distance);
/// The nearest point of the monitor.
POINT keptOnMonitor(POINT point, const RECT& monitor);

} // namespace qv
