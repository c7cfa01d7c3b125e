/*
 * Plugs fonts into the scheme of shared resources. It makes empty keys for the file reader, turns
 * a filled key into a holder, and supplies the grammar lines that let a graph file contain font
 * keys.
 */
#include "model/resources/QVEFontManager.h"

#include "model/resources/QVEFontHolder.h"
#include "model/resources/QVEFontKey.h"

namespace qv {

Ref<QVEResourceKey> QVEFontManager::newKey() {
    return makeRef<QVEFontKey>(factory());
}

Ref<QVEResourceHolder> QVEFontManager::newHolder(QVEResourceKey& key) {
    // A key of another class gives null, and `acquire` then stores nothing.
    auto* const fontKey = dynamic_cast<QVEFontKey*>(&key);
    return fontKey ? makeRef<QVEFontHolder>(*fontKey, *this) : nullptr;
}

QVGrammar::NameTable QVEFontManager::keyClassName() const {
    static constexpr StringView names[] = {u"QVEFontKey"};
    return names;
}

// The first two blocks admit the key in the resource section of both top objects. The last one
// declares its fields, with the description first, as `writeResources` writes it before the key's
// own attributes.
QVGrammar::NameTable QVEFontManager::definitionTable() const {
    // clang-format off
    static constexpr StringView lines[] = {
        u"O graph", u"{", u"S resourcemanager", u"{", u"T QVEFontKey", u"}", u"}",
        u"O graphmanager", u"{", u"S resourcemanager", u"{", u"T QVEFontKey", u"}", u"}",
        u"O QVEFontKey", u"{",
            u"F resourceDescriptionString S",
            u"F lfHeight I", u"F lfWidth I", u"F lfEscapement I", u"F lfOrientation I", u"F lfWeight I",
            u"F lfItalic I", u"F lfUnderline I", u"F lfStrikeOut I", u"F lfCharSet I", u"F lfOutPrecision I",
            u"F lfClipPrecision I", u"F lfQuality I", u"F lfPitchAndFamily I", u"F lfFaceName S",
        u"}",
    };
    // clang-format on
    return lines;
}

} // namespace qv
