/*
 * Converts between client and screen coordinates by adding or subtracting `screenOrigin`, which is
 * asked anew on each call, so a kept result goes stale when the window moves.
 */
#include "platform/CWnd.h"

namespace qv {

POINT CWnd::clientToScreen(POINT point) const {
    const POINT origin = screenOrigin();
    return {saturatedSum(point.x, origin.x), saturatedSum(point.y, origin.y)};
}

RECT CWnd::clientToScreen(const RECT& rect) const {
    const POINT origin = screenOrigin();
    return rect.translated(origin.x, origin.y);
}

POINT CWnd::screenToClient(POINT point) const {
    const POINT origin = screenOrigin();
    return {saturatedDifference(point.x, origin.x), saturatedDifference(point.y, origin.y)};
}

} // namespace qv
