/*
 * Runs a real extension library through factories, graph files, the registry and the tool manager,
 * and checks when the process loads it and when it lets it go. The fixture points the registry at
 * a temporary folder and saves a plain red picture there, so that one pixel of a drawn node tells
 * whether the picture arrived. Most tests copy the library to a path of their own, save a document
 * whose node uses the library's view, and load that text, sometimes edited first, through a new
 * factory. They then look at the views, the pixel, the resaved text or the loader's own answer.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "model/data/QVEData.h"
#include "model/extensions/QVEExtensionDLL.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/objects/EditorObjects.h"
#include "platform/Desktop.h"
#include "platform/Module.h"
#include "platform/Registry.h"
#include "support/Canvas.h"
#include "support/ScriptedHost.h"
#include "support/TemporaryFolder.h"
#include "support/WarningLog.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"
#include "views/QVENodeView.h"

#include <QImage>
#include <dlfcn.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// The part before '#' is the factory's name and also the stem of kLibraryFile; the part behind it
// names the view within that factory. Tests search saved files for both parts, so these constants
// have to change together.
constexpr StringView kPictureView = u"Quorvane.ExampleExtFactory#QVXPictureNodeView";
constexpr std::string_view kLibraryFile = "Quorvane.ExampleExtFactory.so";
// Has to equal the colour that fills stamp.png in the fixture's constructor, since the tests
// compare pixels exactly.
constexpr COLORREF kStampColor = RGB(255, 0, 0);

/// Whether the process has loaded that very file.
bool isLoaded(const fs::path& file) {
    // RTLD_NOLOAD makes dlopen answer only for a library that is already resident; without it the
    // question itself would load the file.
    void* const handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // A successful RTLD_NOLOAD call still raises the library's reference count, so without this
    // dlclose the library would stay loaded and later answers would remain true.
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

/// A black and white PNG file of that size: small, though its pixels would fill much memory.
std::string blackAndWhitePng(std::uint32_t width, std::uint32_t height) {
    // PNG stores numbers with the highest byte first: 12000 is 0x2EE0 and becomes the bytes 00 00
    // 2E E0.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk is the length of its data, a four-letter type, the data and a CRC. The CRC covers
    // type and data but not the length, which is why body holds just those two.
    const auto chunk = [&](std::string_view type, const QByteArray& data) {
        std::string body = std::string(type) + data.toStdString();
        std::uint32_t crc = 0xFFFFFFFF;
        for (const char byte : body) {
            // The cast keeps bytes from 0x80 up from being sign-extended into the upper 24 bits of
            // the checksum.
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
        }
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(~crc);
    };
    // After the two sizes come bit depth 1, colour type 0 for greyscale, and zeros for the
    // compression, filter and interlace methods.
    const QByteArray header =
        QByteArray::fromStdString(bigEndian(width) + bigEndian(height) + std::string{1, 0, 0, 0, 0});
    // Each row: the filter byte, then one bit for each pixel. The zlib stream follows the length that Qt puts in front.
    const QByteArray rows(static_cast<qsizetype>((1 + (width + 7) / 8) * std::size_t{height}), '\0');
    // At 12000 by 12000 each row takes 1 + 12007 / 8 = 1501 bytes, about 18 MB of zeros in all,
    // which compress to very little, while 32 bits for each decoded pixel would need 576 MB.
    return std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", qCompress(rows).mid(4)) +
           chunk("IEND", {});
}

/// The colour inside the first node, above its name, as the graph draws it.
COLORREF colorInFirstNode(QVEGraph& graph) {
    Canvas canvas(200, 200);
    // World y grows upward and bitmap rows grow downward, hence the -1; for the same reason
    // kAboveTheName has a positive y.
    const QVTransform transform({}, {1, -1}, {100, 100}, {1, 1});
    const auto layers = makeRef<QVEDrawingLayerInfo>();
    QVEDrawInfo info(nullptr, canvas.dc, transform, *layers, canvas.bitmap.rect(), QVEDrawTarget::Screen);
    graph.draw(info);
    keepPicture(canvas.bitmap, "picture-node");
    constexpr QVPoint kAboveTheName{0, 18};
    // Goes through the transform that drew the graph, so that a change of scale or origin keeps
    // the sampled point on the node. The graph must have a node by now.
    const POINT inside = transform.devicePoint(graph.nodes().first()->center() + kAboveTheName);
    return canvas.at(inside.x, inside.y);
}

// Gives each test a registry and a picture of its own, so that what one test registers cannot help
// another to find the library.
class ExtensionLibrary : public ::testing::Test {
protected:
    ExtensionLibrary() {
        Registry::location(folder.path() / "registry");
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        // The suffix selects PNG, which is lossless, so the colour comes back exactly. One test
        // also uses this plain file as a registry location in which nothing can be stored.
        image.save(QString::fromStdString(folder.path() / "stamp.png"));
    }
    // Resets the location while the folder still exists; otherwise the registry would go on
    // pointing at a folder that has gone.
    ~ExtensionLibrary() override { Registry::location({}); }

    /// A copy of the example library of its own, which the process has not loaded yet.
    fs::path copyOfLibrary(std::string_view subfolder, std::string_view name = kLibraryFile) const {
        // The loader tells libraries apart by file, so isLoaded can speak for one test's copy only
        // if no other test shares it.
        fs::create_directories(folder.path() / subfolder);
        fs::path copy = folder.path() / subfolder / name;
        // Without overwrite_existing a second copy to the same place would throw.
        fs::copy_file(QV_EXAMPLE_EXTENSION, copy, fs::copy_options::overwrite_existing);
        return copy;
    }

    /// A document whose one node shows the example's picture.
    Ref<QVEGraphManager> newPictureDocument(QVEFactory& maker) const {
        Ref<QVEGraphManager> manager = maker.newGraphManager(QVELayoutStyle::None);
        QVENode* const node = manager->currentGraph()->newNode({0, 0}, {80, 60});
        node->name(u"stamped");
        // The view can be null when no library answers to the name; the document then comes back
        // without its picture, and the callers' checks of colour or text notice it. The picture is
        // given by its full path here, though the saved file holds just "stamp.png" when both lie
        // in one folder.
        if (const Ref<QVENodeView> view = maker.newNodeView(kPictureView, node))
            view->readProperty(QVEData(u"picture", StringView(folder.file("stamp.png"))));
        return manager;
    }

    // Uses EXPECT because a fatal ASSERT returns without a value and cannot stand in a function
    // that returns a string.
    std::string saved(QVEGraphManager& manager, std::string_view name) const {
        EXPECT_EQ(manager.save(folder.file(name)), QVFileResult::Ok);
        return folder.read(name);
    }

    // Several callers pass a factory whose last visible reference ends with the statement, so they
    // rely on the manager to keep alive whatever a later load needs.
    static Ref<QVEGraphManager> newReader(QVEFactory& maker) { return maker.newGraphManager(QVELayoutStyle::None); }

    /// A factory whose host trusts the libraries in that folder.
    static Ref<QVEFactory> newFactoryTrusting(const fs::path& extensionFolder) {
        // The folder need not exist: tests pass "none", which is never created, for a host with no
        // library to find there.
        auto maker = makeRef<QVEFactory>();
        maker->extensionFactoryManager().extensionFolder(extensionFolder);
        return maker;
    }

    // Built before the constructor's body and destroyed after the destructor's, both of which
    // count on it.
    TemporaryFolder folder;
};

// Neither factory here is given an extension folder, so finding the library rests on what
// DllRegisterServer wrote to the registry.
TEST_F(ExtensionLibrary, RegistersItselfAndIsFoundAgainWhenAGraphFileNeedsIt) {
    using Entry = HRESULT();
    // Declared first and so destroyed last: the factories, documents and tool that may still run
    // the library's code are gone before this handle is.
    const Module library(copyOfLibrary("installed"));
    ASSERT_EQ(library.function<Entry>("DllRegisterServer")(), S_OK);

    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> document = newPictureDocument(*factory);
    // Checked before the save, so that a wrong colour after loading points to the file and not to
    // the drawing.
    ASSERT_EQ(colorInFirstNode(*document->currentGraph()), kStampColor);
    const std::string first = saved(*document, "stamped.qvg");
    // The extension list holds the factory's name without '#' and a view.
    EXPECT_THAT(first, HasSubstr("comment: \"Quorvane.ExampleExtFactory\""));
    EXPECT_THAT(first, HasSubstr("filename: \"stamp.png\""));

    // Afresh: the file's extension list brings the factory back before the view is read.
    const auto otherFactory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> reader = newReader(*otherFactory);
    ASSERT_EQ(reader->load(folder.file("stamped.qvg")), QVFileResult::Ok);
    EXPECT_EQ(editorPart(reader->currentGraph()->nodes().first())->nodeView()->descriptionString(), kPictureView);
    EXPECT_EQ(colorInFirstNode(*reader->currentGraph()), kStampColor);
    // Equal texts mean that the view, the picture's name and the extension list all came through
    // the load.
    EXPECT_EQ(saved(*reader, "again.qvg"), first);

    // Its tool, by name, places picture nodes where the user clicks; its command is made by name too.
    EXPECT_TRUE(otherFactory->newCommand(u"Quorvane.ExampleExtFactory#qvxpicturecmd"));
    ScriptedDesktop desktop;
    ScriptedHost host(desktop, *reader);
    const Ref<QVETool> stamp = otherFactory->newTool(u"Quorvane.ExampleExtFactory#QVXStampTool");
    ASSERT_TRUE(stamp);
    host.tools().setCurrentTool(stamp);
    // The first node is 60 high and placed at the origin, so a click at y = -100 misses it and the
    // tool adds a second node.
    host.click({0, -100});
    ASSERT_EQ(reader->currentGraph()->nodes().count(), 2);
    EXPECT_EQ(editorPart(reader->currentGraph()->nodes().last())->nodeView()->descriptionString(), kPictureView);

    ASSERT_EQ(library.function<Entry>("DllUnregisterServer")(), S_OK);
    // Both names have to go, the one with a version number and the one without.
    for (const StringView progID : {u"Quorvane.ExampleExtFactory.Unicode", u"Quorvane.ExampleExtFactory.1.Unicode"})
        EXPECT_FALSE(Registry::hasKey({progID}));
    // The key for class IDs may stay if it is empty. The && also keeps is_empty from being called
    // on a path that does not exist, which would throw.
    EXPECT_FALSE(Registry::hasKey({kClassIDKey}) && !fs::is_empty(folder.path() / "registry" / "clsid"));
}

// Nothing is registered in this test, so the library has to come from the extension folder.
TEST_F(ExtensionLibrary, IsFoundInTheHostsExtensionFolderAndOutlivesTheFactory) {
    const fs::path installed = copyOfLibrary("extensions");
    const std::string text = saved(*newPictureDocument(*newFactoryTrusting(installed.parent_path())), "stamped.qvg");
    ASSERT_THAT(text, HasSubstr("QVXPictureNodeView"));

    auto otherFactory = newFactoryTrusting(installed.parent_path());
    Ref<QVEGraphManager> reader = newReader(*otherFactory);
    ASSERT_EQ(reader->load(folder.file("stamped.qvg")), QVFileResult::Ok);
    // Once reader and otherFactory are dropped, this is the one object from the library that the
    // test still holds.
    const Ref<QVENodeView> view = editorPart(reader->currentGraph()->nodes().first())->nodeView();
    EXPECT_EQ(view->descriptionString(), kPictureView);

    // The library stays while what it made lives on.
    reader.reset();
    otherFactory.reset();
    // The view's virtual functions lie in the library, so unloading it now would make the next
    // call jump into memory that is no longer mapped.
    EXPECT_TRUE(isLoaded(installed));
    EXPECT_EQ(view->clone(nullptr, nullptr)->descriptionString(), kPictureView);
}

// Moves graph and picture together, so that the picture is found only if its name is resolved
// against the graph file's folder, and then spoils the picture in three ways.
TEST_F(ExtensionLibrary, PicturesTravelWithTheirGraphFileAndKeepTheirNamesWhenMissing) {
    const fs::path installed = copyOfLibrary("extensions");
    const auto newFactory = [&] { return newFactoryTrusting(installed.parent_path()); };
    const std::string text = saved(*newPictureDocument(*newFactory()), "stamped.qvg");
    fs::create_directory(folder.path() / "moved");
    // Moving matters: with a copy left in the old place, a full path kept from the first save
    // could satisfy the load unnoticed.
    fs::rename(folder.path() / "stamped.qvg", folder.path() / "moved" / "stamped.qvg");
    fs::rename(folder.path() / "stamp.png", folder.path() / "moved" / "stamp.png");

    const Ref<QVEGraphManager> moved = newReader(*newFactory());
    ASSERT_EQ(moved->load(folder.file("moved/stamped.qvg")), QVFileResult::Ok);
    EXPECT_EQ(colorInFirstNode(*moved->currentGraph()), kStampColor);

    // A picture that is missing or too large leaves its node without it, and the rest loads.
    const fs::path picture = folder.path() / "moved" / "stamp.png";
    struct Picture {
        const char* kind;
        std::function<void()> make;
        const char* reason;
    };
    // The cast has to come before the shift, since shifting an int by 36 is undefined.
    constexpr std::uintmax_t kSixtyFourGigabytes = std::uintmax_t{1} << 36;
    // Rows run in order on one path, so each has to cope with what the row before left there. The
    // huge file is only stretched, not filled, and so needs little room where files may be sparse.
    // The last one is small on disk and passes the limit of 256 MB; its 144 million pixels get it
    // refused.
    const Picture pictures[] = {
        {"missing", [&] { fs::remove_all(picture); }, "No such file"},
        {"huge", [&] { writeWholeFile(picture, ""), fs::resize_file(picture, kSixtyFourGigabytes); },
         "larger than 256 MB"},
        {"of too many pixels",
         [&] { fs::remove_all(picture), writeWholeFile(picture, blackAndWhitePng(12000, 12000)); }, "holds no picture"},
    };
    for (const auto& [kind, makePicture, reason] : pictures) {
        makePicture();
        // The same file is loaded silently and then with warnings; the load succeeds both times
        // and only the count of messages differs.
        for (const bool showErrors : {false, true}) {
            const WarningLog warnings;
            const Ref<QVEGraphManager> reader = newReader(*newFactory());
            ASSERT_EQ(reader->load(folder.file("moved/stamped.qvg"), showErrors), QVFileResult::Ok) << kind;
            // Fatal on a wrong count, because messages[0] is read next.
            ASSERT_EQ(warnings.messages.size(), showErrors ? 1U : 0U) << kind;
            if (showErrors) {
                EXPECT_THAT(warnings.messages[0], HasSubstr("stamp.png")) << kind;
                EXPECT_THAT(warnings.messages[0], HasSubstr(reason)) << kind;
            }
            EXPECT_EQ(reader->currentGraph()->nodes().count(), 1) << kind;
            EXPECT_NE(colorInFirstNode(*reader->currentGraph()), kStampColor) << kind;
            // The node keeps the picture's name without the picture, so saving does not lose it.
            // The save goes to another file, so that stamped.qvg stays unchanged for the next
            // pass.
            EXPECT_THAT(saved(*reader, "moved/resaved.qvg"), HasSubstr("filename: \"stamp.png\"")) << kind;
        }
    }
}

/// A file that names an extension library in one of the places where descriptions stand.
struct Naming {
    // Labels a failure and also names the subfolder for the library's copy, so each place needs a
    // name of its own.
    const char* place;
    // A plain function pointer, to which the lambdas in the table convert only because they
    // capture nothing.
    std::string (*edit)(std::string text, const std::string& library);
};

// Changes the first occurrence only, and returns the text as it is when there is none.
std::string replaced(std::string text, std::string_view from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// In each place a file tries three names: the full path, the path without its suffix, and the bare
// name while the working folder holds a copy.
TEST_F(ExtensionLibrary, AFileRunsNoLibraryThatItNamesByPathOrFromTheWorkingFolder) {
    const fs::path trusted = copyOfLibrary("extensions");
    const std::string text = saved(*newPictureDocument(*newFactoryTrusting(trusted.parent_path())), "named.qvg");
    ASSERT_THAT(text, HasSubstr("comment: \"Quorvane.ExampleExtFactory\""));
    const Naming places[] = {
        {"extension list",
         [](std::string file, const std::string& library) {
             return replaced(std::move(file), "comment: \"Quorvane.ExampleExtFactory\"",
                             "comment: \"" + library + "\"");
         }},
        {"view description",
         [](std::string file, const std::string& library) {
             // The opening quote and the '#' keep this from matching the extension list, where the
             // name ends with a quote.
             return replaced(std::move(file), "\"Quorvane.ExampleExtFactory#", "\"" + library + "#");
         }},
        {"resource list",
         [](std::string file, const std::string& library) {
             return replaced(std::move(file), "comment: \"QVEPicture\"", "comment: \"" + library + "#QVEPicture\"");
         }},
    };
    // The working folder belongs to the whole process, so it is put back after each place; later
    // tests would otherwise start in a folder that is deleted with this fixture.
    const fs::path workingFolder = fs::current_path();
    for (const Naming& naming : places) {
        // Two new copies, neither loaded before, let a failure show which way led to a library.
        const fs::path byPath = copyOfLibrary(naming.place);
        const fs::path inWorkingFolder = copyOfLibrary(std::string(naming.place) + " here");
        fs::current_path(inWorkingFolder.parent_path());
        const std::string names[] = {byPath.string(), byPath.parent_path().string() + "/Quorvane.ExampleExtFactory",
                                     "Quorvane.ExampleExtFactory"};
        for (const std::string& name : names) {
            const Ref<QVEFactory> factory = newFactoryTrusting(folder.path() / "none");
            const std::string edited = naming.edit(text, name);
            const Ref<QVEGraphManager> reader = newReader(*factory);
            // The result is left aside: the edited file may load or be refused, as long as no
            // library runs.
            reader->load(folder.write("edited.qvg", edited));
            EXPECT_FALSE(isLoaded(byPath)) << naming.place << ": " << name;
            EXPECT_FALSE(isLoaded(inWorkingFolder)) << naming.place << ": " << name;
            // All three names contain this text, so one search shows that the resaved file passes
            // none of them on.
            EXPECT_THAT(saved(*reader, "resaved.qvg"), Not(HasSubstr("Quorvane.ExampleExtFactory"))) << naming.place;
        }
        fs::current_path(workingFolder);
    }

    // A model file names views in the same way.
    const fs::path byPath = copyOfLibrary("model file");
    const std::string model =
        "// Graph\n// Node\n// name\nn\n// Editor Node\n\nshown\n" + byPath.string() + "#QVXPictureNodeView\n";
    const Ref<QVEGraphManager> reader = newReader(*newFactoryTrusting(folder.path() / "none"));
    ASSERT_EQ(reader->loadModelFile(folder.write("named.qvm", model)), QVFileResult::Ok);
    // A refused view leaves the node with the plain one, and the load still counts as Ok.
    EXPECT_EQ(editorPart(reader->currentGraph()->nodes().first())->nodeView()->descriptionString(), u"QVENodeView");
    EXPECT_FALSE(isLoaded(byPath));
}

TEST_F(ExtensionLibrary, TheHeaderBringsAFactoryOnlyWhenItsListFollowsTheResourceList) {
    const fs::path installed = copyOfLibrary("extensions");
    // Loads with a new factory and saves again, so the result lists the extension only if the load
    // brought it in.
    const auto resaved = [&](const std::string& text) {
        const Ref<QVEGraphManager> reader = newReader(*newFactoryTrusting(installed.parent_path()));
        EXPECT_EQ(reader->load(folder.write("listed.qvg", text)), QVFileResult::Ok);
        return saved(*reader, "resaved.qvg");
    };
    // No object of the file names the factory: only the header does.
    const std::string text =
        replaced(saved(*newPictureDocument(*newFactoryTrusting(installed.parent_path())), "listed.qvg"),
                 "Quorvane.ExampleExtFactory#QVXPictureNodeView", "QVENodeView");
    constexpr std::string_view kListStart = "comment: \"Start Extension Section\"";
    ASSERT_THAT(text, HasSubstr(kListStart));
    const std::string listed = "comment: \"Quorvane.ExampleExtFactory\"";
    EXPECT_THAT(resaved(text), HasSubstr(listed));
    // One foreign line between the two lists is enough: the file still loads, but its extension
    // list no longer brings the factory.
    EXPECT_THAT(resaved(replaced(text, kListStart, "comment: \"apart\"\n" + std::string(kListStart))),
                Not(HasSubstr(listed)));
}

TEST_F(ExtensionLibrary, OneThatHandsOutNoFactoryIsLetGo) {
    const fs::path library = folder.path() / "Quorvane.NullExtFactory.so";
    fs::copy_file(QV_NULL_EXTENSION, library);
    const Ref<QVEFactory> factory = newFactoryTrusting(folder.path());
    EXPECT_FALSE(factory->newTool(u"Quorvane.NullExtFactory#AnyTool"));
    // Asked after the failed newTool, so that a useless entry left behind by that attempt would
    // show.
    EXPECT_FALSE(factory->extensionFactoryManager().isFactoryLoadable(u"Quorvane.NullExtFactory#AnyTool"));
    EXPECT_FALSE(isLoaded(library));
}

TEST_F(ExtensionLibrary, RegistrationReportsItsFirstFailureAndRefusesEmptyNames) {
    const Module library(copyOfLibrary("installed"));
    using Entry = HRESULT();
    // A witness: a removal that took an empty name for the root would delete this key too.
    ASSERT_TRUE(Registry::setValue({u"kept"}, {}, u"1"));
    EXPECT_EQ(QVEExtensionDLL::unregisterServer(CLSID{}, {}, u"x"), E_INVALIDARG);
    EXPECT_EQ(QVEExtensionDLL::unregisterServer(CLSID{}, u"x", {}), E_INVALIDARG);
    EXPECT_TRUE(Registry::hasKey({u"kept"}));

    const GUID category = guidFromName("example category");
    EXPECT_EQ(QVEExtensionDLL::createComponentCategory(category, String(200, u'x')), S_OK);
    // An overlong name is cut, not refused: 200 characters go in and 127 are stored.
    EXPECT_EQ(Registry::value({u"Component Categories", toString(category)}, u"409"), String(127, u'x'));

    // A registry that cannot be written to.
    Registry::location(folder.path() / "stamp.png");
    // The location is now a plain file, so no key can be made beneath it, and the entry point has
    // to return that failure.
    EXPECT_EQ(library.function<Entry>("DllRegisterServer")(), REGDB_E_WRITEREGDB);
}

} // namespace
} // namespace qv
