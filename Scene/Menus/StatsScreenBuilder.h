#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class GameController;
class StatsController;
class StatsProgressionDetailController;
struct MenuScreen;

struct StatsScreen {
    StatsController* controller = nullptr;
    StatsProgressionDetailController* detail = nullptr;
};

// Fills the statistics screen's body: two tabs, "Words" (one row per language with the distinct
// words found against those the boards hold, as a count, a percentage and a bar) and "Games"
// (one row per language with its finished games at Easy, Medium and Hard as numbers and bars on
// one scale). A language row's click opens the detail view, a popup under `popups` with the
// same figures per category.
StatsScreen BuildStatsScreen(const MenuScreen& screen, Platform::SceneObject& popups, GameController& controller);

} // namespace Tandorel
