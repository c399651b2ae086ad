#pragma once

#include "Scripts/Library/LibraryDefinitions.h"
#include "Scripts/PersistedHistory.h"

#include <memory>
#include <vector>

namespace Tandorel {

// The run-time view of one library level: its definition and its statistics, which are the
// history record's own map (crediting the view changes the record). Never stored.
struct LibraryEntryData {
    std::shared_ptr<LibraryDifficultyMap> Difficulties;
    int LocatedWords = 0; // the history's WordsCount at the last request
    const LibraryEntryDefinitionsData* DefinitionsData = nullptr;
};

// Pairs the ladder with the history's LibraryData: makes LibraryData when there is none,
// pads it with empty maps up to the number of levels (never shrinks it), and makes one view
// per definition sharing element i. `definitions` must outlive the views.
std::vector<LibraryEntryData> PairLibraryLevels(const LibraryDefinitions& definitions, PersistedHistory& history);

} // namespace Tandorel
