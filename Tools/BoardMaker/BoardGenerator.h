#pragma once

#include "Scripts/Difficulties.h"
#include "Tools/BoardMaker/Random.h"

#include <array>
#include <optional>
#include <vector>

namespace BoardMaker {

// A word as the grid sees it: one letter id per cell (letters are interned per language, so
// a Hindi letter of several code units is one id).
struct GridWord {
    std::vector<int> letters;
};

// The shape of one board and the maker's preferences for it.
struct BoardShape {
    int rows = 0;
    int columns = 0;
    Tandorel::Difficulties difficulty = Tandorel::Difficulties::Easy; // decides the layout rules
    int minClosing = 4;                  // letters of the shortest closing word
    int maxClosing = 12;                 // and of the longest
    std::array<int, 8> directionWeight {}; // by Direction value; a small bonus in the score
};

// What one board may be made of. Indexes are the language's word indexes.
struct BoardMaterial {
    const std::vector<GridWord>* words = nullptr;
    // For each word, the words that contain it or that it contains (forwards or backwards):
    // two such words on one board would give one of them a second copy.
    const std::vector<std::vector<int>>* conflicts = nullptr;
    // Closing words by their number of letters, in the order of preference (the board's own
    // category first); a word that already closes `maxClosingUses` boards is passed over.
    const std::vector<std::vector<int>>* closingByLength = nullptr;
    const std::vector<int>* closingUses = nullptr; // per word: boards it already closes
    int maxClosingUses = 2;
    int letterCount = 0; // interned letters of the language

    std::vector<int> pool;        // the words the board may hide
    // Per pool entry: taken off the word's score, so that words of a lower penalty are laid
    // first wherever they fit (the board's own category at 0, lent words after them).
    std::vector<int> penalty;
    const std::vector<int>* usage = nullptr; // per word: boards that already hide it
};

struct PlacedWord {
    int word = 0;
    int row = 0;
    int column = 0;
    int direction = 0; // Direction value
};

struct MadeBoard {
    std::vector<int> cells; // letter ids, row by row
    std::vector<PlacedWord> placements;
    int closingWord = -1;
};

// Packs words on a grid until the cells left over can spell a closing word, which then fills
// them. What comes out meets the board rules: every placement lies on a straight line and
// spells its word, words cross only where letters agree and never along the same line, the
// words are different and none contains another, every word can be read only at its own
// placement (in all eight directions, across the closing word's cells too), and every cell
// belongs to a word or to the closing word. It keeps the layout rules too (Layout.h): the
// axes a board uses, the share of its top direction, at most one stripe, and closing-word
// cells that do not all lie on one line. None after `attempts` failed tries.
std::optional<MadeBoard> MakeBoard(const BoardShape& shape, const BoardMaterial& material, Rng& rng, int attempts);

// Where `word` can be read on `cells` (rows by columns): every (row, column, direction) at
// which its letters start. A plain full scan, used to verify each board once it is made.
struct Reading {
    int row;
    int column;
    int direction;
};
std::vector<Reading> FindReadings(const std::vector<int>& cells, int rows, int columns, const std::vector<int>& word);

} // namespace BoardMaker
