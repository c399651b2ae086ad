#pragma once

#include "Platform/Time/DateTime.h"

#include <memory>

namespace Platform {

// The device's time zone: the offset of local time from UTC at a given moment.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    // Offset at the UTC moment given in ticks.
    virtual TimeSpan OffsetAtUtc(int64_t utcTicks) const = 0;
    // Offset that applies to a local wall-clock reading given in ticks.
    virtual TimeSpan OffsetAtLocal(int64_t localTicks) const = 0;

    DateTime ToLocal(DateTime utc) const;
    DateTime ToUtc(DateTime local) const;
};

// The zone of the operating system (TZ, /etc/localtime), daylight saving time included.
class SystemTimeZone final : public TimeZone {
public:
    TimeSpan OffsetAtUtc(int64_t utcTicks) const override;
    TimeSpan OffsetAtLocal(int64_t localTicks) const override;
};

// A zone with one offset all year; for tests and virtual time.
class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(TimeSpan offset) : offset(offset) {}
    TimeSpan OffsetAtUtc(int64_t) const override { return offset; }
    TimeSpan OffsetAtLocal(int64_t) const override { return offset; }

private:
    TimeSpan offset;
};

} // namespace Platform
