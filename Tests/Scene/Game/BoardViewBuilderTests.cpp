/*
 * Checks the board view that BuildBoardView makes, from the geometry of its cells to the letters
 * drawn in them. The BoardViewBuilder tests build views straight under the fixture's scene root
 * and read world rectangles, component links and colour sets, with nothing drawn. DrawnBoard goes
 * on to a real frame: it opens an offscreen window, deals letters to a board and measures the ink
 * in the pixels read back. That needs the window, its fonts, the shaper scope and the canvas in
 * place, in that order, before the board is built.
 */
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Input/EventTrigger.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"
#include "Scene/Game/BoardViewBuilder.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Tests/Platform/Backend/OffscreenWindow.h"
#include "Tests/Scene/Game/Board/GridWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Tandorel;
using Platform::UI::Rect;
using Platform::UI::RectTransform;

namespace {

class BoardViewBuilder : public ::testing::Test, public TestSupport::GameFixture {
protected:
    static Rect WorldRect(const Platform::SceneObject& object) { return object.GetComponent<RectTransform>()->WorldRect(); }
};

} // namespace

TEST_F(BoardViewBuilder, EveryDifficultyHasItsGridOfSquareCellsInRowMajorOrderWithinTheScreenWidth)
{
    auto& selection = scene->Root().CreateChild("Selection").AddComponent<WordSelectionController>();
    // The game screen's board area, and one wider than the screen.
    for (Platform::Vec2 area : {Platform::Vec2 {1000, 1160}, Platform::Vec2 {1400, 1600}}) {
        // Each view is built, measured and destroyed before the next one, because all of them hang
        // under the same scene root.
        for (Difficulties d : AllDifficulties) {
            SCOPED_TRACE(std::to_string(static_cast<int>(d)) + " in " + std::to_string(area.x));
            auto view = BuildBoardView(scene->Root(), d, &selection, area);
            const int rows = BoardHelper::GetRowsCount(d), columns = BoardHelper::GetColumnsCount(d);
            ASSERT_EQ(view.cells.size(), static_cast<size_t>(rows * columns));
            EXPECT_EQ(view.controller->difficulty, d);
            EXPECT_EQ(view.controller->wordSelectionController, &selection);
            EXPECT_NE(view.controller->backgroundContainer, nullptr);
            EXPECT_EQ(view.root->GetComponentsInChildren<CellController>(false), view.cells) << "scene order is row-major";

            const Rect card = WorldRect(view.controller->backgroundContainer->Object());
            const Rect whole = WorldRect(*view.root);
            EXPECT_GE(card.x, whole.x);
            EXPECT_LE(card.XMax(), whole.XMax());
            EXPECT_GE(card.y, whole.y);
            EXPECT_LE(card.YMax(), whole.YMax());
            // The screen is 1080 units wide, so the 1400 wide area cannot be used in full: the
            // card has to shrink until a margin is left on both sides. The 0.01 leaves room for
            // float rounding.
            EXPECT_GE(card.x, BoardViewMargin - 0.01f);
            EXPECT_LE(card.XMax(), 1080 - BoardViewMargin + 0.01f);
            const Rect first = WorldRect(view.cells.front()->Object());
            // The cell list is flat and row-major, so with 12 columns the cell at row 1, column 2
            // is number 1 * 12 + 2 = 14.
            auto cellAt = [&](int r, int c) { return WorldRect(view.cells[static_cast<size_t>(r * columns + c)]->Object()); };
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const Rect cell = cellAt(r, c);
                    EXPECT_NEAR(cell.width, cell.height, 0.01f);
                    EXPECT_NEAR(cell.width, first.width, 0.01f);
                    // Each cell is compared with the first of its row and of its column, not with
                    // its neighbour, so a small drift from cell to cell would add up and show.
                    EXPECT_NEAR(cell.y, cellAt(r, 0).y, 0.01f) << "a row lies level";
                    EXPECT_NEAR(cell.x, cellAt(0, c).x, 0.01f) << "a column lies straight";
                    if (c > 0) {
                        EXPECT_GT(cell.x, cellAt(r, c - 1).XMax()) << "left to right, apart";
                    }
                    if (r > 0) {
                        // World y runs up, so the row above has the larger y. The top of this cell
                        // must lie strictly below the bottom of that one, which demands a gap.
                        EXPECT_LT(cell.YMax(), cellAt(r - 1, c).y) << "row 0 at the top, apart";
                    }
                    EXPECT_GE(cell.x, card.x);
                    EXPECT_LE(cell.XMax(), card.XMax());
                    EXPECT_GE(cell.y, card.y);
                    EXPECT_LE(cell.YMax(), card.YMax());
                }
            // Big enough to hit with a finger on the largest board.
            EXPECT_GE(first.width, 70.0f);
            view.root->DestroyNow();
        }
    }
}

