/*
 * Draws one set of shapes through the raster context and through a QPainter on a QImage, both 120
 * by 80 and white, and expects no pixel to differ.
 */
#include "qt/QtPainterDC.h"
#include "qt/QtConversions.h"
#include "support/Canvas.h"
#include "support/Printers.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;
constexpr COLORREF blue = 0xFF0000;
constexpr COLORREF grey = 0xC0C0C0;

/// What a page and a bitmap must show alike: boxes, straight lines, fills and pictures, within clips.
void drawUprightShapes(CDC& dc) {
    const ScopedTools tools(dc, CPen{}, CBrush{grey});
    dc.rectangle({5, 5, 25, 20});
    dc.pen({blue, 4});
    // The bottom lies above the top here, so both contexts must treat reversed edges alike.
    dc.rectangle({35, 25, 60, 5});
    dc.pen(CPen::null());
    dc.rectangle({70, 5, 90, 20});
    dc.fillSolidRect({100, 20, 115, 5}, red);
    dc.pen({blackColor, 1});
    dc.line({5, 30}, {60, 30});
    dc.line({70, 30}, {70, 45});
    dc.pen({blackColor, 3, PenStyle::Solid, PenCap::Flat});
    dc.line({5, 40}, {60, 40});
    Canvas picture(6, 4);
    picture.dc.fillSolidRect({1, 1, 5, 3}, red);
    dc.blit(picture.bitmap, picture.bitmap.rect(), {80, 35});
    // Six by four pixels become 24 by 16, so the picture is enlarged four times.
    dc.drawBitmap(picture.bitmap, picture.bitmap.rect(), {90, 35, 114, 51}, whiteColor);
    const ScopedClip clip(dc, {10, 55, 50, 70});
    // The clip cuts this fill down to the 40 by 15 pixels from 10, 55.
    dc.fillSolidRect({0, 50, 120, 80}, blue);
}

TEST(QtPainterDC, DrawsUprightShapesAsABitmapDoes) {
    Canvas raster(120, 80);
    drawUprightShapes(raster.dc);

    QImage page(120, 80, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QtPainterDC dc(painter, {0, 0, 120, 80});
    drawUprightShapes(dc);
    // The painter has to finish before the page is read.
    painter.end();
    EXPECT_EQ(difference(raster.bitmap, fromQt(page)), RECT{});
}

} // namespace
} // namespace qv
