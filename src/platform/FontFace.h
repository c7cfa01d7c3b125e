#pragma once

#include "platform/TextEngine.h"

#include <array>
#include <cstring>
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

    /// How much of the start of `text` is no wider than `width`, walked letter by letter: the walk ends at the first
    /// letter that does not fit, or at one that is shaped together with its neighbours.
    struct Fit {
        std::size_t length = 0;
        bool metShaping = false;
    };
    Fit fittingLetters(StringView text, int width);

    /// Calls `paint(mask, x)` for each piece of a line; x is the piece's distance from the line's start.
    /// Only what lies in `wanted`, relative to the line's top-left corner, is sure to be included.
    template <class Paint>
    void rasterize(StringView line, const RECT& wanted, Paint paint) {
        if (!keepsMasks()) {
            const StringView reaching = line.substr(0, lengthWithin(line, farthestReach(wanted)));
            paint(TextEngine::current().rasterize(m_description, reaching, wanted), 0);
            return;
        }
        forEachRun(line, [&](StringView text, Run& run, int x) {
            if (x - largestKeptHeight >= wanted.right)
                return false;
            if (x + run.advance + largestKeptHeight > wanted.left)
                paint(rasterized(text, run), x);
            return true;
        });
    }

private:
    /// A letter, or a line that has to be shaped as a whole.
    /// Lets the runs be looked up by a view of the text, without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(StringView text) const noexcept { return std::hash<StringView>()(text); }
    };
    /// Compares the code units in one block, as a run may be long and is compared on every lookup.
    struct TextEqual {
        using is_transparent = void;
        bool operator()(StringView a, StringView b) const noexcept {
            return a.size() == b.size() &&
                   (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
        }
    };

    struct Run {
        static constexpr int unmeasured = -1;
        int advance = unmeasured;
        std::unique_ptr<TextMask> mask;
    };

    static constexpr int largestKeptHeight = 128;

    /// The longest text that is shaped as a whole; longer text is shaped in pieces of at most this length, broken
    /// after a space where one is near, so that a long line costs what its pieces cost.
    static constexpr std::size_t longestShapedRun = 256;

    static constexpr char16_t firstCombiningMark = 0x0300;
    static constexpr char16_t firstGreekLetter = 0x0370;
    /// The first of the combining marks of Cyrillic; no letter from here on stands alone.
    static constexpr char16_t endOfLettersAlone = 0x0483;
    /// Latin, Greek and Cyrillic letters, without their combining marks.
    static bool standsAlone(char16_t letter) {
        return letter < firstCombiningMark || (letter >= firstGreekLetter && letter < endOfLettersAlone);
    }
    static bool needsShaping(StringView text);
    static std::size_t shapedRunLength(StringView text);
    static int farthestReach(const RECT& wanted);
    /// Calls `visit(text, run, x)` for each letter, or each piece that is shaped as a whole, while it answers true;
    /// x is the run's distance from the text's start.
    template <class Visit>
    void forEachRun(StringView text, Visit visit) {
        const bool byLetter = !needsShaping(text);
        std::int64_t x = 0;
        while (!text.empty()) {
            const StringView runText = text.substr(0, byLetter ? 1 : shapedRunLength(text));
            Run& run = measured(runText);
            if (!visit(runText, run, saturate(x)))
                return;
            x += run.advance;
            text.remove_prefix(runText.size());
        }
    }
    /// How much of the start of `text` is drawn less than `reach` from the text's start.
    std::size_t lengthWithin(StringView text, int reach);
    bool keepsMasks();
    void dropIfStale();
    int shapedAdvance(StringView text);
    /// The advance of a letter that stands alone.
    int letterAdvance(char16_t letter);
    Run& measured(StringView text);
    Run& otherRun(StringView text);
    const TextMask& rasterized(StringView text, Run& run);

    LOGFONTW m_description;
    unsigned m_generation = 0;
    std::optional<FontMetrics> m_metrics;
    /// Every letter that stands alone, so that a letter costs no lookup in a map.
    std::array<Run, endOfLettersAlone> m_letters;
    std::unordered_map<String, Run, TextHash, TextEqual> m_otherRuns;
};

} // namespace qv
