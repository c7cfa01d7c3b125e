/*
 * Finds the font holders for names and works out how a name is scaled and centred in its box.
 */
#include "views/NameText.h"

#include "model/QVEFactory.h"
#include "model/resources/QVEFontHolder.h"
#include "toolkit/graph/QVGraphObject.h"

namespace qv {

Ref<QVEFontHolder> sharedFont(const LOGFONTW& description, QVEFactory* factory, const QVGraphObject* owner) {
    // A given factory takes precedence over the owner's. The cast yields null for an owner's
    // factory of another type, and then so does the function.
    if (!factory && owner)
        factory = dynamic_cast<QVEFactory*>(owner->ownerFactory());
    return factory ? factory->acquireFont(description) : nullptr;
}

Ref<QVEFontHolder> sharedFont(QVEFontHolder* font, QVEFactory* factory) {
    return font && factory ? factory->shareFont(font) : Ref(font);
}

const LOGFONTW& nameFontDescription(const QVEFontHolder* font) {
    return font ? font->logFont() : CFont().logFont();
}

CFont nameFontAt(const QVEFontHolder* font, double zoom) {
    return font ? font->font(zoom) : CFont(zoomedFont(nameFontDescription(nullptr), zoom));
}

RECT centeredBand(const RECT& box, const CFont& font, StringView text, UINT format) {
    const LONG textHeight = font.heightWithin(text, box.width(), format, box.height());
    // Text 40 high in a box of 100 leaves 30 above it, so the band runs from top + 30 to top + 70.
    const LONG spare = saturatedDifference(box.height(), textHeight) / 2;
    return spare > 0 ? RECT{box.left, box.top + spare, box.right, box.top + spare + textHeight} : box;
}

} // namespace qv
