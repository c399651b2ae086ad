#pragma once

#include "Scripts/Languages.h"
#include "Scripts/WordInfo/WordInfoData.h"
#include "Scripts/WordInfo/WordsDictionary.h"

#include <map>
#include <memory>
#include <string>

namespace Tandorel {

// The word dictionaries of the run, one per language, each loaded on its first lookup and kept
// (the game controller owns one of these and forwards GetWordInfoData to it).
class WordDictionaries {
public:
    // The entry of the word in the language's dictionary, never null. A stored entry is returned
    // as the shared object itself; a word without an entry gets a new placeholder entry. A
    // non-English entry with a blank description (empty or white space only) and a translation
    // that is not blank borrows the description of that translation from the English dictionary,
    // writing it into the stored entry, so the borrowing happens once per run. When English has
    // no entry for the translation, the borrowed text is the placeholder description. English
    // entries never borrow.
    std::shared_ptr<WordInfoData> GetWordInfoData(Languages language, const std::string& word);

    // The dictionary of a language, loading it first when needed.
    WordsDictionary& Dictionary(Languages language);
    // Whether the language's dictionary has an entry of its own for the word.
    bool HasEntry(Languages language, const std::string& word) { return Dictionary(language).Contains(word); }
    bool IsLoaded(Languages language) const { return wordsDictionaries.contains(language); }

private:
    std::map<Languages, WordsDictionary> wordsDictionaries;
};

} // namespace Tandorel
