/*
 * Fills the gaps of a leaderboard record from seed lists and reports which difficulties a set of
 * lists lacks.
 */
#include "Scripts/Leaderboard/LeaderboardSeed.h"

namespace Tandorel {

std::vector<Difficulties> CompleteFromSeed(PersistedLeaderboard& leaderboard, const RankLists& seed)
{
    std::vector<Difficulties> completed;
    // A record with no lists at all starts from an empty set, so the loop finds every difficulty
    // missing.
    if (!leaderboard.Leaderboards) leaderboard.Leaderboards.emplace();
    for (Difficulties difficulty : AllDifficulties) {
        if (leaderboard.Leaderboards->contains(difficulty)) continue;
        // A difficulty the seed lacks too stays without a list and out of the result.
        if (const auto* list = seed.Find(difficulty)) {
            leaderboard.Leaderboards->Set(difficulty, *list);
            completed.push_back(difficulty);
        }
    }
    return completed;
}

std::vector<Difficulties> MissingDifficulties(const RankLists& lists)
{
    std::vector<Difficulties> missing;
    for (Difficulties difficulty : AllDifficulties)
        if (!lists.contains(difficulty)) missing.push_back(difficulty);
    return missing;
}

} // namespace Tandorel
