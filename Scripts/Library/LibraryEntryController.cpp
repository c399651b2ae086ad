/*
 * Fills the library's rows and answers whether a row already on screen may stay for its level. The
 * texts and thresholds come from the LibraryLevels functions, so validity and the displayed
 * numbers rest on the same requirement. Active and completed rows extend the base fill with a
 * title and a detail click, while the locked row replaces it. The active row also records whether
 * its progress text changed, which Animate reads, so Initialize must run before Animate.
 */
#include "Scripts/Library/LibraryEntryController.h"

#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Library/LibraryDifficultyEntryController.h"
#include "Scripts/Library/LibraryLevels.h"

namespace Tandorel {

namespace {

// Null when the view has no map as well as when the lookup finds nothing; the cell accepts both.
const LibraryDifficultyEntryData* RecordAt(const LibraryEntryData& data, Difficulties difficulty)
{
    return data.Difficulties ? data.Difficulties->Find(difficulty) : nullptr;
}

void BindDetail(Platform::UI::Button* button, const LibraryEntryData& data, LibraryDetailCallback callback)
{
    // The row keeps a copy of the level's view (its definition and statistics are shared).
    Rebind(button, [data, callback = std::move(callback)] {
        // An empty callback leaves the button clickable but without effect, since calling an empty
        // std::function would throw.
        if (callback) callback(data);
    });
}

} // namespace

bool LibraryEntryController::IsValid(const LibraryEntryData&, const LibraryEntryData*) const { return true; }

void LibraryEntryController::Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback)
{
    if (levelLabel) levelLabel->Text = LevelLabel(level, data);
    if (easyDifficulty) easyDifficulty->Initialize(RecordAt(data, Difficulties::Easy));
    if (mediumDifficulty) mediumDifficulty->Initialize(RecordAt(data, Difficulties::Medium));
    if (hardDifficulty) hardDifficulty->Initialize(RecordAt(data, Difficulties::Hard));
}

bool LibraryActiveEntryController::IsValid(const LibraryEntryData& data, const LibraryEntryData*) const
{
    return data.LocatedWords < LevelRequirement(data);
}

void LibraryActiveEntryController::Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback)
{
    LibraryEntryController::Initialize(level, data, detailCallback);
    // The old text has to be read before it is overwritten below. Going from "37 / 120" to "40 /
    // 120" sets newValue; refilling with "40 / 120" clears it. A row filled for the first time
    // compares against whatever text its label already held.
    const std::string before = progressValue ? progressValue->Text : std::string();
    const std::string now = LevelProgressText(data);
    if (title && data.DefinitionsData) title->Text = data.DefinitionsData->Title;
    if (progressValue) progressValue->Text = now;
    const float ratio = LevelProgressRatio(data);
    if (progressBar) progressBar->LocalScale = {ratio, 1, 1};
    // The multiplier follows the bar's scale: 60 of 120 words gives a scale of 0.5 and a
    // multiplier of 0.75.
    if (progressBarImageFill) progressBarImageFill->PixelsPerUnitMultiplier = ratio * 1.5f;
    BindDetail(detailButton, data, std::move(detailCallback));
    if (animator) animator->Speed = 0; // frozen where it is until Animate
    newValue = now != before;
}

void LibraryActiveEntryController::Animate()
{
    if (newValue && animator) animator->Speed = 1;
}

bool LibraryCompletedEntryController::IsValid(const LibraryEntryData& data, const LibraryEntryData*) const
{
    return data.LocatedWords >= LevelRequirement(data);
}

void LibraryCompletedEntryController::Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback)
{
    LibraryEntryController::Initialize(level, data, detailCallback);
    if (title && data.DefinitionsData) title->Text = data.DefinitionsData->Title;
    BindDetail(detailButton, data, std::move(detailCallback));
}

bool LibraryLockedEntryController::IsValid(const LibraryEntryData& data, const LibraryEntryData* previousData) const
{
    // The first level has no predecessor, so a locked row never fits it. With 100 words asked by
    // the level before, 99 located words keep the row and 100 make it invalid.
    return previousData && data.LocatedWords < LevelRequirement(*previousData);
}

void LibraryLockedEntryController::Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback)
{
    // The base Initialize is not called, so the difficulty cells keep what they held and the
    // callback is dropped.
    if (title) title->Text = "?????";
    if (levelLabel) levelLabel->Text = LevelLabel(level, data);
}

} // namespace Tandorel
