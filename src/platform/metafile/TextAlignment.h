#pragma once

// Where both kinds of metafile put a line of text: the text-alignment bits say which point of it the reference point
// is, and this library's text starts at its top-left corner.

#include "platform/CDC.h"

namespace qv {

enum TextAlignBits : DWORD { TA_RIGHT = 2, TA_CENTER = 6, TA_HORIZONTAL_MASK = 6, TA_BOTTOM = 8, TA_BASELINE = 24 };

/// The top-left corner of `line` in the font, for a reference point that the alignment names.
inline POINT alignedTextOrigin(const CFont& font, POINT reference, StringView line, DWORD alignment) {
    POINT origin = reference;
    const DWORD horizontal = alignment & TA_HORIZONTAL_MASK;
    if (horizontal == TA_CENTER)
        origin.x = saturatedDifference(origin.x, font.textExtent(line).cx / 2);
    else if (horizontal == TA_RIGHT)
        origin.x = saturatedDifference(origin.x, font.textExtent(line).cx);
    if ((alignment & TA_BASELINE) == TA_BASELINE)
        origin.y = saturatedDifference(origin.y, font.ascent());
    else if (alignment & TA_BOTTOM)
        origin.y = saturatedDifference(origin.y, font.textExtent(line).cy);
    return origin;
}

} // namespace qv
