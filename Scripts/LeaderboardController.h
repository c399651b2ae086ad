#pragma once

#include "Scripts/Leaderboard/LeaderboardScreen.h"

#include <array>
#include <utility>

namespace Platform::UI {
class Image;
class Label;
} // namespace Platform::UI

namespace Tandorel {

// The older leaderboard screen, which the scene may carry beside Leaderboard::
// LeaderboardController: plain difficulty buttons with selection marks instead of tabs, a
// separate row that shows the player's place and points during the rank change, a scroll that
// skips moves it does not need, and a Continue button that only returns to the menu.
class LeaderboardController final : public Leaderboard::LeaderboardScreen {
public:
    LeaderboardController() { mainMenuView = true; }

    // Set in the scene.
    Platform::UI::Button* easyButton = nullptr;
    Platform::UI::Button* mediumButton = nullptr;
    Platform::UI::Button* hardButton = nullptr;
    Platform::UI::Image* easyButtonBackground = nullptr;
    Platform::UI::Image* mediumButtonBackground = nullptr;
    Platform::UI::Image* hardButtonBackground = nullptr;
    Platform::UI::Label* easyButtonLabel = nullptr;
    Platform::UI::Label* mediumButtonLabel = nullptr;
    Platform::UI::Label* hardButtonLabel = nullptr;

    // The menu view: every difficulty button shown, the chosen one's mark faded in.
    void Show(Difficulties difficulty, bool animateSelection) override;
    // Brings the list's layout up to date, then moves it so that `child` comes to the scroll
    // view's pivot; nothing happens when the list is there already, or when it would move
    // further down although it stands within 600 units of its end.
    Platform::Task ScrollToPosition(Platform::UI::RectTransform& child, float duration) override;

protected:
    void OnCreated() override;
    void PrepareEndOfGameView(Difficulties difficulty) override;
    Platform::Task ShowAtOldPlace(RankController& playerRow, const RankData& oldPlayerData, int oldIndex) override;
    void OnCountedPoints(int points) override;
    void OnCountedPosition(int position) override;

private:
    // The difficulty buttons, each with the difficulty it shows.
    std::array<std::pair<Platform::UI::Button*, Difficulties>, 3> DifficultyButtons() const;
    void SelectDifficulty(Difficulties difficulty);
    void OnContinueClick();
    void AnimateSelection(Difficulties difficulty, float duration, bool hideUnselected);
    void LeanButtonAplha(Platform::UI::Image* background, float alpha, float duration);
};

} // namespace Tandorel
