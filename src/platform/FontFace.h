#pragma once

#include "platform/TextEngine.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace qv {

/// What the text engine has told about one font description, kept so that it is asked once.
///
/// Text in scripts whose letters stand side by side is measured and drawn letter by letter from a few cached
/// glyphs. Any other text is left to the engine to shape, and is cached a line at a time.
class FontFace {
public:
    explicit FontFace(const LOGFONTW& description) : m_description(description) {}

    /// The one face that all fonts of this description use.
    static std::shared_ptr<FontFace> shared(const LOGFONTW& description);

    const LOGFONTW& description() const { return m_description; }
    const FontMetrics& metrics();
    int advance(StringView text);

    /// Calls `paint(mask, x)` for each piece of a line; x is the piece's distance from the line's start.
    /// Only what lies in `wanted`, relative to the line's top-left corner, is sure to be included.
    template <class Paint>
    void rasterize(StringView line, const RECT& wanted, Paint paint) {
        if (!keepsMasks()) {
            paint(TextEngine::current().rasterize(m_description, line, wanted), 0);
        } else if (needsShaping(line)) {
            paint(*rasterized(line).mask, 0);
        } else {
            int x = 0;
            for (std::size_t i = 0; i < line.size() && x - largestKeptHeight < wanted.right; ++i) {
                const Run& letter = rasterized(line.substr(i, 1));
                paint(*letter.mask, x);
                x += letter.advance;
            }
        }
    }

private:
    /// A letter, or a line that has to be shaped as a whole.
    struct Run {
        static constexpr int unmeasured = -1;
        int advance = unmeasured;
        std::unique_ptr<TextMask> mask;
    };

    static constexpr int largestKeptHeight = 128;

    static bool needsShaping(StringView text);
    bool keepsMasks();
    void dropIfStale();
    Run& measured(StringView text);
    const Run& rasterized(StringView text);

    LOGFONTW m_description;
    unsigned m_generation = 0;
    std::optional<FontMetrics> m_metrics;
    std::array<Run, 256> m_latinLetters;
    std::unordered_map<String, Run> m_otherRuns;
};

} // namespace qv
