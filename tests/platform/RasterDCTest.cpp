#include "support/Canvas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;
constexpr COLORREF green = 0x00A000;
constexpr COLORREF blue = 0xFF0000;

void drawShapes(CDC& dc) {
    const ScopedTools tools(dc, CPen{}, CBrush{0xC0C0C0});
    dc.rectangle({10, 10, 70, 50});
    dc.ellipse({150, 50, 80, 10});
    dc.polygon(std::vector<POINT>{{160, 50}, {185, 8}, {215, 47}, {155, 20}, {220, 22}});
    dc.pen({blue, 5});
    dc.rectangle({230, 10, 290, 50});
    dc.ellipse({300, 10, 370, 50});
    dc.pen({red, 1, PenStyle::Dot});
    dc.rectangle({380, 10, 410, 50});
    dc.polyline(std::vector<POINT>{{-5000, 900}, {410, 60}, {300, 64}});
    int x = 20;
    for (const auto& [cap, join] : {std::pair(PenCap::Flat, PenJoin::Bevel), std::pair(PenCap::Square, PenJoin::Round),
                                    std::pair(PenCap::Round, PenJoin::Round)}) {
        dc.pen({green, 12, PenStyle::Solid, cap, join});
        dc.polyline(std::vector<POINT>{{x, 110}, {x + 25, 70}, {x + 25, 70}, {x + 60, 110}, {x + 80, 110}});
        x += 110;
    }
    dc.setPixel({360, 100}, red);
}

void drawTexts(CDC& dc) {
    const ScopedFont font(dc, CFont(pointFont(100, u"Arial")), blackColor);
    const ScopedTools tools(dc, CPen{0xC0C0C0}, CBrush::null());
    RECT box{10, 150, 100, 198};
    for (const UINT format : {DT_LEFT | DT_END_ELLIPSIS, DT_CENTER | DT_EDITCONTROL, DT_RIGHT | DT_LEFT}) {
        dc.rectangle(box);
        dc.drawText(u"Wraps an incomprehensibilities of words, more than fit", box, format | DT_WORDBREAK);
        box = box.translated(100, 0);
    }
    dc.textOut({10, 205}, u"Grüße Ελλάς Привет e\u0301 \u0633\u0644\u0627\u0645");
    LOGFONTW turned = pointFont(120, u"Times New Roman");
    turned.lfEscapement = -900;
    turned.lfItalic = turned.lfUnderline = 1;
    dc.font(CFont(turned));
    dc.textColor(blue);
    dc.textOut({410, 130}, u"Downward");
    dc.font(CFont(pointFont(1000, u"Arial")));
    dc.textOut({305, 110}, u"g");
}

void drawEverything(CDC& dc) {
    drawShapes(dc);
    drawTexts(dc);
    Canvas tile(4, 4);
    tile.dc.fillSolidRect({1, 1, 4, 3}, red);
    dc.fillSolidRect({230, 210, 290, 250}, green);
    dc.drawBitmap(tile.bitmap, tile.bitmap.rect(), {240, 205, 280, 245}, whiteColor);
    dc.drawDragRect({200, 225, 270, 256}, 3);
}

TEST(RasterDC, LeavesOutRightAndBottomEdgesAndALinesLastPixel) {
    Canvas canvas(16, 7);
    canvas.dc.brush({red});
    canvas.dc.rectangle({4, 4, 0, 0});
    canvas.dc.ellipse({5, 6, 11, 0});
    canvas.dc.polyline(std::vector<POINT>{{12, 0}, {15, 0}, {12, 3}});
    canvas.dc.pen({blackColor, 0, PenStyle::Dot});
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
    EXPECT_EQ(canvas.inkBounds(), (RECT{5, 5, 25, 25}));
    EXPECT_EQ(canvas.count(blackColor), 20 * 20 - 12 * 12);
}

TEST(RasterDC, DrawsTheSamePictureInPartsAsAtOnce) {
    Canvas whole(420, 260);
    drawEverything(whole.dc);
    keepPicture(whole.bitmap, "drawing-operations");

    Canvas clipped(420, 260);
    Canvas assembled(420, 260);
    constexpr SIZE tileSize{97, 73};
    for (POINT corner; corner.y < 260; corner.y += tileSize.cy) {
        for (corner.x = 0; corner.x < 420; corner.x += tileSize.cx) {
            const ScopedClip clip(clipped.dc, RECT::at(corner, tileSize));
            drawEverything(clipped.dc);

            CBitmap tile(tileSize.cx, tileSize.cy);
            RasterDC tileDC(tile, corner);
            drawEverything(tileDC);
            assembled.dc.blit(tile, tile.rect(), corner);
        }
    }
    EXPECT_EQ(difference(whole.bitmap, clipped.bitmap), RECT{});
    EXPECT_EQ(difference(whole.bitmap, assembled.bitmap), RECT{});
}

TEST(RasterDC, CopesWithTheLargestCoordinates) {
    constexpr LONG low = std::numeric_limits<LONG>::min();
    constexpr LONG high = std::numeric_limits<LONG>::max();
    Canvas canvas(8, 8);
    canvas.dc.line({low, low}, {high, high});
    EXPECT_EQ(canvas.count(blackColor), 8);
    EXPECT_EQ(canvas.at(5, 5), blackColor);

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
    EXPECT_EQ(canvas.count(blackColor), (16 * 16 - 12 * 12) / 2);
    canvas.dc.drawDragRect({2, 2, 18, 18}, 2, {1, 0});
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

TEST(CBitmap, ScrollMovesPixelsAndReportsWhatItUncovers) {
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
