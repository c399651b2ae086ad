#pragma once

#include "Scripts/Difficulties.h"
#include "Scripts/PersistedHistory.h"

#include <string>
#include <vector>

namespace Tandorel {

// What the two lists of the history screen show, top to bottom: an entry for a filled row, or
// null for an empty one. Read from the history record in memory; nothing is changed.
struct HistoryRows {
    std::vector<const HistoryEntry*> rows;
    // What was left out and why, one line each, for the log.
    std::vector<std::string> skipped;
};

// Rows are padded with empty ones up to this many last games.
inline constexpr size_t ShownLastGamesAtLeast = 5;
// The history keeps this many last games; a longer stored list shows its newest only.
inline constexpr size_t ShownLastGamesAtMost = 20;

// The last games, newest first, then empty rows up to five. Entries that are null are left
// out, and so is everything past the twentieth.
HistoryRows LastGamesRows(const PersistedHistory* history);

// The personal bests of Hard, Medium and Easy, in that order, an empty row where a difficulty
// has none. Bests kept under any other difficulty are left out.
HistoryRows PersonalBestRows(const PersistedHistory* history);

// The difficulty as a row names it: "Easy", "Medium", "Hard", or "Unknown" for any other value.
std::string DifficultyText(Difficulties difficulty);

} // namespace Tandorel
