/*
 * Checks a named value that holds one kind of content at a time: number, text, flag, colour or
 * font. The constructor or setter used decides the kind, and with it the text form, what each
 * getter answers and what equality compares. Fonts are reference-counted holders from a factory,
 * so the tests also check that changing the kind releases them. The last test covers the defaults
 * of the base data manager.
 */
#include "model/QVEFactory.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Data : testing::Test {
    Ref<QVEFontHolder> font(StringView face) {
        LOGFONTW logFont;
        logFont.faceName(face);
        return factory->acquireFont(logFont);
    }

    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    // Built through the factory, so it must be declared after it.
    Ref<QVEFontHolder> arial = font(u"Arial");
};

TEST_F(Data, EachKindHasItsTextForm) {
    // The argument's type picks the kind, hence LONG{} and COLORREF{}. Reals are rounded to three
    // decimals, 1.23456 giving 1.235, and keep their sign even when all digits are zero. Colours
    // are written in hexadecimal, and a font with a colour shows its face name alone.
    const struct {
        Ref<QVEData> item;
        QVCOM::QVDataTypeEnum type;
        StringView text;
    } cases[] = {
        {makeRef<QVEData>(u"n"), QVCOM::QVDataTypeEnum::None, u""},
        {makeRef<QVEData>(u"n", LONG{-5}), QVCOM::QVDataTypeEnum::Integer, u"-5"},
        {makeRef<QVEData>(u"n", 1.23456), QVCOM::QVDataTypeEnum::Real, u"1.235"},
        {makeRef<QVEData>(u"n", -0.0004), QVCOM::QVDataTypeEnum::Real, u"-0.000"},
        {makeRef<QVEData>(u"n", u"As it is"), QVCOM::QVDataTypeEnum::Text, u"As it is"},
        {makeRef<QVEData>(u"n", true), QVCOM::QVDataTypeEnum::Boolean, u"True"},
        {makeRef<QVEData>(u"n", false), QVCOM::QVDataTypeEnum::Boolean, u"False"},
        {makeRef<QVEData>(u"n", arial.get(), COLORREF{7}), QVCOM::QVDataTypeEnum::FontAndColor, u"Arial"},
        {makeRef<QVEData>(u"n", COLORREF{255}), QVCOM::QVDataTypeEnum::Color, u"0xff"},
        {makeRef<QVEData>(u"n", arial.get()), QVCOM::QVDataTypeEnum::Font, u"Arial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.item->dataType(), c.type);
        EXPECT_EQ(c.item->text(), c.text);
    }
}

TEST_F(Data, GettersOfAnotherKindAnswerNothingButNumbersReadAsOneAnother) {
    const Ref<QVEData> fontItem = makeRef<QVEData>(u"font", arial.get());
    EXPECT_EQ(fontItem->integerValue(), 0);
    EXPECT_EQ(fontItem->realValue(), 0);
    EXPECT_EQ(fontItem->stringValue(), u"");
    // This getter serves the kind that pairs a font with a colour; a plain font is read through
    // fontValue.
    EXPECT_EQ(fontItem->fontDataHolder(), nullptr);

    const Ref<QVEData> text = makeRef<QVEData>(u"text", u"12");
    // Text is not parsed, so "12" reads as 0 and not as 12.
    EXPECT_EQ(text->integerValue(), 0);
    EXPECT_EQ(text->fontValue(), nullptr);

    const Ref<QVEData> real = makeRef<QVEData>(u"real", 2.5);
    // A real is not converted: 2.5 gives 0, not 2.
    EXPECT_EQ(real->integerValue(), 0);
    EXPECT_EQ(real->stringValue(), u"");

    const Ref<QVEData> color = makeRef<QVEData>(u"color", COLORREF{0x00FF00});
    // Integers, colours and booleans read as one another: 0x00FF00 is 65280 as an integer and true
    // as a boolean. Reals stay apart.
    EXPECT_EQ(color->integerValue(), 0x00FF00);
    EXPECT_TRUE(color->boolValue());
    EXPECT_EQ(color->realValue(), 0);
    EXPECT_EQ(makeRef<QVEData>(u"on", true)->colorValue(), 1u);
    EXPECT_EQ(makeRef<QVEData>(u"long", LONG{9})->colorValue(), 9u);
}

TEST_F(Data, ComparesKindAndValueOnly) {
    const Ref<QVEFontHolder> times = font(u"Times");
    const auto equal = [](const Ref<QVEData>& a, const Ref<QVEData>& b) { return *a == *b; };
    const Ref<QVEData> none = makeRef<QVEData>(u"a");
    // An item without a value does not equal even itself.
    EXPECT_FALSE(equal(none, none));
    EXPECT_TRUE(equal(makeRef<QVEData>(u"a", LONG{3}), makeRef<QVEData>(u"b", LONG{3})));
    // The kinds must match, although both items would read as the integer 1.
    EXPECT_FALSE(equal(makeRef<QVEData>(u"a", LONG{1}), makeRef<QVEData>(u"a", true)));
    EXPECT_FALSE(equal(makeRef<QVEData>(u"a", LONG{1}), makeRef<QVEData>(u"a", COLORREF{1})));
    EXPECT_TRUE(equal(makeRef<QVEData>(u"a", 0.5), makeRef<QVEData>(u"a", 0.5)));
    EXPECT_FALSE(equal(makeRef<QVEData>(u"a", u"Text"), makeRef<QVEData>(u"a", u"text")));
    // The colour beside a font is left out of the comparison, so 1 and 2 do not matter here, while
    // another font below does.
    EXPECT_TRUE(
        equal(makeRef<QVEData>(u"a", arial.get(), COLORREF{1}), makeRef<QVEData>(u"a", arial.get(), COLORREF{2})));
    EXPECT_FALSE(
        equal(makeRef<QVEData>(u"a", arial.get(), COLORREF{1}), makeRef<QVEData>(u"a", times.get(), COLORREF{1})));
    EXPECT_TRUE(equal(makeRef<QVEData>(u"a", times.get()), makeRef<QVEData>(u"a", times.get())));
}

TEST_F(Data, ASetterChangesTheKindAndLetsGoOfTheOldValue) {
    const Ref<QVEData> item = makeRef<QVEData>(u"Label Font", arial.get());
    EXPECT_TRUE(item->nameIs(u"label font"));
    const WeakRef<QVEFontHolder> held = arial.get();
    // Drops the fixture's reference, so that the item's own is what keeps the font alive until its
    // kind changes.
    arial = nullptr;
    ASSERT_NE(held, nullptr);

    item->colorValue(0x123456);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(item->dataType(), QVCOM::QVDataTypeEnum::Color);

    // The temporary font reference ends with this statement, so the item has to take its own.
    item->fontData(font(u"Arial").get(), 5);
    item->stringValue(u"text");
    EXPECT_EQ(item->dataType(), QVCOM::QVDataTypeEnum::Text);
    EXPECT_EQ(item->fontDataHolder(), nullptr);
    item->integerValue(4);
    // The text is gone once the item is an integer; text() formats the number, while stringValue
    // answers for the text kind alone.
    EXPECT_EQ(item->stringValue(), u"");
    EXPECT_EQ(item->text(), u"4");
}

/// Ignores every property, as a host's inspector does with those that it cannot show.
struct Ignoring : QVEDataManager {
    void writeLong(StringView, LONG, StringId, LONG, LONG) override {}
    void writeDouble(StringView, double, StringId, double, double) override {}
    void writeString(StringView, StringView, StringId, bool) override {}
};

TEST_F(Data, ABaseDataManagerWritesNeitherFileNorInspector) {
    Ignoring manager;
    // Ignoring overrides the long, double and string calls, so this one runs the base's own
    // version.
    manager.writeFontAndColor(u"font", arial, 0, StringId::Font);
    EXPECT_FALSE(manager.isWritingFile());
    EXPECT_FALSE(manager.isWritingInspector());
    EXPECT_FALSE(manager.queryFlag(1));
}

} // namespace
} // namespace qv
