/*
 * Identifies a font by the values of its description. Equality ignores the case of the face name,
 * and the hash does likewise, so that equal keys have equal hashes. A change to one must keep that
 * agreement with the other.
 */
#include "model/resources/QVEFontKey.h"

#include "model/resources/LogFontFields.h"

#include <algorithm>

namespace qv {
namespace {

constexpr LONG kDefaultHeight = -10;

template <class Fields>
bool haveEqualFields(const LOGFONTW& a, const LOGFONTW& b, const Fields& fields) {
    return std::all_of(fields.begin(), fields.end(), [&](auto field) { return a.*field.member == b.*field.member; });
}

} // namespace

QVEFontKey::QVEFontKey(QVEFactory* factory, const LOGFONTW& font) : QVEResourceKey(factory), m_logFont(font) {
    m_logFont.faceName(font.faceName());
    // A height of 0 therefore makes the same key as a height of -10.
    if (m_logFont.lfHeight == 0)
        m_logFont.lfHeight = kDefaultHeight;
}

std::uint32_t QVEFontKey::hash() const {
    const LOGFONTW& font = m_logFont;
    // Widened before abs(), which would overflow for the lowest LONG. Heights 10 and -10 share a
    // hash, and equals() tells them apart.
    std::int64_t sum = std::abs(std::int64_t{font.lfHeight}) + font.lfWidth + font.lfEscapement + font.lfOrientation;
    sum += font.lfWeight;
    sum += 2 * font.lfItalic + 4 * font.lfUnderline + 8 * font.lfStrikeOut;
    sum += font.lfCharSet + font.lfOutPrecision + font.lfClipPrecision + font.lfQuality;
    for (const char16_t c : font.faceName())
        sum += toLower(c);
    return static_cast<std::uint32_t>(sum);
}

bool QVEFontKey::equals(const QVEResourceKey& other) const {
    // A key of another kind gives null here and is unequal.
    const auto* key = dynamic_cast<const QVEFontKey*>(&other);
    return key && haveEqualFields(m_logFont, key->m_logFont, kLogFontLongs) &&
           haveEqualFields(m_logFont, key->m_logFont, kLogFontBytes) &&
           equalsIgnoringCase(m_logFont.faceName(), key->m_logFont.faceName());
}

void QVEFontKey::writeAttributes(QVOMLFile& file) {
    writeLogFont(file, {}, m_logFont);
}

bool QVEFontKey::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& /*file*/) {
    // Alters the fields that hash() and equals() use, so their answers hold only once reading is
    // complete.
    readLogFont(attribute, {}, m_logFont);
    return true;
}

} // namespace qv
