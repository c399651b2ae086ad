/*
 * Plays games through a GameController wired by hand to a menu, three board views, a clock and an
 * onboarding popup, and checks which board is dealt, what is shown, which selections count and
 * which boards are refused. The fixture writes the board index and the board files as text, so a
 * test can swap a file before it starts a game. A game has to be started or resumed before cells
 * are selected or the game is quit, because those calls act on the game held in the user record.
 * Results are read from that record, the scene objects' active flags, the log and the recorded
 * analytics events.
 */
#include "Platform/Json/Json.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/Analytics.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"
#include "Scripts/TimerController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
namespace Json = Platform::Json;

namespace {

// Keeps the events in the order they were logged, so a test can look at the first or the last one.
// The other overrides do nothing, and the callback given to CheckAndFixDependencies is never
// called.
class RecordingAnalytics final : public Platform::Analytics {
public:
    std::vector<std::pair<std::string, Parameters>> events;
    void LogEvent(const std::string& name, const Parameters& parameters) override { events.emplace_back(name, parameters); }
    void ResetAnalyticsData() override {}
    void CheckAndFixDependencies(std::function<void(Platform::AnalyticsDependencyStatus)>) override {}
    void SetUp() override {}
};

// An 8 by 8 board whose words lie in rows 0 and 1 and in column 7.
const char* EasyBoard = R"({"Board":[["c","a","t","s","x","x","x","d"],["b","i","r","d","x","x","x","o"],)"
                        R"(["x","x","x","x","x","x","x","g"],["x","x","x","x","x","x","x","s"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"]],)"
                        R"("Placements":[)"
                        R"({"Word":"cats","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":0},)"
                        R"({"Word":"bird","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":1,"EndingColumnIndex":3,"EndingRowIndex":1},)"
                        R"({"Word":"dogs","Direction":4,"StartingColumnIndex":7,"StartingRowIndex":0,"EndingColumnIndex":7,"EndingRowIndex":3}]})";

// The scene is built in the constructor, so a test body finds everything linked but no game
// started. Each test gets a fresh fixture from gtest, so used boards and counters do not carry
// over from one test to the next.
class GameInProgress : public ::testing::Test, public TestSupport::GameFixture {
protected:
    GameInProgress()
    {
        content.Write("InitialData.json", R"({"Leaderboards":{"Easy":[],"Medium":[],"Hard":[]}})");
        content.Write("CategoriesSet.json", R"({"Animals":["cat","bird","dog"],"Food":[]})");
        // The index covers the cases the tests ask about: a difficulty with an empty list
        // (Animals, Medium), an empty Boards map (Food), no Boards map at all (Home), and a board
        // name shared by two categories (A in Animals and Mixed). Hard lists H, for which no board
        // file is written below; the tests of a failed load depend on that gap.
        content.Write("Boards/AvailableBoards.json",
                      R"({"Languages":{"English":{"Categories":{)"
                      R"("Animals":{"Boards":{"Easy":["A","B","C"],"Medium":[],"Hard":["H"]},"UniqueWordsCount":3},)"
                      R"("Food":{"Boards":{},"UniqueWordsCount":0},)"
                      R"("Home":{"UniqueWordsCount":0},)"
                      R"("Mixed":{"Boards":{"Easy":["A","M"]},"UniqueWordsCount":3}}}}})");
        for (const char* name : {"A", "B", "C", "M"}) content.Write(std::string("Boards/English/Animals/Easy/") + name + ".json", EasyBoard);
        content.Write("Boards/English/Mixed/Easy/A.json", EasyBoard);
        content.Write("Boards/English/Mixed/Easy/M.json", EasyBoard);

        auto& root = scene->Root();
        menu = &root.CreateChild("MainMenu");
        auto& gameObject = root.CreateChild("Game");
        controller = &gameObject.AddComponent<GameController>();
        // Each pair holds the address of a controller member, so one loop can create the view,
        // store it in the matching slot and set its difficulty. Easy, for example, yields the
        // object "Board" plus the enum's name, linked through easyBoardController.
        for (auto [slot, difficulty] : {std::pair {&controller->easyBoardController, Difficulties::Easy},
                                        std::pair {&controller->mediumBoardController, Difficulties::Medium},
                                        std::pair {&controller->hardBoardController, Difficulties::Hard}}) {
            auto& view = root.CreateChild(std::string("Board") + Json::EnumName(difficulty));
            *slot = &view.AddComponent<BoardController>();
            (*slot)->difficulty = difficulty;
            // Views start hidden, so one that is found active later was shown by the controller.
            view.SetActive(false);
        }
        auto& clockObject = root.CreateChild("Clock");
        timer = &clockObject.AddComponent<TimerController>();
        // The clock and the controller point at each other, and both links are needed: the clock
        // reports play time into the game, and the controller pauses and resumes the clock.
        timer->gameController = controller;
        controller->timerController = timer;
        controller->mainMenu = menu;
        onboarding = &root.CreateChild("Onboarding");
        // Hidden at first for the same reason as the views: finding it active proves that showing
        // a game opened it.
        onboarding->SetActive(false);
        controller->onboardingStart = onboarding;
        for (int i = 0; i < 2; ++i) {
            auto& cell = root.CreateChild("Cell" + std::to_string(i));
            cells[i] = &cell.AddComponent<CellController>();
        }
    }

