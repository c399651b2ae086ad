#pragma once

#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeSpan.h"
#include "Platform/Time/TimeZone.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

// The stored text forms of times.
//
// Date-time: yyyy-MM-ddTHH:mm:ss, then a point and the fraction of a second in 100-ns digits
// (at most 7, trailing zeros removed) when there is one, then "Z" for UTC, the zone's offset
// (+hh:mm or -hh:mm; +00:00 at offset zero) for a local time, nothing for an unspecified one.
std::string FormatDateTime(DateTime value, const TimeZone& zone);
// Reads the form above. "Z" gives UTC; an offset gives the same instant as a local time of
// `zone`; no zone gives an unspecified time. Null for any other text.
std::optional<DateTime> ParseDateTime(std::string_view text, const TimeZone& zone);

// Duration: [-][d.]hh:mm:ss[.fffffff]; the day part only when there is a whole day, the
// fraction (always seven digits) only when it is not zero.
std::string FormatTimeSpan(TimeSpan value);
// Reads [-][d.]h:mm[:ss[.f...]] (one or two digits per field, up to seven fraction digits).
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

} // namespace Platform::Json
