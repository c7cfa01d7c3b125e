/*
 * Formats fixed times of day with pictures of hours, minutes, seconds and day halves, and compares
 * the text.
 */
#include "platform/SystemTime.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SystemTime, FormatsTheTimeOfDayAfterAPicture) {
    const auto at = [](WORD hour, WORD minute, WORD second) {
        return SYSTEMTIME{.wYear = 2024, .wMonth = 3, .wDay = 5, .wHour = hour, .wMinute = minute, .wSecond = second};
    };
    // Lower-case h counts to 12, so hour 0 reads 12 AM. Quoted parts are literal, and a doubled
    // quote inside them gives one: 'o''clock' becomes o'clock.
    const struct {
        SYSTEMTIME time;
        StringView picture;
        StringView text;
    } cases[] = {
        {at(0, 5, 9), u"h':'mm':'ss tt", u"12:05:09 AM"},       {at(12, 0, 0), u"h':'mm':'ss tt", u"12:00:00 PM"},
        {at(23, 59, 1), u"h':'mm':'ss tt", u"11:59:01 PM"},     {at(7, 3, 4), u"hh:m:s t", u"07:3:4 A"},
        {at(7, 3, 4), u"HH'h'mm 'o''clock'", u"07h03 o'clock"},
    };
    for (const auto& [time, picture, text] : cases)
        EXPECT_EQ(formatTime(time, picture), text) << toUtf8(picture);
}

} // namespace
} // namespace qv
