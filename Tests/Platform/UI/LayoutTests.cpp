/*
 * Checks where column, row and grid layouts put their children and what sizes they give them, in
 * world units with y pointing up on a 1080 x 1920 canvas. A test builds a parent with a layout
 * group, adds boxes or labels under it, then either calls RebuildNow for an immediate result or
 * steps a frame and lets the late stage do the work. Expected edges are worked out by hand from
 * padding, spacing and child sizes, so a change in the setup numbers has to be carried into them.
 */
#include "UiFixture.h"

#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/VerticalLayoutGroup.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class Layouts : public TandorelTests::UiFixture {
protected:
    // Rows of a list: fixed-size boxes under `parent`.
    std::vector<RectTransform*> Rows(SceneObject& parent, int count, Vec2 size)
    {
        std::vector<RectTransform*> rows;
        // The boxes start piled up at the parent's centre, and a layout pass moves them apart, so
        // positions mean nothing before one has run.
        for (int i = 0; i < count; ++i)
            rows.push_back(Box(parent, "Row" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, size).GetComponent<RectTransform>());
        return rows;
    }
    // Top edge of a rectangle in world units.
    static float Top(const RectTransform& rect) { return rect.WorldRect().YMax(); }
};

} // namespace

TEST_F(Layouts, AColumnStacksItsRowsFromTheTopAndSizesToThem)
{
    // A scroll list's content: anchored to the top of its viewport, as tall as its rows.
    auto& content = Root().CreateChild("Content");
    auto& rect = content.AddComponent<RectTransform>();
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    // With the pivot and both anchors on the top edge, a change of height moves only the bottom
    // edge; that is why row positions can be counted down from 1920.
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    // The unequal values tell the sides apart: 30 comes off the top and 20 off the bottom, while
    // the equal 10s leave the centre line at 540.
    column.Padding = {10, 20, 10, 30};
    column.Spacing = 5;
    column.ChildAlignment = TextAlignment::Top;
    content.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto rows = Rows(content, 3, {300, 100});
    LayoutRebuilder::RebuildNow(rect);

    EXPECT_FLOAT_EQ(rect.Size().y, 30 + 3 * 100 + 2 * 5 + 20);
    EXPECT_FLOAT_EQ(Top(*rows[0]), 1920 - 30);
    EXPECT_FLOAT_EQ(Top(*rows[1]), 1920 - 30 - 105);
    EXPECT_FLOAT_EQ(Top(*rows[2]), 1920 - 30 - 210);
    EXPECT_FLOAT_EQ(rows[0]->WorldRect().Center().x, 540) << "centred across";

    // Shrinking a row a step at a time closes the gap at once (the leaderboard's lifted row).
    for (float height : {75.0f, 50.0f, 25.0f, 0.0f}) {
        // At height 75 the third row's top is 1920 - 30 - 105 - 75 - 5 = 1705. At height 0 it is
        // 1780, because an active row of no height keeps the spacing on both its sides.
        rows[1]->SetSize({300, height});
        LayoutRebuilder::RebuildNow(rect);
        EXPECT_FLOAT_EQ(Top(*rows[2]), 1920 - 30 - 105 - height - 5) << height;
    }
    // A hidden row leaves the layout.
    rows[1]->Object().SetActive(false);
    // Hiding takes one spacing away as well, so the third row's top is 1785, 5 higher than below a
    // row of zero height.
    LayoutRebuilder::RebuildNow(rect);
    EXPECT_FLOAT_EQ(Top(*rows[2]), 1920 - 30 - 105);
    EXPECT_FLOAT_EQ(rect.Size().y, 30 + 2 * 100 + 5 + 20);
}

TEST_F(Layouts, TheLateStageKeepsLayoutUpToDateWithoutBeingAsked)
{
    auto& content = Box(Root(), "Content", {0.5f, 0.5f}, {0, 0}, {400, 1000});
    content.AddComponent<VerticalLayoutGroup>();
    auto rows = Rows(content, 2, {400, 100});
    Frame();
    EXPECT_FLOAT_EQ(Top(*rows[1]), 960 + 500 - 100);
    Rows(content, 1, {400, 100});
    content.Child(0).SetSiblingIndex(2); // the first row moves to the end
    // Sibling order decides the place, not the order of creation: two rows of 100 now stand above
    // rows[0], so its top is 1460 - 200 = 1260.
    Frame();
    EXPECT_FLOAT_EQ(Top(*rows[0]), 960 + 500 - 200);
}

