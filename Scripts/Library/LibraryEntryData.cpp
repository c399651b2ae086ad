#include "Scripts/Library/LibraryEntryData.h"

namespace Tandorel {

std::vector<LibraryEntryData> PairLibraryLevels(const LibraryDefinitions& definitions, PersistedHistory& history)
{
    if (!history.LibraryData) history.LibraryData.emplace();
    auto& data = *history.LibraryData;
    std::vector<LibraryEntryData> views;
    views.reserve(definitions.Definitions.size());
    for (size_t i = 0; i < definitions.Definitions.size(); ++i) {
        if (data.size() <= i) data.push_back(std::make_shared<LibraryDifficultyMap>());
        // A null element can only come from an edited text; it gets a fresh map.
        if (!data[i]) data[i] = std::make_shared<LibraryDifficultyMap>();
        LibraryEntryData view;
        view.DefinitionsData = &definitions.Definitions[i];
        view.Difficulties = data[i];
        views.push_back(std::move(view));
    }
    return views;
}

} // namespace Tandorel
