/*
 * Fills the leaderboard's list for the menu and plays the climb to a new rank after a game. Both
 * paths sort the player into a copy of the stored computers, collect the row views under
 * rankingsRoot and hand entries to them through FillPool. The menu path is FillMenuView, then
 * ScrollMenuViewTo with the row it returned; the end-of-game path is ShowWithAnimation, which
 * keeps the RankChange coroutine in `sequence`. They share the rows and the content tween, so
 * CancelRankChange has to run before the rows are used for something else.
 */
#include "Scripts/Leaderboard/LeaderboardScreen.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardRanking.h"
#include "Scripts/RankController.h"

#include <algorithm>
#include <map>

namespace Tandorel::Leaderboard {

using Platform::Log;
using Platform::UI::LayoutRebuilder::RebuildNow;
using Platform::UI::RectTransform;
namespace WidgetTweens = Platform::UI::WidgetTweens;

namespace {

RectTransform& RectOf(const RankController& row)
{
    auto* rect = row.Object().GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("the row view " + row.Object().Path() + " has no RectTransform");
    return *rect;
}

// Fills the pool's rows in order with the entries of `ranking` whose index `shows` keeps, while
// rows last, and hides the rows left over. Returns the player's row, or nullptr when the pool
// ran out before it; `byIndex`, when given, gets every filled row under its entry's index.
template <typename Shows>
RankController* FillPool(const std::vector<RankController*>& pool, const Ranking& ranking, Shows shows,
                         std::map<int, RankController*>* byIndex = nullptr)
{
    RankController* playerRow = nullptr;
    size_t i = 0;
    for (int index = 0; index < static_cast<int>(ranking.entries.size()) && i < pool.size(); ++index) {
        // A skipped entry uses no row, so `i` counts rows while `index` counts entries: for an
        // animation window starting at index 50, pool[0] shows place 51.
        if (!shows(index)) continue;
        const RankData& entry = ranking.entries[static_cast<size_t>(index)];
        RankController& row = *pool[i];
        row.Initialize(index + 1, entry.NickName, entry.Points, index == ranking.playerIndex);
        if (index == ranking.playerIndex) playerRow = &row;
        if (byIndex) (*byIndex)[index] = &row;
        ++i;
    }
    for (; i < pool.size(); ++i) pool[i]->Disable();
    return playerRow;
}

} // namespace

RectTransform* LeaderboardScreen::ContentRect() const
{
    // The scroll view's own content has priority; rankingsRoot is the fallback.
    if (scrollRect && scrollRect->Content) return scrollRect->Content;
    return rankingsRoot ? rankingsRoot->GetComponent<RectTransform>() : nullptr;
}

RectTransform* LeaderboardScreen::ViewportRect() const
{
    if (rankingsRoot && rankingsRoot->Parent()) return rankingsRoot->Parent()->GetComponent<RectTransform>();
    return nullptr;
}

// Runs an action at the edge of the screen code, such as a button press, and turns its standard
// exceptions into a log line. FatalError is caught first so that it passes on to the caller.
void LeaderboardScreen::Guarded(const char* what, const std::function<void()>& action)
{
    try {
        action();
    } catch (const Platform::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    }
}

std::vector<RankController*> LeaderboardScreen::FindPool()
{
    if (!rankingsRoot) throw std::logic_error("the leaderboard " + Object().Path() + " has no rankingsRoot");
    // Rows are made on demand, when the list has no children at all; rows already there are
    // reused, whatever poolSize says.
    if (rankingsRoot->ChildCount() == 0 && rowFactory)
        for (int i = 0; i < poolSize; ++i) rowFactory(*rankingsRoot).Object().SetActive(false);
    return rankingsRoot->GetComponentsInChildren<RankController>(true);
}

void LeaderboardScreen::DestroyOldDuplicates()
{
    if (!rankingsRoot || !rankingsRoot->Parent()) return;
    Platform::SceneObject& viewport = *rankingsRoot->Parent();
    // The list content is the viewport's first child; everything after it is a copy.
    while (viewport.ChildCount() > 1) {
        // Removes child 1 unless that is the list itself, then child 0, so rankingsRoot survives
        // in whichever position it stands. DestroyNow matters: the loop waits for ChildCount to
        // fall.
        Platform::SceneObject& extra = viewport.Child(&viewport.Child(1) == rankingsRoot ? 0 : 1);
        extra.DestroyNow();
    }
}

RankController* LeaderboardScreen::FillMenuView(Difficulties difficulty)
{
    const auto& entries = gameController->GetLeaderboard(difficulty);
    RankData player = gameController->GetPlayerRankData(difficulty);
    DestroyOldDuplicates();
    // The rank change turns scrolling by hand off, so the menu view has to turn it on again.
    if (scrollRect) scrollRect->Enabled = true;
    ranksControllers = FindPool();
    Ranking list = RankWithPlayer(entries, player);
    // The player's row is null when the pool is used up too early: a player at place 100 needs 64
    // rows, namely 29 top places, 4 tenth places and places 70 to 100.
    return FillPool(ranksControllers, list, [&list](int index) { return IsMenuRow(index, list.playerIndex); });
}

void LeaderboardScreen::ScrollMenuViewTo(RankController* playerRow)
{
    // An earlier scroll is stopped in both its parts, the tween and the waiting task, before a new
    // one may start.
    if (contentTween.IsActive()) contentTween.Cancel();
    menuScroll = {};
    if (!playerRow) {
        Log::Error("The leaderboard " + Object().Path() + " has no row for the player (its " +
                   std::to_string(ranksControllers.size()) + " row views are all used); the list is not scrolled");
        return;
    }
    menuScroll = MenuScroll(playerRow->Weak());
}

// Handles its own exceptions because ScrollMenuViewTo stores the task without awaiting it, so they
// would not reach a Guarded call there.
Platform::Task LeaderboardScreen::MenuScroll(Platform::WeakRef<RankController> playerRow)
{
    try {
        if (RankController* row = playerRow.Get()) co_await ScrollToPosition(RectOf(*row), 1.0f);
    } catch (const Platform::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("The leaderboard's scroll stopped: ") + e.what());
    }
}

