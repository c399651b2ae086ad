/*
 * Runs a leaderboard screen with one button per difficulty, on top of the row pool and rank-change
 * sequence of its base class. In the menu view a click goes through SelectDifficulty to Show,
 * which refills the list and scrolls to the player's row. In the end-of-game view the base class
 * calls the hooks here, which mirror the counted place and points in the separate player row. Both
 * views share mainMenuView, which decides whether the selection marks are faded.
 */
#include "Scripts/LeaderboardController.h"

#include "Platform/Tasks/Delay.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/RankController.h"

namespace Tandorel {

using Platform::UI::RectTransform;

// Buttons not set in the scene stay in the array as null, so callers must skip them.
std::array<std::pair<Platform::UI::Button*, Difficulties>, 3> LeaderboardController::DifficultyButtons() const
{
    return {{{easyButton, Difficulties::Easy}, {mediumButton, Difficulties::Medium}, {hardButton, Difficulties::Hard}}};
}

void LeaderboardController::OnCreated()
{
    // The constructor turns mainMenuView on, so Continue is wired only if the flag has been turned
    // off before this runs.
    if (!mainMenuView && continueButton) {
        continueButton->OnClick.RemoveAllCodeListeners();
        continueButton->OnClick.AddListener([this] { OnContinueClick(); });
    }
    for (auto [button, difficulty] : DifficultyButtons()) {
        if (!button) continue;
        button->OnClick.RemoveAllCodeListeners();
        // The init capture gives the handler its own copy of the difficulty, which outlives the
        // loop's structured binding.
        button->OnClick.AddListener([this, difficulty = difficulty] { Guarded("The leaderboard button failed", [&] { SelectDifficulty(difficulty); }); });
    }
}

void LeaderboardController::Show(Difficulties difficulty, bool animateSelection)
{
    // Comes first, so that a rank change still running cannot go on moving and counting rows that
    // are about to be refilled.
    CancelRankChange();
    // Must be set before AnimateSelection, because LeanButtonAplha does nothing outside the menu
    // view.
    mainMenuView = true;
    AnimateSelection(difficulty, animateSelection ? 0.3f : 0.0f, false);
    currentDifficulty = difficulty;
    RankController* playerRow = FillMenuView(difficulty);
    ScrollMenuViewTo(playerRow);
    Object().SetActive(true);
}

void LeaderboardController::SelectDifficulty(Difficulties difficulty)
{
    // A click on the difficulty already shown is ignored, so the list is neither refilled nor
    // scrolled again.
    if (difficulty != currentDifficulty) Show(difficulty, true);
}

void LeaderboardController::OnContinueClick()
{
    Object().SetActive(false);
    if (mainMenu) mainMenu->SetActive(true);
}

void LeaderboardController::AnimateSelection(Difficulties difficulty, float duration, bool hideUnselected)
{
    LeanButtonAplha(easyButtonBackground, difficulty == Difficulties::Easy ? 1.0f : 0.0f, duration);
    LeanButtonAplha(mediumButtonBackground, difficulty == Difficulties::Medium ? 1.0f : 0.0f, duration);
    LeanButtonAplha(hardButtonBackground, difficulty == Difficulties::Hard ? 1.0f : 0.0f, duration);
    for (auto [button, buttonDifficulty] : DifficultyButtons()) {
        if (!button) continue;
        // Showing the buttons again undoes what the end-of-game view hid with hideUnselected.
        if (!hideUnselected)
            button->Object().SetActive(true);
        else if (buttonDifficulty != difficulty)
            button->Object().SetActive(false);
    }
}

void LeaderboardController::LeanButtonAplha(Platform::UI::Image* background, float alpha, float duration)
{
    if (!mainMenuView || !background) return;
    Platform::UI::WidgetTweens::Opacity(*background, alpha, duration);
}

void LeaderboardController::PrepareEndOfGameView(Difficulties difficulty)
{
    AnimateSelection(difficulty, 0, true);
}

Platform::Task LeaderboardController::ShowAtOldPlace(RankController& playerRow, const RankData& oldPlayerData, int oldIndex)
{
    // oldIndex counts from 0 and the shown place from 1, so index 4 reads as place 5.
    if (playerRanking) playerRanking->Initialize(oldIndex + 1, oldPlayerData.NickName, oldPlayerData.Points, true);
    // The scroll is awaited before the screen is activated, so the list already stands at the old
    // place when it appears.
    if (auto* row = playerRow.Object().GetComponent<RectTransform>()) co_await ScrollToPosition(*row, 1.0f);
    Object().SetActive(true);
}

void LeaderboardController::OnCountedPoints(int points)
{
    if (playerRanking) playerRanking->SetPoints(points);
}

void LeaderboardController::OnCountedPosition(int position)
{
    if (playerRanking) playerRanking->SetPosition(position);
}

Platform::Task LeaderboardController::ScrollToPosition(RectTransform& child, float duration)
{
    RectTransform* content = ContentRect();
    RectTransform* viewport = ViewportRect();
    if (!content || !viewport) throw std::logic_error("the leaderboard " + Object().Path() + " has no list content in a viewport");
    // The layout of the list, also while the screen is still hidden.
    Platform::UI::LayoutRebuilder::RebuildNow(*content);
    Platform::Vec3 v = viewport->LocalPosition();
    Platform::Vec3 c = child.LocalPosition();
    // Moving the content by the negated sum cancels both offsets: with the viewport at y 0 and the
    // row at y -800, the content goes to y 800.
    Platform::Vec3 target {-(v.x + c.x), -(v.y + c.y), 0};
    Platform::Vec3 now = content->LocalPosition();
    Platform::Vec3 d = now - target;
    // The squared distance spares a root; 1e-10 means closer than 0.00001 units.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) co_return;
    float h = content->Size().y;
    // With a height of 3000 and the content at 2500, a target of 2700 is skipped, while one of
    // 2300 still scrolls back.
    if (now.y > h - 600 && now.y < target.y) co_return;
    // Handing the tween to the base class lets it be cancelled together with the rank-change
    // sequence.
    KeepContentTween(Platform::UI::WidgetTweens::LocalPosition(*content, target, duration));
    if (duration > 0) co_await Platform::Delay(static_cast<int>(duration * 1000));
}

} // namespace Tandorel
