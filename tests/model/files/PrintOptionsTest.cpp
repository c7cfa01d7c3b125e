/*
 * Checks the print settings of a graph document: their defaults, how they are copied, the text
 * they are saved as and how edited text is read. For a round trip the fixture saves its document,
 * inserts fields into the print section of the saved text and loads the result into a second
 * manager. Settings must therefore be made on the document before readBack is called, and the
 * helper it returns belongs to the reader, not to the document.
 */
#include "display/QVEDrawingLayerInfo.h"
#include "model/files/RichDocument.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using ::testing::HasSubstr;

class PrintOptions : public ::testing::Test {
protected:
    /// The print options of the document after its file has had some fields added at the end of its print section.
    const QVEPrintHelper& readBack(std::string_view fields) {
        EXPECT_EQ(document->save(folder.file("print.qvg")), QVFileResult::Ok);
        std::string text = folder.read("print.qvg");
        // The first closing brace after the heading is taken as the end of the section, so this
        // relies on no brace coming earlier within it. The inserted fields thus follow the saved
        // ones and can override them.
        const std::size_t section = text.find("printHelper #");
        text.insert(text.find('}', section), std::string(fields) + "\n");
        // Held in the fixture because the returned reference points into this manager. The next
        // call replaces it, so do not use a reference from an earlier call after that.
        reader = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
        EXPECT_EQ(reader->load(folder.write("edited.qvg", text)), QVFileResult::Ok) << fields;
        return *reader->printHelper();
    }

    TemporaryFolder folder;
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> document = factory->newGraphManager(QVELayoutStyle::None);
    Ref<QVEGraphManager> reader;
};

TEST_F(PrintOptions, StartWithOnePageInFitModeAndHalfInchMargins) {
    const QVEPrintHelper& print = *document->printHelper();
    EXPECT_EQ(print.caption(), u"Untitled");
    EXPECT_EQ(print.scaleBy(), QVCOM::QVPrintScaleByEnum::Pages);
    EXPECT_EQ(print.numberOfPageColumns(), 1);
    EXPECT_EQ(print.numberOfPageRows(), 1);
    // Margins are kept in thousandths of an inch, so 500 is half an inch.
    EXPECT_EQ(print.margins(), (RECT{500, 500, 500, 500}));
    EXPECT_EQ(print.captionFont().lfHeight, 140);
    EXPECT_EQ(print.pageNumberFont().lfHeight, 80);
    EXPECT_EQ(print.cropMarkLength(), 1.0);
}

TEST_F(PrintOptions, CopiesKeepTheirOwnCropMarkLength) {
    QVEPrintHelper& print = *document->printHelper();
    print.cropMarkLength(3);
    print.caption(u"copied");
    const auto copy = makeRef<QVEPrintHelper>(print);
    EXPECT_EQ(copy->caption(), u"copied");
    // The source has 3, yet the copy starts with the default 1.0, while the caption is taken over.
    EXPECT_EQ(copy->cropMarkLength(), 1.0);
    copy->cropMarkLength(2);
    copy->copyOptions(print);
    // The 2 set just before stays: copyOptions neither takes over the 3 nor goes back to the
    // default.
    EXPECT_EQ(copy->cropMarkLength(), 2.0);
    *copy = *copy;
    // Assigning the object to itself must not lose what it holds.
    EXPECT_EQ(copy->caption(), u"copied");
}

