#include "platform/FontFace.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t mostSharedFaces = 256;
constexpr std::size_t mostKeptRuns = 4096;

struct DescriptionHash {
    std::size_t operator()(const LOGFONTW& font) const {
        return std::hash<StringView>()(font.faceName()) * 31 + static_cast<std::size_t>(font.lfHeight);
    }
};

/// Latin, Greek and Cyrillic letters, without their combining marks.
bool standsAlone(char16_t letter) {
    return letter < 0x0300 || (letter >= 0x0370 && letter < 0x0483);
}

} // namespace

std::shared_ptr<FontFace> FontFace::shared(const LOGFONTW& description) {
    static std::unordered_map<LOGFONTW, std::shared_ptr<FontFace>, DescriptionHash> faces;
    if (const auto known = faces.find(description); known != faces.end())
        return known->second;
    if (faces.size() >= mostSharedFaces)
        faces.clear();
    return faces[description] = std::make_shared<FontFace>(description);
}

const FontMetrics& FontFace::metrics() {
    dropIfStale();
    if (!m_metrics)
        m_metrics = TextEngine::current().metrics(m_description);
    return *m_metrics;
}

int FontFace::advance(StringView text) {
    dropIfStale();
    if (needsShaping(text))
        return measured(text).advance;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += measured(text.substr(i, 1)).advance;
    return saturate(sum);
}

bool FontFace::needsShaping(StringView text) {
    return !std::all_of(text.begin(), text.end(), standsAlone);
}

bool FontFace::keepsMasks() {
    return m_description.lfEscapement == 0 && metrics().lineHeight() <= largestKeptHeight;
}

void FontFace::dropIfStale() {
    if (m_generation == TextEngine::generation())
        return;
    m_generation = TextEngine::generation();
    m_metrics.reset();
    m_latinLetters = {};
    m_otherRuns.clear();
}

FontFace::Run& FontFace::measured(StringView text) {
    const bool isLatinLetter = text.size() == 1 && text[0] < m_latinLetters.size();
    if (!isLatinLetter && m_otherRuns.size() >= mostKeptRuns)
        m_otherRuns.clear();
    Run& run = isLatinLetter ? m_latinLetters[text[0]] : m_otherRuns[String(text)];
    if (run.advance == Run::unmeasured)
        run.advance = std::max(0, TextEngine::current().advance(m_description, text));
    return run;
}

const FontFace::Run& FontFace::rasterized(StringView text) {
    constexpr int reach = 0x7FFF;
    Run& run = measured(text);
    if (!run.mask) {
        const RECT everything{-reach, -reach, reach, reach};
        run.mask = std::make_unique<TextMask>(TextEngine::current().rasterize(m_description, text, everything));
    }
    return run;
}

} // namespace qv
