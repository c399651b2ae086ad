#pragma once

#include "Scripts/PersistedLeaderboard.h"

#include <optional>

namespace Tandorel {

// The leaderboard seed, resource "InitialData": the computer players of each difficulty.
struct InitialData {
    std::optional<RankLists> Leaderboards;

    static constexpr auto JsonMembers() { return std::tuple(Platform::Json::Field("Leaderboards", &InitialData::Leaderboards)); }
};

} // namespace Tandorel
