#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class GameController;
class RankController;
namespace Leaderboard {
class LeaderboardController;
}

// Fills the main menu's leaderboard screen (a menu screen, whose heading takes its top): the
// difficulty tabs over the list, below the heading. The screen's own object carries the
// screen component (in its menu view), which the leaderboard tab opens with Show.
Leaderboard::LeaderboardController& BuildLeaderboardScreen(Platform::SceneObject& page, GameController& controller);

// The end-of-game leaderboard, a hidden full screen under `parent`: the difficulty as its
// header, the list and Continue, which leads to `mainMenu`. Linked as the game controller's
// leaderboardController.
Leaderboard::LeaderboardController& BuildEndOfGameLeaderboard(Platform::SceneObject& parent, GameController& controller,
                                                             Platform::SceneObject& mainMenu);

// One row view of the game's look, at the end of `parent`'s children: the place badge with its
// stripe, the nickname (kept to one line, cut at the row's edge) and the points.
RankController& BuildRankRow(Platform::SceneObject& parent);

} // namespace Tandorel
