#pragma once

#include "Scripts/Navigation/NavigationButton.h"

namespace Tandorel {

class GameController;
namespace Leaderboard {
class LeaderboardController;
}

// The main menu's leaderboard tab: instead of showing a screen of its own it opens the
// leaderboard on the difficulty of the last game (Medium before any), without the tabs'
// selection animation.
class LeaderboardButtonController final : public NavigationButton {
public:
    // Set in the scene.
    GameController* gameController = nullptr;
    Leaderboard::LeaderboardController* leaderboardController = nullptr;

    void ShowMenuObject() override;
};

} // namespace Tandorel
