#pragma once

#include "platform/String.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>

namespace qv {

constexpr int LF_FACESIZE = 32;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;

/// The resolution that the screen, and every picture made for it, is taken to have.
constexpr int screenPixelsPerInch = 96;

/// The description of a font.
struct LOGFONTW {
    /// In device pixels. Negative: the height of the characters; positive: of a whole line; 0: a default.
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    /// The direction of the baseline, counter-clockwise in tenths of a degree.
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    /// From 1 to 1000; 0 means normal.
    LONG lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char16_t lfFaceName[LF_FACESIZE] = {};

    StringView faceName() const;
    /// Keeps the first 31 characters.
    void faceName(StringView name);

    bool operator==(const LOGFONTW&) const = default;
};

/// The largest pixel size that text is measured and drawn at.
constexpr LONG largestPixelSize = 0x3FFF;
/// The pixel size at which an engine measures a line to turn a positive `lfHeight` into a pixel size.
constexpr LONG lineHeightSampleSize = 100;

/// The pixel size of the characters that `lfHeight` asks for, from 1 to `largestPixelSize`. A positive height is that
/// of a whole line, so it is scaled by the height of a line at `lineHeightSampleSize` that `lineHeightAt` gives.
LONG characterPixelSize(LONG lfHeight, const std::function<double(LONG pixelSize)>& lineHeightAt);

/// Describes a font by its size in tenths of a point.
LOGFONTW pointFont(int tenthsOfPoint, StringView faceName, int pixelsPerInch = screenPixelsPerInch);

/// Turns a description whose height is in tenths of a point into one for a device of the given resolution.
LOGFONTW pointFont(LOGFONTW font, int pixelsPerInch = screenPixelsPerInch);

/// The font for a zoom factor: a height of 0 counts as -10, and the scaled height is never 0.
LOGFONTW zoomedFont(LOGFONTW font, double zoom);

} // namespace qv
