#pragma once

#include "model/resources/QVEResourceHolder.h"
#include "platform/CFont.h"

#include <optional>

namespace qv {

class QVEFontKey;

/// A shared font. Get one from `QVEFactory::acquireFont`.
class QVEFontHolder : public QVEResourceHolder {
public:
    QVEFontHolder(QVEFontKey& key, QVEResourceManager& manager);

    const LOGFONTW& logFont() const;
    /// The font scaled by a zoom factor. The reference is valid until another factor is asked for.
    const CFont& font(double zoom) const;

private:
    mutable std::optional<CFont> m_font;
    mutable double m_zoom = 0;
};

} // namespace qv
