/*
 * Reads time from the system's clocks or from counters that a caller moves by hand, both in
 * 100-nanosecond ticks.
 */
#include "Platform/Time/Clock.h"

#include <cassert>
#include <chrono>

namespace Platform {

Clock& Clock::Current() { return Installed<Clock>::Require("clock"); }

DateTime SystemClock::UtcNow() const
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    // The system clock counts from 1970 and DateTime from year 1, so the epoch's ticks are added.
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

int64_t SystemClock::SteadyTicks() const
{
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

static DateTime DefaultStart()
{
    DateTime start;
    DateTime::FromCivil(2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc, start);
    return start;
}

ManualClock::ManualClock() : ManualClock(DefaultStart()) {}

ManualClock::ManualClock(DateTime utcStart, TimeSpan zoneOffset)
    : utcTicks(utcStart.Ticks()), zone(std::make_unique<FixedTimeZone>(zoneOffset))
{
}

void ManualClock::Advance(TimeSpan span)
{
    assert(span.Ticks() >= 0 && "time does not run backwards; use SetUtcNow to set the clock back");
    // In builds with NDEBUG the assert is gone, and this return alone keeps steadyTicks from
    // running backwards.
    if (span.Ticks() < 0) return;
    utcTicks += span.Ticks();
    steadyTicks += span.Ticks();
}

void ManualClock::SetUtcNow(DateTime utc) { utcTicks = utc.Ticks(); }
void ManualClock::SetZoneOffset(TimeSpan offset) { zone = std::make_unique<FixedTimeZone>(offset); }
// z must not be null, because Zone() dereferences it. References obtained earlier from Zone()
// dangle after this call, as the old zone is destroyed.
void ManualClock::SetZone(std::unique_ptr<TimeZone> z) { zone = std::move(z); }

} // namespace Platform
