/*
 * Puts the texts made by LevelCell into one difficulty cell; a null record takes the same path and
 * yields placeholders, and unset labels are skipped.
 */
#include "Scripts/Library/LibraryDifficultyEntryController.h"

#include "Platform/UI/Label.h"
#include "Scripts/Library/LibraryLevels.h"

namespace Tandorel {

void LibraryDifficultyEntryController::Initialize(const LibraryDifficultyEntryData* entryData)
{
    LevelCellTexts texts = LevelCell(entryData);
    if (shortestTimeLabel) shortestTimeLabel->Text = texts.shortest;
    if (averageTimeLabel) averageTimeLabel->Text = texts.average;
    if (wordsLabel) wordsLabel->Text = texts.words;
}

} // namespace Tandorel
