#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Time/TimeSpan.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/AvailableBoards.h"
#include "Scripts/Categories.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/GameEnd/GameScoring.h"
#include "Scripts/Library/LibraryDefinitions.h"
#include "Scripts/Library/LibraryEntryData.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/PersistedLeaderboard.h"
#include "Scripts/WordInfo/WordDictionaries.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

namespace Leaderboard {
class LeaderboardController;
}
class BoardController;
class CategoryController;
class ChangeNickPopupController;
class CellController;
class DifficultySelectonController;
class GameEndController;
class TimerController;
class TipController;
class WordFooterController;
class WordSelectionController;
class WordsController;

// The hub of the game: owns the player's stored records for the whole run, starts the game up
// when the scene is made, keeps the user record saved, and is what every screen calls to play.
class GameController : public Platform::ComponentOf<GameController> {
public:
    // Set in the scene.
    BoardController* hardBoardController = nullptr;
    BoardController* mediumBoardController = nullptr;
    BoardController* easyBoardController = nullptr;
    WordsController* wordsController = nullptr;
    WordSelectionController* wordSelectionController = nullptr;
    TimerController* timerController = nullptr;
    TipController* tipController = nullptr;
    Platform::SceneObject* mainMenu = nullptr;        // hidden while a game is shown
    Platform::SceneObject* onboardingStart = nullptr; // shown over a game until onboarding is finished
    Platform::SceneObject* fireworks = nullptr;
    DifficultySelectonController* difficultySelectonController = nullptr;
    CategoryController* categoryController = nullptr; // held, never used here
    WordFooterController* wordFooterController = nullptr;
    GameEndController* gameEndController = nullptr;
    ChangeNickPopupController* changeNickPopupController = nullptr;
    Leaderboard::LeaderboardController* leaderboardController = nullptr; // the end-of-game leaderboard

    // The stored keys of the three records.
    static constexpr const char* UserDataKey = "userData";
    static constexpr const char* HistoryKey = "history";
    static constexpr const char* LeaderboardKey = "leaderboard";

    // The user record; null before start-up and after DeleteAccount.
    const std::shared_ptr<PersistedUserData>& UserData() const { return persistedUserData; }
    const std::shared_ptr<Tandorel::PersistedHistory>& PersistedHistory() const { return persistedHistory; }
    const std::shared_ptr<PersistedLeaderboard>& Leaderboard() const { return leaderboard; }
    // The board index, read from "Boards/AvailableBoards" on first use and kept.
    const Tandorel::AvailableBoards& AvailableBoards() { return GetBoards(); }
    const CategoriesHash& Categories() const { return categories; }
    const std::string& NickName() const;

    bool IsLoaded() const { return persistedUserData != nullptr; }
    // True while onboarding is unfinished; callers test IsLoaded() first.
    bool IsOnboarding() const { return persistedUserData && !persistedUserData->IsOnboardingFinished; }
    void FinishOnboarding();
    // Empties the three stored records, resets usage analytics and drops the user record; the
    // save loop then stores "null" once and stops.
    void DeleteAccount();

    // Runs start-up; called when the scene makes the controller.
    void StartUp();

    // --- The game in progress ---------------------------------------------------------------
    // Deals the next board of that list and shows it as a new game.
    void StartGame(Languages language, const std::string& category, Difficulties difficulty);
    // Shows the user record's LastGame unless it is missing or finished.
    void StartExistingGame();
    // Judges a finished selection: true when a word of the board not yet found starts at the
    // first cell and ends at the last.
    bool SelectWord(CellController& startingCell, CellController& endingCell);
    // Marks the first letter of a random word not yet found.
    void ShowTip();
    void PauseGame();
    void UnPauseGame();
    // Abandons the game on the screen and shows the main menu.
    void QuitGame();
    void UpdateGameDuration(Platform::TimeSpan duration);
    bool IsCategoryEnabled(Languages language, const std::string& categoryName);
    bool IsDifficultyEnabled(Languages language, const std::string& categoryName, Difficulties difficulty);
    // Opens the difficulty dialog for the language and category, showing the flag.
    void SelectDifficulty(Languages language, const std::string& category, Platform::UI::SpritePtr flag);
    // --- The end of a game -------------------------------------------------------------------
    // The last word of the board is found: stops the clock, marks the game finished, stores
    // its new words, scores and records it (the user record and the history are written at
    // once), then shows the closing word and the fireworks after 1 s and the end panel after 3 s.
    void OnGameFinished();
    // The player's points at the difficulty; 0 when none.
    int GetScore(Difficulties difficulty) const;
    // The library levels in ladder order, each paired with its statistics in the history
    // record and told the current WordsCount. The same list on every call.
    std::vector<LibraryEntryData>& GetLibraryEntryData();
    // The dictionary entry of a word (loaded per language on first use); never null.
    std::shared_ptr<WordInfoData> GetWordInfoData(Languages language, const std::string& word);
    // Sends "game_finished"; a failure is logged and dropped.
    void TraceGameFinished(Languages language, const std::string& category, Difficulties difficulty);

