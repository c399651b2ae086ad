#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/TimerController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Tandorel;

namespace {

// An 8 by 8 board whose eight rows are eight words: no letter is left for a closing word.
std::string FullBoard()
{
    const std::string letters = "abcdefgh";
    std::string rows;
    std::string placements;
    for (int r = 0; r < 8; ++r) {
        std::string word = letters.substr(static_cast<size_t>(r)) + letters.substr(0, static_cast<size_t>(r));
        rows += std::string(r ? "," : "") + "[";
        for (int c = 0; c < 8; ++c) rows += std::string(c ? "," : "") + "\"" + word[static_cast<size_t>(c)] + "\"";
        rows += "]";
        placements += std::string(r ? "," : "") + R"({"Word":")" + word + R"(","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":)"
                      + std::to_string(r) + R"(,"EndingColumnIndex":7,"EndingRowIndex":)" + std::to_string(r) + "}";
    }
    return R"({"Board":[)" + rows + R"(],"Placements":[)" + placements + "]}";
}

// Content that breaks what a finished game leans on: no level ladder, a dictionary that lacks
// the board's words, a board with no closing word.
class GameFinishOnBrokenContent : public ::testing::Test, public TestSupport::GameFixture {
protected:
    GameFinishOnBrokenContent()
    {
        UniqueWordCounterManager::Instance().ResetForTests();
        content.Write("InitialData.json", R"({"Leaderboards":{"Easy":[],"Medium":[],"Hard":[]}})");
        content.Write("CategoriesSet.json", R"({"Letters":["abcdefgh"]})");
        content.Write("Boards/AvailableBoards.json",
                      R"({"Languages":{"English":{"Categories":{"Letters":{"Boards":{"Easy":["F"]},"UniqueWordsCount":8}}}}})");
        content.Write("Boards/English/Letters/Easy/F.json", FullBoard());
        content.Write("Descriptions/English/descriptions.json", R"([{"word":"other","translation":"","description":"x"}])");

        auto& root = scene->Root();
        auto& gameObject = root.CreateChild("Game");
        controller = &gameObject.AddComponent<GameController>();
        auto& view = root.CreateChild("Board");
        controller->easyBoardController = &view.AddComponent<BoardController>();
        auto& clockObject = root.CreateChild("Clock");
        timer = &clockObject.AddComponent<TimerController>();
        timer->gameController = controller;
        controller->timerController = timer;
        for (int i = 0; i < 2; ++i) cells[i] = &root.CreateChild("Cell" + std::to_string(i)).AddComponent<CellController>();
    }
    ~GameFinishOnBrokenContent() override { UniqueWordCounterManager::Instance().ResetForTests(); }

    // Selects the board's eight words, each a whole row from its first letter to its last.
    void FindEveryRow()
    {
        for (int r = 0; r < 8; ++r) {
            cells[0]->RowIndex = cells[1]->RowIndex = r;
            cells[0]->ColumnIndex = 0;
            cells[1]->ColumnIndex = 7;
            ASSERT_TRUE(controller->SelectWord(*cells[0], *cells[1])) << "the word of row " << r;
        }
    }

    GameController* controller = nullptr;
    TimerController* timer = nullptr;
    CellController* cells[2] {};
};

TEST_F(GameFinishOnBrokenContent, TheGameStillFinishesIsRecordedAndSaysWhatWasMissing)
{
    controller->StartGame(Languages::English, "Letters", Difficulties::Easy);
    ASSERT_NE(controller->Data(), nullptr);
    RunFor(29.5); // 270.5 s of the allowance left
    Platform::Log::Capture log;
    ASSERT_NO_FATAL_FAILURE(FindEveryRow());
    ASSERT_TRUE(controller->UserData()->LastGame->IsFinished);

    const auto errors = log.Errors();
    auto mentions = [&errors](const std::string& part) {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("\"LibraryDefinitions\" is missing")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(mentions("The English dictionary has no entry for \"abcdefgh\""));
    EXPECT_TRUE(mentions("Board \"F\" has no closing word"));

    // Recorded all the same, and stored at once.
    auto history = Platform::Json::Read<PersistedHistory>(store->GetString(GameController::HistoryKey));
    ASSERT_TRUE(history.Ok() && history.value);
    ASSERT_EQ(history.value->HistoryEntries.size(), 1u);
    EXPECT_EQ(history.value->HistoryEntries[0]->FinalWord, "");
    EXPECT_EQ(history.value->WordsCount, 8);
    EXPECT_TRUE(history.value->LibraryData && history.value->LibraryData->empty()) << "no level to credit";
    auto user = Platform::Json::Read<PersistedUserData>(store->GetString(GameController::UserDataKey));
    ASSERT_TRUE(user.Ok() && user.value && user.value->Score);
    EXPECT_EQ(*user.value->Score->Find(Difficulties::Easy), 20 + 18);
    EXPECT_EQ(*(*user.value->UniqueWordsCounters->Find(Languages::English)).CategoryCounters->Find("Mixed"), 8);
    EXPECT_EQ(*(*user.value->UniqueWordsCounters->Find(Languages::English)).CategoryCounters->Find("Letters"), 0)
        << "words without a translation count in no category";

    // The end sequence runs on without a panel in this scene, and nothing fails.
    RunFor(4);
    EXPECT_TRUE(controller->GetLibraryEntryData().empty());
}

// A board file is read when its game is dealt or resumed, never at its end: one that goes away
// while the game is played (the content folder changed under a running game) takes nothing
// from the finish, which works from the board in hand. (A finished game is never resumed, so
// its board file is not looked for again.)
TEST_F(GameFinishOnBrokenContent, ABoardFileGoneWhileTheGameIsPlayedTakesNothingFromItsEnd)
{
    controller->StartGame(Languages::English, "Letters", Difficulties::Easy);
    ASSERT_NE(controller->Data(), nullptr);
    ASSERT_TRUE(std::filesystem::remove(content.Path() / "Boards/English/Letters/Easy/F.json"));
    RunFor(10); // about 290 s of the allowance left
    Platform::Log::Capture log;
    ASSERT_NO_FATAL_FAILURE(FindEveryRow());
    RunFor(4);
    ASSERT_TRUE(controller->UserData()->LastGame->IsFinished);
    for (const auto& e : log.Errors()) EXPECT_EQ(e.find("Boards/English/Letters/Easy/F"), std::string::npos) << e;

    auto history = Platform::Json::Read<PersistedHistory>(store->GetString(GameController::HistoryKey));
    ASSERT_TRUE(history.Ok() && history.value);
    ASSERT_EQ(history.value->HistoryEntries.size(), 1u);
    EXPECT_EQ(history.value->WordsCount, 8);
    auto user = Platform::Json::Read<PersistedUserData>(store->GetString(GameController::UserDataKey));
    ASSERT_TRUE(user.Ok() && user.value && user.value->Score);
    EXPECT_EQ(*user.value->Score->Find(Difficulties::Easy), 20 + 19);
}

} // namespace
