/*
 * Fills the end-of-game panel and runs its timed animations, then hands the player on to the
 * leaderboard, a new game or the word's translation. Show resets the cells, labels and buttons,
 * then spawns two independent tasks, one for the letters and one for the numbers. Both tasks
 * compare the showing they belong to with the shared counter after their waits, and give up once a
 * later Show has raised it. The scores for the leaderboard are not displayed here; they travel
 * inside the continue button's handler.
 */
#include "Scripts/GameEnd/GameEndController.h"

#include "Platform/Log/Log.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/WordsHelper.h"
#include "Scripts/GameController.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/GameEnd/GameEndTexts.h"
#include "Scripts/WordInfo/WordInfoController.h"

#include <algorithm>

namespace Tandorel {

namespace {

// The score labels start at this scale, and CountLabel grows them to 1 while they count.
constexpr float StartScale = 0.8f;
constexpr int FirstCountMilliseconds = 200;
constexpr float NewWordsSeconds = 1;
constexpr float ScoreSeconds = 2;
// Equal to ScoreSeconds, so each score starts as the one before it ends; changing one alone makes
// the counts overlap or leaves a gap.
constexpr int BetweenScoresMilliseconds = 2000;
constexpr int FirstCellMilliseconds = 500;
constexpr int BetweenCellsMilliseconds = 30;

} // namespace

void GameEndController::Show(const std::string& remainingWord, int baseScore, int timeBonusScore, int totalScore,
                             int oldLeaderboardScore, int newLeaderboardScore, Languages language,
                             const std::string& category, Difficulties difficulty, int newWords)
{
    Platform::Log::Info("Remaining word " + remainingWord);
    // Raised before either task is spawned, so both belong to this showing and those of earlier
    // ones stop at their next check.
    const int showing = ++showings;

    std::vector<CellController*> cells;
    if (remainingWordContainer) cells = remainingWordContainer->GetComponentsInChildren<CellController>(true);
    const auto letters = WordsHelper::GetCharArray(remainingWord, language);
    // With 5 cells, a word of 7 letters fills 5 and the last 2 letters are dropped; a word of 3
    // letters fills 3 and the other 2 cells are hidden. Without a container there are no cells and
    // this is 0.
    const size_t filled = std::min(letters.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i < filled) cells[i]->SetLetter(letters[i]);
        cells[i]->Object().SetActive(i < filled);
    }
    if (letters.size() > cells.size())
        Platform::Log::Info("The closing word has " + std::to_string(letters.size()) + " letters; the panel shows the first "
                            + std::to_string(cells.size()));

    for (auto* label : {baseScoreValue, timeBonusValue, totalScoreValue, newWordsScore}) {
        if (!label) continue;
        // What an earlier showing still counts stops here.
        Tweens().StopAll(label->Object());
        // This label has no starting 0 and no scaling; it stays empty until CountUp writes its
        // first text.
        if (label == newWordsScore) {
            label->Text.clear();
            continue;
        }
        label->Text.assign(1, '0');
        if (auto* rect = label->Object().GetComponent<Platform::UI::RectTransform>())
            rect->LocalScale = {StartScale, StartScale, StartScale};
    }

    // The handlers capture by value because they run long after Show has returned, when its
    // reference parameters may no longer be valid.
    Rebind(continueButton, [this, oldLeaderboardScore, newLeaderboardScore] {
        OnToMenuClick(oldLeaderboardScore, newLeaderboardScore);
    });
    Rebind(againButton, [this, language, category, difficulty] { OnAgainClick(language, category, difficulty); });
    Rebind(tranlationButton, [this, language, remainingWord, category] { OnTranslation(language, remainingWord, category); });

    Platform::Spawn(AnimateCells(cells, static_cast<int>(filled)), this);
    Object().SetActive(true);
    Platform::Spawn(CountUp(showing, baseScore, timeBonusScore, totalScore, newWords), this);
}

// The vector is taken by value so that the coroutine owns its list across the waits, after Show's
// own list is gone. Cell i starts about 500 + 30 * i ms in, so cell 4 starts at about 620 ms.
Platform::Task GameEndController::AnimateCells(std::vector<CellController*> remainingWordCells, int length)
{
    const int showing = showings;
    co_await Platform::Delay(FirstCellMilliseconds);
    for (int i = 0; i < length && i < static_cast<int>(remainingWordCells.size()); ++i) {
        // Checked before each cell, since a later Show may have given these cells other letters
        // during the wait.
        if (showing != showings) co_return;
        remainingWordCells[static_cast<size_t>(i)]->Animate();
        co_await Platform::Delay(BetweenCellsMilliseconds);
    }
}

// New words and base score start at 200 ms, the time bonus at 2200 ms and the total at 4200 ms,
// which ends at 6200 ms. Each wait is followed by a check, so an old showing cannot count over
// labels that a later one has reset.
Platform::Task GameEndController::CountUp(int showing, int baseScore, int timeBonusScore, int totalScore, int newWords)
{
    co_await Platform::Delay(FirstCountMilliseconds);
    if (showing != showings) co_return;
    if (newWordsScore) {
        // The tween outlives this block, so it holds the label weakly and skips the update if the
        // label is gone.
        Platform::WeakRef<Platform::UI::Label> label(newWordsScore);
        // The label's object is set as the tween's target, which is how StopAll in Show finds it.
        Tweens()
            .Float(0, static_cast<float>(newWords), NewWordsSeconds,
                   [label, newWords](float v) {
                       if (auto* target = label.Get()) target->Text = GameEndTexts::NewWords(v, newWords);
                   })
            .SetTarget(newWordsScore->Object());
    }
    // No wait comes before this, so the base score counts alongside the new words and ends a
    // second after them.
    CountLabel(baseScoreValue, baseScore);
    co_await Platform::Delay(BetweenScoresMilliseconds);
    if (showing != showings) co_return;
    CountLabel(timeBonusValue, timeBonusScore);
    co_await Platform::Delay(BetweenScoresMilliseconds);
    if (showing != showings) co_return;
    CountLabel(totalScoreValue, totalScore);
}

void GameEndController::CountLabel(Platform::UI::Label* label, int target)
{
    // A missing label is skipped, but CountUp still waits its turn, so the other scores keep their
    // times.
    if (!label) return;
    // Takes as long as the count, so the label reaches full size with its final number.
    if (auto* rect = label->Object().GetComponent<Platform::UI::RectTransform>())
        Platform::UI::WidgetTweens::Scale(*rect, {1, 1, 1}, ScoreSeconds);
    Platform::WeakRef<Platform::UI::Label> weak(label);
    Tweens()
        .Float(0, static_cast<float>(target), ScoreSeconds,
               [weak](float v) {
                   if (auto* shown = weak.Get()) shown->Text = GameEndTexts::Count(v);
               })
        .SetTarget(label->Object());
}

void GameEndController::OnToMenuClick(int oldLeaderboardScore, int newLeaderboardScore)
{
    Object().SetActive(false);
    if (gameController) gameController->OnGameEndPopupContinue(oldLeaderboardScore, newLeaderboardScore);
}

void GameEndController::OnAgainClick(Languages language, const std::string& category, Difficulties difficulty)
{
    Object().SetActive(false);
    if (gameController) gameController->StartGame(language, category, difficulty);
}

void GameEndController::OnTranslation(Languages language, const std::string& remainingWord, const std::string& category)
{
    // Unlike the other two handlers, this one leaves the panel active, so continue and again
    // remain available afterwards.
    if (wordInfoController) wordInfoController->Open(language, remainingWord, category);
}

} // namespace Tandorel
