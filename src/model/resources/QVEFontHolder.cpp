/*
 * Keeps a single scaled font for the key's description, made on first request.
 */
#include "model/resources/QVEFontHolder.h"

#include "model/resources/QVEFontKey.h"

namespace qv {

QVEFontHolder::QVEFontHolder(QVEFontKey& key, QVEResourceManager& manager) : QVEResourceHolder(key, manager) {}

const LOGFONTW& QVEFontHolder::logFont() const {
    return static_cast<const QVEFontKey&>(key()).logFont();
}

const CFont& QVEFontHolder::font(double zoom) const {
    if (!m_font || zoom != m_zoom) {
        // Replaces the font of the previous factor, so switching between two factors builds a font
        // each time.
        m_font.emplace(zoomedFont(logFont(), zoom));
        m_zoom = zoom;
    }
    return *m_font;
}

} // namespace qv
