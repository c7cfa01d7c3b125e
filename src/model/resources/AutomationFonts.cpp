/*
 * Converts fonts in both directions through one shared factor between CY size units and screen
 * pixels.
 */
#include "model/resources/AutomationFonts.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kPointsPerInch = 72;
// CY counts ten-thousandths, here of a point. At 96 pixels per inch a pixel is 72 * 10000 / 96 =
// 7500 units, so 12 points, or 120000 units, make 16 pixels.
constexpr double kSizeUnitsPerPixel = kPointsPerInch * CY::kOne / screenPixelsPerInch;

} // namespace

LOGFONTW logFontFromFontDisp(IFontDisp* font) {
    const FONTDESC description = describeAutomationFont(font);
    LOGFONTW result;
    // A negative lfHeight asks Windows for a character height rather than a cell height.
    result.lfHeight = -roundToLong(std::abs(static_cast<double>(description.size.int64)) / kSizeUnitsPerPixel);
    result.lfWeight = description.weight;
    result.lfItalic = description.italic;
    result.lfUnderline = description.underline;
    result.lfStrikeOut = description.strikethrough;
    result.lfCharSet = static_cast<BYTE>(description.charset);
    result.faceName(description.name);
    return result;
}

ComPtr<IFontDisp> fontDispFromLogFont(const LOGFONTW& font) {
    // Either sign of lfHeight gives a positive size.
    return createAutomationFont({
        .name = String(font.faceName()),
        .size = {std::llround(std::abs(font.lfHeight * kSizeUnitsPerPixel))},
        .weight = static_cast<std::int16_t>(font.lfWeight),
        .charset = font.lfCharSet,
        .italic = font.lfItalic != 0,
        .underline = font.lfUnderline != 0,
        .strikethrough = font.lfStrikeOut != 0,
    });
}

} // namespace qv
