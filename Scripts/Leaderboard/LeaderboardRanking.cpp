/*
 * Sorts the player into a copy of the computer entries and picks the places the menu view shows.
 * Indexes count from 0, places from 1.
 */
#include "Scripts/Leaderboard/LeaderboardRanking.h"

#include <algorithm>
#include <cstdlib>

namespace Tandorel::Leaderboard {

bool RanksBefore(const RankData& a, const RankData& b)
{
    // Two entries with the same flag and points must compare false both ways, as std::sort
    // requires.
    if (a.Points == b.Points) return a.IsPlayer && !b.IsPlayer;
    return a.Points > b.Points;
}

Ranking RankWithPlayer(const std::vector<RankData>& computers, const RankData& player)
{
    Ranking ranking;
    ranking.entries.reserve(computers.size() + 1);
    for (const RankData& entry : computers) {
        ranking.entries.push_back(entry);
        ranking.entries.back().IsPlayer = false;
    }
    ranking.entries.push_back(player);
    ranking.entries.back().IsPlayer = true;
    Resort(ranking);
    return ranking;
}

int Resort(Ranking& ranking)
{
    std::sort(ranking.entries.begin(), ranking.entries.end(), RanksBefore);
    // Needs an entry marked as the player; without one the index would equal the list's size.
    auto player = std::find_if(ranking.entries.begin(), ranking.entries.end(), [](const RankData& e) { return e.IsPlayer; });
    ranking.playerIndex = static_cast<int>(player - ranking.entries.begin());
    return ranking.playerIndex;
}

bool IsMenuRow(int index, int playerIndex)
{
    // For a player at index 99 this keeps places 1 to 29, then 30, 40, 50 and 60, then 70 to 130,
    // and after that each tenth.
    return index < 29 || (index + 1) % 10 == 0 || std::abs(index - playerIndex) <= 30;
}

} // namespace Tandorel::Leaderboard
