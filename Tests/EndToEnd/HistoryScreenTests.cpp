/*
 * Writes a history as JSON into the store, restarts the game on it, opens the History tab and
 * reads the rows back from the scene tree. The tests cover the order and texts of the rows, the
 * empty rows that fill up short lists, the removal of old rows when the screen shows again, and
 * records with odd values. Two of them also compare the stored text before and after, since
 * looking at the history must not change it.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scene/Theme.h"

#include <gtest/gtest.h>

using EndToEnd::PlayWorld;

namespace {

// Builds the JSON of one game. The texts go in unescaped, so they must hold no quotes or
// backslashes. Difficulty is the stored number: 0 shows as Easy, 1 as Medium, 2 as Hard, and 7
// stands for no known one.
std::string Game(int difficulty, const std::string& time, const std::string& date, const std::string& word)
{
    return R"({"Time":")" + time + R"(","Difficulty":)" + std::to_string(difficulty) + R"(,"Date":")" + date +
           R"(","FinalWord":")" + word + "\"}";
}

class HistoryScreen : public ::testing::Test, public PlayWorld {
protected:
    // Stores `history` as the record of earlier runs and starts the game again on it.
    void StartWith(const std::string& history)
    {
        store->SetString("history", history);
        Restart();
    }

    struct Row {
        bool filled;
        std::string difficulty, time, date, word;
    };
    // Reads the rows a player would see, in order. Rows replaced by a newer showing stay in the
    // tree until the frame ends, so hidden and destroyed ones are skipped. Only the object's name
    // tells a filled row from an empty one.
    std::vector<Row> Rows(const std::string& list)
    {
        std::vector<Row> rows;
        auto* root = Find("HistoryScreen/Body/Content/" + list);
        for (int i = 0; i < root->ChildCount(); ++i) {
            auto& row = root->Child(i);
            if (!row.ActiveSelf() || row.IsDestroyed()) continue;
            // Gives the first label under the named part of the row, or an empty text when the row
            // has no such part.
            auto text = [&row](const char* child) {
                for (int c = 0; c < row.ChildCount(); ++c)
                    if (row.Child(c).Name() == child) {
                        auto* label = row.Child(c).GetComponentsInChildren<Platform::UI::Label>().front();
                        return label->Text;
                    }
                return std::string();
            };
            rows.push_back({row.Name() == "HistoryRow", text("Difficulty"), text("Time"), text("Date"), text("FinalWord")});
        }
        return rows;
    }
    // Unlike Rows, this also counts hidden rows and those waiting to be removed, so it shows
    // whether old ones are really gone.
    int ChildCount(const std::string& list) { return Find("HistoryScreen/Body/Content/" + list)->ChildCount(); }
};

} // namespace

TEST_F(HistoryScreen, ThreeStoredGamesShowNewestFirstThenTwoEmptyRowsAndTheirBests)
{
    // The half second is there to show that a time is cut, not rounded: 00:04:07.5 reads 00:04:07.
    const std::string medium = Game(1, "00:04:07.5000000", "2025-03-03T10:15:30+01:00", "HORSE");
    StartWith(R"({"WordsCount":30,"PersonalBests":{"Medium":)" + medium + R"(},"HistoryEntries":[)" + medium + "," +
              Game(2, "01:02:03", "2025-03-02T21:40:00+01:00", "KITE") + "," +
              Game(0, "00:00:45", "2025-02-28T09:01:02+01:00", "CAT") + "]}");
    // Taken after the restart, so only a write made by the screen itself could make the last check
    // fail.
    const std::string stored = store->GetString("history");
    TapObject("TabBar/HistoryTab");

    auto games = Rows("LastGames");
    ASSERT_EQ(games.size(), 5u);
    EXPECT_TRUE(games[0].filled);
    EXPECT_EQ(games[0].difficulty, "Medium");
    EXPECT_EQ(games[0].time, "00:04:07");
    EXPECT_EQ(games[1].difficulty, "Hard");
    EXPECT_EQ(games[1].time, "01:02:03");
    EXPECT_EQ(games[1].word, "KITE");
    EXPECT_EQ(games[2].time, "00:00:45");
    EXPECT_EQ(games[2].date, "Friday, February 28, 2025") << "the stored local reading, in English";
    EXPECT_FALSE(games[3].filled);
    EXPECT_FALSE(games[4].filled);

    auto bests = Rows("PersonalBests");
    // The bests stand in fixed places, Hard, Medium, Easy, and a difficulty without one keeps its
    // empty row.
    ASSERT_EQ(bests.size(), 3u);
    EXPECT_FALSE(bests[0].filled) << "no Hard best";
    EXPECT_TRUE(bests[1].filled);
    EXPECT_EQ(bests[1].word, "HORSE");
    EXPECT_FALSE(bests[2].filled) << "no Easy best";

    // The Hard row wears the Hard colour on its closing word and its accents.
    auto* hardRow = &Find("HistoryScreen/Body/Content/LastGames")->Child(1);
    int accents = 0;
    for (auto* image : hardRow->GetComponentsInChildren<Platform::UI::Image>()) {
        if (image->Object().Name() != "Accent" && image->Object().Name() != "Difficulty") continue;
        EXPECT_EQ(image->Color, Tandorel::Theme::HardAccent);
        ++accents;
    }
    // Without this count the loop would also pass if no image had either name.
    EXPECT_EQ(accents, 2);
    EXPECT_EQ(hardRow->GetComponentsInChildren<Platform::UI::Label>().back()->Color, Tandorel::Theme::HardAccent);
    EXPECT_EQ(store->GetString("history"), stored) << "looking at the history stores nothing";
}

TEST_F(HistoryScreen, ShowingTheScreenAgainLeavesOneSetOfRowsEvenWithinOneFrame)
{
    StartWith(R"({"HistoryEntries":[)" + Game(0, "00:01:00", "2025-01-01T10:00:00+00:00", "A") + "]}");
    TapObject("TabBar/HistoryTab");
    auto* screen = Find("HistoryScreen");
    // No frame runs between these switches, so the rows of earlier showings are still in the tree
    // when the new ones are built. One game and four empty rows make the five expected.
    for (int i = 0; i < 3; ++i) {
        screen->SetActive(false);
        screen->SetActive(true);
    }
    EXPECT_EQ(Rows("LastGames").size(), 5u) << "the rows of earlier showings are hidden at once";
    Frame();
    EXPECT_EQ(ChildCount("LastGames"), 5) << "and gone at the end of the frame";
    EXPECT_EQ(ChildCount("PersonalBests"), 3);
    TapObject("TabBar/PlayTab");
    TapObject("TabBar/HistoryTab");
    EXPECT_EQ(ChildCount("LastGames"), 5);
}

TEST_F(HistoryScreen, ABrokenHistoryShowsWhatItCanAndSaysWhatItLeftOut)
{
    std::string entries;
    for (int i = 0; i < 500; ++i) {
        if (i) entries += ",";
        // A negative time with an unknown difficulty, then the longest time span, stand among the
        // newest entries so that both fall within the 20 shown.
        if (i == 1) entries += Game(7, "-00:00:05", "0001-01-01T00:00:00", "ODD");
        else if (i == 2) entries += Game(2, "10675199.02:48:05.4775807", "9999-12-31T23:59:59", "LONG");
        else entries += Game(i % 3, "00:02:00", "1900-06-15T12:00:00+00:00", "W" + std::to_string(i));
    }
    StartWith(R"({"PersonalBests":{"7":)" + Game(7, "00:00:01", "2025-01-01T00:00:00+00:00", "X") + R"(},"HistoryEntries":[)" +
              entries + "]}");
    const std::string stored = store->GetString("history");
    Platform::Log::Capture log;
    TapObject("TabBar/HistoryTab");

    auto games = Rows("LastGames");
    // Of 500 entries the first 20 are shown, which leaves the 480 named in the log.
    ASSERT_EQ(games.size(), 20u);
    EXPECT_EQ(games[1].difficulty, "Unknown");
    EXPECT_EQ(games[1].time, "--:--:--");
    EXPECT_EQ(games[1].date, "Monday, January 1, 0001");
    // The days are turned into hours: 10675199 × 24 + 2 = 256204778.
    EXPECT_EQ(games[2].time, "256204778:48:05");
    EXPECT_EQ(games[2].date, "Friday, December 31, 9999");
    EXPECT_EQ(games[3].date, "Friday, June 15, 1900");
    EXPECT_EQ(games[19].word, "W19");
    EXPECT_EQ(Rows("PersonalBests").size(), 3u);
    EXPECT_EQ(log.Count("480 older entries past the newest 20 are not shown"), 1u);
    // Logged once although 7 occurs twice: the personal best under that key is left out, while the
    // game in the list still shows, as "Unknown".
    EXPECT_EQ(log.Count("unknown difficulty 7 is not shown"), 1u);
    EXPECT_EQ(store->GetString("history"), stored);
}
