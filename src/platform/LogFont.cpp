/*
 * Turns point sizes and zoom factors into font heights, resolves a height to a character pixel
 * size, and stores face names in their fixed array.
 */
#include "platform/LogFont.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int tenthsOfPointPerInch = 720;
constexpr LONG defaultHeight = -10;
constexpr LONG defaultPixelSize = 12;

} // namespace

StringView LOGFONTW::faceName() const {
    const StringView field(lfFaceName, LF_FACESIZE - 1);
    return field.substr(0, field.find(u'\0'));
}

void LOGFONTW::faceName(StringView name) {
    const String kept(name.substr(0, LF_FACESIZE - 1));
    // Zeroing the whole tail matters because the defaulted `operator==` compares every element of
    // the array.
    std::fill(std::copy(kept.begin(), kept.end(), lfFaceName), std::end(lfFaceName), u'\0');
}

LONG characterPixelSize(LONG lfHeight, const std::function<double(LONG pixelSize)>& lineHeightAt) {
    if (lfHeight <= 0)
        return lfHeight == 0 ? defaultPixelSize : -std::max(lfHeight, -largestPixelSize);
    const double lineHeight = std::max(lineHeightAt(lineHeightSampleSize), 1.0);
    // With a line height of 125 at size 100, an `lfHeight` of 20 gives 100 / 125 * 20 = 16.
    return std::clamp(roundToLong(lineHeightSampleSize / lineHeight * lfHeight), LONG{1}, largestPixelSize);
}

LOGFONTW pointFont(int tenthsOfPoint, StringView faceName, int pixelsPerInch) {
    LOGFONTW font{.lfHeight = tenthsOfPoint, .lfCharSet = DEFAULT_CHARSET};
    font.faceName(faceName);
    return pointFont(font, pixelsPerInch);
}

LOGFONTW pointFont(LOGFONTW font, int pixelsPerInch) {
    const double pixels = static_cast<double>(font.lfHeight) * pixelsPerInch / tenthsOfPointPerInch;
    // Rounds to nearest and makes the height negative, a character height: 100 tenths at 96 per
    // inch is 13.33, then -13.83, then -13.
    font.lfHeight = truncateToLong(-std::abs(pixels) - 0.5);
    return font;
}

LOGFONTW zoomedFont(LOGFONTW font, double zoom) {
    const LONG height = truncateToLong((font.lfHeight == 0 ? defaultHeight : font.lfHeight) * zoom);
    // A 0 would select the default size, so tiny zooms stop at one pixel.
    font.lfHeight = height == 0 ? -1 : height;
    return font;
}

} // namespace qv
