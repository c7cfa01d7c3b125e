#pragma once

// The wall clock, as the user's time zone tells it.

#include "platform/String.h"
#include "platform/Types.h"

namespace qv {

/// A moment of the local calendar.
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;     ///< 1 is January.
    WORD wDayOfWeek = 0; ///< 0 is Sunday.
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;

    bool operator==(const SYSTEMTIME&) const = default;
};

/// The present local time, from the current desktop.
SYSTEMTIME GetLocalTime();
/// The system's own clock: what a desktop answers unless it keeps a clock of its own.
SYSTEMTIME systemLocalTime();

/// Writes the time of day after a picture: "h" and "hh" the hour from 1 to 12, "H" and "HH" from 0 to 23, "m", "mm",
/// "s" and "ss" the minutes and seconds, "t" and "tt" "A" or "AM" and "P" or "PM"; doubled letters keep a leading zero.
/// Text between single quotes stands as it is, two single quotes stand for one, and every other character stands as it
/// is.
String formatTime(const SYSTEMTIME& time, StringView picture);

} // namespace qv
