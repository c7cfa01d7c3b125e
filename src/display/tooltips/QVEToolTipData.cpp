#include "display/tooltips/QVEToolTipData.h"

namespace qv {
namespace {

constexpr int kDefaultFontSize = 13;
constexpr LONG kBoldening = FW_BOLD - FW_NORMAL;
constexpr LONG kHeaviestWeight = 1000;

} // namespace

LOGFONTW QVEToolTipData::textFont() const {
    if (m_description)
        return *m_description;
    LOGFONTW font;
    font.lfHeight = m_fontSize > 0 ? m_fontSize : kDefaultFontSize;
    font.faceName(m_fontSize > 0 ? StringView(m_fontFace) : u"Tahoma");
    return font;
}

LOGFONTW QVEToolTipData::titleFont() const {
    LOGFONTW font = textFont();
    font.lfWeight = font.lfWeight == 0 ? FW_BOLD : std::min(saturatedSum(font.lfWeight, kBoldening), kHeaviestWeight);
    return font;
}

} // namespace qv