    // Sets the two ends of a selection, first the cell where it begins, then the cell where it
    // ends. The two cells are reused and carry only their indices, which is all these tests set
    // before calling SelectWord.
    void Cells(int r0, int c0, int r1, int c1)
    {
        cells[0]->RowIndex = r0;
        cells[0]->ColumnIndex = c0;
        cells[1]->RowIndex = r1;
        cells[1]->ColumnIndex = c1;
    }

    PersistedUserData& User() { return *controller->UserData(); }

    // Declared before the scope that refers to it. Members are built in this order and destroyed
    // in reverse, so the scope ends while the recorder still exists, and both are ready before the
    // constructor body adds a component.
    RecordingAnalytics analytics;
    Platform::Analytics::Scope analyticsScope {analytics};
    GameController* controller = nullptr;
    TimerController* timer = nullptr;
    Platform::SceneObject* menu = nullptr;
    Platform::SceneObject* onboarding = nullptr;
    CellController* cells[2] {};
};

} // namespace

// The used set is shared by all lists. Animals deals A, then Mixed (A, M) skips A and deals M,
// then Animals deals B and C. The set now holds A, M, B and C, so the fourth Animals start finds
// nothing unused, empties the whole set and deals A again. That leaves A alone in the set, with M
// gone as well.
TEST_F(GameInProgress, BoardsAreDealtInIndexOrderAndTheUsedSetEmptiesWhenTheListIsUsedUp)
{
    std::vector<std::string> dealt;
    for (int i = 0; i < 4; ++i) {
        controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
        dealt.push_back(User().LastGame->Name);
        if (i == 0) {
            controller->StartGame(Languages::English, "Mixed", Difficulties::Easy);
            EXPECT_EQ(User().LastGame->Name, "M") << "A is used by the Animals list already";
        }
    }
    EXPECT_EQ(dealt, (std::vector<std::string> {"A", "B", "C", "A"}));
    EXPECT_EQ(User().UsedBoards.size(), 1u) << "the fourth start emptied the whole set, other lists' boards too";
    EXPECT_TRUE(User().UsedBoards.contains("A"));

    const Game& game = *User().LastGame;
    EXPECT_EQ(game.Language, Languages::English);
    EXPECT_EQ(game.Category, "Animals");
    EXPECT_FALSE(game.IsFinished);
    EXPECT_EQ(game.BoardCompleted.Rows(), 8);
    EXPECT_EQ(game.BoardCompleted.Columns(), 8);

    ASSERT_FALSE(analytics.events.empty());
    // The first event belongs to the first Animals start, which came before the Mixed one, so its
    // parameters name Animals although a Mixed game was started in between.
    EXPECT_EQ(analytics.events[0].first, "game_started");
    EXPECT_EQ(analytics.events[0].second,
              (Platform::Analytics::Parameters {{"Language", "English"}, {"Category", "Animals"}, {"Difficulty", "Easy"}}));
}

