// One picture that uses every drawing operation, for a person to look at and as a guard against unnoticed change.

#include "platform/TextEngine.h"
#include "platform/metafile/MetafileDC.h"
#include "support/Canvas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;
constexpr COLORREF green = 0x00A000;
constexpr COLORREF blue = 0xFF0000;
constexpr COLORREF grey = 0xC0C0C0;
constexpr COLORREF orange = 0x0080FF;
constexpr COLORREF yellow = 0x00E0E0;
constexpr SIZE pictureSize{520, 400};
constexpr SIZE panelSize{60, 40};

/// Where each panel of the bottom row goes.
constexpr POINT panelCorner(int index) {
    return {10 + 72 * index, 345};
}

void drawShapes(CDC& dc) {
    const ScopedTools tools(dc, CPen{}, CBrush{grey});
    dc.rectangle({10, 10, 70, 50});
    dc.ellipse({140, 50, 80, 10}); // Corners in the wrong order.
    dc.polygon(std::vector<POINT>{{160, 50}, {185, 8}, {215, 47}, {155, 20}, {220, 22}});
    dc.pen({blue, 5});
    dc.rectangle({230, 10, 290, 50});
    dc.ellipse({300, 10, 370, 50});
    dc.pen({red, 1, PenStyle::Dot});
    dc.rectangle({380, 10, 410, 50});
    dc.pen(CPen::null());
    dc.rectangle({480, 50, 420, 10});
    dc.pen({blackColor, 3});
    dc.brush(CBrush::null());
    dc.ellipse({430, 15, 500, 45});
}

void drawLines(CDC& dc) {
    const ScopedTools tools(dc, CPen{red, 1, PenStyle::Dot});
    dc.polyline(std::vector<POINT>{{-5000, 900}, {510, 60}, {300, 64}});
    int x = 20;
    for (const auto& [cap, join] : {std::pair(PenCap::Flat, PenJoin::Bevel), std::pair(PenCap::Square, PenJoin::Round),
                                    std::pair(PenCap::Round, PenJoin::Round)}) {
        dc.pen({green, 12, PenStyle::Solid, cap, join});
        dc.polyline(std::vector<POINT>{{x, 110}, {x + 25, 70}, {x + 25, 70}, {x + 60, 110}, {x + 80, 110}});
        x += 110;
    }
    // A fan of thin lines, one into each octant; none reaches its end point.
    dc.pen({blackColor, 0});
    const POINT hub{440, 90};
    for (const POINT end :
         {POINT{470, 80}, {460, 65}, {430, 65}, {410, 80}, {410, 100}, {430, 115}, {460, 115}, {470, 100}})
        dc.line(hub, end);
    dc.pen(CPen::null());
    dc.line({330, 75}, {400, 115});
    for (int i = 0; i < 25; i += 2)
        dc.setPixel({370 + i % 5 * 2, 80 + i / 5 * 2}, blue);
}

void drawTextBoxes(CDC& dc) {
    const ScopedFont font(dc, CFont(pointFont(100, u"Arial")), blackColor);
    const ScopedTools tools(dc, CPen{grey}, CBrush::null());
    RECT box{10, 130, 100, 178};
    for (const UINT format :
         {DT_LEFT | DT_END_ELLIPSIS, DT_CENTER | DT_EDITCONTROL, DT_RIGHT | DT_EDITCONTROL | DT_END_ELLIPSIS}) {
        dc.rectangle(box);
        dc.drawText(u"Wraps an incomprehensibilities of words, more than fit", box, format | DT_WORDBREAK);
        box = box.translated(100, 0);
    }

    // Measured without a window, then drawn into exactly that room.
    constexpr StringView measured = u"Measured\r\nfirst, then drawn";
    const RECT room = RECT::at({310, 130}, dc.font().measureText(measured, 200, DT_CENTER));
    dc.rectangle(room.inflated(1));
    dc.drawText(measured, room, DT_CENTER);

    // A positive height is that of the whole line, a negative one that of the letters alone.
    POINT corner{420, 130};
    for (const LONG height : {24, -24}) {
        LOGFONTW description = pointFont(100, u"Arial");
        description.lfHeight = height;
        const ScopedFont sized(dc, CFont(description), blackColor);
        const String text = height > 0 ? u"Cell" : u"Em";
        dc.rectangle(RECT::at(corner, dc.font().textExtent(text)));
        dc.textOut(corner, text);
        corner.x += 50;
    }
}

