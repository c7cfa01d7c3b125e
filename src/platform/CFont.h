#pragma once

#include "platform/LogFont.h"

#include <memory>

namespace qv {

class FontFace;

/// How `CDC::drawText` places and breaks text. Lines always end at CR LF, CR and LF.
enum TextFormat : UINT {
    DT_LEFT = 0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    /// Breaks lines between words at the rectangle's width.
    DT_WORDBREAK = 0x10,
    /// Lets the text reach beyond the rectangle.
    DT_NOCLIP = 0x100,
    /// Also breaks inside a word that is too long, and leaves out a further line that would show only in part.
    DT_EDITCONTROL = 0x2000,
    /// Ends text that does not fit with "...".
    DT_END_ELLIPSIS = 0x8000,
};

/// A font ready for use: a cheap value. Fonts of one description share their cached measurements.
/// Sizes are in device pixels, the same on every device, so measuring needs no window.
class CFont {
public:
    /// The default font.
    CFont() = default;
    explicit CFont(const LOGFONTW& description);

    const LOGFONTW& logFont() const;
    int ascent() const;
    int lineHeight() const;

    /// The size of `line` drawn without breaks.
    SIZE textExtent(StringView line) const;
    /// The size of the block that `text` makes in a rectangle of the given width; `format` holds `TextFormat` bits.
    SIZE measureText(StringView text, int width, UINT format) const;
    /// The height of that block, or `most` where that is less, found without measuring more of the text than fills it.
    LONG heightWithin(StringView text, int width, UINT format, LONG most) const;
    /// Whether that block fits `room`, found without measuring more of the text than fits.
    bool fitsIn(StringView text, SIZE room, UINT format) const;

    FontFace& face() const;

private:
    std::shared_ptr<FontFace> m_pFace;
};

} // namespace qv
