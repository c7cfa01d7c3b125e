/*
 * Checks how text is broken into lines, aligned, shortened, measured and drawn. The fixture is at
 * once the test, the text engine and the drawing context: it installs itself as the engine, so
 * layout asks it for widths and hands it back the finished lines, which it notes as a string. The
 * CFont tests do without the fixture and check real font sizes.
 */
#include "platform/TextEngine.h"
#include "support/Canvas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Makes every character 10 pixels square, and notes the lines that it is asked to draw.
class TextLayoutTest : public testing::Test, TextEngine, public CDC {
protected:
    // The member m_previous is initialised before this body runs, so it holds the earlier engine,
    // which the destructor puts back.
    TextLayoutTest() : CDC({0, 0, 1000, 1000}) { install(this); }
    ~TextLayoutTest() override { install(&m_previous); }

    std::string layOut(StringView text, SIZE size, UINT format) {
        m_lines.clear();
        drawText(text, RECT::at({}, size), format);
        return m_lines;
    }

    /// The most code units that the engine was given at once, and how many it rasterised in all.
    std::size_t longestAsked = 0;
    std::size_t rasterized = 0;

private:
    FontMetrics metrics(const LOGFONTW&) override { return {8, 2}; }
    // Widths count code units, so a surrogate pair is 20 wide and a combining mark adds 10 to its
    // letter.
    int advance(const LOGFONTW&, StringView text) override {
        longestAsked = std::max(longestAsked, text.size());
        return 10 * static_cast<int>(text.size());
    }
    TextMask rasterize(const LOGFONTW&, StringView text, const RECT&) override {
        longestAsked = std::max(longestAsked, text.size());
        rasterized += text.size();
        return {};
    }

    void textOut(POINT origin, StringView line) override {
        // One underscore stands for 10 pixels of indent. "ab" centred in 60 starts at (60 - 20) /
        // 2 = 20 and is noted as __ab|.
        m_lines += std::string(static_cast<std::size_t>(std::max(origin.x, 0) / 10), '_') + toUtf8(line) + '|';
    }
    void polyline(std::span<const POINT>) override {}
    void polygon(std::span<const POINT>) override {}
    void rectangle(const RECT&) override {}
    void ellipse(const RECT&) override {}
    void fillSolidRect(const RECT&, COLORREF) override {}
    void drawBitmap(const CBitmap&, const RECT&, const RECT&, std::optional<COLORREF>) override {}

    TextEngine& m_previous = current();
    std::string m_lines;
};

TEST_F(TextLayoutTest, BreaksAlignsAndShortensLines) {
    constexpr UINT edit = DT_WORDBREAK | DT_EDITCONTROL;
    // At 25 high, the edit format keeps the two whole lines, while plain DT_LEFT also draws the
    // third, which is cut. A first line is drawn even in a height of 5. The ellipsis appears only
    // where text is left out: "two..." fills exactly 60, and "one two" stays as it is.
    const struct {
        StringView text;
        SIZE size;
        UINT format;
        const char* lines;
    } cases[] = {
        {u"one two\r\n\r\n three\n", {50, 99}, DT_LEFT, "one two|| three|"},
        {u"one two  three", {70, 99}, DT_WORDBREAK, "one two|three|"},
        {u"a verylongword b", {50, 99}, DT_WORDBREAK, "a|verylongword|b|"},
        {u"a verylongword b", {50, 99}, edit, "a|veryl|ongwo|rd b|"},
        {u"ab", {0, 99}, edit, "a|b|"},
        {u"a\U0001F600b", {20, 99}, edit, "a|\U0001F600|b|"},
        {u"ab cd e\u0301f", {30, 99}, edit, "ab|cd|e\u0301f|"},
        {u"\u0436\u0436\u0436\u0436 \u0436", {30, 99}, edit, "\u0436\u0436\u0436|\u0436 \u0436|"},
        {u"ab cdef", {60, 99}, edit | DT_CENTER, "__ab|_cdef|"},
        {u"ab cdef", {60, 99}, edit | DT_RIGHT, "____ab|__cdef|"},
        {u"aa bb cc", {20, 25}, edit, "aa|bb|"},
        {u"aa bb cc", {20, 5}, edit, "aa|"},
        {u"abcdefgh", {60, 10}, DT_END_ELLIPSIS, "abc...|"},
        {u"one two three", {60, 20}, edit | DT_END_ELLIPSIS, "one|two...|"},
        {u"one two", {60, 20}, edit | DT_END_ELLIPSIS, "one|two|"},
        {u"a\nb\nc\nd", {50, 25}, DT_LEFT, "a|b|c|"},
        {u"a\nb\nc\nd", {50, 25}, DT_NOCLIP, "a|b|c|d|"},
    };
    for (const auto& [text, size, format, lines] : cases)
        EXPECT_EQ(layOut(text, size, format), lines);
}