TEST_F(GameInProgress, ShowingAGameHidesTheMenuPicksItsViewAndCountsIt)
{
    controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(controller->easyBoardController->Object().ActiveSelf());
    EXPECT_FALSE(controller->hardBoardController->Object().ActiveSelf());
    EXPECT_EQ(controller->CurrentBoard(), controller->easyBoardController);
    EXPECT_EQ(User().GamePlayed, 1);
    // Onboarding is unfinished: the popup shows, and the pacing step let the new game's clock run.
    EXPECT_TRUE(onboarding->ActiveSelf());
    EXPECT_FALSE(timer->IsPaused());
    // An Easy start adds 1 to the pacing counter. A Hard start adds 3, as the test with the
    // missing board shows.
    EXPECT_EQ(User().AdsLimitCounter, 1);
}

// A selection counts only if its first cell is a placement's start and its second cell that
// placement's end. The cases run in order on one game, so the fourth repeats the third and must
// fail because the word is already in FoundWords.
TEST_F(GameInProgress, SelectionsCountOnlyAtAPlacementsCellsInItsOrder)
{
    controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
    struct Case { int r0, c0, r1, c1; bool found; };
    const Case cases[] = {
        {0, 3, 0, 0, false}, // last letter to first
        {0, 0, 0, 2, false}, // part of the word
        {0, 0, 0, 3, true},  // cats
        {0, 0, 0, 3, false}, // already found
        {0, 7, 3, 7, true},  // dogs, down the column
    };
    for (const auto& c : cases) {
        Cells(c.r0, c.c0, c.r1, c.c1);
        // Cleared before each selection, so the flag afterwards shows whether this selection alone
        // changed the record. A refused selection must leave it clear.
        User().IsDirty = false;
        EXPECT_EQ(controller->SelectWord(*cells[0], *cells[1]), c.found) << c.r0 << "," << c.c0 << " to " << c.r1 << "," << c.c1;
        EXPECT_EQ(User().IsDirty, c.found);
    }
    EXPECT_EQ(User().LastGame->FoundWords.size(), 2u);
    EXPECT_FALSE(User().LastGame->IsFinished);

    // The last word finishes the game; the end sequence then runs over the finished board.
    Cells(1, 0, 1, 3);
    EXPECT_TRUE(controller->SelectWord(*cells[0], *cells[1]));
    EXPECT_TRUE(User().LastGame->IsFinished);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_FALSE(menu->ActiveSelf());
}

// A category is offered when at least one of its difficulties lists a board, and a difficulty when
// its own list is not empty. Only the index decides: Hard is offered for Animals although H has no
// file, so a start can still fail after the offer.
TEST_F(GameInProgress, CategoriesAndDifficultiesAreOfferedByTheBoardIndex)
{
    EXPECT_TRUE(controller->IsCategoryEnabled(Languages::English, "Animals"));
    EXPECT_FALSE(controller->IsCategoryEnabled(Languages::English, "Food")) << "a Boards map with no difficulty";
    EXPECT_FALSE(controller->IsCategoryEnabled(Languages::English, "Home")) << "no Boards map";
    EXPECT_FALSE(controller->IsCategoryEnabled(Languages::English, "Sports")) << "no entry";
    EXPECT_FALSE(controller->IsCategoryEnabled(Languages::Dutch, "Animals")) << "a language missing from the index";
    EXPECT_TRUE(controller->IsDifficultyEnabled(Languages::English, "Animals", Difficulties::Easy));
    EXPECT_FALSE(controller->IsDifficultyEnabled(Languages::English, "Animals", Difficulties::Medium)) << "an empty list";
    EXPECT_TRUE(controller->IsDifficultyEnabled(Languages::English, "Animals", Difficulties::Hard));
    EXPECT_FALSE(controller->IsDifficultyEnabled(Languages::English, "Mixed", Difficulties::Hard));
}

// The game is recorded and H marked as used before the load fails, but nothing is shown and
// GamePlayed stays 0. H is the only Hard board, so the next Hard start finds its list used up,
// empties the set and deals H again.
TEST_F(GameInProgress, AMissingBoardFileShowsNothingAndIsTriedAgainLater)
{
    controller->StartGame(Languages::English, "Animals", Difficulties::Hard);
    EXPECT_EQ(User().LastGame->Name, "H");
    EXPECT_TRUE(User().UsedBoards.contains("H"));
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(controller->hardBoardController->Object().ActiveSelf());
    EXPECT_EQ(User().GamePlayed, 0);
    EXPECT_EQ(User().AdsLimitCounter, 3) << "the pacing step runs as usual";
}

