#pragma once

#include "Scripts/Difficulties.h"

#include <vector>

namespace BoardMaker {

// A word's line on the grid: its first cell, its direction (a Direction value) and its number
// of letters.
struct Line {
    int row = 0;
    int column = 0;
    int direction = 0;
    int length = 0;
};

// Directions and their opposites share an axis: 0 vertical, 1 the rising diagonal, 2
// horizontal, 3 the falling diagonal.
inline int Axis(int direction) { return direction % 4; }

// Two words of the same direction on neighbouring parallel lines whose cells share rows or
// columns for at least half the shorter word: a stripe, which shows both words at a glance.
bool SideBySide(const Line& a, const Line& b);

// What a player sees of a board's layout.
struct LayoutMeasure {
    int words = 0;
    int axes = 0;         // axes used, 1 to 4
    int topDirection = 0; // words of the direction that holds the most
    int stripes = 0;      // pairs of words side by side
    int crossingCells = 0; // cells on two words or more
    int crossingWords = 0; // words that share a cell with another word
};
LayoutMeasure MeasureLayout(int rows, int columns, const std::vector<Line>& lines);

// The layout rules a board keeps: at least three axes, all four on Medium and Hard; no
// direction holding more than half of an Easy board's words or a third of a larger board's;
// at most one stripe; at least a quarter of the words crossing another word.
int LeastAxes(Tandorel::Difficulties difficulty);
int MostInOneDirection(Tandorel::Difficulties difficulty, int words);
inline constexpr int MostStripes = 1;
inline bool EnoughCrossings(int crossingWords, int words) { return crossingWords * 4 >= words; }
// All of them at once.
bool KeepsLayoutRules(Tandorel::Difficulties difficulty, const LayoutMeasure& measure);

// Whether every one of `cells` (row * columns + column) lies on one row, one column or one
// diagonal: leftover cells that would look like a word to select.
bool OnOneLine(const std::vector<int>& cells, int columns);

} // namespace BoardMaker
