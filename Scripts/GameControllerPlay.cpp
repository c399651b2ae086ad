// The game in progress: dealing, showing, judging selections, tips, pause and quit.

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Math/Saturating.h"
#include "Platform/Random/Random.h"
#include "Platform/Services/Analytics.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/Category/DifficultySelectonController.h"
#include "Scripts/ContentResources.h"
#include "Scripts/Game/Board/BoardCheck.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"
#include "Scripts/Services/AdsHelper.h"
#include "Scripts/Services/RateMyAppManager.h"
#include "Scripts/TimerController.h"
#include "Scripts/TipController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"
#include "Scripts/WordInfo/WordFooterController.h"

#include <exception>

namespace Tandorel {

using Platform::Json::EnumName;

namespace {

// The index's entry of a category of a language, or null.
const AvailableBoardsForCategory* CategoryEntry(const Tandorel::AvailableBoards& index, Languages language,
                                                const std::string& category)
{
    // The index is keyed by the enum's name for the language and by the category's own string. A
    // language or a category that is missing gives null, so the caller makes one test for both.
    const auto* forLanguage = index.Languages.Find(EnumName(language));
    return forLanguage ? forLanguage->Categories.Find(category) : nullptr;
}

// Null when the language, the category, its boards or the difficulty is missing from the index. A
// list that exists may still be empty, so callers test for both. The pointer leads into the index
// passed in and is good only as long as that index lives.
const std::vector<std::string>* BoardList(const Tandorel::AvailableBoards& index, Languages language,
                                          const std::string& category, Difficulties difficulty)
{
    const auto* forCategory = CategoryEntry(index, language, category);
    if (!forCategory || !forCategory->Boards) return nullptr;
    return forCategory->Boards->Find(difficulty);
}

} // namespace

// Chooses the board and stores a fresh game as the user record's LastGame, then lets
// StartExistingGame show it from there, so new and resumed games share one path to the screen.
void GameController::StartGame(Languages language, const std::string& category, Difficulties difficulty)
{
    TraceGameStart(EnumName(language), category, EnumName(difficulty));
    if (!persistedUserData) {
        Platform::Log::Error("No game can start: the account was deleted in this run");
        return;
    }
    const auto* list = BoardList(GetBoards(), language, category, difficulty);
    if (!list || list->empty()) {
        // The menus offer only lists with boards; anything else is refused and changes nothing.
        Platform::Log::Error("No boards for " + EnumName(language) + " / " + category + " / " + EnumName(difficulty));
        return;
    }
    auto& used = persistedUserData->UsedBoards;
    const std::string* board = nullptr;
    // List order decides: with A, B and C in the list and A used, B is dealt.
    for (const auto& name : *list)
        if (!used.contains(name)) {
            board = &name;
            break;
        }
    // Once the whole list has been played the set is emptied and the list starts over: after A, B
    // and C the next game gets A again. The set is emptied as a whole, not just of this list's
    // names.
    if (!board) {
        used.clear();
        board = &list->front();
    }
    // Marked before the board is loaded, so a board that StartExistingGame refuses is passed over
    // by the next deal instead of being chosen again.
    used.insert(*board);

    auto game = std::make_shared<Game>();
    game->Name = *board;
    game->Language = language;
    game->Category = category;
    game->Difficulty = difficulty;
    // Sized from the difficulty alone, because the board file has not been read at this point.
    game->BoardCompleted = Platform::Grid<bool>(BoardHelper::GetRowsCount(difficulty), BoardHelper::GetColumnsCount(difficulty));
    // It has to be a new object: ShowGameEnd compares this pointer with its own game and stops
    // when they differ, so the end sequence of the previous game can't appear over this one.
    persistedUserData->LastGame = game;

    StartExistingGame();
    // Comes after StartExistingGame, which initializes the timer. The clock then stands still
    // until one of the branches or callbacks below calls UnPauseGame.
    if (timerController) timerController->Pause();

    // Interstitial pacing.
    try {
        // Harder games weigh more: a difficulty of value 1 adds 2, so six such games take the
        // counter from 0 to 12. The sum saturates instead of overflowing.
        persistedUserData->AdsLimitCounter = Platform::SaturatingAdd(persistedUserData->AdsLimitCounter, static_cast<int>(difficulty) + 1);
        // Tested with >= because the steps can jump over 12, and because the counter keeps growing
        // while the second condition is false.
        if (persistedUserData->AdsLimitCounter >= 12 && RateMyAppManager::Instance().IsAlreadyDisplayed(*persistedUserData)) {
            TraceInterstitialReady();
            // The first callback resumes the clock and restarts the count. The second only resumes
            // it, so the counter stays at 12 or more and the next new game tries again.
            AdsHelper::Instance().ShowInterstitialAd(
                [this] {
                    UnPauseGame();
                    // Tested again because the account may have been deleted between the request
                    // and this callback.
                    if (persistedUserData) persistedUserData->AdsLimitCounter = 0;
                },
                [this] { UnPauseGame(); });
        } else {
            UnPauseGame();
        }
    } catch (const std::exception& e) {
        // A failure around the ad is only logged; the game is already on the screen and must not
        // stay paused.
        Platform::Log::Error(std::string("Interstatial FAIL: ") + e.what());
        UnPauseGame();
    }
}

// Everything that can refuse the game is tested before the board, the views or the menu are
// touched, so a missing or unfit board leaves the screen as it was.
void GameController::StartExistingGame()
{
    if (!persistedUserData || !persistedUserData->LastGame || persistedUserData->LastGame->IsFinished) return;
    Game& game = *persistedUserData->LastGame;
    const std::string path = BoardResourcePath(EnumName(game.Language), game.Category, game.Difficulty, game.Name);
    auto board = LoadOptionalResource<BoardData>(path);
    if (!board) {
        // A malformed board file has been named with its fault already.
        if (!Platform::Resources::Current().LoadText(path))
            Platform::Log::Error("The unfinished game is not resumed: its board \"" + path + "\" is not in the content");
        return;
    }
    if (auto fault = CheckBoardFits(*board, game); !fault.empty()) {
        Platform::Log::Error("Board \"" + path + "\" is not shown: " + fault);
        return;
    }
    // A game stored before the content changed is left as it was stored, and the menu stays:
    // the next new game replaces it.
    if (auto fault = CheckGameMatchesBoard(*board, game); !fault.empty()) {
        Platform::Log::Error("The unfinished game on board \"" + path + "\" is not resumed: it does not match the board shipped under that name ("
                             + fault + ")");
        return;
    }
    // Replaced only after both checks, so a refused board never displaces the data of the game
    // shown before.
    data = std::move(board);

    boardController = PickBoardController(game.Difficulty);
    if (!boardController) return;

    // Splits the board's words for the word list: all of them in placement order, repeats
    // included, and as a set those that no earlier finished game of this language found.
    const auto& located = UniqueWordCounterManager::Instance().GetLocatedWords(game.Language);
    std::vector<std::string> words;
    Platform::OrderedSet<std::string> newWords;
    for (const auto& placement : data->Placements) {
        words.push_back(placement.Word);
        if (!located.contains(placement.Word)) newWords.insert(placement.Word);
    }

    boardController->Initialize(data->Board, game);
    if (wordSelectionController) wordSelectionController->Initialize(*boardController);
    if (wordsController) wordsController->Initialize(words, newWords, game);
    if (timerController) timerController->Initialize(game);
    if (tipController) tipController->Initialize();
    if (wordFooterController) wordFooterController->Initialize();

    if (mainMenu) mainMenu->SetActive(false);
    // Must follow the timer's Initialize above, so that the pause applies to this game's clock.
    if (!persistedUserData->IsOnboardingFinished) {
        if (timerController) timerController->Pause();
        if (onboardingStart) onboardingStart->SetActive(true);
    } else if (persistedUserData->GamePlayed >= 2) {
        AdsHelper::Instance().ShowBanner();
    }
    // Raised after the banner test, so with onboarding finished and a count of 0 the first two
    // games show no banner and the third does. A resumed game counts too.
    persistedUserData->GamePlayed = Platform::SaturatingAdd(persistedUserData->GamePlayed, 1);
}

// Switches each view that is set, on for the wanted difficulty and off otherwise, so a board left
// from the last game disappears in the same pass. Null, with an error logged, when the wanted view
// is not set.
BoardController* GameController::PickBoardController(Difficulties difficulty)
{
    struct View {
        BoardController* view;
        Difficulties difficulty;
    };
    BoardController* picked = nullptr;
    for (View v : {View {hardBoardController, Difficulties::Hard}, View {mediumBoardController, Difficulties::Medium},
                   View {easyBoardController, Difficulties::Easy}}) {
        if (!v.view) continue;
        v.view->Object().SetActive(v.difficulty == difficulty);
        if (v.difficulty == difficulty) picked = v.view;
    }
    if (!picked) Platform::Log::Error("No board view for difficulty " + std::to_string(static_cast<int>(difficulty)));
    return picked;
}

// Only hides the views; data and boardController keep pointing to the last game.
void GameController::HideBoards()
{
    for (auto* view : {hardBoardController, mediumBoardController, easyBoardController})
        if (view) view->Object().SetActive(false);
}

bool GameController::SelectWord(CellController& startingCell, CellController& endingCell)
{
    // A selection still open when the game ended or was given up is not judged.
    if (!data || !persistedUserData || !persistedUserData->LastGame || persistedUserData->LastGame->IsFinished) return false;
    Game& game = *persistedUserData->LastGame;
    const Placement* match = nullptr;
    // Only the two end cells are compared, in order. A word placed from row 2, column 0 to row 2,
    // column 4 is not matched by a selection drawn from column 4 back to column 0.
    for (const auto& p : data->Placements)
        if (p.StartingRowIndex == startingCell.RowIndex && p.StartingColumnIndex == startingCell.ColumnIndex
            && p.EndingRowIndex == endingCell.RowIndex && p.EndingColumnIndex == endingCell.ColumnIndex) {
            match = &p;
            break;
        }
    if (!match || game.FoundWords.contains(match->Word)) return false;
    // A copy, so the text does not depend on the placement inside data while the calls below run.
    const std::string word = match->Word;
    game.FoundWords.insert(word);
    if (boardController) boardController->SetAsFound(startingCell, endingCell, game);
    if (wordsController) wordsController->SetAsFound(word);
    if (wordFooterController) wordFooterController->SetWord(word, game.Language);
    // Comes after the views have shown the last word, since this call scores the game and starts
    // the end sequence.
    if (game.FoundWords.size() == data->Placements.size()) OnGameFinished();
    persistedUserData->IsDirty = true;
    return true;
}

void GameController::ShowTip()
{
    // The code below uses the last game, data and boardController without tests of its own and
    // relies on this guard.
    if (!IsGameInProgress()) return;
    const auto& found = persistedUserData->LastGame->FoundWords;
    std::vector<const Placement*> unfound;
    for (const auto& p : data->Placements)
        if (!found.contains(p.Word)) unfound.push_back(&p);
    if (unfound.empty()) return;
    const Placement* pick = unfound[static_cast<size_t>(Platform::Random::Current().Range(0, static_cast<int>(unfound.size())))];
    boardController->SetAsTip(pick->StartingRowIndex, pick->StartingColumnIndex);
}

void GameController::PauseGame()
{
    if (timerController) timerController->Pause();
}

void GameController::UnPauseGame()
{
    if (timerController) timerController->UnPause();
}

void GameController::QuitGame()
{
    AdsHelper::Instance().HideBanner();
    if (persistedUserData) {
        // Marking it finished keeps StartExistingGame from resuming it. OnGameFinished is not
        // called, so an abandoned game brings no points or new words.
        if (persistedUserData->LastGame) persistedUserData->LastGame->IsFinished = true;
        persistedUserData->IsDirty = true;
    }
    HideBoards();
    if (mainMenu) mainMenu->SetActive(true);
}

// OnGameFinished takes the duration for the score from this field. The record is not marked dirty
// here.
void GameController::UpdateGameDuration(Platform::TimeSpan duration)
{
    if (persistedUserData && persistedUserData->LastGame) persistedUserData->LastGame->Duration = duration;
}

// Asks only whether the category has an entry for some difficulty; whether that list holds boards
// is for IsDifficultyEnabled.
bool GameController::IsCategoryEnabled(Languages language, const std::string& categoryName)
{
    const auto* forCategory = CategoryEntry(GetBoards(), language, categoryName);
    return forCategory && forCategory->Boards && !forCategory->Boards->empty();
}

// The same test that StartGame makes, so a difficulty enabled here is not refused there for want
// of boards.
bool GameController::IsDifficultyEnabled(Languages language, const std::string& categoryName, Difficulties difficulty)
{
    const auto* list = BoardList(GetBoards(), language, categoryName, difficulty);
    return list && !list->empty();
}

void GameController::SelectDifficulty(Languages language, const std::string& category, Platform::UI::SpritePtr flag)
{
    if (difficultySelectonController) difficultySelectonController->Show(language, category, std::move(flag));
}

void GameController::TraceGameStart(const std::string& language, const std::string& category, const std::string& difficulty)
{
    // Exceptions stop here because StartGame makes this call first, outside its own try block; a
    // failed event must not prevent the game.
    try {
        Platform::Analytics::Current().LogEvent("game_started", {{"Language", language}, {"Category", category}, {"Difficulty", difficulty}});
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
    }
}

void GameController::TraceInterstitialReady()
{
    // Caught here rather than in StartGame's handler, which would skip the ad because of a failed
    // event.
    try {
        Platform::Analytics::Current().LogEvent("interstatial_ready");
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
    }
}

} // namespace Tandorel
