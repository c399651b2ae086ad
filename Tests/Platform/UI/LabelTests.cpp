/*
 * Checks how a label wraps, cuts off, caches and draws its text. The fixed shaper's even character
 * widths let expected places be worked out by hand. MakeLabel makes a centred label, and each test
 * changes it and then asks IsTruncated or Layout, or records what the canvas draws. The shaper's
 * `measured` list shows whether text was shaped again.
 */
#include "UiFixture.h"

#include "Platform/Text/RichText.h"
#include "Platform/UI/CanvasRenderer.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Label.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class Labels : public TandorelTests::UiFixture {
protected:
    // The fixed shaper makes every character half the font size wide: 10 units at size 20.
    Label& MakeLabel(Vec2 size, const std::string& text, bool wrap)
    {
        auto& object = Box(Root(), "Label", {0.5f, 0.5f}, {0, 0}, size);
        auto& label = object.AddComponent<Label>();
        label.FontSize = 20;
        label.Wrapping = wrap;
        label.Text = text;
        return label;
    }
};

} // namespace

TEST_F(Labels, TellsWhenItsTextIsCutOff)
{
    struct Case {
        const char* name;
        Vec2 size;
        const char* text;
        bool wrap;
        bool truncated;
    };
    // "hello world" has 11 characters, 110 units, so it fits a width of 110 but not 100. Lines are
    // 24 high: wrapped in two they need 48, which 60 holds and 30 does not. A single line never
    // counts as cut off for its height, nor a wrapped word for being wider than the line, as
    // "hello" with 50 in 40.
    const Case cases[] = {
        {"fits on one line", {100, 30}, "hello", false, false},
        {"exactly fits", {110, 30}, "hello world", false, false},
        {"one line too wide", {100, 30}, "hello world", false, true},
        {"wrapped into lines that fit", {60, 60}, "hello world", true, false},
        {"wrapped lines too tall", {60, 30}, "hello world", true, true},
        {"one line taller than its rectangle is not cut off", {100, 10}, "hello", false, false},
        {"a word wider than the line alone", {40, 200}, "hello", true, false},
        {"markup takes no room", {40, 30}, "<b>abcd</b>", false, false},
        {"empty", {10, 10}, "", false, false},
    };
    for (const auto& c : cases) {
        auto& label = MakeLabel(c.size, c.text, c.wrap);
        EXPECT_EQ(label.IsTruncated(), c.truncated) << c.name;
        label.Object().DestroyNow();
    }
}

TEST_F(Labels, ABannerStopsBeingCutOffOnceItsRectangleHasGrown)
{
    // The found-word banner moves its label's lower-left offset left until the text fits.
    auto& label = MakeLabel({200, 40}, " <b>HAUS = HOUSE</b> - a building where people live", false);
    auto& rect = *label.Object().GetComponent<RectTransform>();
    EXPECT_TRUE(label.IsTruncated());
    int steps = 0;
    // The limit ends the loop with a failed check, not a hang, should growing the rectangle never
    // help.
    while (label.IsTruncated() && steps < 100) {
        // Moving the left edge alone makes the rectangle 20 wider with each step, as the right
        // edge stays.
        rect.SetOffsetMin({rect.OffsetMin().x - 20, rect.OffsetMin().y});
        ++steps;
    }
    EXPECT_FALSE(label.IsTruncated());
    // 44 characters of 10 units: 440 wide, so the rectangle grew by 240 (12 steps of 20).
    EXPECT_EQ(steps, 12);
}

TEST_F(Labels, RelaysOutOnlyWhenTextStyleOrWidthChange)
{
    auto& label = MakeLabel({300, 100}, "stable text", true);
    label.Layout();
    // Taken after the first layout, so any growth later means that text was shaped again.
    size_t asked = shaper.measured.size();
    for (int i = 0; i < 10; ++i) {
        label.Layout();
        // Asked as well because it must use the kept layout, not make one of its own.
        label.IsTruncated();
    }
    EXPECT_EQ(shaper.measured.size(), asked) << "unchanged text is not shaped again";
    label.FontStyle |= FontStyles::Strikethrough;
    label.Layout();
    label.Text = "new text";
    label.Layout();
    EXPECT_GT(shaper.measured.size(), asked);
    asked = shaper.measured.size();
    // "new text" is 80 units wide, so at 50 it breaks into "new" and "text". The text is the same,
    // so only the width can cause this new layout.
    label.Object().GetComponent<RectTransform>()->SizeDelta.x = 50;
    EXPECT_EQ(label.Layout().lines.size(), 2u);
    EXPECT_GT(shaper.measured.size(), asked);
}

