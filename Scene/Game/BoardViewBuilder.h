#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Game/Cell/CellSetup.h"

#include <string>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class BoardController;
class CellController;
class WordSelectionController;

// The widest a board view is drawn: the 1080-unit canvas less a margin on each side.
inline constexpr float BoardViewMargin = 32;
inline constexpr float BoardViewMaxWidth = 1080 - 2 * BoardViewMargin;

// What the board view builder made.
struct BoardView {
    Platform::SceneObject* root = nullptr;
    BoardController* controller = nullptr;
    // rows(d) x columns(d) cells in row-major order, as they lie in the scene.
    std::vector<CellController*> cells;
};

// One letter cell view under `parent`, named `name`, sized by its caller's rectangle: a rounded
// background of colour `resting`, the letter (bold, `pitch` fixing its size and roundness, shown
// as plain text), the scale-up animation "BoardCell_LetterScaleUp" and a pointer-event hub.
CellController& BuildCellView(Platform::SceneObject& parent, const std::string& name, float pitch, Platform::Color resting);

// The eight cell colours of a difficulty's board view: white cards with slate letters, and
// the difficulty's accent for the first letter, the rays and found words.
CellSetup BoardCellSetup(Difficulties difficulty);

// Builds the board view of `difficulty` under `parent`: an object centred on the parent's
// centre, moved by `centre`, of size `area` (narrowed to BoardViewMaxWidth), holding the
// largest grid of rows(d) x columns(d) square cell views that fits it, in row-major order, on a
// rounded background card (`backgroundContainer`) that hugs the grid. Each cell view has its
// rounded background, its letter, the scale-up animation "BoardCell_LetterScaleUp" and its
// pointer-event hub. The BoardController gets the difficulty, the cell colours and `selection`
// as its wordSelectionController. The view is active; the game shows and hides it.
BoardView BuildBoardView(Platform::SceneObject& parent, Difficulties difficulty, WordSelectionController* selection,
                         Platform::Vec2 area, Platform::Vec2 centre = {});

} // namespace Tandorel