// Each case breaks the file in a different way: an unknown direction, an ending column outside the
// grid, a row that is too long, and text that is cut off. In all of them the menu must stay and
// one error must name both the board's path and the fault.
TEST_F(GameInProgress, ABrokenBoardFileIsNotShownAndNamed)
{
    struct Case { const char* text; const char* fault; };
    const Case cases[] = {
        {R"({"Board":[["a"]],"Placements":[{"Word":"a","Direction":"Sideways"}]})", "$.Placements[0].Direction"},
        {R"({"Board":[["a","b"]],"Placements":[{"Word":"ab","StartingRowIndex":0,"StartingColumnIndex":0,"EndingRowIndex":0,"EndingColumnIndex":8}]})",
         "lies outside the grid"},
        {R"({"Board":[["a","b","c","d","e","f","g","h","i"]],"Placements":[]})", "row 0 holds 9 letters"},
        {R"({"Board":[["a"])", "malformed JSON"},
    };
    for (const auto& c : cases) {
        content.Write("Boards/English/Animals/Easy/A.json", c.text);
        // Without this, A would count as used after the first case and the next start would deal
        // B, whose file is intact, so the broken text would never be read.
        User().UsedBoards.clear();
        // A new capture for each case, so the single error counted below comes from this start.
        Platform::Log::Capture log;
        controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
        EXPECT_TRUE(menu->ActiveSelf()) << c.text;
        EXPECT_FALSE(controller->easyBoardController->Object().ActiveSelf());
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        EXPECT_NE(log.Errors()[0].find("Boards/English/Animals/Easy/A"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.fault), std::string::npos) << log.Errors()[0];
    }
}

// A stored game is resumed only if its words and flags agree with the board file as it is now.
// Every found word must still be placed, each flagged cell must lie on a found word, and each cell
// of a found word must be flagged. The first case changes nothing and shows that a matching game
// passes the check.
TEST_F(GameInProgress, AStoredGameThatNoLongerMatchesItsBoardIsNotResumedAndANewGameReplacesIt)
{
    // "cats" found in row 0, as an earlier run stored it.
    auto stored = [] {
        Game game;
        game.Name = "A";
        game.Language = Languages::English;
        game.Category = "Animals";
        game.Difficulty = Difficulties::Easy;
        game.FoundWords.insert("cats");
        game.BoardCompleted = Platform::Grid<bool>(8, 8);
        for (int c = 0; c < 4; ++c) game.BoardCompleted(0, c) = true;
        return game;
    };
    // Works on its own copy of the text and changes the first match only. The searched text must
    // be present, since std::string::replace throws when find returns npos.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Only the placement of cats matches this text: bird starts in row 1, and dogs ends in column
    // 7. The edit therefore moves one word and leaves the letters and the other placements alone.
    const std::string catsInRow0 = R"("StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":0)";
    struct Case {
        const char* change;
        std::string board;
        int unflaggedColumn; // a cell of row 0 whose flag the stored game lost, or -1
        const char* fault;   // empty: the game matches and is resumed
    };
    // Moving cats to row 2 leaves the four flags in row 0 behind, and the message names the first
    // of them, (0,0). In the last case the board is unchanged and the flag at (0,3) is missing, so
    // the word is found but only three of its four cells are flagged.
    const Case cases[] = {
        {"unchanged", EasyBoard, -1, ""},
        {"the word left the board", replaced(EasyBoard, R"("Word":"cats")", R"("Word":"cows")"), -1,
         "the found word \"cats\" is not on the board"},
        {"the word moved to row 2", replaced(EasyBoard, catsInRow0, R"("StartingRowIndex":2,"EndingColumnIndex":3,"EndingRowIndex":2)"), -1,
         "the cell (0,0) is flagged as found, but it lies on no found word"},
        {"a flag of the word is lost", EasyBoard, 3, "the cell (0,3) is not flagged as found, but it lies on a found word"},
    };
    for (const auto& c : cases) {
        content.Write("Boards/English/Animals/Easy/A.json", c.board);
        auto game = stored();
        if (c.unflaggedColumn >= 0) game.BoardCompleted(0, c.unflaggedColumn) = false;
        User().LastGame = std::make_shared<Game>(game);
        User().UsedBoards.clear();
        // The case before leaves the menu hidden and the view shown, so both are put back.
        // Otherwise the checks below would see the old state instead of the effect of this resume.
        menu->SetActive(true);
        controller->easyBoardController->Object().SetActive(false);

        Platform::Log::Capture log;
        controller->StartExistingGame();
        if (std::string(c.fault).empty()) {
            // Other errors are allowed here; only the line that refuses the resume would be wrong.
            for (const auto& error : log.Errors()) EXPECT_EQ(error.find("is not resumed"), std::string::npos) << error;
            EXPECT_FALSE(menu->ActiveSelf()) << c.change << ": a game that matches its board is resumed";
            EXPECT_TRUE(controller->easyBoardController->Object().ActiveSelf()) << c.change;
            continue;
        }
        EXPECT_TRUE(menu->ActiveSelf()) << c.change;
        EXPECT_FALSE(controller->easyBoardController->Object().ActiveSelf()) << c.change;
        ASSERT_EQ(log.Errors().size(), 1u) << c.change << ": only the one line, and no board is laid out";
        EXPECT_NE(log.Errors()[0].find("game on board \"Boards/English/Animals/Easy/A\" is not resumed"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.fault), std::string::npos) << c.change << ": " << log.Errors()[0];
        // The stored game is kept as it was until a new game replaces it.
        ASSERT_TRUE(User().LastGame);
        EXPECT_FALSE(User().LastGame->IsFinished) << c.change;
        // Compared with a fresh copy from stored(), because the Game in the record is the object
        // the controller worked on.
        EXPECT_EQ(User().LastGame->FoundWords, stored().FoundWords) << c.change;

        // The changed file is still a playable board by itself; it only disagrees with the old
        // game. A new game on it starts with no found words, so there is nothing left to disagree.
        controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
        EXPECT_FALSE(menu->ActiveSelf()) << c.change << ": the new game is shown";
        EXPECT_TRUE(User().LastGame->FoundWords.empty()) << c.change;
    }
}

