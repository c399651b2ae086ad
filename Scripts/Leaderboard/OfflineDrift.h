#pragma once

#include "Platform/Random/Random.h"
#include "Platform/Time/DateTime.h"
#include "Scripts/PersistedLeaderboard.h"

namespace Tandorel {

// The computer players' progress while the game was closed: with probability
// min(time since LastUpdate, 3 days) / 3 days each of them gains 0 to 299 points.
// A LastUpdate in the future gives no gain.
void ApplyOfflineDrift(PersistedLeaderboard& leaderboard, Platform::DateTime utcNow, Platform::Random& random);

} // namespace Tandorel
