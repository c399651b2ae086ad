#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Label;
}

namespace Tandorel {

struct LibraryDifficultyEntryData;

// One cell of a library row: a level at one difficulty, with the shortest and the average time
// of its credited games and their words.
class LibraryDifficultyEntryController : public Platform::ComponentOf<LibraryDifficultyEntryController> {
public:
    // Set in the row's template.
    Platform::UI::Label* shortestTimeLabel = nullptr;
    Platform::UI::Label* averageTimeLabel = nullptr;
    Platform::UI::Label* wordsLabel = nullptr;

    // `entryData` may be missing: no game was credited at this difficulty.
    void Initialize(const LibraryDifficultyEntryData* entryData);
};

} // namespace Tandorel
