#include "Scripts/UniqueWords/UniqueWordCounterForLaguage.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Storage/PreferenceStore.h"

#include <algorithm>

namespace Tandorel {

std::string WordsCounterKey(Languages language, int chunk)
{
    return "wordsCounter_" + Platform::Json::EnumName(language) + "_" + std::to_string(chunk);
}

std::string WordsCounterCountKey(Languages language)
{
    return "wordsCounter_" + Platform::Json::EnumName(language) + "_storageCounter";
}

void UniqueWordCounterForLaguage::Load(Languages language)
{
    auto& store = Platform::PreferenceStore::Current();
    lastStoredCounter = store.GetInt(WordsCounterCountKey(language), 0);
    // A count below zero can only come from an edited store; it holds no chunks.
    if (lastStoredCounter < 0) lastStoredCounter = 0;
    storages.clear();
    uniqueWords.clear();
    for (int i = 1; i <= lastStoredCounter; ++i) {
        std::string text = store.GetString(WordsCounterKey(language, i));
        // Split at every comma, keeping empty pieces: "" is one empty word, "A,,B" three.
        std::vector<std::string> chunk;
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            chunk.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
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
    auto& store = Platform::PreferenceStore::Current();
    int count = static_cast<int>(storages.size());
    for (int i = std::max(lastStoredCounter, 1); i <= count; ++i) {
        std::string joined;
        const auto& chunk = storages[static_cast<size_t>(i - 1)];
        for (size_t k = 0; k < chunk.size(); ++k) {
            if (k) joined += ',';
            joined += chunk[k];
        }
        store.SetString(WordsCounterKey(language, i), joined);
    }
    lastStoredCounter = count;
    store.SetInt(WordsCounterCountKey(language), count);
}

} // namespace Tandorel
