#pragma once

#include "Scripts/Library/LibraryEntryData.h"

#include <string>

namespace Tandorel {

// What a library row shows of its level: done, being worked on, or not reached yet.
enum class LevelKind { Completed, Active, Locked };

// The words a level asks for (its threshold); 0 for a level without a definition.
int LevelRequirement(const LibraryEntryData& data);

// The kind of a level with `previous` the level before it (none for the first): completed once
// the located words reach its threshold, otherwise locked while they are below the threshold
// of the level before, otherwise active. A level without a definition counts as locked.
LevelKind KindOfLevel(const LibraryEntryData& data, const LibraryEntryData* previous);

// "Level 1 - 100 Words".
std::string LevelLabel(int level, const LibraryEntryData& data);

// "37 / 120": the located words against the threshold, as numbers of the device's culture.
std::string LevelProgressText(const LibraryEntryData& data);

// How far the located words are towards the threshold, from 0 to 1; 0 without a threshold
// above 0 (a level whose threshold is 0 or less is completed, never shown with a bar).
float LevelProgressRatio(const LibraryEntryData& data);

// The shortest and the average time and the words of one level at one difficulty, as a cell
// shows them: "--:--:--", "--:--:--" and "0" without a record, and an average of "--:--:--"
// for a record that counts no game.
struct LevelCellTexts {
    std::string shortest;
    std::string average;
    std::string words;
};
LevelCellTexts LevelCell(const LibraryDifficultyEntryData* record);

} // namespace Tandorel
