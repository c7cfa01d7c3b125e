#include "display/QVEDrawInfo.h"

#include "display/QVEDrawingLayerInfo.h"
#include "views/NameText.h"

namespace qv {

bool QVEDrawInfo::hidesSelection() const {
    return m_pLayers->blinkHidesSelection() && (allowsLowResolution() || m_target == QVEDrawTarget::Unstated);
}

bool QVEDrawInfo::drawText(QVRect& rect, StringView text, const QVEFontHolder* font, COLORREF color,
                           LONG justification) const {
    if (text.empty())
        return false;
    const UINT format = kNameFormat | textAlignment(justification);
    const RECT box = m_pTransform->transformSize(rect);

    CFont fitting = nameFontAt(font, zoomLevel());
    // A text far too long for the box is read only as far as the box, at each size that is tried.
    while (!fitting.fitsIn(text, box.size(), format) && fitting.logFont().lfHeight < -1) {
        LOGFONTW smaller = fitting.logFont();
        // A pixel at a time; a huge font goes in steps of one per cent, which look the same.
        smaller.lfHeight += std::max(1, -(smaller.lfHeight / 100));
        fitting = CFont(smaller);
    }
    const RECT band = centeredBand(box, fitting, text, format);
    const ScopedFont selected(*m_pDC, fitting, color);
    m_pDC->drawText(text, band, format);
    rect = m_pTransform->transformRectLong(band);
    return true;
}

} // namespace qv
