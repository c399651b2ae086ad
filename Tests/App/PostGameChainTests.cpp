// The game binary driven from outside: the last word of a resumed game found by a drag, the
// end panel's continue, a nickname typed and confirmed with Return, the leaderboard left by its
// Continue; the objects behind each step are found through the scene dump's links.

#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/GameProcess.h"
#include "Tests/Support/SceneDump.h"
#include "Tests/Support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

using nlohmann::json;
using TestSupport::RunGame;

namespace {

const std::string BoardName = "en-food-easy-001";

// A file that cannot be opened reads as empty input, on which json::parse throws, so a missing
// dump ends the test with an exception and not with an empty object.
json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return json::parse(in);
}

// The dump's entry of the object whose path ends with `suffix`.
const json& Entry(const json& dump, const std::string& suffix)
{
    if (const auto* entry = TestSupport::FindInDump(dump, suffix)) return *entry;
    throw std::runtime_error("no object " + suffix + " in the dump");
}

// The object a component's field links to, as the dump names it.
std::string Linked(const json& dump, const std::string& link)
{
    // The first entry in dump order that holds the link wins, which is enough for a controller
    // that appears once. The leaderboard rows share one link name, so the test walks them in a
    // loop instead.
    for (const auto& entry : dump)
        if (entry.contains("links") && entry["links"].contains(link)) return entry["links"][link];
    throw std::runtime_error("no link " + link + " in the dump");
}

json Centre(const json& dump, const std::string& suffix)
{
    // The rect is read as x, y, width and height: [100, 40, 60, 20] gives the point [130, 50].
    const auto& rect = Entry(dump, suffix)["rect"];
    return {rect[0].get<double>() + rect[2].get<double>() / 2, rect[1].get<double>() + rect[3].get<double>() / 2};
}

json Pointer(double t, const char* type, const json& at)
{
    return {{"t", t}, {"type", type}, {"x", at[0]}, {"y", at[1]}};
}

// The move stands before the press in the array, as both carry the same time; the release follows
// 0.05 seconds later.
json Tap(double t, const json& at) { return json::array({Pointer(t, "move", at), Pointer(t, "down", at), Pointer(t + 0.05, "up", at)}); }

// The cells a board's placement covers, as row and column, from its first letter to its last.
std::vector<std::pair<int, int>> CellsOf(const json& placement)
{
    int r = placement["StartingRowIndex"], c = placement["StartingColumnIndex"];
    int er = placement["EndingRowIndex"], ec = placement["EndingColumnIndex"];
    // Each step is -1, 0 or 1 per axis, so (2,5) to (5,2) gives the steps 1 and -1 and the cells
    // (2,5), (3,4), (4,3), (5,2). The loop ends only on meeting the end cell, so the placement has
    // to be a straight row, column or diagonal. A one-cell placement gives that cell, since the
    // test follows the push.
    int dr = (er > r) - (er < r), dc = (ec > c) - (ec < c);
    std::vector<std::pair<int, int>> cells;
    for (;; r += dr, c += dc) {
        cells.emplace_back(r, c);
        if (r == er && c == ec) break;
    }
    return cells;
}

// A game of the shipped board with every word but the last found, two minutes in.
void StoreAlmostFinishedGame(const std::filesystem::path& data, json& lastPlacement)
{
    json board = ReadJson(std::filesystem::path(TANDOREL_SOURCE_DIR) / "Content/Boards/English/Food/Easy" / (BoardName + ".json"));
    json found = json::array();
    json completed = json::array();
    for (int r = 0; r < 8; ++r) completed.push_back(json::array({false, false, false, false, false, false, false, false}));
    const auto& placements = board["Placements"];
    // Stopping at i + 1 leaves the last placement out. Each word goes into the found list together
    // with its cells, so the two halves of the save agree; a cell of the last word is already
    // marked where a found word crosses it.
    for (size_t i = 0; i + 1 < placements.size(); ++i) {
        const auto& p = placements[i];
        found.push_back(p["Word"]);
        for (auto [r, c] : CellsOf(p)) completed[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
    }
    lastPlacement = placements.back();
    // Six games played are more than the four that the rating flag checked at the end of the test
    // asks for, and the guest nickname differs from the one typed later, so the change can be
    // seen.
    json user = {{"UsedBoards", {BoardName}},
                 {"LastGame",
                  {{"Name", BoardName}, {"Language", 0}, {"Category", "Food"}, {"Difficulty", 0}, {"IsFinished", false},
                   {"Duration", "00:02:00"}, {"FoundWords", found}, {"BoardCompleted", completed}}},
                 {"NickName", "Guest_0007"},
                 {"IsOnboardingFinished", true},
                 {"GamePlayed", 6}};
    std::string error;
    auto store = Platform::PreferenceStore::Open((data / "preferences.sqlite").string(), error);
    ASSERT_TRUE(store) << error;
    store->SetString("userData", user.dump());
}

} // namespace

