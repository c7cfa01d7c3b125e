/*
 * Checks the print helper through its dispatch interface, with a bare helper and no graph or
 * display behind it. Options are put by name and then read both from the C++ object and through
 * the getter, because the two may show the same bits differently. Further tests follow the logical
 * print rectangle through the calls that set and drop it, and convert fonts between the points of
 * a font object and the tenths of a point kept in the helper.
 */
#include "automation/PrintHelperInterface.h"
#include "display/print/QVEPrintHelper.h"
#include "support/Automation.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

struct PrintHelperInterface : testing::Test {
    // Declared before table, which refers to the wrapper of this object and so needs it to exist
    // first.
    Ref<QVEPrintHelper> helper = makeRef<QVEPrintHelper>();
    QVCOM::QVPrintHelper& table = wrapperOf<QVCOM::QVPrintHelper>(*helper);
};

TEST_F(PrintHelperInterface, HasItsRowsInTheirOrder) {
    EXPECT_EQ(typeInfoOf(&table)->members().size(), 57U);
    LONG id = 0;
    EXPECT_EQ(callRow(&table, 1, &id), S_OK);
    EXPECT_EQ(id, helper->serialNumber());

    Bstr caption;
    EXPECT_EQ(callRow(&table, 11, caption.put()), S_OK);
    EXPECT_EQ(caption.text(), u"Untitled");
    // Four different numbers, so that swapped arguments in the setter or the getter would show.
    EXPECT_EQ(callRow(&table, 28, LONG{100}, LONG{200}, LONG{300}, LONG{400}), S_OK);
    LONG margins[4] = {};
    EXPECT_EQ(callRow(&table, 29, &margins[0], &margins[1], &margins[2], &margins[3]), S_OK);
    EXPECT_EQ(std::vector(std::begin(margins), std::end(margins)), (std::vector<LONG>{100, 200, 300, 400}));
    EXPECT_EQ(helper->margins(), (RECT{100, 200, 300, 400}));
    // A variable gives the null the pointer type that the row expects. One missing target among
    // the four is enough for E_POINTER.
    LONG* const none = nullptr;
    EXPECT_EQ(callRow(&table, 29, &margins[0], &margins[1], none, &margins[3]), E_POINTER);
    // The last of the 57 rows, so reaching it shows that no row before it is missing or doubled.
    EXPECT_EQ(callRow(&table, 57, VARIANT_FALSE), S_OK);
    EXPECT_FALSE(helper->printConnectors());
}

TEST_F(PrintHelperInterface, StoresEveryOptionAsGiven) {
    using H = QVEPrintHelper;
    const struct {
        const char16_t* name;
        Variant given;
        std::function<double(const H&)> field;
        // One type for flags, numbers and colours alike, so that a single loop can compare them. A
        // double holds every 32-bit value exactly, including 0xFFFFFFFF.
        double stored;
    } options[] = {
        {u"borderCaptionSpacing", -2.5, [](const H& h) { return h.borderCaptionSpacing(); }, -2.5},
        {u"borderColor", -1, [](const H& h) { return h.borderColor(); }, 0xFFFFFFFF},
        {u"borderPageNumberSpacing", 7.0, [](const H& h) { return h.borderPageNumberSpacing(); }, 7},
        {u"borderWidth", 0.0, [](const H& h) { return h.borderWidth(); }, 0},
        {u"captionColor", -1, [](const H& h) { return h.captionColor(); }, 0xFFFFFFFF},
        {u"captionPosition", 7, [](const H& h) { return static_cast<LONG>(h.captionPosition()); }, 7},
        {u"cropMarkColor", 0x00FF00, [](const H& h) { return h.cropMarkColor(); }, 0x00FF00},
        {u"cropMarkLength", 0.5, [](const H& h) { return h.cropMarkLength(); }, 0.5},
        {u"cropMarkWidth", 3.0, [](const H& h) { return h.cropMarkWidth(); }, 3},
        {u"numberOfPageColumns", 0, [](const H& h) { return h.numberOfPageColumns(); }, 0},
        {u"numberOfPageRows", -2, [](const H& h) { return h.numberOfPageRows(); }, -2},
        {u"pageNumberColor", 0x0000FF, [](const H& h) { return h.pageNumberColor(); }, 0x0000FF},
        {u"printBackground", false, [](const H& h) { return h.printBackground(); }, 0},
        {u"printGrid", false, [](const H& h) { return h.printGrid(); }, 0},
        {u"printBorder", false, [](const H& h) { return h.printBorder(); }, 0},
        {u"printCaption", false, [](const H& h) { return h.printCaption(); }, 0},
        {u"printCropMarks", false, [](const H& h) { return h.printCropMarks(); }, 0},
        {u"printCurrentWindow", true, [](const H& h) { return h.printCurrentWindow(); }, 1},
        {u"printPageNumbers", false, [](const H& h) { return h.printPageNumbers(); }, 0},
        {u"scaleBy", 9, [](const H& h) { return static_cast<LONG>(h.scaleBy()); }, 9},
        {u"printSelected", true, [](const H& h) { return h.printSelected(); }, 1},
        {u"printPorts", false, [](const H& h) { return h.printPorts(); }, 0},
        {u"printConnectors", false, [](const H& h) { return h.printConnectors(); }, 0},
    };
    // Values are stored without clamping: 0 columns and -2 rows come back unchanged. A colour
    // given as -1 is kept as the unsigned 0xFFFFFFFF, yet the getter must return it as -1, so both
    // views are checked.
    for (const auto& [name, given, field, stored] : options) {
        EXPECT_EQ(putProperty(*helper, name, given).status, S_OK) << toUtf8(name);
        EXPECT_EQ(field(*helper), stored) << toUtf8(name);
        EXPECT_EQ(textOf(getProperty(*helper, name).value), textOf(given)) << toUtf8(name);
    }

    // The same colour is also accepted as an unsigned number, which does not fit into a signed
    // LONG.
    EXPECT_EQ(putProperty(*helper, u"borderColor", 0xFFFFFFFFU).status, S_OK);
    EXPECT_EQ(helper->borderColor(), 0xFFFFFFFFU);

    EXPECT_EQ(putProperty(*helper, u"caption", u"Page %PAGE%").status, S_OK);
    EXPECT_EQ(helper->caption(), u"Page %PAGE%");
    EXPECT_EQ(table.put_caption(nullptr), S_OK);
    Bstr caption;
    table.get_caption(caption.put());
    // After a null caption the getter still hands out a real string and not a null pointer.
    EXPECT_NE(static_cast<BSTR>(caption), nullptr);
    EXPECT_EQ(caption.text(), u"");
}

