/*
 * Builds the scene objects of a letter board: a root holding a background card and a grid of
 * cells, with the board's controller on the root. BuildBoardView derives one cell pitch from the
 * area it is given, and the grid, the card and the cells are sized from that pitch. For each cell
 * BuildCell calls BuildCellView for the parts and then anchors the result in the grid.
 * BoardCellSetup supplies both the cells' resting colour and the palette the controller receives,
 * so the two agree.
 */
#include "Scene/Game/BoardViewBuilder.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Theme.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/Cell/CellController.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;

namespace {

// Inside the background card, around the grid.
constexpr float CardPadding = 18;
// Fractions of the cell pitch.
constexpr float CellGap = 0.08f;
constexpr float CellRadius = 0.2f;
constexpr float LetterSize = 0.56f;
// The found and closing-word scale-up: up to this size and back, over within 1 s.
constexpr float ScaleUpPeak = 1.22f;
constexpr float ScaleUpRise = 0.3f;
constexpr float ScaleUpFall = 0.45f;
constexpr const char* ScaleUpTrigger = "BoardCell_LetterScaleUp";

// The result is opaque whatever alpha the inputs have. At t = 0.22 it is 78% `from` and 22% `to`.
Color Mix(Color from, Color to, float t) { return Color::Lerp(from, to, t).WithAlpha(1); }

CellController& BuildCell(SceneObject& grid, int row, int column, int rows, int columns, float pitch, Color resting)
{
    auto& controller = BuildCellView(grid, "Cell " + std::to_string(row) + "," + std::to_string(column), pitch, resting);
    auto& rect = *controller.Object().GetComponent<RectTransform>();
    // Anchored as fractions of the grid: row 0 at the top, column 0 at the left.
    rect.AnchorMin = {static_cast<float>(column) / columns, 1 - static_cast<float>(row + 1) / rows};
    // In a grid of 10 rows and 8 columns, the cell at row 2, column 3 spans 0.375 to 0.5 across
    // and 0.7 to 0.8 up.
    rect.AnchorMax = {static_cast<float>(column + 1) / columns, 1 - static_cast<float>(row) / rows};
    // A negative delta makes the cell smaller than its anchored slot: at a pitch of 100 it is 92
    // wide, leaving 8 between neighbours.
    rect.SizeDelta = {-CellGap * pitch, -CellGap * pitch};
    controller.RowIndex = row;
    controller.ColumnIndex = column;
    return controller;
}

} // namespace

// Gives the cell a rectangle but no size or place, and leaves its row and column unset; the caller
// does that, as BuildCell does. `pitch` scales only the look: at 100 the corner radius is 20 and
// the letter size 56.
CellController& BuildCellView(SceneObject& parent, const std::string& name, float pitch, Color resting)
{
    auto& cell = parent.CreateChild(name);
    cell.AddComponent<RectTransform>();

    auto& background = cell.AddComponent<Image>();
    // The view's default colour from the start: a found cell of a game resumed at start-up
    // tweens from it (from transparent black its letter would be unreadable for a second).
    background.Color = resting;
    background.CornerRadius = CellRadius * pitch;
    auto& trigger = cell.AddComponent<Input::EventTrigger>();

    auto& letterObject = cell.CreateChild("Letter");
    letterObject.AddComponent<RectTransform>().Stretch();
    auto& letter = letterObject.AddComponent<Label>();
    letter.FontSize = LetterSize * pitch;
    letter.FontStyle = FontStyles::Bold;
    letter.Alignment = TextAlignment::Center;
    letter.Wrapping = false;
    // A letter is shown as it is: "<" is a letter, not markup.
    letter.RichText = false;
    letter.Color = Theme::Ink;

    // Idle until a cell is found; the cell switches it on for each scale-up.
    auto& animator = cell.AddComponent<Animator>();
    AnimationClip idle;
    idle.name = "Idle";
    animator.AddState(std::move(idle));
    AnimationClip scaleUp;
    scaleUp.name = "LetterScaleUp";
    scaleUp.nextState = "Idle";
    scaleUp.Tween(AnimatedProperty::Scale, AnimatedValue::Of(Vec3 {1, 1, 1}), AnimatedValue::Of(Vec3 {ScaleUpPeak, ScaleUpPeak, 1}), 0,
                  ScaleUpRise, Ease::OutQuad);
    // Begins at 0.3 s, when the rise ends, and from the same peak, so the scale does not jump. It
    // lasts 0.45 s, which ends the clip at 0.75 s.
    scaleUp.Tween(AnimatedProperty::Scale, AnimatedValue::Of(Vec3 {ScaleUpPeak, ScaleUpPeak, 1}), AnimatedValue::Of(Vec3 {1, 1, 1}),
                  ScaleUpRise, ScaleUpFall, Ease::InOutQuad);
    animator.AddState(std::move(scaleUp));
    animator.AddTransition(ScaleUpTrigger, "LetterScaleUp");
    animator.SetEnabled(false);

    // Added last, once the parts it points to exist.
    auto& controller = cell.AddComponent<CellController>();
    controller.animator = &animator;
    controller.label = &letter;
    controller.background = &background;
    controller.eventTrigger = &trigger;
    return controller;
}