TEST(PostGameChain, TheNicknameTypedAfterTheLastWordShowsOnTheLeaderboardAndIsKept)
{
    TestSupport::TempFolder data, files;
    json last;
    StoreAlmostFinishedGame(data.Path(), last);
    // A failed ASSERT inside StoreAlmostFinishedGame leaves only that helper, so the test has to
    // stop itself before it runs the game on a half-made save.
    if (HasFatalFailure()) return;

    // A first look at the resumed game, to find where everything is.
    auto look = RunGame({"--headless", "--virtual-time", "--run-for", "0.5", "--data-dir", data.Path().string(),
                         "--dump-scene", (files.Path() / "look.json").string()});
    ASSERT_EQ(look.exitCode, 0) << look.output;
    json dump = ReadJson(files.Path() / "look.json");
    const std::string panelContinue = Linked(dump, "GameEndController.continueButton");
    const std::string leaderboardContinue = Linked(dump, "LeaderboardController.continueButton");
    EXPECT_EQ(Linked(dump, "GameController.leaderboardController"), leaderboardContinue.substr(0, leaderboardContinue.rfind('/')));
    const std::string cancel = Linked(dump, "ChangeNickPopupController.cancelButton");
    EXPECT_EQ(Linked(dump, "GameController.changeNickPopupController"), cancel.substr(0, cancel.find("/Card")));
    const std::string field = Linked(dump, "ChangeNickPopupController.nickName");

    // The drag over the last word, continue, the name and Return, and the leaderboard's Continue.
    auto cell = [&](std::pair<int, int> at) {
        return Centre(dump, "EasyBoard/Grid/Cell " + std::to_string(at.first) + "," + std::to_string(at.second));
    };
    const auto cells = CellsOf(last);
    json input = json::array();
    json start = cell(cells.front());
    input.push_back(Pointer(1.0, "move", start));
    input.push_back(Pointer(1.0, "down", start));
    // A small move off the first cell's centre comes between the press and the walk over the
    // cells. A word of five letters is then crossed from 1.1 to 1.3 seconds and released at 1.35.
    input.push_back(Pointer(1.05, "move", json {start[0].get<double>() + 15, start[1].get<double>() + 15}));
    double t = 1.1;
    for (auto at : cells) {
        input.push_back(Pointer(t, "move", cell(at)));
        t += 0.05;
    }
    input.push_back(Pointer(t, "up", cell(cells.back())));
    // The buttons' positions come from the first run's dump. A drag over at most eight cells ends
    // by 1.5 seconds, so this tap leaves 3.5 seconds for the panel to appear.
    for (const auto& e : Tap(5.0, Centre(dump, panelContinue))) input.push_back(e);
    // The nickname holds something shaped like a markup tag, which has to survive as plain text.
    // Backspace takes off the last letter and the next event types it again, so key editing is
    // exercised while the final name stays the same.
    input.push_back({{"t", 5.5}, {"type", "text"}, {"text", "B<b>ob"}});
    input.push_back({{"t", 5.6}, {"type", "key"}, {"key", "Backspace"}});
    input.push_back({{"t", 5.7}, {"type", "text"}, {"text", "b"}});
    input.push_back({{"t", 5.8}, {"type", "key"}, {"key", "Return"}});
    for (const auto& e : Tap(14.0, Centre(dump, leaderboardContinue))) input.push_back(e);
    auto inputFile = files.Write("input.json", input.dump());

    auto run = RunGame({"--headless", "--virtual-time", "--run-for", "16", "--data-dir", data.Path().string(), "--input",
                        inputFile.string(), "--dump-scene", (files.Path() / "end.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // No event taps the input field, so these lines also show that it had the keyboard focus when
    // the text arrived.
    EXPECT_NE(run.output.find("Input: text \"B<b>ob\" to " + field), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Input: key Return to " + field), std::string::npos);
    EXPECT_NE(run.output.find("Animating points"), std::string::npos);

    // Back on the main menu; the leaderboard keeps its rows, the player's under the new name.
    json end = ReadJson(files.Path() / "end.json");
    EXPECT_TRUE(Entry(end, "Game/MainMenu")["active"].get<bool>());
    EXPECT_FALSE(Entry(end, "EndOfGameLeaderboard")["active"].get<bool>());
    EXPECT_EQ(Entry(end, field)["inputText"], "B<b>ob");
    EXPECT_EQ(Entry(end, "EndOfGameLeaderboard/Header")["text"], "Easy");
    bool shown = false;
    for (const auto& entry : end)
        if (entry.contains("links") && entry["links"].contains("RankController.nicknameText")) {
            const auto& name = Entry(end, entry["links"]["RankController.nicknameText"].get<std::string>());
            if (name["text"] == "B<b>ob") shown = true;
        }
    EXPECT_TRUE(shown) << "the player's row shows the name as typed";
    // The dump's other new members.
    const auto& list = Entry(end, "EndOfGameLeaderboard/ListCard/List");
    EXPECT_TRUE(list["contentPosition"].is_array());
    EXPECT_FALSE(list["scrollEnabled"].get<bool>());
    EXPECT_EQ(Entry(end, "EndOfGameLeaderboard/ContinueButton")["scale"], json::array({1, 1, 1}));
    EXPECT_EQ(Entry(end, "Game/MainMenu")["siblingIndex"].get<int>(), 1) << "after the game screen";

    std::string error;
    // The store is opened only after the game process has ended, so these values are what the run
    // left on disk.
    auto store = Platform::PreferenceStore::Open((data.Path() / "preferences.sqlite").string(), error);
    ASSERT_TRUE(store) << error;
    json user = json::parse(store->GetString("userData"));
    EXPECT_EQ(user["NickName"], "B<b>ob");
    EXPECT_TRUE(user["IsNickChanged"].get<bool>());
    EXPECT_TRUE(user["LastGame"]["IsFinished"].get<bool>());
    EXPECT_TRUE(user["IsNotificationPersissionRequested2"].get<bool>());
    EXPECT_TRUE(user["IsRateMyAppDisplayed4"].get<bool>()) << "more than 4 games were played";
}