void drawTextLines(CDC& dc) {
    const CFont plain(pointFont(100, u"Arial"));
    const ScopedFont font(dc, plain, blackColor);
    dc.textOut({10, 190}, u"Grüße Ελλάς Привет e\u0301 \u0633\u0644\u0627\u0645");
    dc.textColor(red);
    dc.textOut({10, 212}, u"Red, on no background");

    LOGFONTW turned = pointFont(120, u"Times New Roman");
    turned.lfEscapement = -900;
    turned.lfItalic = turned.lfUnderline = 1;
    dc.font(CFont(turned));
    dc.textColor(blue);
    dc.textOut({505, 190}, u"Downward");
    turned.lfEscapement = 300;
    turned.lfUnderline = 0;
    turned.lfWeight = FW_BOLD;
    dc.font(CFont(turned));
    dc.textColor(green);
    dc.textOut({250, 250}, u"Rising by 30°");

    dc.font(CFont(pointFont(600, u"Arial")));
    dc.textColor(blue);
    dc.textOut({410, 180}, u"g");
}

/// Clips within clips: a disc cut by both, then a cross cut by the outer clip alone, then the frame unclipped.
void drawClips(CDC& dc) {
    const RECT outer{10, 270, 130, 330};
    const RECT inner{40, 255, 100, 345};
    {
        const ScopedClip outerClip(dc, outer);
        {
            const ScopedClip innerClip(dc, inner);
            const ScopedTools tools(dc, CPen::null(), CBrush{orange});
            dc.ellipse({30, 275, 110, 345});
        }
        const ScopedTools tools(dc, CPen{blue, 3});
        dc.line({0, 260}, {140, 340});
        dc.line({0, 340}, {140, 260});
    }
    const ScopedTools tools(dc, CPen{blackColor, 1, PenStyle::Dot}, CBrush::null());
    dc.rectangle(outer);
}

/// The drag rectangle inverts what lies under it; drawn twice it is gone.
void drawDragRectangles(CDC& dc) {
    dc.fillSolidRect({150, 265, 230, 330}, green);
    dc.drawDragRect({140, 275, 210, 320}, 3);
    dc.drawDragRect({170, 285, 240, 300}, 2);
    dc.drawDragRect({170, 285, 240, 300}, 2);
}

/// Drawn at coordinates far from (0, 0), into a bitmap whose top-left pixel stands for (1000, 2000).
CBitmap originPanel() {
    CBitmap panel(panelSize.cx, panelSize.cy);
    RasterDC dc(panel, {1000, 2000});
    const ScopedTools tools(dc, CPen{blue, 3}, CBrush{yellow});
    dc.rectangle({1005, 2005, 1055, 2035});
    dc.pen({red, 1});
    dc.line({1000, 2000}, {1060, 2040});
    return panel;
}

/// A part read back and copied, upside down row by row, below itself.
CBitmap readBackPanel() {
    Canvas panel(panelSize.cx, panelSize.cy);
    const ScopedTools tools(panel.dc, CPen{}, CBrush{orange});
    panel.dc.polygon(std::vector<POINT>{{5, 18}, {30, 2}, {55, 18}});
    const CBitmap top = panel.dc.readPixels({0, 0, 60, 20});
    for (int y = 0; y < top.height(); ++y)
        panel.dc.blit(top, {0, y, 60, y + 1}, {0, 39 - y});
    return panel.bitmap;
}

/// Stripes moved right and then up; what each move uncovers is filled in a colour of its own.
CBitmap scrolledPanel() {
    Canvas panel(panelSize.cx, panelSize.cy);
    for (int x = 0; x < panelSize.cx; x += 8)
        panel.dc.fillSolidRect({x, 0, x + 4, panelSize.cy}, blue);
    panel.dc.fillSolidRect(panel.bitmap.scroll(15, 0), orange);
    panel.dc.fillSolidRect(panel.bitmap.scroll(0, -10), yellow);
    return panel.bitmap;
}

/// A box with the handles of a selection, which only a screen shows.
CBitmap selectionPanel(bool onPrinter) {
    Canvas panel(panelSize.cx, panelSize.cy);
    if (onPrinter)
        panel.dc.printerPage(
            {.pixelsPerInch = {600, 600}, .paperSize = panelSize, .printableOffset = {}, .printableSize = panelSize});
    const ScopedTools tools(panel.dc, CPen{}, CBrush{grey});
    const RECT box{8, 8, 52, 32};
    panel.dc.rectangle(box);
    if (!panel.dc.isPrinting()) {
        for (const POINT corner :
             {box.topLeft(), POINT{box.right, box.top}, POINT{box.right, box.bottom}, POINT{box.left, box.bottom}})
            panel.dc.fillSolidRect(RECT::at(corner, {5, 5}).translated(-2, -2), blackColor);
    }
    return panel.bitmap;
}

