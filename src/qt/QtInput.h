#pragma once

// Qt's input events in the editor's codes.

#include "model/events/QVEInputEvents.h"

#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace qv {

struct QtMouseMessage {
    UINT id; ///< A `MouseMessage`.
    QVEMouseEventType type;
};

/// Nothing for a button that the editor does not know.
std::optional<QtMouseMessage> mouseMessageOf(const QMouseEvent& event);

/// A `VirtualKey`, a letter or a digit; 0 for any other key.
UINT virtualKeyOf(const QKeyEvent& event);

/// The `ScrollCode` of a `QAbstractSlider::SliderAction`.
UINT scrollCodeOf(int sliderAction);

} // namespace qv