// Quitting marks the game as finished and the record as dirty, so the abandoned game gets saved as
// over. The board stays in the used set and is not dealt again until its list is used up.
TEST_F(GameInProgress, QuitAbandonsTheGameAndLeavesTheClockPaused)
{
    controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
    controller->PauseGame();
    // Cleared after the pause, so the dirty flag checked below comes from QuitGame.
    User().IsDirty = false;
    controller->QuitGame();
    EXPECT_TRUE(User().LastGame->IsFinished);
    EXPECT_TRUE(User().IsDirty);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(controller->easyBoardController->Object().ActiveSelf());
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_TRUE(User().UsedBoards.contains("A"));
    // A finished game is never shown again.
    menu->SetActive(true);
    controller->StartExistingGame();
    // Still 1 from the first start: asking for the finished game did not count as another one
    // played.
    EXPECT_EQ(User().GamePlayed, 1);
}

// Four Hard starts at 3 each bring the counter to 12 without a ready event, because the review
// prompt flag is still unset. Once IsRateMyAppDisplayed4 is set, one Easy start takes the counter
// to 13 and the event is logged.
TEST_F(GameInProgress, InterstitialPacingWaitsForTheReviewPrompt)
{
    for (int i = 0; i < 4; ++i) controller->StartGame(Languages::English, "Animals", Difficulties::Hard);
    EXPECT_EQ(User().AdsLimitCounter, 12);
    EXPECT_EQ(std::count_if(analytics.events.begin(), analytics.events.end(), [](auto& e) { return e.first == "interstatial_ready"; }), 0);
    User().IsRateMyAppDisplayed4 = true;
    controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
    EXPECT_EQ(analytics.events.back().first, "interstatial_ready");
    EXPECT_EQ(User().AdsLimitCounter, 13) << "no interstitial loads on this platform: the counter stays";
    EXPECT_FALSE(timer->IsPaused()) << "a failed interstitial resumes the clock";
}

TEST_F(GameInProgress, TheClockReportsThePlayTimeIntoTheGame)
{
    controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
    RunFor(2.0);
    EXPECT_NEAR(User().LastGame->Duration.TotalSeconds(), 2.0, 0.02);
    User().IsDirty = false;
    RunFor(1.0);
    EXPECT_FALSE(User().IsDirty) << "the play time does not mark the record for saving";
}
