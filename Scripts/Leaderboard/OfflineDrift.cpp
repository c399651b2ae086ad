/*
 * Gives stored leaderboard entries random points for the time since the record's last update.
 * LastUpdate itself is left alone, so a second call on the same record can add points again.
 */
#include "Scripts/Leaderboard/OfflineDrift.h"

#include <algorithm>
#include <limits>

namespace Tandorel {

void ApplyOfflineDrift(PersistedLeaderboard& leaderboard, Platform::DateTime utcNow, Platform::Random& random)
{
    if (!leaderboard.Leaderboards) return;
    constexpr double threeDaysInMinutes = 4320.0;
    double minutes = (utcNow - leaderboard.LastUpdate).TotalMinutes();
    // One day away is 1440 minutes, so f is 1440 / 4320, about 0.33; from three days on it stays
    // 1.
    double f = std::min(minutes, threeDaysInMinutes) / threeDaysInMinutes;
    for (auto& [difficulty, entries] : *leaderboard.Leaderboards) {
        for (auto& entry : entries) {
            double r = random.Value();
            if (f >= r) {
                int gain = random.Range(0, 300);
                // An edited record may hold any number; the sum stays a number.
                entry.Points = entry.Points > std::numeric_limits<int>::max() - gain ? std::numeric_limits<int>::max()
                                                                                     : entry.Points + gain;
            }
        }
    }
}

} // namespace Tandorel
