/*
 * Compares the FreeType engine with the Qt engine that the test program installs, then checks it
 * alone on extreme input. Fonts are described by LOGFONTW, and both engines answer with metrics,
 * advances and coverage masks, which distance() reduces to a few numbers to hold against a
 * tolerance. The current engine is shared by the whole process, so a test that installs another
 * must put the earlier one back.
 */
#include "platform/FreeTypeTextEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace qv {
namespace {

// Passed as the area to draw in where a comparison needs the whole mask, with nothing cut off.
constexpr RECT kEverything{-0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF};

// Fields not named here are zero, so the text is level and undecorated until a caller sets
// lfEscapement, lfUnderline or the like on the result.
LOGFONTW fontOf(StringView face, LONG height, LONG weight = FW_NORMAL, bool italic = false) {
    LOGFONTW font{.lfHeight = height, .lfWeight = weight, .lfItalic = italic, .lfCharSet = DEFAULT_CHARSET};
    font.faceName(face);
    return font;
}

/// How far two masks are apart: in the corners of their bounds, and in coverage summed over every pixel.
struct MaskDistance {
    // The largest shift among the four edges of the bounds, in pixels.
    LONG corners = 0;
    double coverage = 0;
    // Total coverage of the Qt mask, the measure that the allowed difference is scaled by.
    double inkOfQt = 0;
};

// Coverage is stored row by row from the top-left of the bounds, one byte a pixel. Outside the
// bounds it is 0, so masks with different bounds can be compared at any point.
std::uint8_t coverageAt(const TextMask& mask, LONG x, LONG y) {
    if (x < mask.bounds.left || x >= mask.bounds.right || y < mask.bounds.top || y >= mask.bounds.bottom)
        return 0;
    const auto row = static_cast<std::size_t>(y - mask.bounds.top);
    const auto column = static_cast<std::size_t>(x - mask.bounds.left);
    return mask.coverage[row * static_cast<std::size_t>(mask.bounds.width()) + column];
}

MaskDistance distance(const TextMask& ours, const TextMask& qts) {
    MaskDistance result;
    result.corners =
        std::max({std::abs(ours.bounds.left - qts.bounds.left), std::abs(ours.bounds.top - qts.bounds.top),
                  std::abs(ours.bounds.right - qts.bounds.right), std::abs(ours.bounds.bottom - qts.bounds.bottom)});
    // Walks the union of both bounds, so ink that only one mask has counts in full.
    const RECT both = ours.bounds.united(qts.bounds);
    for (LONG y = both.top; y < both.bottom; ++y) {
        for (LONG x = both.left; x < both.right; ++x) {
            result.coverage += std::abs(coverageAt(ours, x, y) - coverageAt(qts, x, y));
            result.inkOfQt += coverageAt(qts, x, y);
        }
    }
    return result;
}

/// The fonts and sizes that the editor and its tests use, and the decorations that the engine draws itself.
std::vector<LOGFONTW> sampleFonts() {
    // Yields 221 descriptions: 5 faces by 13 heights by 3 styles make 195, the decorated ones add
    // 3 by 4 by 2, and two are drawn without smoothing.
    std::vector<LOGFONTW> fonts;
    for (StringView face : {u"Arial", u"Times New Roman", u"Liberation Sans", u"Tahoma", u""}) {
        for (LONG height : {-1, -8, -11, -13, -16, -21, -40, -64, -65, -100, 0, 16, 100}) {
            for (const auto& [weight, italic] : {std::pair{FW_NORMAL, false}, {FW_BOLD, false}, {FW_NORMAL, true}})
                fonts.push_back(fontOf(face, height, weight, italic));
        }
    }
    // Turned by half a turn or a quarter clockwise, a line whose thickness is an even number of pixels lies a row
    // to the other side of its centre in the Qt engine (Times New Roman at 21 pixels, bold); these have none.
    for (LOGFONTW font : {fontOf(u"Arial", -13), fontOf(u"Times New Roman", -16, FW_BOLD), fontOf(u"Tahoma", -40)}) {
        // Tenths of a degree, counter-clockwise: 900 is a quarter turn, -900 a quarter clockwise.
        for (LONG escapement : {0, 900, -900, 1800}) {
            font.lfEscapement = escapement;
            font.lfUnderline = 1;
            fonts.push_back(font);
            // The same description is reused, so each flag is cleared after its turn. Otherwise a
            // line through the text would come with an underline too.
            font.lfUnderline = 0;
            font.lfStrikeOut = 1;
            fonts.push_back(font);
            font.lfStrikeOut = 0;
        }
    }
    for (LOGFONTW font : {fontOf(u"Arial", -13), fontOf(u"Times New Roman", -21, FW_BOLD)}) {
        font.lfQuality = NONANTIALIASED_QUALITY;
        fonts.push_back(font);
    }
    return fonts;
}

// The Qt engine is the one installed for the tests.
TEST(FreeTypeTextEngine, MeasuresAndDrawsAsTheQtEngine) {
    FreeTypeTextEngine engine;
    TextEngine& qt = TextEngine::current();
    for (const LOGFONTW& font : sampleFonts()) {
        SCOPED_TRACE(toUtf8(font.faceName()) + " " + std::to_string(font.lfHeight) + " weight " +
                     std::to_string(font.lfWeight) + (font.lfItalic ? " italic" : "") + " escapement " +
                     std::to_string(font.lfEscapement));
        EXPECT_NEAR(engine.metrics(font).ascent, qt.metrics(font).ascent, 1);
        EXPECT_NEAR(engine.metrics(font).descent, qt.metrics(font).descent, 1);
        for (StringView text :
             {u"Hello, Wörld (gjy) 12", u"W", u"i", u"Ωμέγα Жж €", u"☃ x", u"", u"\t", u"Tab\tstops\tat",
              u"soft\u00ADhyphen", u"joined\u200Dand\uFEFFmarked", u"line\r\n", u"\U0001F600"})
            EXPECT_NEAR(engine.advance(font, text), qt.advance(font, text), 1) << toUtf8(text);

        const StringView text = u"Node 12 (gjy) Wörld";
        const TextMask qts = qt.rasterize(font, text, kEverything);
        const MaskDistance apart = distance(engine.rasterize(font, text, kEverything), qts);
        // Ink may differ by one percent plus 255, the worth of one full pixel, so that a tiny mask
        // does not fail over a single edge. A Qt mask with 50000 of ink allows 755.
        EXPECT_LE(apart.corners, 1);
        // Hinting, positions and lines are the same; only the rounding of a few grey edges differs.
        EXPECT_LE(apart.coverage, 0.01 * apart.inkOfQt + 255);
    }
}

TEST(FreeTypeTextEngine, KeepsTheBoundsOfTextTurnedByAnyAngle) {
    FreeTypeTextEngine engine;
    TextEngine& qt = TextEngine::current();
    // Angles off the quarter turns, up to 3599, a tenth of a degree short of a full turn. Here the
    // edges are compared but not the coverage.
    for (LONG escapement : {450, 300, -1350, 3599}) {
        LOGFONTW font = fontOf(u"Arial", -13);
        font.lfEscapement = escapement;
        const StringView text = u"Node 12 (gjy)";
        EXPECT_LE(distance(engine.rasterize(font, text, kEverything), qt.rasterize(font, text, kEverything)).corners, 1)
            << escapement;
    }
}

TEST(FreeTypeTextEngine, IsCurrentUnlessAHostInstallsAnother) {
    // Must be fetched before anything is installed: afterwards current() gives another engine, and
    // this one could not be put back.
    TextEngine& qt = TextEngine::current();
    const LOGFONTW font = fontOf(u"Arial", -13);

    // Null stands for no host engine, which makes the built-in one current.
    TextEngine::install(nullptr);
    const TextMask drawn = TextEngine::current().rasterize(font, u"Node", kEverything);
    const int advance = TextEngine::current().advance(font, u"Node");
    TextEngine::install(&TextEngine::estimating());
    const TextMask estimated = TextEngine::current().rasterize(font, u"Node", kEverything);
    // The results were gathered first and are checked from here on, with the engine of the other
    // tests already back in place.
    TextEngine::install(&qt);

    EXPECT_FALSE(drawn.coverage.empty());
    EXPECT_EQ(advance, qt.advance(font, u"Node"));
    EXPECT_TRUE(estimated.coverage.empty());
}

TEST(FreeTypeTextEngine, StaysBoundedOnHostileDescriptions) {
    std::vector<LOGFONTW> fonts;
    // INT_MIN has no positive counterpart in an int, so a height cannot simply be negated; it has
    // to be limited first.
    for (LONG height : {INT_MIN, INT_MIN + 1, -0x10000, INT_MAX, 0x10000}) {
        for (LONG escapement : {0, INT_MIN, INT_MAX, 1, -3601}) {
            LOGFONTW font = fontOf(u"Arial", height);
            font.lfEscapement = escapement;
            font.lfWeight = escapement == 0 ? INT_MIN : INT_MAX;
            font.lfWidth = INT_MIN;
            fonts.push_back(font);
        }
    }
    LOGFONTW unterminated = fontOf(u"", -13);
    // Fills the name to its last element with no terminating zero, so reading it must stop at the
    // size of the array.
    std::fill(std::begin(unterminated.lfFaceName), std::end(unterminated.lfFaceName), u'A');
    fonts.push_back(unterminated);

    FreeTypeTextEngine engine;
    // Limits each mask to 350 by 250 pixels, 87500 bytes, whatever size the font asks for.
    const RECT wanted{-50, -50, 300, 200};
    for (const LOGFONTW& font : fonts) {
        SCOPED_TRACE(std::to_string(font.lfHeight) + " escapement " + std::to_string(font.lfEscapement));
        const FontMetrics metrics = engine.metrics(font);
        EXPECT_GT(metrics.ascent, 0);
        EXPECT_LE(metrics.lineHeight(), 2 * largestPixelSize);
        // A sum that overflowed could show up as a negative width.
        EXPECT_GE(engine.advance(font, u"Wide text"), 0);
        const TextMask mask = engine.rasterize(font, u"Wide text", wanted);
        // A rectangle that equals its own intersection with the wanted area lies wholly inside it.
        EXPECT_EQ(mask.bounds.intersected(wanted), mask.bounds);
        EXPECT_EQ(mask.coverage.size(),
                  static_cast<std::size_t>(mask.bounds.width()) * static_cast<std::size_t>(mask.bounds.height()));
    }
}

TEST(FreeTypeTextEngine, MeasuresAndCutsLongText) {
    FreeTypeTextEngine engine;
    String text;
    text.resize(10'000'000, u'W');
    const LOGFONTW font = fontOf(u"Arial", -13);
    // The factor is a long long, so the expected width cannot overflow in the test. Exact equality
    // needs every W to advance by the same whole number of pixels, since a fraction would add up
    // over ten million letters.
    EXPECT_EQ(engine.advance(font, text), 10'000'000LL * engine.advance(font, u"W"));
    // Past the range of int the advance stays at INT_MAX and does not wrap. With this many
    // letters, a W of 215 pixels is enough to get there.
    EXPECT_EQ(engine.advance(fontOf(u"Arial", -0x3FFF), text), INT_MAX);

    // A strip 100 pixels wide, a million pixels into the line: the mask must hold this strip
    // alone, and still find the letters that fall in it.
    const RECT wanted{1'000'000, 0, 1'000'100, 20};
    const TextMask mask = engine.rasterize(font, text, wanted);
    EXPECT_EQ(mask.bounds.intersected(wanted), mask.bounds);
    EXPECT_FALSE(mask.coverage.empty());
}

} // namespace
} // namespace qv
