/*
 * Checks the records that describe game content: the index of boards, word placements, categories,
 * seed leaderboards, dictionary entries and library levels. Most tests read a short JSON text or
 * compare a written one exactly, which fixes member names, their order and where letter case
 * matters. The rest call the records' own code, for the distance a word covers, for turning
 * category lists into sets, and for pairing library levels with the statistics in a history.
 */
#include "Platform/Json/Json.h"
#include "Platform/Time/Clock.h"
#include "Scripts/AvailableBoards.h"
#include "Scripts/Categories.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/InitialData.h"
#include "Scripts/Library/LibraryEntryData.h"
#include "Scripts/WordInfo/WordInfoData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tandorel;
namespace Json = Platform::Json;

namespace {
// Records are read and written in the zone of the clock a test installs.
class ContentRecords : public ::testing::Test {
protected:
    // Declared before the scope that refers to it, so it is built first and destroyed last.
    Platform::ManualClock clock;
    Platform::Clock::Scope clockScope {clock};
};
} // namespace

TEST_F(ContentRecords, LanguageKeysAreExactWhileDifficultyKeysIgnoreCase)
{
    // Both keys are in lower case. "english" stays plain text and is found only as spelled, while
    // "easy" is turned into Difficulties::Easy.
    auto r = Json::Read<AvailableBoards>(
        R"({"Languages":{"english":{"Categories":{"Animals":{"Boards":{"easy":["b1"]},"UniqueWordsCount":3}}}}})");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_FALSE(r.value->Languages.contains("English"));
    const auto* category = r.value->Languages.Find("english")->Categories.Find("Animals");
    ASSERT_TRUE(category && category->Boards);
    ASSERT_TRUE(category->Boards->Find(Difficulties::Easy));
    EXPECT_EQ(category->Boards->Find(Difficulties::Easy)->front(), "b1");
    EXPECT_EQ(category->UniqueWordsCount, 3);
}

TEST_F(ContentRecords, BoardsComeBeforeTheWordCountInTheIndex)
{
    AvailableBoardsForCategory category;
    // Boards is optional and starts out empty, so it must be given a map before a difficulty can
    // be added.
    category.Boards.emplace();
    (*category.Boards)[Difficulties::Hard] = {"h1", "h2"};
    category.UniqueWordsCount = 7;
    EXPECT_EQ(Json::Write(category), R"({"Boards":{"Hard":["h1","h2"]},"UniqueWordsCount":7})");
}

TEST_F(ContentRecords, PlacementsWriteColumnBeforeRowAndTheirDistances)
{
    // CAT starts in column 5, row 1 and runs down to the left, so its third letter lies in column
    // 3, row 3.
    Placement p {"CAT", Direction::Bottom_Left, 5, 1, 3, 3};
    EXPECT_EQ(Json::Write(p),
              R"({"Word":"CAT","Direction":5,"StartingColumnIndex":5,"StartingRowIndex":1,"EndingColumnIndex":3,"EndingRowIndex":3})");
    struct Case { Direction direction; int column; int row; };
    // Distances are the word's length with a sign, not the gap between its ends: CAT gives 3
    // although its first and last letters are 2 cells apart. Columns grow to the right and rows
    // downwards, so Top gives row -3, and an axis the word does not move along gives 0.
    const Case cases[] = {
        {Direction::Top, 0, -3},          {Direction::Top_Right, 3, -3}, {Direction::Right, 3, 0},
        {Direction::Bottom_Right, 3, 3},  {Direction::Bottom, 0, 3},     {Direction::Bottom_Left, -3, 3},
        {Direction::Left, -3, 0},         {Direction::Top_Left, -3, -3},
    };
    for (auto c : cases) {
        p.Direction = c.direction;
        EXPECT_EQ(p.GetDistanceColumn(), c.column) << static_cast<int>(c.direction);
        EXPECT_EQ(p.GetDistanceRow(), c.row) << static_cast<int>(c.direction);
    }
    // Lengths count UTF-16 code units: a Hindi word of 5 units, not of its 3 grid letters.
    p.Word = "\u0915\u093F\u0924\u093E\u092C";
    p.Direction = Direction::Right;
    EXPECT_EQ(p.GetDistanceColumn(), 5);
    // Neither number is one of the eight directions, and both methods must throw instead of
    // returning a distance that looks valid.
    for (int bad : {8, -1}) {
        p.Direction = static_cast<Direction>(bad);
        EXPECT_THROW((void)p.GetDistanceColumn(), std::logic_error);
        EXPECT_THROW((void)p.GetDistanceRow(), std::logic_error);
    }
}