TEST_F(BoardViewBuilder, CellsAreWiredAsTheGridExpects)
{
    auto view = BuildBoardView(scene->Root(), Difficulties::Medium, nullptr, {1000, 1160});
    auto& cell = *view.cells[13];
    ASSERT_NE(cell.label, nullptr);
    ASSERT_NE(cell.background, nullptr);
    ASSERT_NE(cell.animator, nullptr);
    ASSERT_NE(cell.eventTrigger, nullptr);
    EXPECT_EQ(&cell.background->Object(), &cell.Object()) << "the background is what the pointer hits";
    EXPECT_TRUE(cell.background->RaycastTarget);
    EXPECT_FALSE(cell.label->RichText) << "a letter such as < is shown as it is";
    EXPECT_EQ(cell.label->Alignment, Platform::UI::TextAlignment::Center);
    EXPECT_GE(cell.label->FontSize, 0.5f * WorldRect(cell.Object()).width);
    EXPECT_EQ(cell.background->Color, BoardCellSetup(Difficulties::Medium).DefaultColor)
        << "a found cell of a resumed game tweens from the view's default colour";
    EXPECT_FALSE(cell.animator->Enabled());
}

TEST_F(BoardViewBuilder, EachDifficultyHasOneAccentAndEveryStateItsOwnColour)
{
    std::vector<Platform::Color> accents;
    for (Difficulties d : AllDifficulties) {
        const CellSetup s = BoardCellSetup(d);
        const Platform::Color states[] = {s.TipColor, s.FirstLetterColor, s.RemainingWordColor, s.HighlightedColor, s.DefaultColor, s.FoundColor};
        for (size_t i = 0; i < std::size(states); ++i) {
            // A tweened state ends with opacity 1 and an immediate one keeps the colour's own, so
            // only opaque colours look the same both ways.
            EXPECT_EQ(states[i].a, 1.0f);
            // Starting at i + 1 compares each pair once: six states give 15 pairs.
            for (size_t j = i + 1; j < std::size(states); ++j) EXPECT_NE(states[i], states[j]) << i << " and " << j;
        }
        EXPECT_NE(s.FirstLetterFontColor, s.FirstLetterColor);
        EXPECT_NE(s.DefaultFontColor, s.DefaultColor);
        accents.push_back(s.FirstLetterColor);
    }
    // All three pairs are compared, because two colours that both differ from a third can still be
    // equal.
    EXPECT_NE(accents[0], accents[1]);
    EXPECT_NE(accents[1], accents[2]);
    EXPECT_NE(accents[0], accents[2]);
}

namespace {

// Drawn with the real fonts in an offscreen window of the reference size.
class DrawnBoard : public ::testing::Test, public TestSupport::GameFixture {
protected:
    // The steps depend on each other: the window supplies the fonts and the screen, the scope
    // takes the shaper from the fonts, and the canvas takes the screen. A failed ASSERT leaves
    // SetUp before the fonts are dereferenced, and gtest then skips the test body.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(TestSupport::OpenOffscreenWindow(static_cast<int>(Platform::UI::ReferenceResolution.x),
                                                     static_cast<int>(Platform::UI::ReferenceResolution.y), fonts, screen, error))
            << error;
        shaperScope = std::make_unique<Platform::Text::TextShaper::Scope>(fonts->Shaper());
        canvas = std::make_unique<Platform::UI::Canvas>(*scene, *screen);
    }
    void TearDown() override
    {
        // The canvas refers to the scene, so it goes first. The scene is a member of a base class
        // and would otherwise be destroyed after the fonts and the shaper scope declared here.
        canvas.reset();
        scene.reset();
    }

    // Members are destroyed in reverse order, so the fonts outlive the scope that holds their
    // shaper.
    std::unique_ptr<Platform::Sdl::Fonts> fonts;
    std::unique_ptr<Platform::UI::Screen> screen;
    std::unique_ptr<Platform::Text::TextShaper::Scope> shaperScope;
    std::unique_ptr<Platform::UI::Canvas> canvas;
};

} // namespace

