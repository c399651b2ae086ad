/*
 * Keeps one word counter per language for the whole run and updates the player's category counts
 * when new words come in. Both public methods go through the same lazy lookup, so a language is
 * loaded before it is read or added to.
 */
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

namespace Tandorel {

UniqueWordCounterManager& UniqueWordCounterManager::Instance()
{
    static UniqueWordCounterManager instance;
    return instance;
}

UniqueWordCounterForLaguage& UniqueWordCounterManager::Loaded(Languages language)
{
    if (!languages) languages.emplace();
    if (auto* found = languages->Find(language)) return **found;
    auto store = std::make_unique<UniqueWordCounterForLaguage>();
    store->Load(language);
    // The map holds pointers, so a counter stays at its address when other languages are added,
    // and references handed out earlier remain valid until the map is reset.
    return *languages->Set(language, std::move(store));
}

const Platform::OrderedSet<std::string>& UniqueWordCounterManager::GetLocatedWords(Languages language)
{
    return Loaded(language).uniqueWords;
}

void UniqueWordCounterManager::AddWords(Languages language, const CategoriesHash& categories,
                                        const std::function<std::string(size_t)>& translations,
                                        const std::vector<std::string>& words, PersistedUserData& persistedUserData)
{
    // The end of a game always reads the language first; loading here keeps a first call sound.
    Loaded(language).AddWords(language, words);

    if (!persistedUserData.UniqueWordsCounters) persistedUserData.UniqueWordsCounters.emplace();
    auto& counters = (*persistedUserData.UniqueWordsCounters)[language];
    if (!counters.CategoryCounters) counters.CategoryCounters.emplace();
    auto& byCategory = *counters.CategoryCounters;
    // A word counts in every category whose set holds its translation: of three words with two
    // translations among the animals, that category gains 2 and "Mixed" gains 3.
    for (const auto& [category, set] : categories) {
        int n = 0;
        for (size_t i = 0; i < words.size(); ++i)
            if (set.contains(translations(i))) ++n;
        byCategory[category] += n;
    }
    byCategory["Mixed"] += static_cast<int>(words.size());
}

} // namespace Tandorel
