#include "Scripts/Leaderboard/LeaderboardRanking.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tandorel;
using namespace Tandorel::Leaderboard;

namespace {

std::vector<RankData> Computers(const std::vector<int>& points)
{
    std::vector<RankData> out;
    for (size_t i = 0; i < points.size(); ++i) out.push_back({"cpu" + std::to_string(i), points[i], false});
    return out;
}

RankData Player(int points) { return {"me", points, true}; }

// The places (1-based) that get a row in the menu view.
std::vector<int> MenuPlaces(int entries, int playerIndex)
{
    std::vector<int> places;
    for (int i = 0; i < entries; ++i)
        if (IsMenuRow(i, playerIndex)) places.push_back(i + 1);
    return places;
}

} // namespace

TEST(LeaderboardOrder, MorePointsFirstAndThePlayerAboveAnEqualComputerPlayer)
{
    struct Case { RankData a, b; bool aFirst, bFirst; };
    const Case cases[] = {
        {{"x", 10, false}, {"y", 9, false}, true, false},
        {{"x", 9, false}, {"y", 10, true}, false, true},
        {{"x", 10, true}, {"y", 10, false}, true, false},
        {{"x", 10, false}, {"y", 10, true}, false, true},
        {{"x", 10, false}, {"y", 10, false}, false, false}, // equal: either order
        {{"x", -5, false}, {"y", 0, false}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RanksBefore(c.a, c.b), c.aFirst) << c.a.Points << " vs " << c.b.Points;
        EXPECT_EQ(RanksBefore(c.b, c.a), c.bFirst) << c.b.Points << " vs " << c.a.Points;
    }
}

TEST(LeaderboardOrder, ThePlayerIsPlacedAmongACopyOfTheStoredList)
{
    const auto stored = Computers({50, 10, 30, 30, 70});
    Ranking ranking = RankWithPlayer(stored, Player(30));
    // 70, 50, then the player ahead of both 30s, then 30, 30, 10.
    EXPECT_EQ(ranking.playerIndex, 2);
    ASSERT_EQ(ranking.entries.size(), 6u);
    EXPECT_EQ(ranking.entries[0].Points, 70);
    EXPECT_EQ(ranking.entries[2].NickName, "me");
    EXPECT_EQ(ranking.entries[5].Points, 10);
    EXPECT_EQ(stored[0].Points, 50) << "the stored list keeps its order";
    EXPECT_EQ(stored.size(), 5u);

    // New points sorted in again: ahead of 50, behind 70.
    ranking.entries[2].Points = 60;
    EXPECT_EQ(Resort(ranking), 1);
    // Below everyone, and on top of an empty list.
    EXPECT_EQ(RankWithPlayer(stored, Player(0)).playerIndex, 5);
    EXPECT_EQ(RankWithPlayer({}, Player(0)).playerIndex, 0);
}

TEST(LeaderboardOrder, OnlyThePlayersOwnEntryCountsAsThePlayer)
{
    // A list handed over with a computer player flagged as the player still has one player.
    auto stored = Computers({100, 40});
    stored[0].IsPlayer = true;
    Ranking ranking = RankWithPlayer(stored, Player(40));
    EXPECT_EQ(ranking.playerIndex, 1);
    EXPECT_EQ(ranking.entries[1].NickName, "me");
    EXPECT_FALSE(ranking.entries[0].IsPlayer);
}

TEST(LeaderboardRows, TheMenuViewShowsTheTopTheTenthsAndThirtyAroundThePlayer)
{
    // 150 computer players and the player last: places 1 to 30, every tenth up to 150, and
    // 121 to 151.
    auto last = MenuPlaces(151, 150);
    EXPECT_EQ(last.size(), 70u);
    EXPECT_EQ(last[29], 30);
    EXPECT_EQ(last[30], 40);
    EXPECT_EQ(last.back(), 151);

    // 100 computer players, the player at place 75: 1 to 30, 40, and 45 to 101.
    auto middle = MenuPlaces(101, 74);
    std::vector<int> expected;
    for (int p = 1; p <= 30; ++p) expected.push_back(p);
    expected.push_back(40);
    for (int p = 45; p <= 101; ++p) expected.push_back(p);
    EXPECT_EQ(middle, expected);
    EXPECT_EQ(middle.size(), 88u);

    // A short list shows every place.
    EXPECT_EQ(MenuPlaces(21, 20).size(), 21u);
    // The bound the pool is sized by: 82 + N / 10 rows for N >= 30 entries.
    for (int n : {30, 57, 151, 400, 1001})
        for (int p : {0, n / 3, n / 2, n - 1})
            EXPECT_LE(static_cast<int>(MenuPlaces(n, p).size()), 82 + n / 10) << n << " entries, player at " << p;
}

TEST(LeaderboardRows, TheAnimationWindowRunsFrom150AboveTo20Below)
{
    struct Case { int oldIndex, first, last; };
    const Case cases[] = {{199, 49, 219}, {150, 0, 170}, {5, 0, 25}, {151, 1, 171}};
    for (const auto& c : cases) {
        EXPECT_EQ(FirstWindowIndex(c.oldIndex), c.first);
        EXPECT_TRUE(IsInAnimationWindow(c.first, c.oldIndex));
        EXPECT_TRUE(IsInAnimationWindow(c.last, c.oldIndex));
        EXPECT_FALSE(IsInAnimationWindow(c.last + 1, c.oldIndex));
        if (c.first > 0) {
            EXPECT_FALSE(IsInAnimationWindow(c.first - 1, c.oldIndex));
        }
    }
}
