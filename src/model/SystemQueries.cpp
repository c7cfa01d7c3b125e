// The functions of Utilities.h that ask the desktop.

#include "display/QVEGraphDisplay.h"
#include "model/Utilities.h"
#include "platform/Desktop.h"

namespace qv {

UINT mouseButtonState() {
    const Desktop& desktop = Desktop::current();
    const bool swapped = desktop.areButtonsSwapped();
    const std::pair<VirtualKey, MouseKeyFlag> flagOfKey[] = {
        {VK_LBUTTON, swapped ? MK_RBUTTON : MK_LBUTTON},
        {VK_RBUTTON, swapped ? MK_LBUTTON : MK_RBUTTON},
        {VK_MBUTTON, MK_MBUTTON},
        {VK_CONTROL, MK_CONTROL},
        {VK_SHIFT, MK_SHIFT},
    };
    UINT flags = 0;
    for (const auto& [key, flag] : flagOfKey) {
        if (desktop.isKeyDown(key))
            flags |= flag;
    }
    return flags;
}

POINT cursorPosition(const CWnd& window) {
    return window.screenToClient(Desktop::current().pointerPosition());
}

QVPoint logicalCursorPosition(const QVEGraphDisplay& display) {
    return display.worldCursorPosition();
}

int windowsVersion() {
    return 0; // This system belongs to neither of the families that have a code.
}

bool isPrinterAvailable() {
    return Desktop::current().hasDefaultPrinter();
}

} // namespace qv