CellSetup BoardCellSetup(Difficulties difficulty)
{
    // First letters, highlighted cells and found cells take the difficulty's accent, at full
    // strength, 22% and 55%, so a found cell stands out more than a highlighted one. The remaining
    // letters of a word use the theme's general accent instead.
    const Color accent = Theme::DifficultyAccent(difficulty);
    CellSetup setup;
    setup.TipColor = Theme::Rgb(0xCDB8F5);
    setup.FirstLetterColor = accent;
    setup.FirstLetterFontColor = Color::White;
    setup.RemainingWordColor = Mix(Theme::Card, Theme::Accent, 0.45f);
    setup.HighlightedColor = Mix(Theme::Card, accent, 0.22f);
    setup.DefaultColor = Theme::Card;
    setup.DefaultFontColor = Theme::Ink;
    setup.FoundColor = Mix(Theme::Card, accent, 0.55f);
    return setup;
}

BoardView BuildBoardView(SceneObject& parent, Difficulties difficulty, WordSelectionController* selection, Vec2 area, Vec2 centre)
{
    const int rows = BoardHelper::GetRowsCount(difficulty);
    const int columns = BoardHelper::GetColumnsCount(difficulty);
    // Caps the width only; the height is used as given. The root takes the capped area too.
    area.x = std::min(area.x, BoardViewMaxWidth);

    BoardView view;
    const char* names[] = {"EasyBoard", "MediumBoard", "HardBoard"};
    const int d = static_cast<int>(difficulty);
    // The range test keeps a value outside the three named difficulties from indexing past the
    // array; such a board is called "Board".
    view.root = &parent.CreateChild(d >= 0 && d <= 2 ? names[d] : "Board");
    view.root->AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, centre, area);

    // Cells are square, so the tighter direction decides. For an area of 1000 by 900 after the
    // cap, 10 columns allow 964 / 10 = 96.4 and 8 rows allow 864 / 8 = 108, so the pitch is 96.4.
    // With no rows or no columns it is 0, which avoids dividing by zero.
    const float pitch = rows > 0 && columns > 0
        ? std::min((area.x - 2 * CardPadding) / columns, (area.y - 2 * CardPadding) / rows)
        : 0;
    // With that pitch the grid is 964 by 771.2 and the card around it 1000 by 807.2, shorter than
    // the area.
    const Vec2 gridSize {pitch * columns, pitch * rows};
    // The card hugs the grid, centred in the area.
    auto& background = view.root->CreateChild("Background");
    background.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                    gridSize + Vec2 {2 * CardPadding, 2 * CardPadding});
    auto& card = background.AddComponent<Image>();
    card.Color = Mix(Theme::Paper, Theme::PaperEdge, 0.6f);
    card.CornerRadius = Theme::CardRadius;
    card.ShadowColor = Theme::Shadow;
    card.ShadowBlur = Theme::CardShadowBlur;
    card.RaycastTarget = false;

    auto& grid = view.root->CreateChild("Grid");
    grid.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, gridSize);
    // Cells are stored row by row, so row r, column c is at index r * columns + c: with 10
    // columns, row 2, column 3 is cell 23.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) view.cells.push_back(&BuildCell(grid, r, c, rows, columns, pitch, BoardCellSetup(difficulty).DefaultColor));

    view.controller = &view.root->AddComponent<BoardController>();
    view.controller->difficulty = difficulty;
    view.controller->cellSetup = BoardCellSetup(difficulty);
    view.controller->backgroundContainer = &card;
    view.controller->wordSelectionController = selection;
    return view;
}

} // namespace Tandorel