TEST_F(TextLayoutTest, MeasuresTheWrappedBlock) {
    EXPECT_EQ(font().measureText(u"one three", 70, DT_WORDBREAK), (SIZE{50, 20}));
    EXPECT_EQ(font().measureText(u"one three", 70, DT_LEFT), (SIZE{90, 10}));
    EXPECT_EQ(font().measureText(u"", 70, DT_LEFT), SIZE{});
    // Four lines need 40 and are capped at 25; two need 20 and stay below it.
    const std::tuple<StringView, LONG, LONG> heights[] = {
        {u"a\nb\nc\nd", 25, 25}, {u"a\nb", 25, 20}, {u"a\nb", 20, 20}, {u"", 25, 0}, {u"a", 0, 0}};
    for (const auto& [text, most, height] : heights)
        EXPECT_EQ(font().heightWithin(text, 70, DT_LEFT, most), height) << toUtf8(text) << " " << most;
}

TEST_F(TextLayoutTest, ALongTextBreaksAsItsPartsDo) {
    constexpr UINT edit = DT_WORDBREAK | DT_EDITCONTROL;
    constexpr int kRepeats = 5000;
    constexpr int kShownLines = 100;
    const struct {
        StringView part;
        int width;
        UINT format;
        const char* lines;
        int lineCount;
    } cases[] = {
        {u"aa bb\n", 20, edit, "aa|bb|", 2},
        {u"ab ", 20, edit, "ab|", 1},
        {u"one two  \r\n", 70, DT_WORDBREAK, "one two|", 1},
        {u"\n", 50, edit, "|", 1},
        {u"\r\n\n", 50, DT_LEFT, "||", 2},
    };
    for (const auto& [part, width, format, lines, lineCount] : cases) {
        String text;
        std::string expected;
        for (int i = 0; i < kRepeats; ++i) {
            text += part;
            expected += lines;
        }
        // As many lines as the drawing shows.
        std::string shown;
        for (std::size_t at = 0, count = 0; count < kShownLines; ++at)
            count += expected[at] == '|' ? 1 : 0, shown += expected[at];
        EXPECT_EQ(layOut(text, {width, 2000}, format | DT_NOCLIP), shown) << toUtf8(part);
        // Measuring counts the lines beyond the drawing too: 10 * 2 * 5000 = 100000 for the first
        // row.
        EXPECT_EQ(font().measureText(text, width, format).cy, 10 * lineCount * kRepeats) << toUtf8(part);
    }
}

TEST_F(TextLayoutTest, ALongLineIsShapedInPiecesAndRasterisedOnlyWhereItShows) {
    for (const StringView part : {StringView(u"\u4E2D\u6587"), StringView(u"a\U0001F600 "), StringView(u"e\u0301")}) {
        String line;
        while (line.size() < 100'000)
            line += part;
        // The counters carry over between calls, so each part starts them afresh.
        longestAsked = 0;
        EXPECT_EQ(font().measureText(line, 100, DT_LEFT).cx, 10 * static_cast<int>(line.size()));
        EXPECT_LE(longestAsked, 256U);

        Canvas canvas(100, 20);
        rasterized = 0;
        canvas.dc.drawText(line, canvas.bitmap.rect(), DT_LEFT);
        EXPECT_GT(rasterized, 0U);
        // Only ten characters fit into 100 pixels, so two pieces of 256 units suffice however long
        // the line is.
        EXPECT_LE(rasterized, 2 * 256U);
    }
}

TEST(CFont, SizesFollowTheDescription) {
    // Sizes are tenths of a point: 10 * 96 / 72 = 13.3 gives 13 pixels, and 600 dots per inch give
    // 83.
    EXPECT_EQ(pointFont(100, u"Arial").lfHeight, -13);
    EXPECT_EQ(pointFont(80, u"Arial").lfHeight, -11);
    EXPECT_EQ(pointFont(100, u"Arial", 600).lfHeight, -83);
    EXPECT_EQ(pointFont(100, String(40, u'x')).faceName(), String(31, u'x'));

    LOGFONTW description = pointFont(100, u"Arial");
    // A positive height is that of the whole line; a negative one leaves out the internal leading,
    // so the line comes out taller than 40.
    description.lfHeight = 40;
    EXPECT_NEAR(CFont(description).lineHeight(), 40, 1);
    description.lfHeight = -40;
    EXPECT_NEAR(CFont(description).lineHeight(), 46, 2);
}

TEST(CFont, TextIsDrawnWhereItWasMeasured) {
    Canvas canvas(200, 60);
    canvas.dc.font(CFont(pointFont(200, u"Arial")));
    canvas.dc.textOut({20, 10}, u"Height");
    const RECT measured = RECT::at({20, 10}, canvas.dc.font().textExtent(u"Height"));
    // The union equals the measured box only if all ink lies within it, give or take a pixel.
    EXPECT_EQ(canvas.inkBounds().united(measured.inflated(1)), measured.inflated(1));
    EXPECT_GT(canvas.inkBounds().width(), measured.width() - 6);
}

} // namespace
} // namespace qv
