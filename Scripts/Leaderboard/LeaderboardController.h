#pragma once

#include "Scripts/Leaderboard/LeaderboardScreen.h"

#include <array>
#include <utility>

namespace Platform::UI {
class Label;
}

namespace Tandorel::Leaderboard {

class LeaderboardTabController;

// The leaderboard screen: the menu view with its three difficulty tabs, and the end-of-game
// view with its header and Continue button, which plays the rank-change animation. Which view
// a screen object is wired for is decided by the view of its first showing.
class LeaderboardController final : public LeaderboardScreen {
public:
    // Set in the scene.
    LeaderboardTabController* easyTabController = nullptr;
    LeaderboardTabController* mediumTabController = nullptr;
    LeaderboardTabController* hardTabController = nullptr;
    Platform::UI::Label* headerLabel = nullptr;

    // The menu view on `difficulty`: the rows around the player by the row rule, scrolled to
    // the player's row; the tabs change over 0.3 s when animateSelection, else at once. A rank
    // change still running is cancelled first.
    void Show(Difficulties difficulty, bool animateSelection) override;
    // Waits 300 ms (for the layout), then moves the list in `duration` seconds so that the row
    // `child` comes to the scroll view's pivot, with no limit at either end of the list.
    Platform::Task ScrollToPosition(Platform::UI::RectTransform& child, float duration) override;
    // Show(difficulty, true) unless the difficulty is already shown.
    void SelectDifficulty(Difficulties difficulty);
    void AnimateSelection(Difficulties difficulty, float duration);
    // The Continue button of the end-of-game view: tells the game controller the leaderboard
    // was left, hides the screen and shows the main menu.
    void OnContinueClick();

protected:
    void OnCreated() override;
    void PrepareEndOfGameView(Difficulties difficulty) override;
    Platform::Task ShowAtOldPlace(RankController& playerRow, const RankData& oldPlayerData, int oldIndex) override;

private:
    // The difficulty tabs, each with the difficulty it shows.
    std::array<std::pair<LeaderboardTabController*, Difficulties>, 3> Tabs() const;
};

} // namespace Tandorel::Leaderboard
