/*
 * Holds the process-wide choice of text engine and a fallback that estimates sizes by arithmetic
 * alone. `install` swaps the pointer and raises the count that `generation` reports, even when the
 * same engine is installed again.
 */
#include "platform/TextEngine.h"

#include "platform/FreeTypeTextEngine.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

/// Measures without fonts, with the average proportions of a sans-serif face.
class EstimatingTextEngine final : public TextEngine {
public:
    // The descent is a quarter of the size, rounded up: 12 gives 12 and 3.
    FontMetrics metrics(const LOGFONTW& font) override { return {emSize(font), (emSize(font) + 3) / 4}; }

    int advance(const LOGFONTW& font, StringView text) override {
        // Every code unit counts the same, 7 pixels at size 12.
        return saturate(std::ssize(text) * (emSize(font) / 2 + 1));
    }

    TextMask rasterize(const LOGFONTW&, StringView, const RECT&) override { return {}; }
    bool drawsGlyphs() override { return false; }

private:
    static int emSize(const LOGFONTW& font) {
        constexpr int defaultSize = 12;
        constexpr int largestSize = 0xFFFF;
        // Clamping comes first because `abs` of the lowest integer would overflow.
        return font.lfHeight == 0 ? defaultSize : std::abs(std::clamp(font.lfHeight, -largestSize, largestSize));
    }
};

TextEngine* pInstalledEngine = nullptr;
unsigned installCount = 0;

} // namespace

TextEngine& TextEngine::current() {
    if (pInstalledEngine)
        return *pInstalledEngine;
    // Built on the first call that finds no engine installed.
    static FreeTypeTextEngine systemFonts;
    return systemFonts;
}

TextEngine& TextEngine::estimating() {
    static EstimatingTextEngine estimator;
    return estimator;
}

void TextEngine::install(TextEngine* pEngine) {
    pInstalledEngine = pEngine;
    ++installCount;
}

unsigned TextEngine::generation() {
    return installCount;
}

} // namespace qv
