/*
 * Zooms the display to the band the base class has tracked.
 */
#include "tools/QVEMarqueeZoomTool.h"

#include "display/QVEGraphDisplay.h"
#include "res/CursorId.h"

namespace qv {

QVEMarqueeZoomTool::QVEMarqueeZoomTool(bool autoRelease) : QVEMarqueeTool(autoRelease) {
    cursorID(MarqueeZoomCursor);
    disableHitTestOnMouseMove(true);
}

void QVEMarqueeZoomTool::onMarqueeFinished(bool cancelled, UINT) {
    const QVRect band = worldBand();
    // One side above 10 is enough: a band of 200 by 3 zooms, one of 10 by 10 does not.
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay();
        display && !cancelled && (band.width() > kMinimumSize || band.height() > kMinimumSize))
        display->zoomToRect(band);
    if (!isManagerActive())
        switchToDefaultTool();
}

} // namespace qv
