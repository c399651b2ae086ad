#pragma once

#include "Platform/Scene/Color.h"

namespace Tandorel {

// The eight colours of the cells of one board view, set in the scene.
struct CellSetup {
    Platform::Color TipColor;             // a tipped cell; becomes its resting colour
    Platform::Color FirstLetterColor;     // the first cell of a selection
    Platform::Color FirstLetterFontColor; // the letter of that cell
    Platform::Color RemainingWordColor;   // a cell of the closing word at the end of a game
    Platform::Color HighlightedColor;     // a cell reached by the selection's rays
    Platform::Color DefaultColor;         // a cell not yet found; its first resting colour
    Platform::Color DefaultFontColor;     // the letter in every other state
    Platform::Color FoundColor;           // a found cell; becomes its resting colour
};

} // namespace Tandorel
