/*
 * Checks free helper functions for text, geometry, colours and fonts through their results and the
 * arguments they write to. Many cases sit at edges: a missing separator, a segment of no length,
 * products beyond 32 bits. The tests share no state, so they can run in any order.
 */
#include "model/Utilities.h"
#include "model/resources/AutomationFonts.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Utilities, SplitsAtTheFirstSeparatorOnly) {
    String before = u"kept";
    String after = u"too";
    EXPECT_FALSE(split(u"plain", u'#', before, after));
    EXPECT_EQ(before + after, u"kepttoo");

    before = u"a#b#c";
    // The text passed in is also the first output, so split must find both pieces before it writes
    // either.
    EXPECT_TRUE(split(before, u'#', before, after));
    EXPECT_EQ(before, u"a");
    EXPECT_EQ(after, u"b#c");
}

TEST(Utilities, LinesEndInCarriageReturnAndLineFeed) {
    const StringView text = u"one\r\n\r\nthree\nstill\r\n";
    EXPECT_EQ(lineCount(u""), 1);
    EXPECT_EQ(lineCount(text), 4);
    // Three pairs make 6 characters and the lone line feed adds 1, although it starts no new line.
    EXPECT_EQ(lineBreakCharCount(text), 7);
    const StringView lines[] = {u"one", u"", u"three\nstill", u"", u""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nthLine(text, i), lines[i]) << i;
}

TEST(Utilities, HitsASegmentWithinTheTolerance) {
    EXPECT_TRUE(hitTestSegment({50, 54}, {0, 0}, {100, 100}, 2)); // 2.8 away, truncated
    // The distance is 5 / sqrt(2) = 3.54, cut to 3, and so over the tolerance.
    EXPECT_FALSE(hitTestSegment({50, 55}, {0, 0}, {100, 100}, 2));
    EXPECT_FALSE(hitTestSegment({103, 103}, {0, 0}, {100, 100}, 2));
    EXPECT_FALSE(hitTestSegment({5, 5}, {5, 5}, {5, 5}, 2));
    // The ends lie 4,000,000,000 apart on each axis, which 32-bit differences cannot hold, nor
    // 64-bit signed integers their squares.
    EXPECT_TRUE(hitTestSegment({1, 1}, {-2'000'000'000, -2'000'000'000}, {2'000'000'000, 2'000'000'000}, 0));
}

TEST(Utilities, MeetsARectangleWithAThickSegment) {
    // Rectangles run left, top, right, bottom with y growing upwards. The 10 reaches out on each
    // side of the segment, but not past the end of one that has length.
    const struct {
        QVRect rect;
        QVPoint to;
        bool meets;
    } cases[] = {
        {{40, 20, 60, 9}, {100, 0}, true},     // over one side
        {{40, 20, 60, 11}, {100, 0}, false},   // beside it
        {{40, 2, 44, -2}, {100, 0}, true},     // wholly inside
        {{-50, 50, 150, -50}, {100, 0}, true}, // wholly around
        {{101, 2, 105, -2}, {100, 0}, false},  // beyond the end
        {{-52, -48, -48, -52}, {-100, -100}, true},
        {{5, 5, 8, 2}, {0, 0}, true}, // no length: a dot
        {{15, 5, 18, 2}, {0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(segmentIntersectsRect(c.rect, {0, 0}, c.to, 10), c.meets) << &c - cases;
}

TEST(Utilities, DistancesDoNotOverflow) {
    EXPECT_DOUBLE_EQ(distance({0, 0}, {300'000, 400'000}), 500'000);
    // The foot of the perpendicular lies far past the second point, so the line counts as endless.
    // The cross product is 7,000,000,000, beyond 32 bits.
    EXPECT_DOUBLE_EQ(distanceToLine({5'000'000, 70'000}, {0, 0}, {100'000, 0}), 70'000);
    EXPECT_DOUBLE_EQ(distanceToLine({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(Utilities, MarksAColourTransparentInItsTopByteAndKeepsTheColour) {
    EXPECT_TRUE(isTransparent(0xFF000000));
    EXPECT_TRUE(isTransparent(0x01000000));
    EXPECT_FALSE(isTransparent(0x00FFFFFF));
    COLORREF color = 0x01123456;
    makeTransparent(color);
    EXPECT_EQ(color, 0xFF123456u);
    makeOpaque(color);
    EXPECT_EQ(color, 0x00123456u);
}

TEST(Utilities, ConvertsFontsForAutomationInPointsOnAScreenOf96PixelsPerInch) {
    LOGFONTW font;
    font.lfHeight = -13;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.faceName(u"Arial");
    const ComPtr<IFontDisp> automationFont = fontDispFromLogFont(font);
    const FONTDESC description = describeAutomationFont(automationFont.get());
    // 13 pixels * 72 / 96 = 9.75 points, and the size is a currency value, which counts
    // ten-thousandths.
    EXPECT_EQ(description.size.int64, 97'500); // 9.75 points
    EXPECT_EQ(description.name, u"Arial");
    EXPECT_TRUE(description.italic);

    const LOGFONTW back = logFontFromFontDisp(automationFont.get());
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_EQ(back.faceName(), u"Arial");
    EXPECT_EQ(logFontFromFontDisp(nullptr).faceName(), u"New Times Roman");
}

} // namespace
} // namespace qv
