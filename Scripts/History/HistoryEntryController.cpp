/*
 * Fills one history row from an entry, turning its values into text and its difficulty into a
 * colour. Labels and images that are not set are skipped.
 */
#include "Scripts/History/HistoryEntryController.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scripts/History/HistoryRows.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/PlayTimeText.h"

namespace Tandorel {

void HistoryEntryController::Initialize(const HistoryEntry& entry)
{
    if (difficultyText) difficultyText->Text = DifficultyText(entry.Difficulty);
    if (timeText) timeText->Text = FormatPlayTime(entry.Time);
    if (dateText) dateText->Text = FormatLongDate(entry.Date);
    // Easy's colour is also the fallback: a difficulty outside the three gets it, although its
    // label then reads "Unknown".
    const Platform::Color color = entry.Difficulty == Difficulties::Hard     ? colorHard
                                  : entry.Difficulty == Difficulties::Medium ? colorMedium
                                                                             : colorEasy;
    if (finalWordText) {
        finalWordText->Text = entry.FinalWord;
        finalWordText->Color = color;
    }
    for (auto* image : difficultyColors)
        if (image) image->Color = color;
}

} // namespace Tandorel
