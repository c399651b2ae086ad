#pragma once

#include "Platform/Core/Installed.h"
#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeZone.h"

#include <memory>

namespace Platform {

// The one source of time of the game. The wall clock (UTC and local) can jump, as a device's
// clock can be set back; the steady reading only moves forward and drives timed waits.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual const TimeZone& Zone() const = 0;
    // Monotonic time in ticks, from an arbitrary origin.
    virtual int64_t SteadyTicks() const = 0;

    // Local wall-clock time of the device, of kind Local.
    DateTime Now() const { return Zone().ToLocal(UtcNow()); }

    // The clock that the running game (or the running test) installed; with none installed it
    // throws std::logic_error rather than run on wall-clock time unnoticed.
    static Clock& Current();
    // Makes a clock current while the scope lives; scopes nest.
    using Scope = Installed<Clock>::Scope;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    const TimeZone& Zone() const override { return zone; }
    int64_t SteadyTicks() const override;

private:
    SystemTimeZone zone;
};

// A clock that moves only when told to: tests and virtual-time runs.
class ManualClock final : public Clock {
public:
    // Starts at 2025-01-01T12:00:00Z in a zone of offset zero unless told otherwise.
    ManualClock();
    explicit ManualClock(DateTime utcStart, TimeSpan zoneOffset = TimeSpan());

    DateTime UtcNow() const override { return DateTime(utcTicks, DateTimeKind::Utc); }
    const TimeZone& Zone() const override { return *zone; }
    int64_t SteadyTicks() const override { return steadyTicks; }

    // Time passes: wall clock and steady clock move together. A negative span is refused.
    void Advance(TimeSpan span);
    // The device's clock is set to another time (forward or back); steady time does not move.
    void SetUtcNow(DateTime utc);
    void SetZoneOffset(TimeSpan offset);
    void SetZone(std::unique_ptr<TimeZone> zone);

private:
    int64_t utcTicks;
    int64_t steadyTicks = 0;
    std::unique_ptr<TimeZone> zone;
};

} // namespace Platform
