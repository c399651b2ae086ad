/*
 * Drives a timer controller with a settable clock and checks the text it writes to a label and the
 * active time it reports. The fixture puts both components on one scene object, StartAt seeds the
 * timer with a saved duration, and the tests then run frames and read the result. StartAt has to
 * come before the frames whose time is to be counted.
 */
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Scripts/TimerController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::TimeSpan;

namespace {

class PlayClock : public ::testing::Test, public TestSupport::GameFixture {
protected:
    PlayClock()
    {
        auto& object = scene->Root().CreateChild("Clock");
        label = &object.AddComponent<Platform::UI::Label>();
        timer = &object.AddComponent<TimerController>();
        timer->label = label;
    }

    void StartAt(TimeSpan saved)
    {
        Game game;
        game.Duration = saved;
        timer->Initialize(game);
    }

    // One frame after `gap` of wall-clock time.
    void FrameAfter(TimeSpan gap)
    {
        // The clock moves first so that this step already sees the gap; the other way round it
        // would reach the timer a frame late.
        clock.Advance(gap);
        scene->Step(static_cast<float>(gap.TotalSeconds()));
    }

    Platform::UI::Label* label = nullptr;
    TimerController* timer = nullptr;
};

} // namespace

TEST_F(PlayClock, GoesOnFromTheSavedDuration)
{
    StartAt(TimeSpan::FromSeconds(5 * 60 + 30));
    Frame();
    EXPECT_EQ(label->Text, "00:05:30");
    RunFor(2.0);
    EXPECT_EQ(label->Text, "00:05:32");
}

TEST_F(PlayClock, GapsOverTenSecondsAreLeftOutWhole)
{
    struct Case { TimeSpan gap; TimeSpan counted; };
    const Case cases[] = {
        {TimeSpan::FromSeconds(30), TimeSpan()},
        {TimeSpan::FromSeconds(10), TimeSpan::FromSeconds(10)},
        {TimeSpan::FromMilliseconds(10'001), TimeSpan()},
        {TimeSpan::FromHours(5), TimeSpan()},
    };
    for (const auto& c : cases) {
        StartAt(TimeSpan::FromSeconds(60));
        FrameAfter(TimeSpan::FromSeconds(1));
        // Read after an ordinary frame, so the difference below holds the tested gap alone: 10 s
        // counts in full, 10.001 s adds nothing.
        auto before = timer->ActiveTime();
        FrameAfter(c.gap);
        EXPECT_EQ(timer->ActiveTime() - before, c.counted) << c.gap.TotalSeconds() << " s";
    }
}

TEST_F(PlayClock, PausedTimeDoesNotCountAndTheLabelStandsStill)
{
    StartAt(TimeSpan());
    RunFor(3.0);
    timer->Pause();
    Frame();
    auto atPause = label->Text;
    RunFor(20.0);
    EXPECT_EQ(label->Text, atPause);
    timer->UnPause();
    Frame();
    EXPECT_EQ(label->Text, atPause);
    // 3 s before the pause and 1.05 s after it pass the 4 s mark with a little to spare.
    RunFor(1.05);
    EXPECT_EQ(label->Text, "00:00:04");
}

TEST_F(PlayClock, ShowsWholeHoursBeyondOneDay)
{
    EXPECT_EQ(TimerController::Format(TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4)), "26:03:04");
    EXPECT_EQ(TimerController::Format(TimeSpan::FromHours(100)), "100:00:00");
    // Fractions are cut off, not rounded up to a minute.
    EXPECT_EQ(TimerController::Format(TimeSpan::FromMilliseconds(59'999)), "00:00:59");
}

TEST_F(PlayClock, AClockSetBackCountsItsNegativeGap)
{
    StartAt(TimeSpan::FromSeconds(100));
    FrameAfter(TimeSpan::FromSeconds(1));
    EXPECT_EQ(timer->ActiveTime(), TimeSpan::FromSeconds(101));
    // The count follows the clock, not the step length: 101 s less 4 s gives 97 s.
    clock.SetUtcNow(clock.UtcNow() - TimeSpan::FromSeconds(4));
    scene->Step(0.016f);
    EXPECT_EQ(timer->ActiveTime(), TimeSpan::FromSeconds(97));
}

TEST_F(PlayClock, AStoppedClockKeepsItsLastValue)
{
    StartAt(TimeSpan::FromSeconds(7));
    Frame();
    timer->Stop();
    RunFor(3.0);
    EXPECT_EQ(label->Text, "00:00:07");
    EXPECT_FALSE(timer->IsActive());
}
