/*
 * Looks words up in dictionaries loaded on demand, filling a blank description from English.
 */
#include "Scripts/WordInfo/WordDictionaries.h"

#include "Scripts/NickNameDisplay.h"

namespace Tandorel {

WordsDictionary& WordDictionaries::Dictionary(Languages language)
{
    auto it = wordsDictionaries.find(language);
    if (it == wordsDictionaries.end()) {
        it = wordsDictionaries.emplace(language, WordsDictionary {}).first;
        it->second.Load(language);
    }
    return it->second;
}

std::shared_ptr<WordInfoData> WordDictionaries::GetWordInfoData(Languages language, const std::string& word)
{
    auto entry = Dictionary(language).Get(word);
    // The recursion goes one level deep, since the English call fails the first test. The entry is
    // shared, so the borrowed text is there at the next lookup.
    if (language != Languages::English && IsBlank(entry->Description) && !IsBlank(entry->Translation))
        entry->Description = GetWordInfoData(Languages::English, entry->Translation)->Description;
    return entry;
}

} // namespace Tandorel
