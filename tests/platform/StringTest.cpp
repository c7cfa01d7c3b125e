/*
 * Pins down how text converts between UTF-8 and UTF-16, with U+FFFD for whatever is malformed, and
 * how the small helpers compare, trim, replace and parse.
 */
#include "platform/String.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(String, RoundTripsEveryLengthOfUtf8) {
    const String text = u"aé€\U0001F600";
    EXPECT_EQ(toUtf8(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
}

TEST(String, ReplacesWhatIsMalformed) {
    // Each undecodable byte yields a replacement of its own: the two bytes of the cut sequence
    // give two.
    const std::pair<std::string, String> cases[] = {
        {"a\x80z", u"a\uFFFDz"},                 // a stray continuation
        {"\xE2\x82", u"\uFFFD\uFFFD"},           // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // an overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(fromUtf8(bytes), text);
    EXPECT_EQ(toUtf8(String{0xD800, u'x'}), "\xEF\xBF\xBDx");
}

TEST(String, ComparesTrimsAndReplaces) {
    EXPECT_TRUE(equalsIgnoringCase(u"ÄrialX", u"äRIALx"));
    // These differ only in bit 0x20, as Latin letters do by case, yet must stay distinct.
    EXPECT_FALSE(equalsIgnoringCase(u"[", u"{"));
    EXPECT_EQ(HashIgnoringCase()(u"Arial"), HashIgnoringCase()(u"ARIAL"));
    EXPECT_EQ(trimmed(u" \ta b\r\n"), u"a b");
    EXPECT_EQ(trimmed(u"  "), u"");
    EXPECT_EQ(replaceAll(u"a&b&", u"&", u"&&"), u"a&&b&&");
    EXPECT_EQ(parseInteger(u"-12"), -12);
    EXPECT_EQ(parseInteger(u"12x"), std::nullopt);
}

} // namespace
} // namespace qv
