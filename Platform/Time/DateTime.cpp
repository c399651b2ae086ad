/*
 * Converts between calendar fields and a tick count. FromCivil checks the fields, then
 * DaysFromCivil numbers the day and the time of day is added. ToCivil splits the ticks again and
 * CivilFromDays recovers the date.
 */
#include "Platform/Time/DateTime.h"

#include <cmath>

namespace Platform {

TimeSpan TimeSpan::FromSecondsF(double seconds)
{
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

// Howard Hinnant's civil-date algorithms, shifted to day 0 = 0001-01-01.
static constexpr int64_t UnixDaysOfYearOne = -719162;

int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so a leap day falls at the end of its year; January and
    // February belong to the year before.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (month + 9) % 12;
    // Months run from March = 0, and (153 * mp + 2) / 5 is the number of days before month mp: 31
    // for April, 61 for May.
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. 1970-01-01 has era 4 and doe 135080, which gives
    // unixDays 0 and a result of 719162.
    int64_t unixDays = era * 146097 + doe - 719468;
    return unixDays - UnixDaysOfYearOne;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    int64_t z = days + UnixDaysOfYearOne + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this leaves
    // 145999 and so year 399, not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

static bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Leaves out untouched when it returns false. A leap second, 60, is refused.
bool DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                         int64_t fractionTicks, DateTimeKind kind, DateTime& out)
{
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    int dim = monthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return false;
    int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour
        + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
    out = DateTime(ticks, kind);
    return true;
}

DateTime::Civil DateTime::ToCivil() const
{
    Civil c {};
    // Both operators truncate toward zero, so the split expects ticks of zero or more.
    int64_t days = ticks / TimeSpan::TicksPerDay;
    int64_t rest = ticks % TimeSpan::TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
    c.minute = static_cast<int>(rest / TimeSpan::TicksPerMinute % 60);
    c.second = static_cast<int>(rest / TimeSpan::TicksPerSecond % 60);
    c.fractionTicks = rest % TimeSpan::TicksPerSecond;
    c.dayOfWeek = static_cast<int>((days + 1) % 7); // 0001-01-01 was a Monday
    return c;
}

} // namespace Platform
