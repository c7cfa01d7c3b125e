#include "tools/ToolGeometry.h"

#include "display/QVEGraphDisplay.h"

namespace qv {

bool isOutsideWindow(const QVEPointerEvent& event) {
    return event.display && !event.display->hostWindow().clientRect().contains(event.point);
}

} // namespace qv
