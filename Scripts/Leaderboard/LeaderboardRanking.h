#pragma once

#include "Scripts/PersistedLeaderboard.h"

#include <vector>

namespace Tandorel::Leaderboard {

// The rules of the leaderboard screens, apart from any widget.

// Leaderboard order: more points first; on equal points the player's own entry comes first.
// Two computer players with equal points are equal (their order is left to the sort).
bool RanksBefore(const RankData& a, const RankData& b);

// A list of computer players with the player's own entry sorted in.
struct Ranking {
    std::vector<RankData> entries;
    int playerIndex = -1; // 0-based place of the player's entry
};

// Copies `computers` (the stored list is never changed), adds `player` and sorts in
// leaderboard order. Only `player` counts as the player's entry, whatever the copies say.
Ranking RankWithPlayer(const std::vector<RankData>& computers, const RankData& player);
// Sorts again after the player's points changed; returns the player's new index.
int Resort(Ranking& ranking);

// Rows of the menu view: the first 29 places, every tenth place, and every place from 30
// above the player's to 30 below it.
bool IsMenuRow(int index, int playerIndex);

// The rows of the rank-change animation: from 150 places above the player's old place to 20
// below it, both included.
inline constexpr int WindowAbove = 150;
inline constexpr int WindowBelow = 20;
inline bool IsInAnimationWindow(int index, int oldPlayerIndex)
{
    return index >= oldPlayerIndex - WindowAbove && index <= oldPlayerIndex + WindowBelow;
}
// The first index of the window that the list has (0 when the player is near the top).
inline int FirstWindowIndex(int oldPlayerIndex) { return oldPlayerIndex > WindowAbove ? oldPlayerIndex - WindowAbove : 0; }

} // namespace Tandorel::Leaderboard
