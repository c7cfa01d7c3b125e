/*
 * Draws on small canvases in memory and compares the result with exact pixels, counts of pixels or
 * the bounds of the ink. The cases fix the conventions of the drawing code: which edges a shape
 * covers, how wide pens lie on their path, how extreme coordinates and clipping behave, and what a
 * scroll uncovers.
 */
#include "support/Canvas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;

TEST(RasterDC, LeavesOutRightAndBottomEdgesAndALinesLastPixel) {
    Canvas canvas(16, 7);
    canvas.dc.brush({red});
    // The corners are given in reverse and must be put in order first. The box then covers 0 to 3
    // on both axes, leaving out column and row 4.
    canvas.dc.rectangle({4, 4, 0, 0});
    canvas.dc.ellipse({5, 6, 11, 0});
    canvas.dc.polyline(std::vector<POINT>{{12, 0}, {15, 0}, {12, 3}});
    canvas.dc.pen({blackColor, 0, PenStyle::Dot});
    // A pen of width 0 draws one pixel wide. The dots run three on and three off, and x = 14, the
    // end point, stays empty.
    canvas.dc.line({0, 6}, {14, 6});
    EXPECT_EQ(canvas.sketch(), "####..####..####\n"
                               "#oo#.#oooo#...#.\n"
                               "#oo#.#oooo#..#..\n"
                               "####.#oooo#.....\n"
                               ".....#oooo#.....\n"
                               "......####......\n"
                               "###...###...##..\n");
}

TEST(RasterDC, CentresWidePensOnThePath) {
    // A flat line from 10 to 20 covers x = 10 to 19. Width 2 takes rows 9 and 10, width 3 adds row
    // 11, and a square cap of width 4 reaches 2 further at both ends.
    const std::pair<CPen, RECT> cases[] = {
        {{blackColor, 2, PenStyle::Solid, PenCap::Flat}, {10, 9, 20, 11}},
        {{blackColor, 3, PenStyle::Solid, PenCap::Flat}, {10, 9, 20, 12}},
        {{blackColor, 4, PenStyle::Solid, PenCap::Square}, {8, 8, 22, 12}},
    };
    for (const auto& [pen, covered] : cases) {
        Canvas canvas(30, 30);
        canvas.dc.pen(pen);
        canvas.dc.line({10, 10}, {20, 10});
        EXPECT_EQ(canvas.inkBounds(), covered);
        EXPECT_EQ(canvas.count(blackColor), covered.width() * covered.height());
    }

    Canvas canvas(30, 30);
    canvas.dc.pen({blackColor, 4});
    canvas.dc.rectangle({7, 7, 24, 24});
    // The path runs from 7 to 23, as the right and bottom edges are left out. Half the pen on
    // either side gives 5 to 25 outside and 9 to 21 inside, hence 20 and 12.
    EXPECT_EQ(canvas.inkBounds(), (RECT{5, 5, 25, 25}));
    EXPECT_EQ(canvas.count(blackColor), 20 * 20 - 12 * 12);
}

TEST(RasterDC, CopesWithTheLargestCoordinates) {
    constexpr LONG low = std::numeric_limits<LONG>::min();
    constexpr LONG high = std::numeric_limits<LONG>::max();
    Canvas canvas(8, 8);
    // The difference of these ends does not fit in a LONG, yet the line must still cross the
    // canvas exactly on its diagonal.
    canvas.dc.line({low, low}, {high, high});
    EXPECT_EQ(canvas.count(blackColor), 8);
    EXPECT_EQ(canvas.at(5, 5), blackColor);

    // No pixels are checked from here on: the calls just have to come back.
    for (const int width : {1, 9, high}) {
        canvas.dc.pen({blackColor, width});
        canvas.dc.rectangle({low, low, high, high});
        canvas.dc.ellipse({low, low, high, high});
        canvas.dc.polygon(std::vector<POINT>{{low, low}, {high, 3}, {4, high}});
    }
    canvas.dc.drawText(u"far away", {low, low, high, high}, DT_CENTER | DT_WORDBREAK);
    canvas.dc.drawBitmap(CBitmap(2, 2), {low, low, high, high}, {low, low, high, high}, std::nullopt);
}

TEST(RasterDC, DragRectangleRemovesItself) {
    Canvas canvas(20, 20);
    canvas.dc.drawDragRect({18, 18, 2, 2}, 2, {1, 0});
    // Half the pixels of a frame 2 thick are inverted. Drawing the same frame again, with its
    // corners in the other order, inverts them back.
    EXPECT_EQ(canvas.count(blackColor), (16 * 16 - 12 * 12) / 2);
    canvas.dc.drawDragRect({2, 2, 18, 18}, 2, {1, 0});
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

/// A picture drawn in strips, as after scrolls, is the picture drawn whole, also where huge letters cross the strips.
TEST(RasterDC, HugeTextComesOutTheSameInStripsAsWhole) {
    LOGFONTW description = pointFont(100, u"Arial");
    description.lfHeight = -700;
    const auto draw = [&](Canvas& canvas, const RECT& strip) {
        const ScopedClip clip(canvas.dc, strip);
        const ScopedFont huge(canvas.dc, CFont(description), blackColor);
        // The letters, 700 pixels high, start left of and above the canvas, so that they cross all
        // the cuts.
        canvas.dc.textOut({-310, -170}, u"edge");
    };
    Canvas whole(400, 300);
    draw(whole, whole.bitmap.rect());
    // Without this check two blank canvases would count as equal.
    ASSERT_GT(whole.count(blackColor), 0);
    for (const std::vector<LONG>& cuts : {std::vector<LONG>{0, 1, 143, 300}, {0, 97, 98, 201, 300}, {0, 299, 300}}) {
        Canvas strips(400, 300);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            draw(strips, {0, cuts[i], 400, cuts[i + 1]});
        EXPECT_EQ(difference(whole.bitmap, strips.bitmap), RECT{}) << "cut at " << cuts[1];
    }
}

TEST(CBitmap, ScrollMovesPixelsAndReportsWhatItUncovers) {
    // The result is one rectangle, so a diagonal move, which uncovers a column and a row, reports
    // the whole bitmap. No move reports an empty one.
    const std::pair<POINT, RECT> cases[] = {
        {{3, 0}, {0, 0, 3, 10}},   {{-3, 0}, {7, 0, 10, 10}}, {{0, 2}, {0, 0, 10, 2}},
        {{0, -2}, {0, 8, 10, 10}}, {{1, -1}, {0, 0, 10, 10}}, {{0, 0}, {}},
    };
    for (const auto& [move, uncovered] : cases) {
        Canvas canvas(10, 10);
        canvas.dc.setPixel({5, 5}, red);
        EXPECT_EQ(canvas.bitmap.scroll(move.x, move.y), uncovered);
        EXPECT_EQ(canvas.inkBounds(), RECT::at({5 + move.x, 5 + move.y}, {1, 1}));
    }
    EXPECT_EQ(CBitmap(10, 10).scroll(0, 50), (RECT{0, 0, 10, 10}));
}

} // namespace
} // namespace qv
