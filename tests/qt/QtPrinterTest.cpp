#include "qt/QtPrinter.h"
#include "platform/DrawingTools.h"

#include <QApplication>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;
constexpr COLORREF blue = 0xFF0000;

bool isStrongly(QRgb pixel, int (*channel)(QRgb)) {
    const int others = qRed(pixel) + qGreen(pixel) + qBlue(pixel) - channel(pixel);
    return channel(pixel) > 180 && others < 160;
}

/// A frame of one printer pixel around the printable area, and a line of a tenth of an inch across its middle.
void drawPage(QtPrinter& printer) {
    CDC* const dc = printer.startDoc(u"lines");
    ASSERT_TRUE(dc);
    ASSERT_TRUE(printer.startPage());
    const SIZE size = printer.sheet().printableSize;
    const int tenth = printer.sheet().pixelsPerInch.cx / 10;
    {
        const ScopedTools tools(*dc, CPen{red, 1}, CBrush::null());
        dc->rectangle({size.cx / 10, size.cy / 10, size.cx * 9 / 10, size.cy * 9 / 10});
        dc->pen({blue, tenth, PenStyle::Solid, PenCap::Flat});
        dc->line({size.cx / 5, size.cy / 2}, {size.cx * 4 / 5, size.cy / 2});
    }
    printer.endPage();
    ASSERT_TRUE(printer.endDoc());
}

TEST(QtPrinter, PreviewShowsTheLinesOfOnePrinterPixelAndKeepsTheWidthOfWideOnes) {
    QPrinter pages(QPrinter::HighResolution);
    QPrintPreviewWidget preview(&pages);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [](QPrinter* shown) { drawPage(*QtPrinter::forPreview(*shown)); });
    preview.resize(600, 800);
    preview.show();
    preview.fitInView();
    preview.updatePreview();
    QApplication::processEvents();
    const QImage shot = preview.grab().toImage();

    int framePixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            framePixels += isStrongly(shot.pixel(x, y), qRed) ? 1 : 0;
    }
    // The frame is some 500 by 700 pixels at this size; most of it must show.
    EXPECT_GT(framePixels, 1500);

    // A tenth of an inch is some six pixels of the page at this size.
    int widest = 0;
    for (int x = 0; x < shot.width(); ++x) {
        int column = 0;
        for (int y = 0; y < shot.height(); ++y)
            column += isStrongly(shot.pixel(x, y), qBlue) ? 1 : 0;
        widest = std::max(widest, column);
    }
    EXPECT_GE(widest, 4);
    EXPECT_LE(widest, 8);
}

} // namespace
} // namespace qv