/// A tiny picture stretched, its white left out.
CBitmap stretchedPanel() {
    Canvas tile(4, 4);
    tile.dc.fillSolidRect({1, 1, 4, 3}, red);
    Canvas panel(panelSize.cx, panelSize.cy);
    panel.dc.fillSolidRect({0, 10, 60, 30}, green);
    panel.dc.drawBitmap(tile.bitmap, tile.bitmap.rect(), {10, 0, 50, 40}, whiteColor);
    return panel.bitmap;
}

void drawPanels(CDC& dc) {
    const CBitmap panels[] = {originPanel(),         readBackPanel(),      scrolledPanel(),
                              selectionPanel(false), selectionPanel(true), stretchedPanel()};
    const ScopedTools tools(dc, CPen{grey}, CBrush::null());
    for (int i = 0; i < std::ssize(panels); ++i) {
        dc.blit(panels[i], panels[i].rect(), panelCorner(i));
        dc.rectangle(RECT::at(panelCorner(i), panelSize).inflated(1));
    }
}

void drawEverything(CDC& dc) {
    drawShapes(dc);
    drawLines(dc);
    drawTextBoxes(dc);
    drawTextLines(dc);
    drawClips(dc);
    drawDragRectangles(dc);
    drawPanels(dc);
}

/// FNV-1a over the pixels.
std::uint64_t fingerprint(const CBitmap& bitmap) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            hash ^= bitmap.row(y)[x];
            hash *= 0x100000001B3;
        }
    }
    return hash;
}

/// Lets text be measured by estimate and leave no mark, as without any fonts, until the end of the scope.
class WithoutGlyphs {
public:
    WithoutGlyphs() { TextEngine::install(&TextEngine::estimating()); }
    WithoutGlyphs(const WithoutGlyphs&) = delete;
    WithoutGlyphs& operator=(const WithoutGlyphs&) = delete;
    ~WithoutGlyphs() { TextEngine::install(&m_previous); }

private:
    TextEngine& m_previous = TextEngine::current();
};

TEST(EveryOperation, DrawsTheSamePictureInPartsAsAtOnce) {
    Canvas whole(pictureSize.cx, pictureSize.cy);
    drawEverything(whole.dc);
    keepPicture(whole.bitmap, "every-operation");

    Canvas clipped(pictureSize.cx, pictureSize.cy);
    Canvas assembled(pictureSize.cx, pictureSize.cy);
    constexpr SIZE tileSize{97, 73};
    for (POINT corner; corner.y < pictureSize.cy; corner.y += tileSize.cy) {
        for (corner.x = 0; corner.x < pictureSize.cx; corner.x += tileSize.cx) {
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

// Only glyphs come from the system. Should this fail after an intended change, look at the kept picture and then
// take the new value.
TEST(EveryOperation, PictureWithoutGlyphsIsUnchanged) {
    const WithoutGlyphs estimated;
    Canvas canvas(pictureSize.cx, pictureSize.cy);
    drawEverything(canvas.dc);
    keepPicture(canvas.bitmap, "every-operation-without-glyphs");
    EXPECT_EQ(fingerprint(canvas.bitmap), 0x910FC20631B68A03u) << std::hex << fingerprint(canvas.bitmap);
}

// A metafile records the same operations, so playing it draws the same pixels; only what inverts pixels is missing.
TEST(EveryOperation, MetafilePlaysBackTheSamePicture) {
    Canvas whole(pictureSize.cx, pictureSize.cy);
    drawEverything(whole.dc);

    MetafileDC recorder({0, 0, pictureSize.cx, pictureSize.cy}, u"Tests", u"Every operation");
    drawEverything(recorder);
    const HENHMETAFILE metafile = recorder.close();
    ASSERT_TRUE(metafile);
    Canvas played(pictureSize.cx, pictureSize.cy);
    metafile->play(played.dc, played.bitmap.rect());
    keepPicture(played.bitmap, "every-operation-played");

    const RECT dragRectangles{140, 265, 240, 330};
    const RECT differing = difference(whole.bitmap, played.bitmap);
    EXPECT_EQ(differing.united(dragRectangles), dragRectangles);
}

} // namespace
} // namespace qv
