/*
 * Checks the calendar arithmetic, the manual clock, the scoped current clock and the parts of a
 * time span. Civil fields go into FromCivil, which reports success as a bool and writes the result
 * through its last argument, and come back through ToCivil or as raw ticks. The clock tests move a
 * ManualClock by hand, so no result depends on the machine's time. The current clock is shared
 * state that a Clock::Scope replaces for as long as the scope lives.
 */
#include "Platform/Time/Clock.h"
#include "Platform/Time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Platform;

TEST(DateTime, CivilRoundTripAcrossCalendarEdges)
{
    // The fraction is counted in ticks of 1/10,000,000 s, so 9'999'999 is the last tick of a
    // second and 1234567 is 0.1234567 s.
    struct Case { int y, mo, d, h, mi, s; int64_t frac; };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},           {1970, 1, 1, 0, 0, 0, 0},     {2000, 2, 29, 23, 59, 59, 9'999'999},
        {2024, 12, 31, 12, 30, 15, 1234567}, {9999, 12, 31, 23, 59, 59, 9'999'999}, {1900, 3, 1, 1, 2, 3, 0},
    };
    for (const auto& c : cases) {
        DateTime t;
        ASSERT_TRUE(DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, c.frac, DateTimeKind::Utc, t));
        auto back = t.ToCivil();
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.mo);
        EXPECT_EQ(back.day, c.d);
        EXPECT_EQ(back.hour, c.h);
        EXPECT_EQ(back.minute, c.mi);
        EXPECT_EQ(back.second, c.s);
        EXPECT_EQ(back.fractionTicks, c.frac);
    }
    DateTime epoch;
    ASSERT_TRUE(DateTime::FromCivil(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, epoch));
    EXPECT_EQ(epoch.Ticks(), UnixEpochTicks);
    DateTime max;
    ASSERT_TRUE(DateTime::FromCivil(9999, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Utc, max));
    // Pins the top of the range: one tick more would need year 10000.
    EXPECT_EQ(max.Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, RejectsImpossibleDates)
{
    DateTime t;
    EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, t));
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 in the round trip
    // above does.
    EXPECT_FALSE(DateTime::FromCivil(1900, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, t));
    EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1, 0, 0, 0, 0, DateTimeKind::Utc, t));
    EXPECT_FALSE(DateTime::FromCivil(0, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, t));
    EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24, 0, 0, 0, DateTimeKind::Utc, t));
    // The same day in a leap year is accepted, so the refusals above come from the calendar and
    // not from a blanket rule against day 29.
    EXPECT_TRUE(DateTime::FromCivil(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, t));
}

TEST(DateTime, DayOfWeek)
{
    DateTime t;
    ASSERT_TRUE(DateTime::FromCivil(2026, 12, 27, 0, 0, 0, 0, DateTimeKind::Utc, t)); // a Sunday
    // Days of the week count from Sunday as 0 to Saturday as 6.
    EXPECT_EQ(t.ToCivil().dayOfWeek, 0);
    ASSERT_TRUE(DateTime::FromCivil(2025, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc, t)); // a Saturday
    EXPECT_EQ(t.ToCivil().dayOfWeek, 6);
}

TEST(ManualClock, WallClockCanBeSetBackWhileSteadyTimeOnlyAdvances)
{
    ManualClock clock;
    auto start = clock.UtcNow();
    clock.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(clock.UtcNow() - start, TimeSpan::FromSeconds(30));
    EXPECT_EQ(clock.SteadyTicks(), TimeSpan::FromSeconds(30).Ticks());
    // Steady time has to ignore this jump: the wall clock lands 5 s before the start while the
    // steady count stays at 30 s.
    clock.SetUtcNow(start - TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock.UtcNow() - start, -TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock.SteadyTicks(), TimeSpan::FromSeconds(30).Ticks());
}

TEST(ManualClock, LocalTimeFollowsTheZoneOffset)
{
    // The epoch at an offset of +90 minutes reads 01:30 local time, and converting back must give
    // the same ticks.
    ManualClock clock(DateTime(UnixEpochTicks, DateTimeKind::Utc), TimeSpan::FromMinutes(90));
    auto local = clock.Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToCivil().hour, 1);
    EXPECT_EQ(local.ToCivil().minute, 30);
    EXPECT_EQ(clock.Zone().ToUtc(local).Ticks(), UnixEpochTicks);
}

TEST(Clock, ScopeInstallsAndRestoresTheCurrentClock)
{
    ManualClock outer, inner;
    Clock::Scope outerScope(outer);
    {
        Clock::Scope scope(inner);
        EXPECT_EQ(&Clock::Current(), &inner);
    }
    EXPECT_EQ(&Clock::Current(), &outer);
}

TEST(Clock, WithNoneInstalledAskingForTheClockFailsInsteadOfReadingTheWallClock)
{
    // Holds only while no Clock::Scope is alive, so a clock left installed for the whole test
    // program would break this test.
    EXPECT_THROW(Clock::Current(), std::logic_error);
}

TEST(TimeSpan, ComponentsCarryTheSign)
{
    // 26 h 3 min 4 s splits into 1 day, 2 h, 3 min and 4 s; Hours() is the remainder after whole
    // days, not the total of 26.
    TimeSpan t = TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ((-t).Hours(), -2);
    EXPECT_EQ(TimeSpan::FromSecondsF(1.5).Ticks(), 15'000'000);
}
