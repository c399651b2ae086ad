#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Scripts/Categories.h"
#include "Scripts/PersistedData.h"
#include "Scripts/UniqueWords/UniqueWordCounterForLaguage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

// The one store of the words found per language, loaded lazily per language and kept for the
// run. Its keys outlive an account deletion.
class UniqueWordCounterManager {
public:
    static UniqueWordCounterManager& Instance();

    // The language's live word set (not a copy), loaded on first use.
    const Platform::OrderedSet<std::string>& GetLocatedWords(Languages language);

    // Stores `words` (the board's words new before this game, in placement order) and adds to
    // the user record's counters: for every category, how many of `translations` its set holds;
    // for "Mixed", the number of words. `translations(i)` gives the translation of words[i] and
    // is asked anew each time it is needed. The user record is not marked dirty here.
    void AddWords(Languages language, const CategoriesHash& categories,
                  const std::function<std::string(size_t)>& translations, const std::vector<std::string>& words,
                  PersistedUserData& persistedUserData);

    // Forgets every loaded language, so the next use loads from the store again. For tests.
    void ResetForTests() { languages.reset(); }

private:
    UniqueWordCounterForLaguage& Loaded(Languages language);

    std::optional<Platform::OrderedMap<Languages, std::unique_ptr<UniqueWordCounterForLaguage>>> languages;
};

} // namespace Tandorel
