#pragma once

#include "platform/TextEngine.h"

#include <memory>

namespace qv {

/// The system's fonts, found by fontconfig and read by FreeType: the engine that is current unless a host installs
/// another. It measures and draws as the Qt engine does (whole-pixel hinted advances, no kerning, ascent and descent
/// rounded from the unhinted scale, grey coverage), so that a picture drawn without Qt is laid out as the editor lays
/// it out. Where no font can be found at all, it measures as `TextEngine::estimating()` does and draws nothing.
class FreeTypeTextEngine final : public TextEngine {
public:
    FreeTypeTextEngine();
    FreeTypeTextEngine(const FreeTypeTextEngine&) = delete;
    FreeTypeTextEngine& operator=(const FreeTypeTextEngine&) = delete;
    ~FreeTypeTextEngine() override;

    FontMetrics metrics(const LOGFONTW& font) override;
    int advance(const LOGFONTW& font, StringView text) override;
    TextMask rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) override;
    /// False where fontconfig finds no font at all.
    bool drawsGlyphs() override;

private:
    class Fonts;
    std::unique_ptr<Fonts> m_pFonts;
};

} // namespace qv
