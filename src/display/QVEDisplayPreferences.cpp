/*
 * Passes display settings on to the displays registered here. Some setters act on each display at
 * once, and a changed layer switch arrives through `repaintDisplays`. The list holds plain
 * pointers, so a display has to remove itself before it dies.
 */
#include "display/QVEDisplayPreferences.h"

#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "display/QVEGraphDisplayTransformer.h"

namespace qv {

QVEDisplayPreferences::QVEDisplayPreferences() : QVCounted(0), m_pDrawingLayerInfo(makeRef<QVEDrawingLayerInfo>()) {
    m_pDrawingLayerInfo->displayPreferences(this);
}

QVEDisplayPreferences::~QVEDisplayPreferences() {
    // Another holder may keep the layer info alive, and its setters would call through a dangling
    // link.
    m_pDrawingLayerInfo->displayPreferences(nullptr);
}

// Duplicates are kept, and `removeDisplay` takes away one entry at a time.
void QVEDisplayPreferences::addDisplay(QVEGraphDisplay* display) {
    if (display)
        m_displays.push_back(display);
}

void QVEDisplayPreferences::removeDisplay(QVEGraphDisplay* display) {
    const auto found = std::find(m_displays.begin(), m_displays.end(), display);
    if (found != m_displays.end())
        m_displays.erase(found);
}

void QVEDisplayPreferences::repaintDisplays() {
    if (!m_repaintOnLayerChange)
        return;
    for (QVEGraphDisplay* display : heldDisplays())
        display->invalidateAll();
}

void QVEDisplayPreferences::autoFitInWindow(bool on) {
    // The new value is stored in either case; switching off leaves each view where it is.
    if (std::exchange(m_autoFitInWindow, on) == on || !on)
        return;
    for (QVEGraphDisplay* display : heldDisplays()) {
        display->fitInWindow();
        display->hostWindow().invalidate();
    }
}

void QVEDisplayPreferences::autoHideScrollBars(bool on) {
    if (std::exchange(m_autoHideScrollBars, on) == on)
        return;
    for (QVEGraphDisplay* display : heldDisplays()) {
        for (const ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
            if (!on && display->hostWindow().exists())
                display->hostWindow().showScrollBar(bar, true);
        }
        display->transformer().updateBothScrollBars();
    }
}

/// A host's handler may close a display while another is being told.
std::vector<Ref<QVEGraphDisplay>> QVEDisplayPreferences::heldDisplays() const {
    // The copy also keeps the loops valid when a display leaves the list meanwhile.
    return {m_displays.begin(), m_displays.end()};
}

} // namespace qv
