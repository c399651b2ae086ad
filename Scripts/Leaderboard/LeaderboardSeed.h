#pragma once

#include "Scripts/PersistedLeaderboard.h"

#include <vector>

namespace Tandorel {

// Gives `leaderboard` the seed's list of every difficulty it has no list for (a record written
// by hand or by an older game); the lists it has stay as they are. Returns the difficulties
// completed, in the order of the difficulties.
std::vector<Difficulties> CompleteFromSeed(PersistedLeaderboard& leaderboard, const RankLists& seed);

// The difficulties `lists` has no list for (the seed must hold all three).
std::vector<Difficulties> MissingDifficulties(const RankLists& lists);

} // namespace Tandorel
