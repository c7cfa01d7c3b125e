/*
 * Passes a changed layer setting on to the owning preferences, if any.
 */
#include "display/QVEDrawingLayerInfo.h"

#include "display/QVEDisplayPreferences.h"

namespace qv {

void QVEDrawingLayerInfo::repaintDisplays() const {
    if (m_pDisplayPreferences)
        m_pDisplayPreferences->repaintDisplays();
}

} // namespace qv
