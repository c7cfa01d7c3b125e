/*
 * Loads pictures from files, module resources, bitmaps, icons and metafiles, and checks the result
 * by counting or reading pixels. A key names the source and the transparent colour, the factory
 * turns it into a shared holder, and the holder draws itself on a small white canvas. The test
 * pictures are red with a blue square, so a transparent blue shows as white. Sources that fail are
 * checked through the warnings they leave, whose order follows the order of the requests.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/resources/QVEPictureHolder.h"
#include "model/resources/QVEPictureKey.h"
#include "model/resources/QVEPictureManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/Desktop.h"
#include "platform/ModuleInstance.h"
#include "platform/metafile/MetafileDC.h"
#include "support/Canvas.h"
#include "support/TemporaryFolder.h"
#include "support/WarningLog.h"
#include "support/WinMetafileWriter.h"

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qv {
namespace {

using ::testing::HasSubstr;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Both test modules answer to this number alone, and the number after it, 78, serves as a resource
// that does not exist.
constexpr WORD kPictureResource = 77;

/// A red picture with a blue square in its middle, as the bytes of a PNG file.
std::string pictureBytes() {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    // Rows and columns 3 to 6 turn blue: 4 by 4 gives 16 blue pixels and leaves 84 of the 100 red.
    for (int y = 3; y < 7; ++y) {
        for (int x = 3; x < 7; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the image is saved into it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// A module with one picture among its resources.
struct PictureModule : ModuleInstance {
    // An empty view says that there is no such resource. The view otherwise points into bytes, so
    // the module has to outlive its use.
    std::string_view resource(ResourceType type, WORD id) const override {
        return type == ResourceType::Bitmap && id == kPictureResource ? std::string_view(bytes) : std::string_view();
    }
    std::string bytes = pictureBytes();
};

class Pictures : public ::testing::Test {
protected:
    // Goes through the factory and not straight to a holder, so equal keys share one holder here
    // as well.
    Ref<QVEPictureHolder> acquire(QVEPictureKey& key) {
        return refCast<QVEPictureHolder>(factory->acquireResource(QVEPictureManager::kKind, key));
    }

    /// The picture drawn over a white bitmap of its own size.
    static CBitmap drawn(const QVEPictureHolder& holder, QVEDrawTarget target = QVEDrawTarget::Screen) {
        // Ten by ten pixels whatever size the holder reports, so the counts in the tests always
        // add up to 100.
        Canvas canvas(10, 10);
        const auto layers = makeRef<QVEDrawingLayerInfo>();
        const QVTransform transform({}, {1, -1}, {0, 0}, {1, 1});
        QVEDrawInfo info(nullptr, canvas.dc, transform, *layers, canvas.bitmap.rect(), target);
        holder.draw(info, canvas.bitmap.rect());
        return canvas.bitmap;
    }

    TemporaryFolder folder;
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
};

TEST_F(Pictures, AreTheSameResourceOnlyForTheSameSourceAndTransparentColour) {
    const String file = folder.file("picture.png");
    // Takes a file name or a resource number as source, and the type of the argument picks the
    // key's constructor.
    const auto key = [&](auto source, COLORREF color) { return makeRef<QVEPictureKey>(factory.get(), source, color); };
    const auto base = key(StringView(file), QVEPictureKey::kNoTransparentColor);
    const auto same = key(StringView(file), QVEPictureKey::kNoTransparentColor);
    EXPECT_TRUE(base->equals(*same));
    EXPECT_EQ(base->hash(), same->hash());
    // Each differs from base in one respect: the case of the file name, the transparent colour, or
    // a resource in place of a file. Unlike font faces, file names are compared with their case.
    const Ref<QVEPictureKey> others[] = {
        key(StringView(folder.file("Picture.png")), QVEPictureKey::kNoTransparentColor),
        key(StringView(file), kRed),
        key(LONG{kPictureResource}, QVEPictureKey::kNoTransparentColor),
    };
    for (const Ref<QVEPictureKey>& other : others)
        EXPECT_FALSE(base->equals(*other)) << toUtf8(other->fileName());
    EXPECT_TRUE(key(LONG{kPictureResource}, kRed)->equals(*key(LONG{kPictureResource}, kRed)));
}

TEST_F(Pictures, KeysForTheReaderStartWithoutASourceAndTakeTheKindOfTheirSource) {
    QVEPictureKey key(factory.get());
    EXPECT_FALSE(key.isFile() || key.isResource());
    EXPECT_EQ(key.resourceID(), -1);
    EXPECT_EQ(key.transparentColor(), QVEPictureKey::kNoTransparentColor);

    QVEPictureKey resource(factory.get(), LONG{kPictureResource});
    // Setting a file name changes the kind of the key: the resource number is given up and reads
    // -1 again.
    resource.fileName(u"picture.png");
    EXPECT_TRUE(resource.isFile());
    EXPECT_EQ(resource.resourceID(), -1);
    EXPECT_EQ(resource.fileName(), u"picture.png");
}

TEST_F(Pictures, KeysCopyTheirSourceWhole) {
    // The copy is made before original is overwritten, so it has to keep the file name and colour
    // by itself. The assignment of original to itself must leave the resource number in place.
    const auto original = makeRef<QVEPictureKey>(factory.get(), StringView(u"a.png"), kRed);
    const auto copy = makeRef<QVEPictureKey>(*original);
    *original = QVEPictureKey(factory.get(), LONG{kPictureResource});
    *original = *original;
    EXPECT_EQ(original->resourceID(), kPictureResource);
    EXPECT_EQ(copy->fileName(), u"a.png");
    EXPECT_EQ(copy->transparentColor(), kRed);
}

TEST_F(Pictures, LoadFromFilesResourcesBitmapsAndIconsAndLeaveOutTheTransparentColour) {
    PictureModule module;
    // The module has to be in the chain before the first key with a resource number is loaded, or
    // its picture would not be found.
    module.joinResourceChain();
    const WarningLog warnings;
    const String file = folder.write("picture.png", module.bytes);
    // This key has no transparent colour, so the bitmap still has its blue square and the keys
    // below can leave it out.
    const HBITMAP bitmap =
        std::make_shared<const CBitmap>(drawn(*acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(file)))));
    // The icon gets its transparent colour here, which is why its key names none.
    const HICON icon = std::make_shared<const CIcon>(CIcon{*bitmap, kBlue});
    const Ref<QVEPictureKey> keys[] = {
        makeRef<QVEPictureKey>(factory.get(), StringView(file), kBlue),
        makeRef<QVEPictureKey>(factory.get(), LONG{kPictureResource}, kBlue),
        makeRef<QVEPictureKey>(factory.get(), bitmap, kBlue),
        makeRef<QVEPictureKey>(factory.get(), icon),
    };
    for (const Ref<QVEPictureKey>& key : keys) {
        const Ref<QVEPictureHolder> holder = acquire(*key);
        ASSERT_TRUE(holder && holder->isLoaded());
        EXPECT_EQ(holder->size(), (SIZE{10, 10}));
        const CBitmap picture = drawn(*holder);
        EXPECT_EQ(picture.colorAt(0, 0), kRed);
        // The point lies inside the blue square, so white here means that the canvas shows
        // through. The corner at 0, 0 is outside it and stays red.
        EXPECT_EQ(picture.colorAt(5, 5), whiteColor);
    }
    EXPECT_TRUE(warnings.messages.empty());
}

TEST_F(Pictures, ThatCannotBeLoadedAreReportedAsAskedAndDrawNothing) {
    const WarningLog warnings;
    const String missing = folder.file("missing.png");
    const Ref<QVEPictureHolder> silent =
        acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(missing), QVEPictureKey::kNoTransparentColor, false));
    EXPECT_FALSE(silent->isLoaded());
    // A holder without a picture still reports a size, 40 by 40, so callers need not handle an
    // empty one.
    EXPECT_EQ(silent->size(), (SIZE{40, 40}));
    // All 100 pixels stay white, as nothing is drawn in place of the missing picture.
    EXPECT_EQ(countPixels(drawn(*silent), whiteColor), 100);
    EXPECT_TRUE(warnings.messages.empty());

    // An equal key shares the holder that failed already; another file is tried and reported.
    acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(missing)));
    acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(folder.file("lost.png"))));
    acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(folder.write("bad.png", "no picture"))));
    acquire(*makeRef<QVEPictureKey>(factory.get(), LONG{kPictureResource + 1}));
    // Opening a pipe for reading normally waits for a writer, and there is none. The loader must
    // therefore look at the kind of file before it opens it, or this test would hang.
    ASSERT_EQ(::mkfifo(toPath(folder.file("pipe.png")).c_str(), 0600), 0);
    std::filesystem::create_directory(toPath(folder.file("folder.png")));
    // A folder opens but holds no bytes to read, and /dev/zero never comes to an end, so neither
    // may be read like a picture.
    for (const String& special : {folder.file("pipe.png"), folder.file("folder.png"), String(u"/dev/zero")}) {
        const Ref<QVEPictureHolder> holder = acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(special)));
        EXPECT_FALSE(holder->isLoaded());
        EXPECT_EQ(holder->size(), (SIZE{40, 40}));
    }
    // The six are lost.png, bad.png, resource 78, the pipe, the folder and /dev/zero. The file
    // missing.png is not among them, since its first key asked for silence and the second shared
    // that holder.
    ASSERT_EQ(warnings.messages.size(), 6U);
    EXPECT_THAT(warnings.messages[0], HasSubstr("lost.png. No such file"));
    EXPECT_THAT(warnings.messages[1], HasSubstr("bad.png"));
    EXPECT_THAT(warnings.messages[2], HasSubstr("78"));
    EXPECT_THAT(warnings.messages[3], HasSubstr("pipe.png. It is no regular file."));
    EXPECT_THAT(warnings.messages[4], HasSubstr("folder.png. It is a folder."));
    EXPECT_THAT(warnings.messages[5], HasSubstr("/dev/zero. It is no regular file."));
}

/// The picture of `pictureBytes` drawn as records, at half its size.
HENHMETAFILE metafilePicture() {
    MetafileDC dc({0, 0, 5, 5}, u"Tests", u"Square");
    dc.fillSolidRect({0, 0, 5, 5}, kRed);
    // The blue box covers 3 by 3 of the 5 by 5 units. Played at 10 by 10 pixels it doubles to 6 by
    // 6, which gives the 36 blue pixels and 64 red ones that the test counts.
    dc.fillSolidRect({1, 1, 4, 4}, kBlue);
    return dc.close();
}

TEST_F(Pictures, OfMetafilesArePlayedAtTheSizeAskedForAndStayUnsaved) {
    const HENHMETAFILE metafile = metafilePicture();
    const auto key = makeRef<QVEPictureKey>(factory.get(), metafile);
    EXPECT_EQ(key->hMetaFile(), metafile);
    EXPECT_FALSE(key->isFile() || key->isResource());
    // The other metafile holds the same drawing but is another object, and that is enough to make
    // the keys differ.
    EXPECT_FALSE(key->equals(*makeRef<QVEPictureKey>(factory.get(), metafilePicture())));

    const Ref<QVEPictureHolder> holder = acquire(*key);
    // A metafile is played each time it is drawn and never counts as loaded. Its size stays at the
    // 40 by 40 of a holder without a picture, although it draws.
    EXPECT_FALSE(holder->isLoaded());
    EXPECT_EQ(holder->size(), (SIZE{40, 40}));
    const CBitmap opaque = drawn(*holder);
    EXPECT_EQ(countPixels(opaque, kRed), 100 - 36);
    EXPECT_EQ(countPixels(opaque, kBlue), 36);

    const CBitmap seeThrough = drawn(*acquire(*makeRef<QVEPictureKey>(factory.get(), metafile, kBlue)));
    EXPECT_EQ(countPixels(seeThrough, kRed), 100 - 36);
    // The blue of the records is left out, so the same 36 pixels now show the white canvas.
    EXPECT_EQ(countPixels(seeThrough, whiteColor), 36);
}

/// The picture of `pictureBytes` as a Windows metafile of the older kind, at 2 units a pixel. Without an outline its
/// boxes fill a unit less than they say.
std::string windowsMetafileBytes() {
    WinMetafileWriter out({0, 0, 20, 20}, 192);
    const auto [redLow, redHigh] = WinMetafileWriter::words(kRed);
    const auto [blueLow, blueHigh] = WinMetafileWriter::words(kBlue);
    // Objects are numbered in the order they are created: the pen is 0, the red brush 1 and the
    // blue brush 2. Moving a creation would make the selections below pick the wrong object.
    out.add(wmf::META_SETWINDOWORG, {0, 0})
        .add(wmf::META_SETWINDOWEXT, {20, 20})
        .add(wmf::META_CREATEPENINDIRECT, {5, 0, 0, 0, 0})
        .add(wmf::META_SELECTOBJECT, {0});
    // The box says 21 and fills 20 units, which covers the whole picture of 10 pixels at 2 units
    // each.
    out.add(wmf::META_CREATEBRUSHINDIRECT, {0, redLow, redHigh, 0})
        .add(wmf::META_SELECTOBJECT, {1})
        .add(wmf::META_RECTANGLE, {21, 21, 0, 0});
    // A rectangle record lists bottom, right, top, left. From 6 to 15, less one unit, are 8 units
    // or 4 pixels, so the square matches the 16 blue pixels of the PNG.
    out.add(wmf::META_CREATEBRUSHINDIRECT, {0, blueLow, blueHigh, 0})
        .add(wmf::META_SELECTOBJECT, {2})
        .add(wmf::META_RECTANGLE, {15, 15, 6, 6});
    return out.close();
}

/// A module whose picture is a metafile resource.
struct MetafileModule : ModuleInstance {
    // Answers for the metafile type alone, so a search for a bitmap with the same number finds
    // nothing here.
    std::string_view resource(ResourceType type, WORD id) const override {
        return type == ResourceType::Metafile && id == kPictureResource ? std::string_view(bytes) : std::string_view();
    }
    std::string bytes = windowsMetafileBytes();
};

TEST_F(Pictures, OfWindowsMetafilesAreConvertedForThePreviewUntilReleased) {
    MetafileModule module;
    module.joinResourceChain();
    const Ref<QVEPictureHolder> resource =
        acquire(*makeRef<QVEPictureKey>(factory.get(), LONG{kPictureResource}, QVEPictureKey::kNoTransparentColor));
    ASSERT_TRUE(resource->isLoaded());
    EXPECT_TRUE(resource->convertedPicture());

    folder.write("picture.wmf", windowsMetafileBytes());
    folder.write("picture.png", pictureBytes());
    const String wmf = folder.file("picture.wmf");
    const String png = folder.file("picture.png");
    const Ref<QVEPictureHolder> holder =
        acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(wmf), QVEPictureKey::kNoTransparentColor, true));
    ASSERT_TRUE(holder->isLoaded());
    EXPECT_EQ(holder->size(), (SIZE{10, 10}));
    const CBitmap screen = drawn(*holder);
    // The 16 blue pixels are the 4 by 4 square, the same as in the PNG picture.
    EXPECT_EQ(countPixels(screen, kRed), 100 - 16);
    EXPECT_EQ(countPixels(screen, kBlue), 16);

    // The converted picture is kept until it is released, and a preview that draws it looks as the screen does.
    const ComPtr<IPictureDisp> converted = holder->convertedPicture();
    ASSERT_TRUE(converted);
    // A second request gives the same object, so the conversion is done once and kept.
    EXPECT_EQ(holder->convertedPicture(), converted);
    EXPECT_EQ(drawn(*holder, QVEDrawTarget::PrintPreview), screen);
    EXPECT_EQ(drawn(*resource), screen);
    auto* const manager = dynamic_cast<QVEPictureManager*>(factory->resourceMgrMgr().manager(QVEPictureManager::kKind));
    ASSERT_TRUE(manager);
    manager->releasePictures();
    const ComPtr<IPictureDisp> again = holder->convertedPicture();
    // The old picture is still held by converted, so its address cannot be used again and a
    // different pointer proves a new conversion.
    EXPECT_TRUE(again && again != converted);

    const Ref<QVEPictureHolder> image =
        acquire(*makeRef<QVEPictureKey>(factory.get(), StringView(png), QVEPictureKey::kNoTransparentColor, true));
    ASSERT_TRUE(image->isLoaded());
    // A PNG needs no conversion: it has no converted picture, and the preview draws it just as the
    // screen does.
    EXPECT_FALSE(image->convertedPicture());
    EXPECT_EQ(drawn(*image, QVEDrawTarget::PrintPreview), drawn(*image));
}

} // namespace
} // namespace qv
