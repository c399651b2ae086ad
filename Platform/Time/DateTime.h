#pragma once

#include "Platform/Time/TimeSpan.h"

#include <compare>
#include <cstdint>

namespace Platform {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01T00:00:00 of the
// proleptic Gregorian calendar, with the kind that tells how to read it. A local time holds
// the device's wall-clock reading; its offset comes from the time zone when it is needed.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}

    static constexpr DateTime MinValue() { return DateTime(); }
    // Null when the fields are out of range.
    static bool FromCivil(int year, int month, int day, int hour, int minute, int second,
                          int64_t fractionTicks, DateTimeKind kind, DateTime& out);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    struct Civil {
        int year, month, day, hour, minute, second;
        int64_t fractionTicks; // 0 .. 9'999'999
        int dayOfWeek;         // 0 = Sunday
    };
    Civil ToCivil() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks(), kind); }
    // The difference of the two readings; the kinds are not consulted.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    // Readings compare by ticks only, like wall-clock values.
    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Days since 0001-01-01 for a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

// Ticks of 1970-01-01T00:00:00, the Unix epoch.
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

} // namespace Platform
