#pragma once

// A font description as fields of a graph file: "lfHeight" to "lfFaceName", each after a prefix.

#include "platform/LogFont.h"

#include <array>
#include <vector>

namespace qv {

class QVOMLAttribute;
class QVOMLFile;

template <class T>
struct LogFontField {
    StringView name;
    T LOGFONTW::*member;
};

/// The numeric fields, in the order of the description.
inline constexpr std::array<LogFontField<LONG>, 5> kLogFontLongs{{
    {u"lfHeight", &LOGFONTW::lfHeight},
    {u"lfWidth", &LOGFONTW::lfWidth},
    {u"lfEscapement", &LOGFONTW::lfEscapement},
    {u"lfOrientation", &LOGFONTW::lfOrientation},
    {u"lfWeight", &LOGFONTW::lfWeight},
}};
inline constexpr std::array<LogFontField<BYTE>, 8> kLogFontBytes{{
    {u"lfItalic", &LOGFONTW::lfItalic},
    {u"lfUnderline", &LOGFONTW::lfUnderline},
    {u"lfStrikeOut", &LOGFONTW::lfStrikeOut},
    {u"lfCharSet", &LOGFONTW::lfCharSet},
    {u"lfOutPrecision", &LOGFONTW::lfOutPrecision},
    {u"lfClipPrecision", &LOGFONTW::lfClipPrecision},
    {u"lfQuality", &LOGFONTW::lfQuality},
    {u"lfPitchAndFamily", &LOGFONTW::lfPitchAndFamily},
}};

/// The grammar's definition lines for the fields.
std::vector<String> logFontDefinitions(StringView prefix);
void writeLogFont(QVOMLFile& file, StringView prefix, const LOGFONTW& font);
/// False when the attribute is none of the font's fields.
bool readLogFont(const QVOMLAttribute& attribute, StringView prefix, LOGFONTW& font);

} // namespace qv
