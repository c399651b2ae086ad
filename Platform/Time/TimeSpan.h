/*
 * Holds a duration as one signed 64-bit tick count, which the factories build by multiplying and
 * the accessors read by dividing. The Total methods express the whole span in one unit, while
 * Hours, Minutes and Seconds give only the part left over from the next larger unit. Plain
 * arithmetic does not guard against overflow; the Saturating functions are there for sums that may
 * reach the limits.
 */
#pragma once

#include "Platform/Math/Saturating.h"

#include <compare>
#include <cstdint>

namespace Platform {

// A signed length of time counted in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    // This product and those below must fit in 64 bits; for FromDays that means about 10.6 million
    // days either way.
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }
    // Rounds to the nearest tick.
    static TimeSpan FromSecondsF(double seconds);

    constexpr int64_t Ticks() const { return ticks; }
    // The cast comes before the division to keep the fraction: 15,000,000 ticks give 1.5. Beyond
    // 2^53 ticks, roughly 28 years, a double can no longer hold every tick.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // Components, each carrying the sign of the whole span.
    constexpr int64_t Days() const { return ticks / TicksPerDay; }
    // Division truncates toward zero, so a span of -90 minutes has Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ticks += o.ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ticks -= o.ticks; return *this; }
    // Defaulting this also provides ==, and both compare the tick counts.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Sums that stop at the longest span either way instead of wrapping.
    static constexpr TimeSpan SaturatingAdd(TimeSpan a, TimeSpan b) { return TimeSpan(Platform::SaturatingAdd(a.ticks, b.ticks)); }
    static constexpr TimeSpan SaturatingSubtract(TimeSpan a, TimeSpan b)
    {
        // The Platform:: prefix is needed, because the member of the same name hides the free
        // function here.
        return TimeSpan(Platform::SaturatingSubtract(a.ticks, b.ticks));
    }

private:
    int64_t ticks = 0;
};

} // namespace Platform