TEST_F(DrawnBoard, LettersOfEveryScriptAreLargeAndCentredInTheirCells)
{
    auto view = BuildBoardView(scene->Root(), Difficulties::Hard, nullptr, {1000, 1160});
    // Latin, Cyrillic, Latin with marks, Devanagari (with the short i drawn before its
    // consonant), kana, Hangul.
    const std::vector<std::string> letters = {"A", "W", "Ж", "Ş", "Ř", "क", "कि", "क्ष", "ア", "ぬ", "한", "걸"};
    std::vector<std::vector<std::string>> board(14, std::vector<std::string>(12, ""));
    // Six letters to a row, in rows 1 and 3 and in even columns: letter 7 goes to row 3, column 2.
    // The empty cells between them keep a wide letter out of its neighbour's measurement.
    for (size_t i = 0; i < letters.size(); ++i) board[2 * (i / 6) + 1][2 * (i % 6)] = letters[i];
    Game game = GridTests::NewGame(Difficulties::Hard);
    view.controller->Initialize(board, game);
    Frame();
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(screen->ReadPixels(pixels, width, height));
    // The measuring below uses world units as pixel positions, which holds only at one pixel per
    // unit.
    ASSERT_EQ(width, 1080);

    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(letters[i]);
        auto& cell = *view.controller->CellAt(static_cast<int>(2 * (i / 6) + 1), static_cast<int>(2 * (i % 6)));
        const Rect r = cell.Object().GetComponent<RectTransform>()->WorldRect();
        // Pixel rows run down from the top; world y runs up.
        const int x0 = static_cast<int>(std::ceil(r.x)), x1 = static_cast<int>(r.XMax());
        // Starts are rounded up and ends down, so only pixels wholly inside the cell count. With a
        // height of 1000, a cell from y 700 to 780 covers pixel rows 220 to 299.
        const int y0 = static_cast<int>(std::ceil(height - r.YMax())), y1 = static_cast<int>(height - r.y);
        // The bounds start inside out, so the first ink pixel sets all four. Without ink, inkLeft
        // stays at x1 and inkRight at x0, and the ASSERT_LT below fails.
        int inkLeft = x1, inkRight = x0, inkTop = y1, inkBottom = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                // The letters are slate on a white card: ink is whatever is clearly darker.
                int g = static_cast<int>((p >> 8) & 0xFF);
                // One channel is enough to judge by: a pixel of 0xFF203040 gives 0x30, or 48, and
                // is ink, while a value of 240 is card.
                if (g > 160) continue;
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
            }
        ASSERT_LT(inkLeft, inkRight) << "nothing drawn";
        const float pitch = r.width;
        // The last ink pixel is inclusive, hence the + 1: columns 10 to 19 span the edges 10 to
        // 20, and their centre is 15.
        const float inkX = (inkLeft + inkRight + 1) / 2.0f, inkY = (inkTop + inkBottom + 1) / 2.0f;
        const float centreX = r.x + r.width / 2, centreY = height - (r.y + r.height / 2);
        // The limits grow with the cell: at a width of 80 the ink may be 8 pixels off sideways and
        // 9.6 up or down, and must be at least 24 high.
        EXPECT_NEAR(inkX, centreX, 0.1f * pitch) << "ink " << inkLeft << ".." << inkRight;
        EXPECT_NEAR(inkY, centreY, 0.12f * pitch) << "ink " << inkTop << ".." << inkBottom;
        EXPECT_GE(inkBottom - inkTop + 1, 0.3f * pitch) << "large";
    }
}