// Stops a running rank change and puts the borrowed parts back; it does nothing once the sequence
// has finished. The coroutine goes first, so it cannot start another tween after the present ones
// are cancelled.
void LeaderboardScreen::CancelRankChange()
{
    if (sequence.IsDone()) return;
    sequence = {};
    for (auto* tween : {&contentTween, &pointsTween, &positionTween, &sizeTween}) tween->Cancel();
    // The row may have been caught while shrinking, and as part of the pool it would keep that
    // reduced height at its next use. The reference is set shortly before the shrinking starts.
    if (RankController* row = animatedRow.Get()) RectOf(*row).SetSize(animatedRowSize);
    animatedRow.Reset();
    DestroyOldDuplicates();
}

void LeaderboardScreen::ShowWithAnimation(Difficulties difficulty, RankData oldPlayerData, RankData newPlayerData)
{
    CancelRankChange();
    if (contentTween.IsActive()) contentTween.Cancel();
    menuScroll = {};
    // Must be set before the sequence activates the screen, since the buttons are wired by this
    // flag on creation.
    mainMenuView = false;
    sequence = RankChange(difficulty, std::move(oldPlayerData), std::move(newPlayerData));
}

// Plays the climb in timed steps: the list appears at the old place, the points count up, a copy
// of the player's row takes over while the original shrinks away, the list scrolls beneath the
// copy, and the original grows back at the new place. The data comes by value, so it lives in the
// coroutine frame across the waits. After a wait the rows may be gone, which is what the weak
// references are checked for.
Platform::Task LeaderboardScreen::RankChange(Difficulties difficulty, RankData oldPlayerData, RankData newPlayerData)
{
    try {
        // Set-up.
        PrepareEndOfGameView(difficulty);
        DestroyOldDuplicates();
        const auto& stored = gameController->GetLeaderboard(difficulty);
        if (scrollRect) scrollRect->Enabled = false;
        ranksControllers = FindPool();
        const std::vector<RankController*> pool = ranksControllers;
        const int oldPoints = oldPlayerData.Points;
        const int newPoints = newPlayerData.Points;
        // Sorted with the old points first, so `o` is the place before the game; the new total is
        // put in after the list has been shown there.
        Ranking ranks = RankWithPlayer(stored, oldPlayerData);
        const int o = ranks.playerIndex;
        std::map<int, RankController*> controllersByPositionIndex;

        // The rows of the window around the player's old place.
        RankController* playerRow =
            FillPool(pool, ranks, [o](int index) { return IsInAnimationWindow(index, o); }, &controllersByPositionIndex);
        // From index 150 on, the player's row is the 151st of the window, so a smaller pool ends
        // here. The screen opens all the same, with its Continue button.
        if (!playerRow) {
            Log::Error("The leaderboard " + Object().Path() + " has " + std::to_string(pool.size()) +
                       " row views, too few for the player's place " + std::to_string(o + 1) + "; no rank change is shown");
            Object().SetActive(true);
            co_return;
        }
        RectTransform& rectTrans = RectOf(*playerRow);
        Platform::WeakRef<RankController> playerRowRef = playerRow->Weak();

        co_await ShowAtOldPlace(*playerRow, oldPlayerData, o);
        if (!playerRowRef.Get()) co_return;

        // The new total sorted in.
        ranks.entries[static_cast<size_t>(o)].Points = newPoints;
        // Changing the points leaves the player's mark in place, which is how Resort finds the
        // entry. For a climb `n` is smaller than `o`.
        const int n = Resort(ranks);
        co_await Platform::Delay(700);

        Log::Info("Animating points");
        pointsTween = Platform::Scene::Current()
                          .Tweens()
                          .Float(static_cast<float>(oldPoints), static_cast<float>(newPoints), 1.0f,
                                 [this, playerRowRef](float value) {
                                     if (RankController* row = playerRowRef.Get()) row->SetPoints(static_cast<int>(value));
                                     OnCountedPoints(static_cast<int>(value));
                                 })
                          .SetTarget(Object());
        // With the place unchanged there is nothing to move; the points tween is held by the
        // screen and goes on counting after this return.
        if (n == o) co_return;

        co_await Platform::Delay(700);
        if (!playerRowRef.Get()) co_return;
        Log::Info("Creating duplicate");
        // The copy is placed beside the list, not in it, so it stands still while the content
        // scrolls. As an extra child of the viewport it is also what DestroyOldDuplicates removes
        // after an interruption.
        Platform::SceneObject& viewport = *playerRow->Object().Parent()->Parent();
        RankController& rankDuplicateController = rowFactory(viewport);
        Platform::SceneObject& rankDuplicate = rankDuplicateController.Object();
        rankDuplicate.SetName("RankDuplicate");
        rankDuplicateController.CopyLookOf(*playerRow);
        RectTransform& rankDuplicateTransform = RectOf(rankDuplicateController);
        rankDuplicateTransform.SetSize(rectTrans.Size());
        rankDuplicateTransform.SetWorldPosition(rectTrans.WorldPosition());
        rankDuplicateTransform.LocalScale = rectTrans.LocalScale;
        rankDuplicate.SetActive(true);
        rankDuplicateController.IsLocalPlayer = true;
        // The count on the original began 700 ms ago and takes 1 s, so the copy gets the final
        // total directly.
        rankDuplicateController.SetPoints(newPoints);
        Platform::WeakRef<RankController> duplicateRef = rankDuplicateController.Weak();

        Log::Info("Shrinking original");
        RectTransform* parentRectTrans = rectTrans.ParentRect();
        auto rebuildList = [parent = Platform::WeakRef<RectTransform>(parentRectTrans)] {
            if (RectTransform* p = parent.Get()) RebuildNow(*p);
        };
        // The row and its full size are noted before the tween starts, because CancelRankChange
        // needs them to undo a half-finished shrink.
        animatedRow = playerRowRef;
        animatedRowSize = rectTrans.Size();
        // Height goes to 0 and width stays, so the rows below close the gap.
        sizeTween = WidgetTweens::Size(rectTrans, {rectTrans.Size().x, 0}, 0.7f, rebuildList).OnComplete([playerRowRef] {
            if (RankController* row = playerRowRef.Get()) row->Disable();
        });
        co_await Platform::Delay(700);

        Log::Info("Scrolling");
        // A climb of more than the window's rows lands on the window's first row.
        const int target = std::max(n, FirstWindowIndex(o));
        if (target != n)
            Log::Error("The player climbs from place " + std::to_string(o + 1) + " to " + std::to_string(n + 1) +
                       ", beyond the rows on screen; the row lands at the top of the list, place " +
                       std::to_string(target + 1) + " there");
        // With o = 200 and n = 30 the window starts at index 50, so the target is 50 and the map
        // surely has a row for it; looking up 30 would throw.
        RankController* replacingRankContoller = controllersByPositionIndex.at(target);
        // The number counts to the true new place even when the row lands lower. It starts at
        // once, while ScrollToPosition waits 300 ms before its own 3 s, so the number arrives
        // slightly ahead of the list.
        positionTween = Platform::Scene::Current()
                            .Tweens()
                            .Float(static_cast<float>(o + 1), static_cast<float>(n + 1), 3.0f,
                                   [this, duplicateRef](float value) {
                                       if (RankController* copy = duplicateRef.Get()) copy->SetPosition(static_cast<int>(value));
                                       OnCountedPosition(static_cast<int>(value));
                                   })
                            .SetTarget(Object());
        co_await ScrollToPosition(RectOf(*replacingRankContoller), 3.0f);

        // The drop into the new place.
        if (!playerRowRef.Get() || !duplicateRef.Get()) co_return;
        sizeTween.Cancel();
        playerRow->Initialize(n + 1, newPlayerData.NickName, newPlayerData.Points, true);
        // Taking the sibling index of the row at the target puts the player's row there and pushes
        // that row and those after it down.
        playerRow->Object().SetSiblingIndex(replacingRankContoller->Object().SiblingIndex());
        // The row grows back to the copy's size, which still has the original height. When it is
        // done the row needs no restoring any more, and the copy is removed.
        sizeTween = WidgetTweens::Size(rectTrans, rankDuplicateTransform.Size(), 0.7f, rebuildList).OnComplete([this, duplicateRef] {
            animatedRow.Reset();
            if (RankController* copy = duplicateRef.Get()) copy->Object().Destroy();
        });

        // The rows passed over move one place down; the others keep their numbers.
        size_t i = 0;
        // Skipping the target leaves a gap for the player: with o = 5 and n = 2, pool[0] and
        // pool[1] keep places 1 and 2, and pool[2] to pool[4] become 4 to 6.
        for (int index = 0; index < static_cast<int>(ranks.entries.size()) && i < pool.size(); ++index) {
            if (!IsInAnimationWindow(index, o) || index == target) continue;
            pool[i]->SetPosition(index + 1);
            pool[i]->Object().SetActive(true);
            ++i;
            // Stopping at the old place leaves the player's own row, pool[5] in that example, with
            // the number set above, and the rows below it unchanged.
            if (index >= o) break;
        }
    } catch (const Platform::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("The leaderboard's rank change stopped: ") + e.what());
        // The screen still opens, so its Continue button leads on to the menu.
        if (!Object().ActiveSelf()) Object().SetActive(true);
    }
}

} // namespace Tandorel::Leaderboard
