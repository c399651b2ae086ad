#pragma once

#include "Scripts/Languages.h"
#include "Scripts/WordInfo/WordInfoData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tandorel {

// One language's word dictionary, read from the resource "Descriptions/{language}/descriptions"
// (a JSON array of entries). Words are matched ignoring case: ordinally, code point by code
// point after the invariant simple upper-case mapping (no culture rules: Turkish ı and i both
// become I, German ß stays ß).
//
// Entries are shared objects: Get returns the stored entry itself, so a change made to it (a
// borrowed description) lasts for the run and is seen by every later lookup.
class WordsDictionary {
public:
    static constexpr std::string_view PlaceholderDescription =
        "This word does not have a translation or description yet; we are preparing it for the next version.";

    // Reads and indexes the language's description file from the current content folder. Of
    // entries whose words differ only in case, or repeat, the last in the file wins. A missing or
    // malformed file is written to the error log as one line naming the resource and the fault,
    // and leaves the dictionary empty, so every lookup answers with a placeholder entry.
    void Load(Languages language);
    // Indexes entries given directly (what Load does once the file is read).
    void Load(const std::vector<WordInfoData>& entries);

    // The stored entry of the word, or a new placeholder entry that is never stored.
    std::shared_ptr<WordInfoData> Get(const std::string& word) const;

    // Whether the word has an entry of its own (matched ignoring case).
    bool Contains(const std::string& word) const { return dictionary && dictionary->contains(CaseKey(word)); }
    bool IsLoaded() const { return dictionary.has_value(); }
    size_t Size() const { return dictionary ? dictionary->size() : 0; }

    // A new entry for a word without one: the word, no translation, the placeholder text.
    static std::shared_ptr<WordInfoData> MakePlaceholder(const std::string& word);
    // The form in which words are compared: the invariant upper case of each code point.
    static std::string CaseKey(std::string_view word);
    static std::string ResourcePath(Languages language);

private:
    // Null until Load.
    std::optional<std::unordered_map<std::string, std::shared_ptr<WordInfoData>>> dictionary;
};

} // namespace Tandorel
