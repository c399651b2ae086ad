/*
 * Derives a level's kind, texts and progress from its located words and its threshold. The
 * functions keep no state, and all read the threshold through LevelRequirement, which makes a
 * missing definition count as 0.
 */
#include "Scripts/Library/LibraryLevels.h"

#include "Platform/Text/NumberText.h"
#include "Scripts/PlayTimeText.h"

#include <algorithm>

namespace Tandorel {

int LevelRequirement(const LibraryEntryData& data) { return data.DefinitionsData ? data.DefinitionsData->WordsRequirements : 0; }

LevelKind KindOfLevel(const LibraryEntryData& data, const LibraryEntryData* previous)
{
    // Must come first: the threshold would be 0 here, and the next test would call the level
    // completed.
    if (!data.DefinitionsData) return LevelKind::Locked;
    if (data.LocatedWords >= LevelRequirement(data)) return LevelKind::Completed;
    // With thresholds 100 and 250, the second level is locked at 80 words, active at 100 and
    // completed at 250.
    if (previous && data.LocatedWords < LevelRequirement(*previous)) return LevelKind::Locked;
    return LevelKind::Active;
}

std::string LevelLabel(int level, const LibraryEntryData& data)
{
    return "Level " + std::to_string(level) + " - " + std::to_string(LevelRequirement(data)) + " Words";
}

std::string LevelProgressText(const LibraryEntryData& data)
{
    return Platform::Text::FormatNumber(data.LocatedWords, 0, 6) + " / " + Platform::Text::FormatNumber(LevelRequirement(data), 0, 6);
}

float LevelProgressRatio(const LibraryEntryData& data)
{
    const int requirement = LevelRequirement(data);
    // Keeps the division away from zero and the ratio from going negative; the upper end is capped
    // below.
    if (requirement <= 0 || data.LocatedWords <= 0) return 0;
    return std::min(static_cast<float>(data.LocatedWords) / static_cast<float>(requirement), 1.0f);
}

LevelCellTexts LevelCell(const LibraryDifficultyEntryData* record)
{
    if (!record) return {MissingPlayTime, MissingPlayTime, "0"};
    LevelCellTexts out;
    out.shortest = FormatPlayTime(record->MinTime);
    // Three games totalling 90 seconds average 30; the check avoids dividing by zero games.
    out.average = record->Games > 0 ? FormatPlayTime(Platform::TimeSpan(record->TotalTime.Ticks() / record->Games))
                                    : MissingPlayTime;
    out.words = Platform::Text::FormatInteger(record->Words);
    return out;
}

} // namespace Tandorel