TEST_F(Labels, PlayerTextInRichTextShowsAsTyped)
{
    auto& label = MakeLabel({2000, 40}, "", false);
    const std::string nickname = "<b>x</b><size=300%>";
    // Only the nickname is escaped. The tags round "1." stay markup, which is why the first run is
    // bold and the last is not.
    label.Text = "<b>1.</b> " + Text::EscapeRichText(nickname);
    const auto& block = label.Layout();
    ASSERT_EQ(block.lines.size(), 1u);
    std::string shown;
    for (const auto& run : block.lines[0].runs) {
        shown += run.text;
        // Had the nickname's size tag worked, 300% of 20 would have given 60.
        EXPECT_EQ(run.font.pixelSize, 20) << "no size tag of the nickname took effect";
    }
    EXPECT_EQ(shown, "1. " + nickname);
    EXPECT_TRUE(block.lines[0].runs.front().font.bold);
    EXPECT_FALSE(block.lines[0].runs.back().font.bold);
}

TEST_F(Labels, DrawsItsLinesWhereItsAlignmentPutsThemAndStrikesThrough)
{
    auto& label = MakeLabel({400, 200}, "ab\nabcd", false);
    TandorelTests::NullPainter measure;
    auto viewport = CanvasViewport::Fit({1080, 1920}); // one pixel a unit
    auto runs = [&] {
        RecordingPainter recorder(measure, viewport.pixelSize);
        DrawCanvas(Root(), recorder, viewport, Color::White, Color::White);
        std::vector<DrawCommand> out;
        // Fills are kept because the strokes of struck text are drawn as fills; this label has no
        // background to add others.
        for (const auto& c : recorder.list.commands)
            if (c.kind == DrawCommand::Kind::Text || c.kind == DrawCommand::Kind::FillRect) out.push_back(c);
        return out;
    };
    // The rectangle spans x 340..740 and y (canvas) 860..1060; two lines of 24 units.
    struct Case {
        TextAlignment alignment;
        float firstX, secondX, firstBaseline;
    };
    // "ab" is 20 wide and "abcd" 40, so centred they start 10 and 20 left of 540, and aligned
    // right 20 and 40 left of 740. Both lines take 48, so the block's top is 860, 960 - 24 or 1060
    // - 48, and each baseline lies 18 below the top of its line.
    const Case cases[] = {
        {TextAlignment::TopLeft, 340, 340, 860 + 2 + 16},
        {TextAlignment::Center, 540 - 10, 540 - 20, 960 - 24 + 2 + 16},
        {TextAlignment::BottomRight, 740 - 20, 740 - 40, 1060 - 48 + 2 + 16},
    };
    for (const auto& c : cases) {
        label.Alignment = c.alignment;
        auto drawn = runs();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].text, "ab");
        EXPECT_FLOAT_EQ(drawn[0].p0.x, c.firstX);
        EXPECT_FLOAT_EQ(drawn[1].p0.x, c.secondX);
        EXPECT_FLOAT_EQ(drawn[0].p0.y, c.firstBaseline);
        EXPECT_FLOAT_EQ(drawn[1].p0.y, c.firstBaseline + 24);
        EXPECT_EQ(drawn[0].font.pixelSize, 20);
    }
    label.FontStyle |= FontStyles::Strikethrough;
    auto struck = runs();
    ASSERT_EQ(struck.size(), 4u) << "each line gets its stroke";
    // A stroke follows the text of its own line, so index 1 belongs to "ab" and is two characters
    // wide, 20.
    EXPECT_EQ(struck[1].kind, DrawCommand::Kind::FillRect);
    EXPECT_FLOAT_EQ(struck[1].rect.width, 20) << "as wide as its line";
    EXPECT_LT(struck[1].rect.y, struck[0].p0.y) << "above the baseline";
}
