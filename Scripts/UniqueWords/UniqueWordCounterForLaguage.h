#pragma once

#include "Platform/Containers/OrderedSet.h"
#include "Scripts/Languages.h"

#include <string>
#include <vector>

namespace Tandorel {

// The words one language's player has found in finished games, kept in the preference store as
// numbered chunks of at most 50 words: "wordsCounter_{language}_{n}" holds chunk n (words
// joined with ","), "wordsCounter_{language}_storageCounter" the number of chunks. A save
// rewrites only the chunk that was last at the previous load or save and the chunks made
// since, so its cost does not grow with the words already stored.
class UniqueWordCounterForLaguage {
public:
    static constexpr size_t ChunkSize = 50;

    // Reads the language's chunks. A count that is not a number is replaced by the chunks stored
    // in a row from chunk 1; a count may name at most one chunk more than are stored (a missing
    // chunk reads as empty). A read the store could not do leaves the language unsaved.
    void Load(Languages language);
    // The live set: it grows as words are added.
    Platform::OrderedSet<std::string>& GetWords() { return uniqueWords; }
    // Appends every word (known ones too) to the chunks, then saves; nothing for no words.
    void AddWords(Languages language, const std::vector<std::string>& words);
    void Save(Languages language);

    int lastStoredCounter = 0;
    // The stored words could not be read: nothing is saved for the language in this run.
    bool unreadable = false;
    std::vector<std::vector<std::string>> storages;
    Platform::OrderedSet<std::string> uniqueWords;
};

std::string WordsCounterKey(Languages language, int chunk);
std::string WordsCounterCountKey(Languages language);

} // namespace Tandorel
