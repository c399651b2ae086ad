#pragma once

#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeSpan.h"

#include <string>

namespace Tandorel {

// What a time cell shows when there is no time.
inline constexpr const char* MissingPlayTime = "--:--:--";

// A play time as "hh:mm:ss": hours, minutes and seconds with two digits each, fractions of a
// second cut off (4 minutes 7.9 seconds read 00:04:07). A time of a day or more shows all its
// hours (26 hours read 26:00:00) rather than wrapping at 24. A negative time, which no game
// has, reads as missing.
std::string FormatPlayTime(Platform::TimeSpan time);

// A date as "dddd, MMMM d, yyyy" in English (United States): "Monday, March 3, 2025". The
// reading is shown as it is stored, whatever its kind; a reading outside the calendar (which no
// stored record can hold) gives the empty text.
std::string FormatLongDate(Platform::DateTime date);

} // namespace Tandorel
