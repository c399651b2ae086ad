#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Library/LibraryEntryData.h"

#include <functional>

namespace Platform::UI {
class Animator;
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Platform::UI

namespace Tandorel {

class LibraryDifficultyEntryController;

// Called with the level of a clicked row.
using LibraryDetailCallback = std::function<void(const LibraryEntryData&)>;

// One row of the library: a level of the ladder. A row of each kind (completed, active,
// locked) says whether it may go on showing a level after the located words changed, and fills
// itself for it.
class LibraryEntryController : public Platform::ComponentOf<LibraryEntryController> {
public:
    // Set in the row's template.
    Platform::UI::Label* levelLabel = nullptr;
    LibraryDifficultyEntryController* easyDifficulty = nullptr;
    LibraryDifficultyEntryController* mediumDifficulty = nullptr;
    LibraryDifficultyEntryController* hardDifficulty = nullptr;

    // Whether this row may keep showing `data`, with `previousData` the level before it.
    virtual bool IsValid(const LibraryEntryData& data, const LibraryEntryData* previousData) const;
    // Fills the row for level number `level` (from 1); `detailCallback` is called with `data`
    // when the row's detail button is clicked.
    virtual void Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback);
};

// The level being worked on: its progress as a count and a bar, and an animation that runs
// when the count changed since the row was last filled.
class LibraryActiveEntryController : public LibraryEntryController {
public:
    Platform::UI::Label* title = nullptr;
    Platform::UI::Label* progressValue = nullptr;
    Platform::UI::RectTransform* progressBar = nullptr; // scaled sideways by the progress
    Platform::UI::Image* progressBarImageFill = nullptr;
    Platform::UI::Button* detailButton = nullptr;
    Platform::UI::Animator* animator = nullptr;

    bool IsValid(const LibraryEntryData& data, const LibraryEntryData* previousData) const override;
    void Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback) override;
    // Lets the animation run when the last Initialize changed the progress text.
    void Animate();

    bool NewValue() const { return newValue; }

private:
    bool newValue = false;
};

class LibraryCompletedEntryController : public LibraryEntryController {
public:
    Platform::UI::Label* title = nullptr;
    Platform::UI::Button* detailButton = nullptr;

    bool IsValid(const LibraryEntryData& data, const LibraryEntryData* previousData) const override;
    void Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback) override;
};

// A level not reached yet: "?????" in place of its title, no figures and no click.
class LibraryLockedEntryController : public LibraryEntryController {
public:
    Platform::UI::Label* title = nullptr;

    bool IsValid(const LibraryEntryData& data, const LibraryEntryData* previousData) const override;
    void Initialize(int level, const LibraryEntryData& data, LibraryDetailCallback detailCallback) override;
};

} // namespace Tandorel
