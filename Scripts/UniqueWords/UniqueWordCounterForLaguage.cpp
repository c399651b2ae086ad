#include "Scripts/UniqueWords/UniqueWordCounterForLaguage.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>

namespace Tandorel {

std::string WordsCounterKey(Languages language, int chunk)
{
    return "wordsCounter_" + Platform::Json::EnumName(language) + "_" + std::to_string(chunk);
}

std::string WordsCounterCountKey(Languages language)
{
    return "wordsCounter_" + Platform::Json::EnumName(language) + "_storageCounter";
}

namespace {

// The chunk number of a key "wordsCounter_{language}_{n}" as the game writes it (decimal, no
// leading zero, within int), or 0 for any other key under the prefix.
int ChunkNumber(std::string_view key, size_t prefixLength)
{
    std::string_view digits = key.substr(prefixLength);
    if (digits.empty() || digits.front() == '0' || digits.size() > 10) return 0;
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : 0;
}

void SplitInto(const std::string& text, std::vector<std::string>& chunk)
{
    // Split at every comma, keeping empty pieces: "" is one empty word, "A,,B" three.
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        chunk.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

} // namespace

void UniqueWordCounterForLaguage::Load(Languages language)
{
    auto& store = Platform::PreferenceStore::Current();
    lastStoredCounter = 0;
    storages.clear();
    uniqueWords.clear();
    unreadable = false;
    const std::string countKey = WordsCounterCountKey(language);
    const std::string prefix = "wordsCounter_" + Platform::Json::EnumName(language) + "_";

    auto count = store.Read(countKey);
    std::map<int, std::string> chunks;
    bool read = !count.Failed() && store.ReadPrefix(prefix, [&](std::string_view key, const Platform::PreferenceStore::Stored& value) {
        if (int n = ChunkNumber(key, prefix.size())) chunks[n] = value.text;
    });
    if (!read) {
        // Saving now could write chunk 1 over words that are stored but could not be read.
        unreadable = true;
        Platform::Log::Error("The words found in " + Platform::Json::EnumName(language)
                             + " could not be read; new ones are not stored in this run");
        return;
    }

    // Without a usable count, the chunks that stand in a row from chunk 1 are what was saved
    // (chunks are written before their count, so a game cut off between the two leaves them).
    auto chunksInARow = [&chunks] {
        int n = 0;
        while (chunks.contains(n + 1)) ++n;
        return n;
    };
    int wanted = 0;
    if (count.Present()) {
        auto n = count.Integer();
        if (!n || *n < 0 || *n > std::numeric_limits<int>::max()) {
            wanted = chunksInARow();
            Platform::Log::Error("Stored count \"" + countKey + "\" holds \"" + count.text + "\", not a number of chunks; the "
                                 + std::to_string(wanted) + " chunks stored in a row are read");
        } else {
            wanted = static_cast<int>(*n);
        }
    } else if (chunks.contains(1)) {
        wanted = chunksInARow();
        Platform::Log::Error("Stored count \"" + countKey + "\" is missing while words are stored; the "
                             + std::to_string(wanted) + " chunks stored in a row are read");
    }
    // The count is checked against the chunks that exist: it may name one chunk more than are
    // stored (a missing chunk reads as empty), never more, so a huge count cannot stall the game.
    int stored = static_cast<int>(std::distance(chunks.begin(), chunks.upper_bound(wanted)));
    if (wanted > stored + 1) {
        Platform::Log::Error("Stored count \"" + countKey + "\" names " + std::to_string(wanted) + " chunks, but only "
                             + std::to_string(stored) + " of them are stored; " + std::to_string(stored + 1) + " are read");
        wanted = stored + 1;
    }
    lastStoredCounter = wanted;
    for (int i = 1; i <= wanted; ++i) {
        std::vector<std::string> chunk;
        auto at = chunks.find(i);
        SplitInto(at == chunks.end() ? std::string() : at->second, chunk);
        for (const auto& word : chunk) uniqueWords.insert(word);
        storages.push_back(std::move(chunk));
    }
}

void UniqueWordCounterForLaguage::AddWords(Languages language, const std::vector<std::string>& words)
{
    if (words.empty()) return;
    if (storages.empty()) storages.emplace_back();
    for (const auto& word : words) {
        if (storages.back().size() >= ChunkSize) storages.emplace_back();
        storages.back().push_back(word);
        uniqueWords.insert(word);
    }
    Save(language);
}

void UniqueWordCounterForLaguage::Save(Languages language)
{
    if (unreadable) return; // said once, when the language was loaded
    const int count = static_cast<int>(storages.size());
    // The chunks and their count go in together: a save is in the store whole or not at all.
    std::vector<std::string> keys, texts;
    for (int i = std::max(lastStoredCounter, 1); i <= count; ++i) {
        std::string joined;
        const auto& chunk = storages[static_cast<size_t>(i - 1)];
        for (size_t k = 0; k < chunk.size(); ++k) {
            if (k) joined += ',';
            joined += chunk[k];
        }
        keys.push_back(WordsCounterKey(language, i));
        texts.push_back(std::move(joined));
    }
    keys.push_back(WordsCounterCountKey(language));
    std::vector<Platform::PreferenceStore::Entry> writes;
    for (size_t i = 0; i + 1 < keys.size(); ++i) writes.push_back({keys[i], texts[i]});
    writes.push_back({keys.back(), count});
    Platform::PreferenceStore::Current().WriteTogether(writes);
    lastStoredCounter = count;
}

} // namespace Tandorel
