/*
 * Turns a language's JSON description file into a map from case key to shared entry, and answers
 * lookups from it. Loading by language reads and parses the resource, then hands the entries to
 * the other Load, which builds the map. Failures take the same route with an empty list, so a
 * lookup needs no error handling of its own.
 */
#include "Scripts/WordInfo/WordsDictionary.h"

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/CaseMapping.h"

#include <vector>

namespace Tandorel {

std::string WordsDictionary::ResourcePath(Languages language)
{
    return "Descriptions/" + Platform::Json::EnumName(language) + "/descriptions";
}

std::string WordsDictionary::CaseKey(std::string_view word) { return Platform::Text::ToUpperInvariant(word); }

std::shared_ptr<WordInfoData> WordsDictionary::MakePlaceholder(const std::string& word)
{
    auto entry = std::make_shared<WordInfoData>();
    entry->Word = word;
    entry->Description = std::string(PlaceholderDescription);
    return entry;
}

void WordsDictionary::Load(Languages language)
{
    const auto path = ResourcePath(language);
    auto text = Platform::Resources::Current().LoadText(path);
    if (!text) {
        Platform::Log::Error("Word dictionary \"" + path + "\" is missing; its words show placeholder entries");
        // An empty list still creates the map: IsLoaded becomes true, and the entries of a
        // language loaded earlier are gone.
        Load(std::vector<WordInfoData> {});
        return;
    }
    auto read = Platform::Json::Read<std::vector<WordInfoData>>(*text);
    if (!read.Ok() || !read.value) {
        Platform::Log::Error("Word dictionary \"" + path + "\" is malformed ("
                             + (read.Ok() ? std::string("it holds no entries") : read.error)
                             + "); its words show placeholder entries");
        Load(std::vector<WordInfoData> {});
        return;
    }
    Load(*read.value);
}

void WordsDictionary::Load(const std::vector<WordInfoData>& entries)
{
    // Replaces a map left by an earlier load, so two languages never mix.
    dictionary.emplace();
    // Grouping by the case key and keeping the last entry of each group in file order is the
    // same as letting each entry overwrite the one before it.
    for (const auto& entry : entries) (*dictionary)[CaseKey(entry.Word)] = std::make_shared<WordInfoData>(entry);
}

std::shared_ptr<WordInfoData> WordsDictionary::Get(const std::string& word) const
{
    if (dictionary) {
        auto it = dictionary->find(CaseKey(word));
        if (it != dictionary->end()) return it->second;
    }
    // Reached both before the first load and for an unknown word; the caller gets a non-null entry
    // either way.
    return MakePlaceholder(word);
}

} // namespace Tandorel
