/*
 * Answers measuring and drawing requests for one font description from runs that are kept once the
 * engine has been asked. Letters that stand alone live in a table indexed by the letter; other
 * text is cut into pieces, kept in a map under their own text. A run gets its advance, and later
 * its mask, when first needed. Runs belong to one generation of the text engine, so staleness is
 * checked before a run is fetched, not while a reference to one is in use.
 */
#include "platform/FontFace.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t mostSharedFaces = 256;
constexpr std::size_t mostKeptRuns = 4096;

// Descriptions that differ only in other fields, such as weight, share a hash; the map's equality
// tells them apart.
struct DescriptionHash {
    std::size_t operator()(const LOGFONTW& font) const {
        return std::hash<StringView>()(font.faceName()) * 31 + static_cast<std::size_t>(font.lfHeight);
    }
};

} // namespace

std::shared_ptr<FontFace> FontFace::shared(const LOGFONTW& description) {
    static std::unordered_map<LOGFONTW, std::shared_ptr<FontFace>, DescriptionHash> faces;
    if (const auto known = faces.find(description); known != faces.end())
        return known->second;
    // Clearing gives up only the map's share, so a face that a caller still holds lives on.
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
    std::int64_t sum = 0;
    // Letters that stand alone are summed in the same walk that finds whether the text needs shaping.
    for (const char16_t letter : text) {
        if (!standsAlone(letter))
            return shapedAdvance(text);
        sum += letterAdvance(letter);
    }
    return saturate(sum);
}

FontFace::Fit FontFace::fittingLetters(StringView text, int width) {
    dropIfStale();
    std::int64_t x = 0;
    // With advances of 6 and a width of 13, the third letter brings x to 18 and the length is 2. A
    // letter that ends exactly at the width fits.
    for (std::size_t length = 0; length < text.size(); ++length) {
        if (!standsAlone(text[length]))
            return {length, true};
        x += letterAdvance(text[length]);
        if (x > width)
            return {length, false};
    }
    return {text.size(), false};
}

int FontFace::shapedAdvance(StringView text) {
    std::int64_t sum = 0;
    forEachRun(text, [&](StringView, const Run& run, int) {
        sum += run.advance;
        return true;
    });
    return saturate(sum);
}

bool FontFace::needsShaping(StringView text) {
    return !std::all_of(text.begin(), text.end(), standsAlone);
}

std::size_t FontFace::shapedRunLength(StringView text) {
    if (text.size() <= longestShapedRun)
        return text.size();
    // Breaking after a space changes no letter's shape; the search looks back half a piece at most.
    const StringView piece = text.substr(0, longestShapedRun);
    // A last space at index 200 gives a piece of 201; one at index 100 comes too early, and the
    // cut starts from 256.
    if (const std::size_t space = piece.rfind(u' '); space != StringView::npos && space >= longestShapedRun / 2)
        return space + 1;
    std::size_t length = longestShapedRun;
    // The length stays at least 1, so that `forEachRun` moves forward with every piece.
    while (length > 1 && continuesCharacter(text[length]))
        --length;
    return length;
}

// The sum of both distances is no less than the straight one, so the bound holds however the line
// is turned.
int FontFace::farthestReach(const RECT& wanted) {
    const auto farther = [](LONG a, LONG b) { return std::max(std::abs(std::int64_t{a}), std::abs(std::int64_t{b})); };
    return saturate(farther(wanted.left, wanted.right) + farther(wanted.top, wanted.bottom) + largestKeptHeight);
}

std::size_t FontFace::lengthWithin(StringView text, int reach) {
    std::size_t length = 0;
    forEachRun(text, [&](StringView run, const Run&, int x) {
        if (x >= reach)
            return false;
        length += run.size();
        return true;
    });
    return length;
}

// Kept masks are placed by x alone, which suits only a line that is not turned.
bool FontFace::keepsMasks() {
    return m_description.lfEscapement == 0 && metrics().lineHeight() <= largestKeptHeight;
}

void FontFace::dropIfStale() {
    if (m_generation == TextEngine::generation())
        return;
    m_generation = TextEngine::generation();
    m_metrics.reset();
    for (Run& letter : m_letters)
        letter = {};
    m_otherRuns.clear();
}

int FontFace::letterAdvance(char16_t letter) {
    Run& run = m_letters[letter];
    if (run.advance == Run::unmeasured)
        run.advance = std::max(0, TextEngine::current().advance(m_description, StringView(&letter, 1)));
    return run.advance;
}

FontFace::Run& FontFace::measured(StringView text) {
    const bool isKeptLetter = text.size() == 1 && text[0] < m_letters.size();
    Run& run = isKeptLetter ? m_letters[text[0]] : otherRun(text);
    // A negative advance becomes 0, as -1 would read as unmeasured and x must not run backwards.
    if (run.advance == Run::unmeasured)
        run.advance = std::max(0, TextEngine::current().advance(m_description, text));
    return run;
}

FontFace::Run& FontFace::otherRun(StringView text) {
    if (const auto known = m_otherRuns.find(text); known != m_otherRuns.end())
        return known->second;
    // Clearing comes before the insertion, so the run returned is alive; references from earlier
    // calls end here.
    if (m_otherRuns.size() >= mostKeptRuns)
        m_otherRuns.clear();
    return m_otherRuns[String(text)];
}

const TextMask& FontFace::rasterized(StringView text, Run& run) {
    constexpr int reach = 0x7FFF;
    if (!run.mask) {
        // The mask is made without regard to what is wanted now, so that it serves later calls
        // too.
        const RECT everything{-reach, -reach, reach, reach};
        run.mask = std::make_unique<TextMask>(TextEngine::current().rasterize(m_description, text, everything));
    }
    return *run.mask;
}

} // namespace qv
