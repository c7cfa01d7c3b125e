/*
 * Answers measuring questions from the shared `FontFace`, directly for single lines and through a
 * temporary `TextLayout` for blocks of text.
 */
#include "platform/CFont.h"

#include "platform/FontFace.h"
#include "platform/TextLayout.h"

namespace qv {

CFont::CFont(const LOGFONTW& description) : m_pFace(FontFace::shared(description)) {}

// A default-constructed font holds no face and falls back to one static face, made on first use.
// Otherwise the reference is good only while some `CFont` or other owner keeps the face alive.
FontFace& CFont::face() const {
    if (m_pFace)
        return *m_pFace;
    static FontFace defaultFace(pointFont(100, u"Arial"));
    return defaultFace;
}

const LOGFONTW& CFont::logFont() const {
    return face().description();
}

int CFont::ascent() const {
    return face().metrics().ascent;
}

int CFont::lineHeight() const {
    return face().metrics().lineHeight();
}

SIZE CFont::textExtent(StringView line) const {
    return {face().advance(line), lineHeight()};
}

SIZE CFont::measureText(StringView text, int width, UINT format) const {
    return TextLayout(face(), text, width, format).measure();
}

LONG CFont::heightWithin(StringView text, int width, UINT format, LONG most) const {
    return TextLayout(face(), text, width, format).height(most);
}

bool CFont::fitsIn(StringView text, SIZE room, UINT format) const {
    return TextLayout(face(), text, room.cx, format).fits(room);
}

} // namespace qv
