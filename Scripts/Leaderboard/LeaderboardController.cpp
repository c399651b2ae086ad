/*
 * Drives the leaderboard's menu view and supplies the steps of the end-of-game view that concern
 * the whole screen. Show fills the list for a difficulty, lays it out and starts the scroll to the
 * player's row; a tab press comes back to Show through SelectDifficulty. For the end of a game the
 * base class calls PrepareEndOfGameView and ShowAtOldPlace from its rank-change sequence, and both
 * views scroll through ScrollToPosition. The mainMenuView flag must be set before the screen is
 * first activated, because OnCreated wires the buttons by it.
 */
#include "Scripts/Leaderboard/LeaderboardController.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardTabController.h"
#include "Scripts/Leaderboard/VectorText.h"
#include "Scripts/RankController.h"

namespace Tandorel::Leaderboard {

using Platform::Log;
using Platform::UI::RectTransform;

namespace {

// Puts a rectangle back where it was when the guard goes, also when the step that moved it
// fails or is cancelled.
struct RestoreWorldPosition {
    // Weak, because the rectangle can be destroyed while the coroutine holding the guard is
    // waiting.
    Platform::WeakRef<RectTransform> rect;
    Platform::Vec3 position;
    ~RestoreWorldPosition()
    {
        if (RectTransform* r = rect.Get()) r->SetWorldPosition(position);
    }
};

} // namespace

std::array<std::pair<LeaderboardTabController*, Difficulties>, 3> LeaderboardController::Tabs() const
{
    return {{{easyTabController, Difficulties::Easy}, {mediumTabController, Difficulties::Medium}, {hardTabController, Difficulties::Hard}}};
}

void LeaderboardController::OnCreated()
{
    if (mainMenuView) {
        // The init-capture copies the difficulty into the stored callback, which outlives this
        // loop. The inner lambda may capture by reference because Guarded runs it before
        // returning.
        for (auto [tab, difficulty] : Tabs())
            if (tab) tab->RegisterCall([this, difficulty = difficulty] { Guarded("The leaderboard tab failed", [&] { SelectDifficulty(difficulty); }); });
    } else if (continueButton) {
        continueButton->OnClick.RemoveAllCodeListeners();
        continueButton->OnClick.AddListener([this] { OnContinueClick(); });
    }
}

void LeaderboardController::Show(Difficulties difficulty, bool animateSelection)
{
    // A running rank change uses the same pooled rows, so it has to stop before they are filled
    // again.
    CancelRankChange();
    mainMenuView = true;
    AnimateSelection(difficulty, animateSelection ? 0.3f : 0.0f);
    currentDifficulty = difficulty;
    RankController* playerRow = FillMenuView(difficulty);
    // The rows have just changed, so the layout is rebuilt before the scroll that depends on their
    // positions.
    if (RectTransform* content = ContentRect()) Platform::UI::LayoutRebuilder::RebuildNow(*content);
    ScrollMenuViewTo(playerRow);
    Object().SetActive(true);
}

void LeaderboardController::SelectDifficulty(Difficulties difficulty)
{
    if (difficulty != currentDifficulty) Show(difficulty, true);
}

void LeaderboardController::AnimateSelection(Difficulties difficulty, float duration)
{
    for (auto [tab, tabDifficulty] : Tabs())
        if (tab) tab->AnimateSelection(tabDifficulty == difficulty, duration);
}

void LeaderboardController::OnContinueClick()
{
    // It logs a failure of its own.
    if (gameController) gameController->OnLeaderboardHide();
    Object().SetActive(false);
    if (mainMenu) mainMenu->SetActive(true);
}

void LeaderboardController::PrepareEndOfGameView(Difficulties difficulty)
{
    if (headerLabel) headerLabel->Text = std::string(Platform::Json::EnumName(difficulty));
}

// Opens the screen off to the side, scrolls it to the player's old row and lets the guard bring it
// back when the coroutine ends. If the row has no rectangle there is no scroll, and the screen
// returns at once.
Platform::Task LeaderboardController::ShowAtOldPlace(RankController& playerRow, const RankData&, int)
{
    auto* screen = Object().GetComponent<RectTransform>();
    if (!screen) throw std::logic_error("the leaderboard screen " + Object().Path() + " has no RectTransform");
    // Laid out and scrolled far outside the visible area, so the list is seen only in place.
    RestoreWorldPosition restore {screen->Weak(), screen->WorldPosition()};
    screen->SetWorldPosition({10000, 0, 0});
    Object().SetActive(true);
    auto* row = playerRow.Object().GetComponent<RectTransform>();
    if (row) co_await ScrollToPosition(*row, 0.0f);
}

// Moves the list content rather than the row. The references are turned into weak ones before the
// first wait and looked up again after it, since the objects may be gone by then; in that case it
// ends quietly.
Platform::Task LeaderboardController::ScrollToPosition(RectTransform& child, float duration)
{
    RectTransform* content = ContentRect();
    RectTransform* viewport = ViewportRect();
    if (!content || !viewport) throw std::logic_error("the leaderboard " + Object().Path() + " has no list content in a viewport");
    Platform::WeakRef<RectTransform> contentRef = content->Weak();
    Platform::WeakRef<RectTransform> viewportRef = viewport->Weak();
    Platform::WeakRef<RectTransform> childRef = child.Weak();
    Log::Info("Size start: " + FloatText(content->Size().y));
    co_await Platform::Delay(300);
    content = contentRef.Get();
    viewport = viewportRef.Get();
    RectTransform* row = childRef.Get();
    if (!content || !viewport || !row) co_return;
    Log::Info("Size end: " + FloatText(content->Size().y));
    float v = viewport->LocalPosition().y;
    Log::Info("viewportLocalPosition: " + FloatText(v));
    // The content moves opposite to the row's offset: with the viewport at 0 and the row at -450,
    // the content goes to 450.
    float y = -(v + row->LocalPosition().y);
    Log::Info("Scroll Result: " + VectorText(content->LocalPosition()) + " -> " + VectorText(Platform::Vec2 {0, y}) +
              " / local position: " + VectorText(row->LocalPosition()));
    KeepContentTween(Platform::UI::WidgetTweens::LocalPosition(*content, {0, y, 0}, duration));
    // The tween runs by itself, so this wait makes a caller resume about when it ends: 3.0 s gives
    // 3000 ms. With duration 0 the coroutine ends without waiting.
    if (duration > 0) co_await Platform::Delay(static_cast<int>(duration * 1000));
}

} // namespace Tandorel::Leaderboard
