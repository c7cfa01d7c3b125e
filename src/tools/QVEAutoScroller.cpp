/*
 * Scrolls the manager's display step by step while active, and can return it to the centre noted
 * at the start. The display is looked up at each use, and without one nothing scrolls.
 */
#include "tools/QVEAutoScroller.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "tools/QVEToolManager.h"

namespace qv {

QVEGraphDisplay* QVEAutoScroller::display() const {
    return m_manager.pGraphDisplay();
}

void QVEAutoScroller::start() {
    if (!display() || display()->preferences()->disableAutoScrolling())
        return;
    m_active = true;
    m_startCenter = display()->viewCenter();
}

void QVEAutoScroller::step() {
    if (!m_active || !display())
        return;
    if (const std::optional<QVDTuple> distance = display()->autoScrollStep(display()->cursorPosition()))
        scroll(distance->x, distance->y);
}

void QVEAutoScroller::cancel() {
    // The exchange clears the flag, so a second cancel, or one after stop, leaves the view alone.
    if (std::exchange(m_active, false) && display())
        display()->centerOn(m_startCenter.x, m_startCenter.y);
}

void QVEAutoScroller::scroll(double dx, double dy) {
    if (display())
        display()->scrollBy(dx, dy);
}

} // namespace qv
