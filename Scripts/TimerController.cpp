#include "Scripts/TimerController.h"

#include "Platform/Time/Clock.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"

#include <cstdio>

namespace Tandorel {

void TimerController::Initialize(const Game& lastGame)
{
    auto& clock = Platform::Clock::Current();
    active = true;
    paused = false;
    // The stored duration is kept apart from the clock readings: it may be anything a store
    // holds, and a reading minus it could leave the calendar.
    baseDuration = lastGame.Duration;
    start = clock.UtcNow();
    lastUpdate = start;
    sleepMode = Platform::TimeSpan();
    activeTime = Platform::TimeSpan();
}

std::string TimerController::Format(Platform::TimeSpan time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(time.Ticks() / Platform::TimeSpan::TicksPerHour),
                  time.Minutes(), time.Seconds());
    return text;
}

void TimerController::OnFrame(float)
{
    if (!active) return;
    auto now = Platform::Clock::Current().UtcNow();
    auto gap = now - lastUpdate;
    if (gap.TotalSeconds() > 10.0 || paused) sleepMode = Platform::TimeSpan::SaturatingAdd(sleepMode, gap);
    activeTime = Platform::TimeSpan::SaturatingAdd(baseDuration, Platform::TimeSpan::SaturatingSubtract(now - start, sleepMode));
    if (gameController) gameController->UpdateGameDuration(activeTime);
    if (label) label->Text = Format(activeTime);
    lastUpdate = now;
}

} // namespace Tandorel
