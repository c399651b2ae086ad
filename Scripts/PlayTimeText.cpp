/*
 * Writes play times and dates as text, taking the English weekday and month names from its own
 * tables rather than from a locale.
 */
#include "Scripts/PlayTimeText.h"

#include <array>
#include <cstdio>

namespace Tandorel {

std::string FormatPlayTime(Platform::TimeSpan time)
{
    if (time.Ticks() < 0) return MissingPlayTime;
    char text[40];
    // Hours come from the whole tick count, minutes and seconds from what is left within the hour,
    // so 90 minutes reads 01:30:00.
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(time.Ticks() / Platform::TimeSpan::TicksPerHour),
                  time.Minutes(), time.Seconds());
    return text;
}

std::string FormatLongDate(Platform::DateTime date)
{
    static constexpr std::array<const char*, 7> Weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> Months = {"January", "February", "March",     "April",   "May",      "June",
                                                           "July",    "August",   "September", "October", "November", "December"};
    if (date.Ticks() < 0 || date.Ticks() > Platform::DateTime::MaxTicks) return "";
    auto civil = date.ToCivil();
    char text[64];
    // Both tables count from zero: Sunday is weekday 0, while months start at 1, so March, month
    // 3, reads slot 2.
    std::snprintf(text, sizeof text, "%s, %s %d, %04d", Weekdays[static_cast<size_t>(civil.dayOfWeek)],
                  Months[static_cast<size_t>(civil.month - 1)], civil.day, civil.year);
    return text;
}

} // namespace Tandorel
