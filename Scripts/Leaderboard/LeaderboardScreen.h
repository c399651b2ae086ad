#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Scene/WeakRef.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Difficulties.h"
#include "Scripts/PersistedLeaderboard.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::UI {
class Button;
class RectTransform;
class ScrollRect;
} // namespace Platform::UI

namespace Tandorel {
class GameController;
class RankController;
} // namespace Tandorel

namespace Tandorel::Leaderboard {

// Makes one row view at the end of `parent`'s children.
using RowFactory = std::function<RankController&(Platform::SceneObject& parent)>;

// What the leaderboard screens share: the row pool under the list content, the menu view's
// fill by the row rule, the clean-up of floating copies, and the rank-change animation, whose
// steps that differ between the screens are the hooks below.
//
// The scene arranges the list so: the row views are direct children of `rankingsRoot`, which
// is the scroll view's content and the first child of its parent, the viewport; any further
// child of the viewport is a floating copy of the player's row.
class LeaderboardScreen : public Platform::Component {
public:
    // Set in the scene.
    GameController* gameController = nullptr;
    Platform::UI::Button* continueButton = nullptr;
    Platform::SceneObject* rankingsRoot = nullptr;
    RankController* playerRanking = nullptr;
    Platform::UI::ScrollRect* scrollRect = nullptr;
    Platform::SceneObject* mainMenu = nullptr;
    // The row views are made by `rowFactory` the first time the list is filled, `poolSize` of
    // them, so start-up does not pay for rows nobody looks at; they are then reused by every
    // showing. The floating copy of the player's row is made by it too.
    RowFactory rowFactory;
    int poolSize = 0;
    // True while the screen is in the menu view; the value before the first showing is the
    // scene's. It decides the wiring made when the screen is first shown.
    bool mainMenuView = false;

    virtual void Show(Difficulties difficulty, bool animateSelection) = 0;
    // The end-of-game view: the player's points count up from the old to the new total and
    // the row climbs to its new place. Returns at the sequence's first wait. A sequence still
    // running is cancelled first, its floating copy removed.
    void ShowWithAnimation(Difficulties difficulty, RankData oldPlayerData, RankData newPlayerData);
    // Scrolls the list so that the row `child` comes to the scroll view's pivot; completes
    // when the scroll has ended.
    virtual Platform::Task ScrollToPosition(Platform::UI::RectTransform& child, float duration) = 0;
    // Removes every floating copy of the player's row beside the list content.
    void DestroyOldDuplicates();

    Difficulties CurrentDifficulty() const { return currentDifficulty; }
    bool IsPlayingRankChange() const { return !sequence.IsDone(); }
    // The row pool as last found, in hierarchy order.
    const std::vector<RankController*>& RanksControllers() const { return ranksControllers; }

    // Runs `action`, writing an error that escapes it to the log as "`what`: error"; for click
    // handlers. A fatal error goes on.
    static void Guarded(const char* what, const std::function<void()>& action);

protected:
    LeaderboardScreen() = default;

    // The fill of the menu view: the pool filled by the row rule from the stored players and
    // the player's entry, the rest hidden. Returns the player's row, or nullptr when the pool
    // ran out before it. Throws when the leaderboard has no list for the difficulty.
    RankController* FillMenuView(Difficulties difficulty);
    // Starts the menu view's scroll to the player's row, replacing one still running; with no
    // row for the player the scroll is skipped with an error line.
    void ScrollMenuViewTo(RankController* playerRow);
    // Stops a rank change still running: its waits and tweens, its floating copy, and the
    // player row's height back to what it was.
    void CancelRankChange();
    // The tween of the list content that ScrollToPosition runs; cancelled with the sequence.
    void KeepContentTween(Platform::TweenHandle tween) { contentTween = std::move(tween); }
    Platform::UI::RectTransform* ContentRect() const;
    Platform::UI::RectTransform* ViewportRect() const;

    // Hooks of the rank-change animation.
    // The set-up of the end-of-game view (header or difficulty buttons).
    virtual void PrepareEndOfGameView(Difficulties difficulty) = 0;
    // Shows the screen with the list laid out and scrolled to the player's old place.
    virtual Platform::Task ShowAtOldPlace(RankController& playerRow, const RankData& oldPlayerData, int oldIndex) = 0;
    // Every step of the points' count and of the floating copy's place count.
    virtual void OnCountedPoints(int points) { (void)points; }
    virtual void OnCountedPosition(int position) { (void)position; }

    Difficulties currentDifficulty = Difficulties::Easy;
    std::vector<RankController*> ranksControllers;

private:
    std::vector<RankController*> FindPool();
    Platform::Task RankChange(Difficulties difficulty, RankData oldPlayerData, RankData newPlayerData);
    Platform::Task MenuScroll(Platform::WeakRef<RankController> playerRow);

    Platform::Task sequence;
    Platform::Task menuScroll;
    Platform::TweenHandle contentTween;
    Platform::TweenHandle pointsTween;
    Platform::TweenHandle positionTween;
    Platform::TweenHandle sizeTween;
    Platform::WeakRef<RankController> animatedRow;
    Platform::Vec2 animatedRowSize;
};

} // namespace Tandorel::Leaderboard