TEST_F(PrintOptions, WriteTheLogicalRectangleAsItsSizeAndItsCentreRoundedDown) {
    // The y axis points up, so top is the larger value. Odd sizes have a centre between two
    // integers: 2.5 and 3.5 become 2 and 3, but -2.5 and -3.5 become -3 and -4, where integer
    // division would give -2 and -3.
    const struct {
        QVRect rect;
        const char* written;
    } cases[] = {
        {{-20, 20, 20, -20},
         "logicalPrintRectWidth: 40\n\t\t\tlogicalPrintRectHeight: 40\n\t\t\tlogicalPrintRectX: 0\n\t\t\t"
         "logicalPrintRectY: 0"},
        {{0, 7, 5, 0},
         "logicalPrintRectWidth: 5\n\t\t\tlogicalPrintRectHeight: 7\n\t\t\tlogicalPrintRectX: 2\n\t\t\t"
         "logicalPrintRectY: 3"},
        {{-5, 0, 0, -7},
         "logicalPrintRectWidth: 5\n\t\t\tlogicalPrintRectHeight: 7\n\t\t\tlogicalPrintRectX: -3\n\t\t\t"
         "logicalPrintRectY: -4"},
    };
    for (const auto& [rect, written] : cases) {
        document->printHelper()->logicalPrintRect(rect);
        const QVEPrintHelper& print = readBack("");
        EXPECT_THAT(folder.read("print.qvg"), HasSubstr(written));
        ASSERT_TRUE(print.logicalPrintRect());
        // The rounding must lose nothing: width 5 around -3 puts the left edge at -3 - 2 = -5 and
        // the right edge at -5 + 5 = 0, as in the third case.
        EXPECT_EQ(*print.logicalPrintRect(), rect);
    }
}

TEST_F(PrintOptions, ReadFieldsWhateverTheirCaseOneAtATime) {
    // Gives the document a saved rectangle, so that the printSelected case has one to drop and the
    // printCurrentWindow case one to keep.
    document->printHelper()->logicalPrintRect({0, 10, 10, 0});
    // Rows do not affect one another, as the document itself is never changed by them. A negative
    // width gives an empty rectangle rather than none, page counts below 1 become 1, and a face
    // name is cut to 31 characters.
    const struct {
        const char* fields;
        bool (*holds)(const QVEPrintHelper&);
    } cases[] = {
        {"marginSize: 0.75",
         [](const QVEPrintHelper& p) {
             // marginSize is given in inches and sets all four sides: 0.75 becomes 750.
             return p.margins() == RECT{750, 750, 750, 750};
         }},
        {"marginSize: 0.75\nmarginSizeTop: 300",
         [](const QVEPrintHelper& p) {
             // The later field changes the top alone and, unlike marginSize, is already in
             // thousandths.
             return p.margins() == RECT{750, 300, 750, 750};
         }},
        {"CaptionColor: 255", [](const QVEPrintHelper& p) { return p.captionColor() == 255; }},
        {"captionlfFaceName: \"A face name that is far too long for a font record\"",
         [](const QVEPrintHelper& p) { return p.captionFont().faceName() == u"A face name that is far too lon"; }},
        {"printSelected: 0", [](const QVEPrintHelper& p) { return p.logicalPrintRect() == nullptr; }},
        {"printCurrentWindow: 1", [](const QVEPrintHelper& p) { return p.logicalPrintRect() != nullptr; }},
        {"logicalPrintRectWidth: -4", [](const QVEPrintHelper& p) { return *p.logicalPrintRect() == QVRect{}; }},
        {"numberOfPageColumns: 0\nnumberOfPageRows: -3",
         [](const QVEPrintHelper& p) { return p.numberOfPageColumns() == 1 && p.numberOfPageRows() == 1; }},
        {"numberOfPageColumns: 3", [](const QVEPrintHelper& p) { return p.numberOfPageColumns() == 3; }},
    };
    for (const auto& [fields, holds] : cases)
        EXPECT_TRUE(holds(readBack(fields))) << fields;
}

TEST_F(PrintOptions, ForgetAGraphThatIsGoneAndHoldTheLayerSwitchesThatTheyBorrow) {
    QVEPrintHelper& print = *document->printHelper();
    print.printingGraph(document->newGraph());
    document->disposeGraph(print.printingGraph());
    // The helper must answer null for a disposed graph instead of keeping a dangling pointer.
    EXPECT_EQ(print.printingGraph(), nullptr);

    auto layers = makeRef<QVEDrawingLayerInfo>();
    const WeakRef<QVEDrawingLayerInfo> borrowed(layers.get());
    print.drawingLayerInfo(layers);
    // Drops the test's own reference; if the layers live on, it is the helper that holds them.
    layers.reset();
    EXPECT_TRUE(borrowed);
    EXPECT_EQ(print.drawingLayerInfo(), borrowed.get());
}

} // namespace
} // namespace qv
