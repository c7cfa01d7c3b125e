/*
 * Puts a bitmap and then a metafile on the clipboard through the platform's interface and reads
 * both back through Qt's own, so the test shows what other Qt code would get.
 */
#include "qt/QtClipboard.h"
#include "platform/metafile/MetafileDC.h"
#include "platform/pictures/Clipboard.h"
#include "support/Canvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The application's clipboard is installed with the Qt platform.
TEST(QtClipboard, HandsBitmapsAndMetafilesToTheApplicationsClipboard) {
    Clipboard* clipboard = Clipboard::current();
    ASSERT_TRUE(dynamic_cast<QtClipboard*>(clipboard));
    Canvas canvas(30, 20);
    canvas.dc.fillSolidRect({0, 0, 10, 10}, 0x0000FF);
    {
        // The clipboard is held only for this block, so it is closed again before Qt's side is
        // read and before the next opening.
        const OpenClipboard opened;
        ASSERT_TRUE(opened.clipboard());
        EXPECT_FALSE(clipboard->open()); // once at a time
        opened.clipboard()->empty();
        opened.clipboard()->setBitmap(std::make_shared<const CBitmap>(canvas.bitmap));
    }
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(30, 20));
    // A COLORREF keeps red in the low byte, a QRgb in the third, so 0x0000FF comes back as
    // 0xFF0000.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);

    MetafileDC recorder({0, 0, 30, 20}, u"Tests", u"Clipboard");
    recorder.fillSolidRect({0, 0, 10, 10}, 0x0000FF);
    const HENHMETAFILE metafile = recorder.close();
    {
        const OpenClipboard opened;
        ASSERT_TRUE(opened.clipboard());
        opened.clipboard()->empty();
        opened.clipboard()->setMetafile(metafile);
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QByteArray bytes = data->data(QtClipboard::kMetafileType);
    // The recording arrives byte for byte.
    EXPECT_EQ(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), metafile->bytes());
}

} // namespace
} // namespace qv
