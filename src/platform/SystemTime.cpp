/*
 * Reads the wall clock and writes times of day as text. `GetLocalTime` asks the current desktop,
 * while `systemLocalTime` reads the system clock directly. `formatTime` walks the picture once,
 * handling quotes itself and passing each run of equal letters to `field`: at 15:05, "h:mm tt"
 * gives "3:05 PM".
 */
#include "platform/SystemTime.h"

#include "platform/Desktop.h"

#include <chrono>
#include <ctime>

namespace qv {
namespace {

String twoDigits(int value, bool padded) {
    String text = toString(value);
    return padded && text.size() < 2 ? u"0" + text : text;
}

/// What one run of a picture's letter stands for.
String field(const SYSTEMTIME& time, char16_t letter, size_t count) {
    const bool padded = count > 1;
    switch (letter) {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case u'h': return twoDigits(time.wHour % 12 == 0 ? 12 : time.wHour % 12, padded);
    case u'H': return twoDigits(time.wHour, padded);
    case u'm': return twoDigits(time.wMinute, padded);
    case u's': return twoDigits(time.wSecond, padded);
    // The second argument is a length: one letter or both.
    case u't': return String(time.wHour < 12 ? u"AM" : u"PM", padded ? 2 : 1);
    // Other characters are repeated as often as they came, whereas a run such as "hhh" acts like
    // "hh".
    default: return String(count, letter);
    }
}

} // namespace

SYSTEMTIME GetLocalTime() {
    return Desktop::current().localTime();
}

SYSTEMTIME systemLocalTime() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // Fills the caller's own `tm` instead of the static one that `localtime` shares.
    localtime_r(&seconds, &local);
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // `tm` counts years from 1900 and months from 0.
    return {.wYear = static_cast<WORD>(local.tm_year + 1900),
            .wMonth = static_cast<WORD>(local.tm_mon + 1),
            .wDayOfWeek = static_cast<WORD>(local.tm_wday),
            .wDay = static_cast<WORD>(local.tm_mday),
            .wHour = static_cast<WORD>(local.tm_hour),
            .wMinute = static_cast<WORD>(local.tm_min),
            .wSecond = static_cast<WORD>(local.tm_sec),
            .wMilliseconds = static_cast<WORD>(milliseconds)};
}

String formatTime(const SYSTEMTIME& time, StringView picture) {
    String text;
    bool isQuoted = false;
    for (size_t i = 0; i < picture.size();) {
        const char16_t letter = picture[i];
        if (letter == u'\'') {
            // Two quotes stand for one, inside quoted text or out of it.
            if (i + 1 < picture.size() && picture[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
            } else {
                // A quote that is never closed leaves the rest of the picture literal.
                isQuoted = !isQuoted;
                ++i;
            }
            continue;
        }
        if (isQuoted) {
            text += letter;
            ++i;
            continue;
        }
        size_t count = 1;
        while (i + count < picture.size() && picture[i + count] == letter)
            ++count;
        text += field(time, letter, count);
        i += count;
    }
    return text;
}

} // namespace qv
