// The end of a game: the new words, the score and the records, and the end sequence on screen.

#include "Platform/Json/EnumNames.h"
#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/ParticleEffect.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/GameController.h"
#include "Scripts/GameEnd/GameEndController.h"
#include "Scripts/Services/AdsHelper.h"
#include "Scripts/StoredRecords.h"
#include "Scripts/TimerController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

#include <exception>

namespace Tandorel {

using Platform::Json::EnumName;

namespace {

constexpr int ClosingWordDelayMilliseconds = 1000;
constexpr int PanelDelayMilliseconds = 2000;
constexpr const char* LibraryDefinitionsPath = "LibraryDefinitions";

// The level ladder; an empty one, with an error line naming the fault, when the resource is
// missing or does not read (the game then credits no level and keeps every stored statistic).
LibraryDefinitions LoadLevelLadder()
{
    auto text = Platform::Resources::Current().LoadText(LibraryDefinitionsPath);
    if (!text) {
        Platform::Log::Error(std::string("Built-in resource \"") + LibraryDefinitionsPath
                             + "\" is missing; the library has no levels in this run");
        return {};
    }
    auto read = Platform::Json::Read<LibraryDefinitions>(*text);
    if (!read.Ok() || !read.value) {
        Platform::Log::Error(std::string("Built-in resource \"") + LibraryDefinitionsPath + "\" is malformed ("
                             + (read.Ok() ? std::string("it holds no record") : read.error)
                             + "); the library has no levels in this run");
        return {};
    }
    return std::move(*read.value);
}

} // namespace

void GameController::OnGameFinished()
{
    if (timerController) timerController->Stop();
    if (!persistedUserData || !persistedUserData->LastGame || !data) return;
    const std::shared_ptr<Game> game = persistedUserData->LastGame;
    game->IsFinished = true;

    // The board's words that no earlier finished game of the language found, in placement
    // order (a word placed twice stands twice).
    const auto& located = UniqueWordCounterManager::Instance().GetLocatedWords(game->Language);
    std::vector<std::string> newList;
    for (const auto& placement : data->Placements)
        if (!located.contains(placement.Word)) newList.push_back(placement.Word);
    std::vector<std::string> translations;
    translations.reserve(newList.size());
    for (const auto& word : newList) {
        if (!wordsDictionaries.HasEntry(game->Language, word))
            Platform::Log::Error("The " + EnumName(game->Language) + " dictionary has no entry for \"" + word
                                 + "\"; the word counts in no category");
        translations.push_back(GetWordInfoData(game->Language, word)->Translation);
    }
    UniqueWordCounterManager::Instance().AddWords(
        game->Language, categories, [&translations](size_t i) { return translations[i]; }, newList, *persistedUserData);

    // Scored and recorded now, from this game's own values: nothing that happens during the
    // end sequence (the app closed, the player leaving, another game dealt) can lose it or
    // score another game in its place.
    FinishedGame finished;
    finished.Language = game->Language;
    finished.Category = game->Category;
    finished.Difficulty = game->Difficulty;
    finished.Duration = game->Duration;
    finished.PlacementsCount = static_cast<int>(data->Placements.size());
    finished.ClosingWord = GameScoring::ClosingWord(data->Board, game->BoardCompleted);
    if (finished.ClosingWord.empty())
        Platform::Log::Error("Board \"" + game->Name + "\" has no closing word: every letter belongs to a word");
    const GameScore score = GameScoring::RecordFinishedGame(finished, *persistedUserData, *persistedHistory,
                                                            GetLibraryEntryData(), Platform::Clock::Current().Now());
    WriteFinishedGame();

    Platform::Spawn(ShowGameEnd(static_cast<int>(newList.size()), game, finished, score), this);
    TraceGameFinished(finished.Language, finished.Category, finished.Difficulty);
}

void GameController::WriteFinishedGame()
{
    auto& store = Platform::PreferenceStore::Current();
    WriteStoredRecord(store, HistoryKey, *persistedHistory);
    WriteStoredRecord(store, UserDataKey, persistedUserData);
}

Platform::Task GameController::ShowGameEnd(int newWords, std::shared_ptr<const Game> game, FinishedGame finished,
                                           GameScore score)
{
    // The sequence shows only the game it was started for: once another game has been dealt
    // (or the account deleted) it stops, and shows nothing over the game now on the screen.
    auto stillLast = [this, &game] { return persistedUserData && persistedUserData->LastGame == game; };

    co_await Platform::Delay(ClosingWordDelayMilliseconds);
    if (!stillLast()) co_return;
    if (boardController) boardController->HighlightRemainigCells();
    if (fireworks) {
        fireworks->SetActive(true);
        if (auto* effect = fireworks->GetComponent<Platform::UI::ParticleEffect>()) effect->Play();
    }

    co_await Platform::Delay(PanelDelayMilliseconds);
    if (!stillLast()) co_return;
    AdsHelper::Instance().HideBanner();
    if (gameEndController)
        gameEndController->Show(finished.ClosingWord, score.BaseScore, score.TimeBonus, score.Total, score.OldPoints,
                                score.NewPoints, finished.Language, finished.Category, finished.Difficulty, newWords);
}

void GameController::TraceGameFinished(Languages language, const std::string& category, Difficulties difficulty)
{
    try {
        Platform::Analytics::Current().LogEvent(
            "game_finished", {{"Language", EnumName(language)}, {"Category", category}, {"Difficulty", EnumName(difficulty)}});
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
    }
}

int GameController::GetScore(Difficulties difficulty) const
{
    return persistedUserData ? GameScoring::PointsAt(*persistedUserData, difficulty) : 0;
}

std::vector<LibraryEntryData>& GameController::GetLibraryEntryData()
{
    if (!libraryEntryData) {
        if (!persistedHistory) persistedHistory = std::make_shared<Tandorel::PersistedHistory>();
        libraryDefinitions = LoadLevelLadder();
        libraryEntryData = PairLibraryLevels(*libraryDefinitions, *persistedHistory);
    }
    const int words = persistedHistory ? persistedHistory->WordsCount : 0;
    for (auto& entry : *libraryEntryData) entry.LocatedWords = words;
    return *libraryEntryData;
}

std::shared_ptr<WordInfoData> GameController::GetWordInfoData(Languages language, const std::string& word)
{
    return wordsDictionaries.GetWordInfoData(language, word);
}

} // namespace Tandorel