TEST_F(Layouts, ARowOfWordsSizesEachToItsTextAndSharesSpareRoom)
{
    auto& line = Box(Root(), "Line", {0.5f, 0.5f}, {0, 0}, {600, 50});
    auto& row = line.AddComponent<HorizontalLayoutGroup>();
    row.ControlChildWidth = true;
    row.ControlChildHeight = true;
    row.Spacing = 10;
    row.ChildAlignment = TextAlignment::Center;
    std::vector<RectTransform*> words;
    for (const char* text : {"cat", "-", "horse"}) {
        auto& item = Box(line, text, {0.5f, 0.5f}, {0, 0}, {1, 1});
        auto& label = item.AddComponent<Label>();
        label.FontSize = 20; // 10 units a character
        label.Text = text;
        words.push_back(item.GetComponent<RectTransform>());
    }
    LayoutRebuilder::RebuildNow(*line.GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(words[0]->Size().x, 30);
    EXPECT_FLOAT_EQ(words[1]->Size().x, 10);
    EXPECT_FLOAT_EQ(words[2]->Size().x, 50);
    // 90 of words and 20 of spacing in 600, centred: the first word starts 245 in.
    EXPECT_FLOAT_EQ(words[0]->WorldRect().x, 240 + 245);
    EXPECT_FLOAT_EQ(words[2]->WorldRect().x, 240 + 245 + 30 + 10 + 10 + 10);
    EXPECT_FLOAT_EQ(words[0]->Size().y, 24) << "a controlled height is the text's line height";

    row.ChildForceExpandWidth = true;
    row.ChildForceExpandHeight = true;
    // The flags changed after the first pass, so the line is laid out again. "horse" grows from 50
    // to 213.33, and the three widths plus 20 of spacing fill the 600.
    LayoutRebuilder::RebuildNow(*line.GetComponent<RectTransform>());
    // The 490 units to spare (600 - 90 - 2 x 10) are shared out equally.
    EXPECT_FLOAT_EQ(words[0]->Size().x, 30 + 490.0f / 3);
    EXPECT_FLOAT_EQ(words[1]->Size().x, 10 + 490.0f / 3);
    EXPECT_FLOAT_EQ(words[2]->WorldRect().XMax(), 240 + 600);
    EXPECT_FLOAT_EQ(words[0]->Size().y, 50);
}

TEST_F(Layouts, AGridFillsRowsFromTheUpperLeft)
{
    auto& grid = Box(Root(), "Grid", {0.5f, 0.5f}, {0, 0}, {1000, 1000});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.CellSize = {200, 150};
    cells.Spacing = {20, 30};
    cells.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
    cells.ConstraintCount = 4;
    cells.ChildAlignment = TextAlignment::Top;
    auto items = Rows(grid, 16, {1, 1});
    LayoutRebuilder::RebuildNow(*grid.GetComponent<RectTransform>());
    // 4 x 200 + 3 x 20 = 860 wide, centred in 1000: 70 in from the left.
    float left = 540 - 500 + 70, top = 960 + 500;
    for (int i = 0; i < 16; ++i) {
        Rect r = items[i]->WorldRect();
        // A step is a cell plus its spacing, 220 across and 180 down. Item 6 is in column 2 of row
        // 1, so x = 110 + 440 = 550 and its top is 1460 - 180 = 1280.
        EXPECT_FLOAT_EQ(r.x, left + (i % 4) * 220) << i;
        EXPECT_FLOAT_EQ(r.YMax(), top - (i / 4) * 180) << i;
        EXPECT_EQ(r.Size(), (Vec2{200, 150}));
    }
    int columns = 0, rows = 0;
    cells.ConstraintMode = GridLayoutGroup::Constraint::Flexible;
    cells.CellCounts(16, columns, rows);
    EXPECT_EQ(columns, 4) << "as many as fit in 1000: (1000 + 20) / 220";
    EXPECT_EQ(rows, 4);
    EXPECT_FLOAT_EQ(LayoutRebuilder::Sizes(*grid.GetComponent<RectTransform>(), 1).preferred, 4 * 150 + 3 * 30);
}
