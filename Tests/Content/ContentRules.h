#pragma once

// The rules the built-in content keeps, checked from the outside: what the game relies on in the
// board index, the board files, the category list, the leaderboard seed, the level ladder and
// the word dictionaries, and the board maker's own rules (no filler letters, no second copy of
// a word, every word fit for a board and in the dictionary). Each breach is one line naming the
// resource and the rule.

#include "Scripts/AvailableBoards.h"
#include "Scripts/Categories.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/InitialData.h"
#include "Scripts/Languages.h"
#include "Scripts/Library/LibraryDefinitions.h"
#include "Scripts/WordInfo/WordInfoData.h"
#include "Scripts/WordInfo/WordsDictionary.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ContentRules {

using Breaches = std::vector<std::string>;

// What a board is checked against: its language's dictionary and the category list.
struct BoardContext {
    Tandorel::Languages language = Tandorel::Languages::English;
    Tandorel::Difficulties difficulty = Tandorel::Difficulties::Easy;
    std::string category;                         // "Mixed" for a mixed board
    const Tandorel::WordsDictionary* dictionary = nullptr;
    const Tandorel::Categories* categories = nullptr;
};

// The rules of one board file; `path` names it in the breaches. A category board closes on a
// word of its own category. Fills `words` with the board's placement words.
void CheckBoard(const std::string& path, const Tandorel::BoardData& board, const BoardContext& context, Breaches& breaches,
                std::vector<std::string>* words = nullptr);

// The closing word of a board: the letters of the cells of no placement, row by row.
std::string ClosingWord(const Tandorel::BoardData& board);

// How a board lays its words out, so that it reads as a real word search and not as a list of
// columns: at least three of the four axes (horizontal, vertical, both diagonals), all four on
// Medium and Hard; no direction holding more than half of an Easy board's words or more than a
// third of a larger board's; at most one pair of same-direction words side by side on
// neighbouring parallel lines, sharing rows or columns for half the shorter word or more; at
// least a quarter of the words crossing another; and leftover cells of the closing word that
// do not all lie on one row, column or diagonal, where they would look like one more word.
// Placements whose line is broken are left to CheckBoard.
void CheckLayout(const std::string& path, const Tandorel::BoardData& board, Tandorel::Difficulties difficulty, Breaches& breaches);

// The closing words of one language's boards, board path to closing word: no word closes more
// than two boards of a language.
void CheckClosingRepeats(const std::string& language, const std::map<std::string, std::string>& closingOfBoard, Breaches& breaches);

// The board index: an entry for every language under its exact name, every category of the
// category list and "Mixed" in every language, no category the list does not know, no empty
// category list entry, and the board counts: at least `perCategory` boards per language,
// category and difficulty and `perMixed` for "Mixed", board names unique across the whole index.
void CheckIndex(const Tandorel::AvailableBoards& index, const Tandorel::Categories& categories, int perCategory, int perMixed,
                Breaches& breaches);

// The leaderboard seed: a list for every difficulty, each of `players` computer players.
void CheckSeed(const Tandorel::InitialData& seed, size_t players, Breaches& breaches);

// The level ladder: at least `levels` levels, in order of growing words requirements.
void CheckLadder(const Tandorel::LibraryDefinitions& ladder, size_t levels, Breaches& breaches);

// A language's dictionary entries: every entry has a word and a translation of the category
// list; English entries describe their word in one sentence; at least `perCategory` words per
// category pass IsValidWord with the rules on.
void CheckDictionary(const std::string& path, Tandorel::Languages language, const std::vector<Tandorel::WordInfoData>& entries,
                     const Tandorel::Categories& categories, size_t perCategory, Breaches& breaches);

// Sentences of a text: ends of sentence (., ! or ? or the Hindi danda, followed by a space or the
// end, and the Japanese full stop).
int SentenceCount(const std::string& text);

} // namespace ContentRules
