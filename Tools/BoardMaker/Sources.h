#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Scripts/Categories.h"
#include "Scripts/Languages.h"
#include "Scripts/Library/LibraryDefinitions.h"
#include "Scripts/PersistedLeaderboard.h"

#include <filesystem>
#include <string>
#include <vector>

namespace BoardMaker {

// One word of a language's lists: the native word and the English concept it stands for.
struct SourceWord {
    std::string word;
    std::string conceptKey;  // English concept key, the word's translation
    std::string description; // empty: the game borrows the English one
};

// Everything the content is made from, read from the word lists and content sources.
struct Sources {
    // Category key -> English concept keys, in list order; this is the category list as the
    // game reads it ("CategoriesSet").
    Tandorel::Categories concepts;
    // Per language (enum order), per category (list order): the words, in list order. English
    // words are the concept keys themselves.
    std::vector<Platform::OrderedMap<std::string, std::vector<SourceWord>>> words;
    Tandorel::RankLists leaderboard;
    Tandorel::LibraryDefinitions library;
};

// Reads every source under `root` (the repository: Tools/WordLists and Tools/ContentSources).
// Returns false and fills `errors` with one line per fault (the file, the place and what is
// wrong) when a source is missing, malformed or inconsistent; nothing is made then.
bool ReadSources(const std::filesystem::path& root, Sources& sources, std::vector<std::string>& errors);

} // namespace BoardMaker
