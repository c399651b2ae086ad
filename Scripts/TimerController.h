#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeSpan.h"
#include "Scripts/Game.h"

#include <string>

namespace Platform::UI {
class Label;
}

namespace Tandorel {

class GameController;

// The play clock above the grid: goes on from the saved game's duration, leaves out the time
// while paused and every gap of more than 10 seconds between frames, and reports the play time
// to the game every frame.
class TimerController : public Platform::ComponentOf<TimerController> {
public:
    // Set in the scene.
    Platform::UI::Label* label = nullptr;
    GameController* gameController = nullptr;

    void Initialize(const Game& lastGame);
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    void Stop() { active = false; }

    bool IsActive() const { return active; }
    bool IsPaused() const { return paused; }
    Platform::TimeSpan ActiveTime() const { return activeTime; }
    // "hh:mm:ss", the hours not capped at 99.
    static std::string Format(Platform::TimeSpan time);

protected:
    void OnFrame(float frameSeconds) override;

private:
    bool active = false;
    bool paused = false;
    Platform::TimeSpan baseDuration; // the game's play time when it was resumed
    Platform::DateTime start;
    Platform::DateTime lastUpdate;
    Platform::TimeSpan sleepMode;
    Platform::TimeSpan activeTime;
};

} // namespace Tandorel
