#pragma once

#include "platform/LogFont.h"

#include <cstdint>
#include <vector>

namespace qv {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;

    int lineHeight() const { return ascent + descent; }
};

/// How much of each pixel a piece of text covers.
struct TextMask {
    /// Relative to the top-left corner of the text's line.
    RECT bounds{};
    /// Row by row, from 0 (none) to 255 (all).
    std::vector<std::uint8_t> coverage;
};

/// The system's fonts: measures and rasterises single lines. Layout and caching are done above it.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    virtual FontMetrics metrics(const LOGFONTW& font) = 0;
    /// How far the text moves the pen along its baseline, in pixels.
    virtual int advance(const LOGFONTW& font, StringView text) = 0;
    /// The part of the text that lies in `wanted`, turned by the font's escapement about its top-left corner.
    virtual TextMask rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) = 0;
    /// Whether the engine has fonts to draw with. Without them it only estimates sizes and leaves no glyphs, which a
    /// host that writes pictures tells its user with `kNoFontsWarning`.
    virtual bool drawsGlyphs() { return true; }

    /// The installed engine; until a host installs one, or after it installs null, the system's fonts through
    /// FreeType.
    static TextEngine& current();
    /// Makes `pEngine` (not owned; null for the system's fonts) the current engine and forgets every cached
    /// measurement.
    static void install(TextEngine* pEngine);
    /// An engine that needs no fonts: it estimates sizes with the proportions of a sans-serif face and leaves no mark,
    /// for a host that wants no glyphs.
    static TextEngine& estimating();
    /// Changes with every `install`, so that caches can tell when they are stale.
    static unsigned generation();

    /// What a host says, once, when the current engine draws no glyphs.
    static constexpr const char* kNoFontsWarning =
        "No fonts were found: text is sized by estimate and left out of pictures. Install fontconfig and at least one "
        "font (the Liberation fonts give the metrics of Arial and Times).";
};

} // namespace qv
