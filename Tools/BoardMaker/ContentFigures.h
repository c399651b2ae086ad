#pragma once

#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"
#include "Tools/BoardMaker/Layout.h"

#include <string>
#include <vector>

namespace BoardMaker {

// What the report needs to know of one made board.
struct BoardFacts {
    Tandorel::Languages language = Tandorel::Languages::English;
    Tandorel::Difficulties difficulty = Tandorel::Difficulties::Easy;
    bool mixed = false;
    LayoutMeasure layout;
    std::string closingWord;
    bool closingOfOwnCategory = false; // a word of the board's category (any category on a Mixed board)
    bool closingOnOneLine = false;     // its cells all on one row, column or diagonal
};

// The figures of the whole content, to show at once what a change of the word lists or of the
// maker did to the boards: axes used, share of the top direction, stripes, crossings, closing
// words of the board's own category and closing-word repeats.
std::vector<std::string> ReportFigures(const std::vector<BoardFacts>& boards);

} // namespace BoardMaker
