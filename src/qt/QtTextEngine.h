#pragma once

#include "platform/TextEngine.h"

namespace qv {

/// Qt's fonts as the text engine. It is the installed engine for as long as it lives, which must be within the
/// life of the `QGuiApplication`.
class QtTextEngine final : public TextEngine {
public:
    QtTextEngine();
    QtTextEngine(const QtTextEngine&) = delete;
    QtTextEngine& operator=(const QtTextEngine&) = delete;
    ~QtTextEngine() override;

    FontMetrics metrics(const LOGFONTW& font) override;
    int advance(const LOGFONTW& font, StringView text) override;
    TextMask rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) override;
    /// False where Qt finds no font.
    bool drawsGlyphs() override;
};

} // namespace qv