TEST_F(ContentRecords, CategoriesBecomeSetsInListOrder)
{
    // The repeated "apple" turns three words into a set of two. Food must stay first although
    // Animals sorts before it, so the order of the text is kept.
    auto r = Json::Read<Categories>(R"({"Food":["apple","pear","apple"],"Animals":["cat"]})");
    ASSERT_TRUE(r.Ok()) << r.error;
    CategoriesHash hash(*r.value);
    ASSERT_EQ(hash.size(), 2u);
    EXPECT_EQ(hash.begin()->first, "Food");
    EXPECT_EQ(hash.Find("Food")->size(), 2u);
    EXPECT_TRUE(hash.Find("Food")->contains("apple"));
    EXPECT_FALSE(hash.Find("Food")->contains("Apple"));
}

TEST_F(ContentRecords, SeedAndDictionaryEntries)
{
    // The text sets the player flag to true, yet the entry is read with false, so seed data cannot
    // mark anyone as the player. The two empty lists still count as keys, which gives 3.
    auto seed = Json::Read<InitialData>(R"({"Leaderboards":{"Easy":[{"NickName":"a","Points":1,"IsPlayer":true}],"Medium":[],"Hard":[]}})");
    ASSERT_TRUE(seed.Ok()) << seed.error;
    EXPECT_EQ(seed.value->Leaderboards->size(), 3u);
    EXPECT_FALSE(seed.value->Leaderboards->Find(Difficulties::Easy)->front().IsPlayer);

    WordInfoData entry {"gato", "cat", ""};
    EXPECT_EQ(Json::Write(entry), R"({"word":"gato","translation":"cat","description":""})");
    // Reading accepts member names in another case, while writing uses lower case, as the check
    // above shows.
    auto list = Json::Read<std::vector<WordInfoData>>(R"([{"Word":"perro","TRANSLATION":"dog"}])");
    ASSERT_TRUE(list.Ok()) << list.error;
    EXPECT_EQ(list.value->front().Word, "perro");
    EXPECT_EQ(list.value->front().Translation, "dog");
}

TEST_F(ContentRecords, LibraryLevelsPairWithTheHistorysStatistics)
{
    // Three levels meet a history that has no statistics yet, so pairing has to create one empty
    // map per level inside the history.
    LibraryDefinitions ladder;
    ladder.Definitions.resize(3);
    PersistedHistory fresh;
    auto views = PairLibraryLevels(ladder, fresh);
    ASSERT_EQ(views.size(), 3u);
    ASSERT_TRUE(fresh.LibraryData);
    EXPECT_EQ(fresh.LibraryData->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(views[i].Difficulties.get(), (*fresh.LibraryData)[i].get()) << "the very map of the record";
        // Views point into the ladder instead of copying it, so the ladder must outlive them.
        EXPECT_EQ(views[i].DefinitionsData, &ladder.Definitions[i]);
        EXPECT_TRUE(views[i].Difficulties->empty());
    }
    (*views[1].Difficulties)[Difficulties::Hard].Games = 4;
    // The count was set through the second view and appears at index 1 of the written history,
    // because view and record share the map. The untouched first level is written as an empty
    // object.
    EXPECT_NE(Json::Write(fresh).find(R"("LibraryData":[{},{"Hard":{"Games":4,)"), std::string::npos) << Json::Write(fresh);

    PersistedHistory longer;
    longer.LibraryData.emplace();
    // The history knows five levels and the ladder three. Pairing yields three views but must not
    // cut off the other two, so the fifth map is compared by pointer before and after.
    for (int i = 0; i < 5; ++i) longer.LibraryData->push_back(std::make_shared<LibraryDifficultyMap>());
    auto fifth = (*longer.LibraryData)[4];
    auto three = PairLibraryLevels(ladder, longer);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(longer.LibraryData->size(), 5u);
    EXPECT_EQ((*longer.LibraryData)[4], fifth);
}
