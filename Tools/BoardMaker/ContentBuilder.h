#pragma once

#include "Tools/BoardMaker/Sources.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace BoardMaker {

struct BuildOptions {
    uint64_t seed = 20261227;
    int boardsPerCategory = 3; // per language, category and difficulty
    int mixedBoards = 8;       // per language and difficulty
    int threads = 0;           // languages made at the same time; 0: one per language
};

// The whole content folder: resource file path ("Boards/AvailableBoards.json", ...) to its
// text, plus a readable summary of what was made.
struct BuiltContent {
    std::map<std::string, std::string> files;
    std::vector<std::string> summary;
    std::vector<std::string> figures; // the layout and closing-word figures of all boards
    int boards = 0;
};

// Makes every resource of the content folder from the sources. The same sources and options
// give the same texts byte for byte, however many threads run. False, with one line per
// fault in `errors`, when the sources cannot make content that keeps the rules.
bool BuildContent(const Sources& sources, const BuildOptions& options, BuiltContent& content, std::vector<std::string>& errors);

} // namespace BoardMaker
