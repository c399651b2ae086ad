#pragma once

#include "Scripts/TabControllerBase.h"

namespace Tandorel::Leaderboard {

// One difficulty tab of the leaderboard's menu view.
class LeaderboardTabController final : public TabControllerBase {
};

} // namespace Tandorel::Leaderboard
