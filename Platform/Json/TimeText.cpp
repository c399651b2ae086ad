/*
 * Turns date-times and durations into text and back, counting in 100-nanosecond ticks. The
 * formatters write zero-padded fields through AppendDigits. The parsers walk the text once with a
 * Cursor and give no value as soon as a part does not fit or text is left over. They accept more
 * than the formatters write, such as a date without a time, so text that is read and written again
 * may come out changed.
 */
#include "Platform/Json/TimeText.h"

#include <cstdint>
#include <cstdio>

namespace Platform::Json {

namespace {

void AppendDigits(std::string& out, int64_t value, int width)
{
    char buffer[24];
    // The width is a minimum: shorter numbers get leading zeros, longer ones are not cut.
    int n = std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    out.append(buffer, static_cast<size_t>(n));
}

// A small cursor over the text being read.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c)
    {
        // A failed Take moves nothing, so callers can probe for an optional part and go on.
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits.
    bool Digits(int minDigits, int maxDigits, int64_t& value, int* count = nullptr)
    {
        // Stops at maxDigits and leaves further digits for the caller's next step to reject: in
        // "12345-01" the year takes 1234 and the dash is then not found. On failure the digits
        // already read stay consumed, so callers give up rather than try another form.
        int n = 0;
        value = 0;
        while (n < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }
    // Up to seven digits of a fraction, as 100-ns ticks; further digits are read and dropped.
    bool Fraction(int64_t& ticks)
    {
        int n = 0;
        int64_t digits = 0;
        if (!Digits(1, 7, digits, &n)) return false;
        // Scales a short fraction to ticks: ".5" reads 5 with n = 1, and six more factors of ten
        // make 5000000, half a second.
        for (int i = n; i < 7; ++i) digits *= 10;
        int64_t extra = 0;
        Digits(0, 64, extra);
        ticks = digits;
        return true;
    }
};

} // namespace

std::string FormatDateTime(DateTime value, const TimeZone& zone)
{
    auto c = value.ToCivil();
    std::string out;
    out.reserve(33);
    AppendDigits(out, c.year, 4);
    out.push_back('-');
    AppendDigits(out, c.month, 2);
    out.push_back('-');
    AppendDigits(out, c.day, 2);
    out.push_back('T');
    AppendDigits(out, c.hour, 2);
    out.push_back(':');
    AppendDigits(out, c.minute, 2);
    out.push_back(':');
    AppendDigits(out, c.second, 2);
    if (c.fractionTicks != 0) {
        std::string fraction;
        // Padding to seven digits keeps the leading zeros that give the fraction its size: 500
        // ticks become "0000500", then "00005" once the trailing zeros go.
        AppendDigits(fraction, c.fractionTicks, 7);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        out.push_back('.');
        out += fraction;
    }
    switch (value.Kind()) {
    case DateTimeKind::Utc: out.push_back('Z'); break;
    case DateTimeKind::Local: {
        int64_t minutes = zone.OffsetAtLocal(value.Ticks()).Ticks() / TimeSpan::TicksPerMinute;
        out.push_back(minutes < 0 ? '-' : '+');
        // The sign is already written, so dividing the magnitude gives clean parts: -330 minutes
        // come out as -05:30.
        if (minutes < 0) minutes = -minutes;
        AppendDigits(out, minutes / 60, 2);
        out.push_back(':');
        AppendDigits(out, minutes % 60, 2);
        break;
    }
    case DateTimeKind::Unspecified: break;
    }
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text, const TimeZone& zone)
{
    Cursor in {text};
    int64_t year, month, day, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!in.Digits(4, 4, year) || !in.Take('-') || !in.Digits(2, 2, month) || !in.Take('-') || !in.Digits(2, 2, day))
        return std::nullopt;
    // The time is optional, and so are its seconds; whatever is absent stays zero.
    if (in.Take('T')) {
        if (!in.Digits(2, 2, hour) || !in.Take(':') || !in.Digits(2, 2, minute)) return std::nullopt;
        if (in.Take(':')) {
            if (!in.Digits(2, 2, second)) return std::nullopt;
            if (in.Take('.') && !in.Fraction(fraction)) return std::nullopt;
        }
    }
    DateTime civil;
    // Two digits can spell any number up to 99, so whether the fields form a real date is left to
    // FromCivil.
    if (!DateTime::FromCivil(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                             static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), fraction,
                             DateTimeKind::Unspecified, civil))
        return std::nullopt;
    if (in.AtEnd()) return civil;
    if (in.Take('Z')) {
        if (!in.AtEnd()) return std::nullopt;
        return DateTime(civil.Ticks(), DateTimeKind::Utc);
    }
    char sign = in.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    ++in.pos;
    int64_t offsetHours, offsetMinutes = 0;
    if (!in.Digits(2, 2, offsetHours)) return std::nullopt;
    if (in.Take(':')) {
        if (!in.Digits(2, 2, offsetMinutes)) return std::nullopt;
    } else if (!in.AtEnd() && !in.Digits(2, 2, offsetMinutes)) {
        return std::nullopt;
    }
    if (!in.AtEnd() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    int64_t offset = (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute * (sign == '-' ? -1 : 1);
    // The offset says how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00
    // is 10:00 UTC.
    int64_t utc = civil.Ticks() - offset;
    // Near either end of the calendar, applying the offset can leave the valid range.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    DateTime local = zone.ToLocal(DateTime(utc, DateTimeKind::Utc));
    // An instant at the very ends of the calendar may have no local reading.
    if (local.Ticks() < 0 || local.Ticks() > DateTime::MaxTicks) return std::nullopt;
    return local;
}

std::string FormatTimeSpan(TimeSpan value)
{
    std::string out;
    int64_t ticks = value.Ticks();
    // Work on the magnitude; the most negative tick count has none, so it is taken apart first.
    uint64_t magnitude = ticks < 0 ? uint64_t(0) - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    if (ticks < 0) out.push_back('-');
    uint64_t days = magnitude / TimeSpan::TicksPerDay;
    uint64_t rest = magnitude % TimeSpan::TicksPerDay;
    // The hours below come from the remainder, so 26 hours are written as 1.02:00:00.
    if (days > 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerHour), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerMinute % 60), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerSecond % 60), 2);
    uint64_t fraction = rest % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        out.push_back('.');
        AppendDigits(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text)
{
    Cursor in {text};
    bool negative = in.Take('-');
    int64_t first;
    int n = 0;
    // What this number means depends on the next character: days before a point, hours before a
    // colon. Eight digits cover the 10675199 whole days that 64-bit ticks can hold.
    if (!in.Digits(1, 8, first, &n)) return std::nullopt;
    int64_t days = 0, hours = first, minutes = 0, seconds = 0, fraction = 0;
    if (in.Take('.')) {
        days = first;
        if (!in.Digits(1, 2, hours)) return std::nullopt;
    }
    if (!in.Take(':') || !in.Digits(1, 2, minutes)) return std::nullopt;
    if (in.Take(':')) {
        if (!in.Digits(1, 2, seconds)) return std::nullopt;
        if (in.Take('.') && !in.Fraction(fraction)) return std::nullopt;
    }
    // Checked only now that each field has its role. Hours never carry into days, so 24:00:00 is
    // refused and a whole day must be written 1.00:00:00.
    if (!in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // Summed without a sign, so a span beyond what 64-bit ticks hold is refused, never wrapped;
    // a negative span may reach one tick further than a positive one.
    constexpr uint64_t maxDays = static_cast<uint64_t>(INT64_MAX / TimeSpan::TicksPerDay);
    if (static_cast<uint64_t>(days) > maxDays) return std::nullopt;
    // Cannot wrap: days are capped above and the other fields add less than one day, which stays
    // far below the unsigned limit.
    uint64_t magnitude = static_cast<uint64_t>(days) * TimeSpan::TicksPerDay
        + static_cast<uint64_t>(hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute
                                + seconds * TimeSpan::TicksPerSecond + fraction);
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1u : 0u);
    if (magnitude > limit) return std::nullopt;
    // Negated while unsigned, because the largest negative magnitude, 2^63, does not fit a
    // positive int64_t.
    return TimeSpan(negative ? static_cast<int64_t>(uint64_t(0) - magnitude) : static_cast<int64_t>(magnitude));
}

} // namespace Platform::Json
