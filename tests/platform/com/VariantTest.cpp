/*
 * Checks conversion and copying of variants, and the font object that automation clients set by
 * name. Conversions run through VariantChangeType and are compared as text, which textOf gets by a
 * further conversion to VT_BSTR.
 */
#include "platform/com/Font.h"
#include "support/Automation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(Variant, ConvertsBetweenTypes) {
    // Halves round to the even neighbour, 2.5 to 2 and -3.5 to -4. True becomes -1, since
    // VARIANT_TRUE has all its bits set.
    const struct {
        Variant from;
        VARTYPE to;
        const char* expected;
    } cases[] = {
        {2.5, VT_I4, "2"},      {-3.5, VT_I4, "-4"},          {u" 12 ", VT_I2, "12"},     {true, VT_I4, "-1"},
        {7, VT_BOOL, "True"},   {u"false", VT_BOOL, "False"}, {0xFFFFFFFFU, VT_I4, "-1"}, {-1, VT_UI4, "4294967295"},
        {9.75, VT_CY, "9.75"},  {100000, VT_BSTR, "100000"},  {u"0.1", VT_R8, "0.1"},     {Variant(), VT_I4, "0"},
        {nullptr, VT_BSTR, ""}, {Variant(), VT_DISPATCH, ""},
    };
    for (const auto& [from, to, expected] : cases) {
        Variant value = from;
        // Source and target are the same variant, so the conversion must read the old value before
        // it replaces it.
        ASSERT_EQ(VariantChangeType(&value, &value, to), S_OK) << textOf(from);
        EXPECT_EQ(value.vt, to);
        EXPECT_EQ(textOf(value), expected);
    }
}

TEST(Variant, RefusesWhatDoesNotFitAndKeepsTheTarget) {
    const ComPtr<IFontDisp> font = createAutomationFont();
    // 2147483647.5 would round to 2147483648, one beyond VT_I4. Currency counts ten-thousandths in
    // 64 bits, and 1e15 * 10000 exceeds their limit of about 9.2e18.
    const struct {
        Variant from;
        VARTYPE to;
        HRESULT expected;
    } cases[] = {
        {32768, VT_I2, DISP_E_OVERFLOW},        {2147483647.5, VT_I4, DISP_E_OVERFLOW},
        {std::nan(""), VT_I4, DISP_E_OVERFLOW}, {1e15, VT_CY, DISP_E_OVERFLOW},
        {u"12x", VT_I4, DISP_E_TYPEMISMATCH},   {u"", VT_R8, DISP_E_TYPEMISMATCH},
        {nullptr, VT_I4, DISP_E_TYPEMISMATCH},  {font.get(), VT_BSTR, DISP_E_TYPEMISMATCH},
        {1, VT_DISPATCH, DISP_E_TYPEMISMATCH},
    };
    for (const auto& [from, to, expected] : cases) {
        Variant target = u"kept";
        EXPECT_EQ(VariantChangeType(&target, &from, to), expected) << textOf(from);
        EXPECT_EQ(textOf(target), "kept");
    }
}

TEST(Variant, CopiesAWholeStringWhoseTextEndsAtTheFirstNull) {
    // The length is passed because the text has a null inside; a copy that stopped there would
    // have length 1.
    const Variant original = StringView(u"a\0b", 3);
    const Variant copy = original;
    EXPECT_EQ(SysStringLen(copy.bstrVal), 3U);
    EXPECT_EQ(textOf(copy), "a");
}

TEST(AutomationFont, IsChangedByNameAndReadAsADescription) {
    const ComPtr<IFontDisp> font = createAutomationFont({.name = u"Arial", .charset = 2, .underline = true});
    EXPECT_EQ(invokeByName(*font, u"size", DISPATCH_PROPERTYPUT, {9.75}).status, S_OK);
    EXPECT_EQ(invokeByName(*font, u"bold", DISPATCH_PROPERTYPUT, {true}).status, S_OK);
    EXPECT_EQ(invokeByName(*font, u"italic", DISPATCH_PROPERTYPUT, {1}).status, S_OK);

    EXPECT_EQ(textOf(invokeByName(*font, u"Bold", DISPATCH_PROPERTYGET).value), "True");
    // Size 9.75 is held as 97500 ten-thousandths, and bold as weight 700.
    EXPECT_EQ(describeAutomationFont(font), (FONTDESC{u"Arial", {97500}, 700, 2, true, true, false}));
    EXPECT_EQ(describeAutomationFont(nullptr), FONTDESC());
}

} // namespace
} // namespace qv
