/*
 * Checks how ApplyOfflineDrift raises stored leaderboard points according to the time between
 * LastUpdate and a fixed `now`. Board builds a list for one difficulty, the drift changes it in
 * place, and the tests read the points back. A scripted random source pins single draws at the
 * edges of the rule, while a seeded one checks the spread over a long list.
 */
#include "Scripts/Leaderboard/OfflineDrift.h"
#include "Tests/Support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Tandorel;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

namespace {

PersistedLeaderboard Board(DateTime stamp, std::vector<int> points)
{
    PersistedLeaderboard board;
    board.LastUpdate = stamp;
    // Leaderboards has to hold a value before the loop below dereferences it.
    board.Leaderboards.emplace();
    for (int p : points) (*board.Leaderboards)[Difficulties::Easy].push_back(RankData {"x", p});
    return board;
}

const DateTime now(638'000'000'000'000'000, DateTimeKind::Utc);

} // namespace

TEST(OfflineDrift, ShareOfGainersFollowsTheTimeAwayUpToThreeDays)
{
    struct Case { TimeSpan away; float r; bool gains; };
    // 36 hours is half of the three days, so the share is 0.5: a draw of 0.49 gains and 0.51 does
    // not. From three days on even a draw of 1.0 gains, and a stamp one hour ahead of `now` gains
    // nothing even with a draw of 0.
    const Case cases[] = {
        {TimeSpan::FromHours(36), 0.49f, true},   {TimeSpan::FromHours(36), 0.51f, false},
        {TimeSpan::FromDays(3), 1.0f, true},      {TimeSpan::FromDays(30), 1.0f, true},
        {TimeSpan(), 0.001f, false},              {-TimeSpan::FromHours(1), 0.0f, false},
    };
    for (const auto& c : cases) {
        auto board = Board(now - c.away, {100});
        TestSupport::ScriptedRandom random;
        random.values = {c.r};
        random.ranges = {37};
        ApplyOfflineDrift(board, now, random);
        EXPECT_EQ(board.Leaderboards->Find(Difficulties::Easy)->front().Points, c.gains ? 137 : 100)
            << c.away.TotalHours() << " h away, r = " << c.r;
        // The amount is drawn for a gainer only; an extra draw would shift the random sequence for
        // later entries.
        EXPECT_EQ(random.rangeCalls.size(), c.gains ? 1u : 0u);
    }
}

TEST(OfflineDrift, EveryEntryIsDrawnInOrderAndGainsStayInRange)
{
    // Four days is past the three-day limit, so each of the 150 entries gains.
    auto board = Board(now - TimeSpan::FromDays(4), std::vector<int>(150, 10));
    Platform::SeededRandom random(7);
    ApplyOfflineDrift(board, now, random);
    int total = 0;
    for (const auto& e : *board.Leaderboards->Find(Difficulties::Easy)) {
        EXPECT_GE(e.Points, 10);
        EXPECT_LE(e.Points, 10 + 299);
        total += e.Points - 10;
    }
    EXPECT_GT(total, 150 * 100) << "about 150 gains averaging 149.5";
    EXPECT_LT(total, 150 * 200);

    // Adding 200 to a value 5 below the int maximum would overflow; the result has to stop at the
    // maximum.
    auto top = Board(now - TimeSpan::FromDays(4), {std::numeric_limits<int>::max() - 5});
    TestSupport::ScriptedRandom scripted;
    scripted.values = {0.5f};
    scripted.ranges = {200};
    ApplyOfflineDrift(top, now, scripted);
    EXPECT_EQ(top.Leaderboards->Find(Difficulties::Easy)->front().Points, std::numeric_limits<int>::max());
}
