#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Json/Record.h"
#include "Platform/Time/DateTime.h"
#include "Scripts/Difficulties.h"

#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

// One leaderboard entry. IsPlayer is never written and never read: only the player's own
// entry, built at run time, has it set.
struct RankData {
    std::string NickName;
    int Points = 0;
    bool IsPlayer = false;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("NickName", &RankData::NickName), Field("Points", &RankData::Points));
    }
};

using RankLists = Platform::OrderedMap<Difficulties, std::vector<RankData>>;

// The computer players of each difficulty, stored under "leaderboard".
struct PersistedLeaderboard {
    std::optional<RankLists> Leaderboards;
    Platform::DateTime LastUpdate; // UTC, renewed at every start

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Leaderboards", &PersistedLeaderboard::Leaderboards),
                          Field("LastUpdate", &PersistedLeaderboard::LastUpdate));
    }
};

} // namespace Tandorel