    // --- After a game: nickname, leaderboard, back to the menu ---------------------------------
    // The end panel's continue button, after the panel hid itself, with the points at the
    // finished game's difficulty before and after it: asks for a nickname until one was set,
    // then opens the leaderboard of that difficulty with the climb from the old to the new points.
    void OnGameEndPopupContinue(int oldScore, int newScore);
    // Stores the nickname exactly as given and marks it set.
    void SetNickName(const std::string& nickname);
    void ShowLeaderboardAnimation(int oldScore, int newScore);
    // The end-of-game leaderboard was left: the reminder permission (once) and, at that first
    // time only, the review prompt. A failure is logged; the leaderboard closes anyway.
    void OnLeaderboardHide();
    // The player's own entry: the nickname and the points of that difficulty (0 for none).
    RankData GetPlayerRankData(Difficulties difficulty) const;
    // The stored computer players of that difficulty (the record's own list: copy it before
    // changing it). Throws when the record has no list for it.
    const std::vector<RankData>& GetLeaderboard(Difficulties difficulty) const;
    // The last game's difficulty; Medium with no user record or no game yet.
    Difficulties GetLastDifficulty() const;
    const std::vector<RankData>& GetLastLeaderboard(Difficulties& difficulty) const;
    void OnNickChangedInOnboarding(const std::function<void()>& action);

    // True while a game is on the screen and not finished or left.
    bool IsGameInProgress() const;

    // The board file and the view of the game on the screen; null before the first game.
    const BoardData* Data() const { return data ? &*data : nullptr; }
    BoardController* CurrentBoard() const { return boardController; }

    // Writes the user record now, and whatever the store still keeps from a busy moment,
    // waiting at most `wait` for another connection's lock. Nothing before start-up has
    // started the save loop. True when nothing is left unwritten.
    bool SaveUserDataNow(std::chrono::milliseconds wait);

protected:
    void OnCreated() override { StartUp(); }
    // A clean exit and going to the background write the user record at once, so they lose
    // no play.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    const Tandorel::AvailableBoards& GetBoards();
    // Outside services at start-up: the terms dialog and the consent step, ads, analytics and
    // the social network.
    void ResolveConsent(const PersistedUserData* storedUserData);
    Platform::Task ShowTermsDialog();
    void ConsentInfo();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void InitializeAds();
    static void InitAnalyticsAndSocial();
    static void InitSocialCallback();
    void LoadLeaderboard();
    Platform::Task PersistDataCycle();
    BoardController* PickBoardController(Difficulties difficulty);
    void HideBoards();
    void TraceGameStart(const std::string& language, const std::string& category, const std::string& difficulty);
    void TraceInterstitialReady();
    // The closing word and fireworks after 1 s, the end panel after 3 s, for `game` as long as
    // it is still the user record's last game.
    Platform::Task ShowGameEnd(int newWords, std::shared_ptr<const Game> game, FinishedGame finished, GameScore score);
    void WriteFinishedGame();

    std::shared_ptr<Tandorel::PersistedHistory> persistedHistory;
    std::shared_ptr<PersistedUserData> persistedUserData;
    std::shared_ptr<PersistedLeaderboard> leaderboard;
    std::optional<Tandorel::AvailableBoards> availableBoards;
    std::optional<BoardData> data;
    BoardController* boardController = nullptr;
    CategoriesHash categories;
    WordDictionaries wordsDictionaries;
    std::optional<LibraryDefinitions> libraryDefinitions;
    std::optional<std::vector<LibraryEntryData>> libraryEntryData;
    bool started = false;
    bool saving = false; // the save loop has started: the user record is this run's to write
    bool adsInitialized = false;
};

} // namespace Tandorel