TEST_F(PrintHelperInterface, KeepsALogicalRectangleUntilTheDefaultAreaIsAskedFor) {
    QVXRect area(QVRect{-10, 40, 30, -5});
    // A valid object of the wrong class, to separate that error from the one for a missing object.
    QVXPoint stranger;
    const struct {
        Variant argument;
        const char* description;
    } refused[] = {
        {nullptr, "Argument logicalPrintRect must not be Nothing."},
        {stranger.pInterface(), "Argument logicalPrintRect is not of the required type"},
    };
    for (const auto& [argument, description] : refused) {
        const LateResult result = callMethod(*helper, u"printLogicalRect", {argument});
        EXPECT_EQ(result.status, E_INVALIDARG);
        EXPECT_EQ(toUtf8(result.description), description);
        // A refused argument leaves the helper without a rectangle.
        EXPECT_EQ(helper->logicalPrintRect(), nullptr);
    }
    // The direct call refuses null with the same status as the late-bound one.
    EXPECT_EQ(table.printLogicalRect(nullptr), E_INVALIDARG);

    // Asking for the default area is allowed even when no rectangle has been set.
    EXPECT_EQ(callMethod(*helper, u"printDefaultArea").status, S_OK);
    EXPECT_EQ(callMethod(*helper, u"printLogicalRect", {area.pInterface()}).status, S_OK);
    ASSERT_NE(helper->logicalPrintRect(), nullptr);
    EXPECT_EQ(*helper->logicalPrintRect(), area);

    // Turning the option on keeps the rectangle, while putting it to false drops it.
    table.put_printSelected(VARIANT_TRUE);
    EXPECT_NE(helper->logicalPrintRect(), nullptr);
    table.put_printSelected(VARIANT_FALSE);
    EXPECT_EQ(helper->logicalPrintRect(), nullptr);

    table.printLogicalRect(&wrapperOf<QVCOM::QVXRect>(area));
    // Putting false drops the rectangle here as well, although the option was never turned on in
    // this test.
    table.put_printCurrentWindow(VARIANT_FALSE);
    EXPECT_EQ(helper->logicalPrintRect(), nullptr);
    // Set once more so that printDefaultArea has something to drop.
    table.printLogicalRect(&wrapperOf<QVCOM::QVXRect>(area));
    table.printDefaultArea();
    EXPECT_EQ(helper->logicalPrintRect(), nullptr);
}

FONTDESC descriptionOf(const ComPtr<IFontDisp>& font) {
    return describeAutomationFont(font.get());
}

TEST_F(PrintHelperInterface, SizesItsFontsInPoints) {
    ComPtr<IFontDisp> caption;
    ComPtr<IFontDisp> pageNumber;
    table.get_captionFont(caption.put());
    table.get_pageNumberFont(pageNumber.put());
    // Font sizes are currency values, fixed-point numbers in which CY::kOne stands for 1, so this
    // is 14 points.
    EXPECT_EQ(descriptionOf(caption).size.int64, 14 * CY::kOne);
    EXPECT_EQ(descriptionOf(caption).name, u"Times New Roman");
    EXPECT_EQ(descriptionOf(caption).weight, FONTDESC::kBoldWeight);
    EXPECT_EQ(descriptionOf(pageNumber).size.int64, 8 * CY::kOne);

    // 11.5 points, written as 115 times one, divided by 10, to stay within whole numbers. The
    // helper keeps tenths of a point, hence the 115 in lfHeight below.
    const ComPtr<IFontDisp> arial = createAutomationFont({.name = u"Arial", .size = {115 * CY::kOne / 10}});
    EXPECT_EQ(putProperty(*helper, u"captionFont", arial.get()).status, S_OK);
    EXPECT_EQ(helper->captionFont().lfHeight, 115);
    EXPECT_EQ(helper->captionFont().faceName(), u"Arial");
    // The description names no weight, so the new font is normal and nothing of the earlier bold
    // caption font remains.
    EXPECT_EQ(helper->captionFont().lfWeight, FW_NORMAL);
    table.get_captionFont(caption.put());
    // Going to tenths of a point and back loses nothing for this size.
    EXPECT_EQ(descriptionOf(caption), descriptionOf(arial));

    EXPECT_EQ(table.put_pageNumberFont(nullptr), S_OK);
    // A null font is accepted and selects one of 10 points, which is not the 8 points that the
    // helper started with.
    EXPECT_EQ(helper->pageNumberFont().lfHeight, 100);
}

} // namespace
} // namespace qv
