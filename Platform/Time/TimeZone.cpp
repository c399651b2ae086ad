/*
 * Converts between UTC and local readings by adding or subtracting the offset that a zone reports
 * for that moment.
 */
#include "Platform/Time/TimeZone.h"

#include <ctime>

namespace Platform {

DateTime TimeZone::ToLocal(DateTime utc) const
{
    // Only a Local value is returned as it is, so an Unspecified one is taken as UTC here, but as
    // local in ToUtc.
    if (utc.Kind() == DateTimeKind::Local) return utc;
    return DateTime(utc.Ticks() + OffsetAtUtc(utc.Ticks()).Ticks(), DateTimeKind::Local);
}

DateTime TimeZone::ToUtc(DateTime local) const
{
    if (local.Kind() == DateTimeKind::Utc) return local;
    return DateTime(local.Ticks() - OffsetAtLocal(local.Ticks()).Ticks(), DateTimeKind::Utc);
}

static int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

TimeSpan SystemTimeZone::OffsetAtUtc(int64_t utcTicks) const
{
    // Rounds down so that moments before 1970 fall in the right second: one tick before the epoch
    // is second -1, not 0.
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local {};
    if (!localtime_r(&t, &local)) return TimeSpan();
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

TimeSpan SystemTimeZone::OffsetAtLocal(int64_t localTicks) const
{
    DateTime::Civil c = DateTime(localTicks, DateTimeKind::Local).ToCivil();
    std::tm tm {};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative value makes mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    if (mktime(&tm) == static_cast<std::time_t>(-1)) return TimeSpan();
    return TimeSpan::FromSeconds(tm.tm_gmtoff);
}

} // namespace Platform
