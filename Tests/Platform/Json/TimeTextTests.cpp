/*
 * Checks the text forms of durations and of dates with times, in both directions and at the limits
 * of their ranges. Formatting and parsing are compared through ticks of 100 nanoseconds, and fixed
 * zones stand in for the device's zone so that the expected local times are constant. Parsers
 * answer with an empty optional for text they refuse.
 */
#include "Platform/Json/TimeText.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::Json;

namespace {
// Builds a date from its parts, with frac counted in ticks: 1234567 is .1234567 of a second. An
// impossible date fails the expectation inside.
DateTime Make(int y, int mo, int d, int h, int mi, int s, int64_t frac, DateTimeKind kind)
{
    DateTime t;
    EXPECT_TRUE(DateTime::FromCivil(y, mo, d, h, mi, s, frac, kind, t));
    return t;
}
} // namespace

TEST(TimeText, DurationsAreWrittenInTheStoredForm)
{
    struct Case { TimeSpan span; const char* text; };
    // Days and fraction appear only when they are not zero, and the fraction then has seven
    // digits: 1500 ms gives 00:00:01.5000000. A minus sign in front covers the whole duration.
    const Case cases[] = {
        {TimeSpan::FromHours(25), "1.01:00:00"},
        {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
        {TimeSpan::FromSeconds(190), "00:03:10"},
        {TimeSpan::FromMinutes(4) + TimeSpan::FromMilliseconds(7123), "00:04:07.1230000"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan::FromSeconds(90), "-00:01:30"},
        {-(TimeSpan::FromDays(2) + TimeSpan(5)), "-2.00:00:00.0000005"},
        {TimeSpan::FromDays(1) - TimeSpan(1), "23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimeSpan(c.span), c.text);
        auto back = ParseTimeSpan(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->Ticks(), c.span.Ticks()) << c.text;
    }
}

TEST(TimeText, DurationReadingAcceptsShortFormsAndRefusesNonsense)
{
    EXPECT_EQ(ParseTimeSpan("1:2:3")->Ticks(), (TimeSpan::FromHours(1) + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(3)).Ticks());
    // With two fields the first is hours and the second minutes, so this is five minutes and not
    // five seconds.
    EXPECT_EQ(ParseTimeSpan("00:05")->Ticks(), TimeSpan::FromMinutes(5).Ticks());
    EXPECT_EQ(ParseTimeSpan("00:00:01.5")->Ticks(), TimeSpan::FromMilliseconds(1500).Ticks());
    // Fields do not carry over: "24:00:00" is refused because a full day belongs in the days
    // field, as in "1.00:00:00".
    for (const char* bad : {"", "abc", "00:60:00", "24:00:00", "00:00:61", "1.", "00:00:00.", "00:00:00Z", "--1:00:00", "1.2.3:00:00"})
        EXPECT_FALSE(ParseTimeSpan(bad).has_value()) << bad;
}

TEST(TimeText, DateTimesCarryTheirKind)
{
    FixedTimeZone plusOne(TimeSpan::FromHours(1));
    FixedTimeZone utcZone {TimeSpan()};
    EXPECT_EQ(FormatDateTime(Make(2025, 3, 1, 10, 15, 30, 1234567, DateTimeKind::Utc), plusOne), "2025-03-01T10:15:30.1234567Z");
    // Dates drop trailing zeros of the fraction, so 5000000 ticks become .5, while durations keep
    // seven digits.
    EXPECT_EQ(FormatDateTime(Make(2025, 3, 2, 9, 1, 2, 5000000, DateTimeKind::Local), plusOne), "2025-03-02T09:01:02.5+01:00");
    EXPECT_EQ(FormatDateTime(DateTime::MinValue(), plusOne), "0001-01-01T00:00:00");
    EXPECT_EQ(FormatDateTime(Make(2025, 6, 1, 0, 0, 0, 0, DateTimeKind::Local), utcZone), "2025-06-01T00:00:00+00:00");
    // 570 minutes behind UTC; the sign applies to hours and minutes together, giving -09:30.
    FixedTimeZone minus(-TimeSpan::FromMinutes(9 * 60 + 30));
    EXPECT_EQ(FormatDateTime(Make(2025, 6, 1, 0, 0, 0, 0, DateTimeKind::Local), minus), "2025-06-01T00:00:00-09:30");
}

TEST(TimeText, AnOffsetReadsAsTheSameInstantInTheDevicesZone)
{
    FixedTimeZone device(TimeSpan::FromHours(3));
    auto read = ParseDateTime("2025-03-02T09:01:02.5+01:00", device);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    // 09:01:02.5 at +01:00 is 08:01:02.5 in UTC, and so 11:01:02.5 on a device three hours ahead.
    EXPECT_EQ(read->Ticks(), Make(2025, 3, 2, 11, 1, 2, 5000000, DateTimeKind::Local).Ticks());

    auto utc = ParseDateTime("2025-03-01T10:15:30.1234567Z", device);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Ticks(), Make(2025, 3, 1, 10, 15, 30, 1234567, DateTimeKind::Utc).Ticks());

    // Without a suffix nothing is shifted by the device's offset: the kind stays Unspecified and
    // the ticks stay 0.
    auto none = ParseDateTime("0001-01-01T00:00:00", device);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(none->Ticks(), 0);
}

TEST(TimeText, MalformedDateTimesAreRefused)
{
    FixedTimeZone zone {TimeSpan()};
    for (const char* bad : {"", "2025", "2025-13-01T00:00:00", "2025-02-30T00:00:00", "2025-01-01T25:00:00",
                            "2025-01-01T00:00:00Zjunk", "2025-01-01T00:00:00+1", "2025-01-01T00:00:00+15:00",
                            "2025-01-01 00:00:00", "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(ParseDateTime(bad, zone).has_value()) << bad;
}

TEST(TimeText, DurationsBeyondSixtyFourBitTicksAreRefusedNeverWrapped)
{
    EXPECT_EQ(ParseTimeSpan("10675199.02:48:05.4775807")->Ticks(), INT64_MAX);
    // The negative range reaches one tick further than the positive one, so this magnitude would
    // overflow if it were first held as a positive int64_t.
    EXPECT_EQ(ParseTimeSpan("-10675199.02:48:05.4775808")->Ticks(), INT64_MIN);
    for (const char* beyond : {"10675199.02:48:05.4775808", "10675199.23:59:59", "-10675199.02:48:05.4775809",
                               "10675200.00:00:00", "99999999.23:59:59.9999999"})
        EXPECT_FALSE(ParseTimeSpan(beyond).has_value()) << beyond;
    // The longest spans are written and read back as they are.
    for (int64_t ticks : {INT64_MAX, INT64_MIN}) EXPECT_EQ(ParseTimeSpan(FormatTimeSpan(TimeSpan(ticks)))->Ticks(), ticks);
}

TEST(TimeText, AnInstantWithNoLocalReadingInsideTheCalendarIsRefused)
{
    FixedTimeZone minusOne(-TimeSpan::FromHours(1));
    // Half past midnight UTC on the first day is 23:30 of the day before in this zone, which the
    // calendar does not have.
    EXPECT_FALSE(ParseDateTime("0001-01-01T00:30:00+00:00", minusOne).has_value());
    FixedTimeZone plusOne(TimeSpan::FromHours(1));
    // One hour later would be 00:30 in the year 10000; the 22:30 case below becomes 23:30 and
    // still fits.
    EXPECT_FALSE(ParseDateTime("9999-12-31T23:30:00+00:00", plusOne).has_value());
    EXPECT_TRUE(ParseDateTime("9999-12-31T22:30:00+00:00", plusOne).has_value());
}
