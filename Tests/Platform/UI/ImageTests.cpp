/*
 * Checks which draw commands an image becomes as its shape, sprite, opacity and shadow change.
 * Record draws the fixture's canvas into a recorder and leaves out clears and clips, so the
 * commands begin with the image's own. The viewport has half a pixel for each unit, so expected
 * sizes are half of those set on the image.
 */
#include "UiFixture.h"

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasRenderer.h"
#include "Platform/UI/DisplayList.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class Images : public TandorelTests::UiFixture {
protected:
    // What the canvas draws at 540 x 960 pixels (half the canvas's units).
    std::vector<DrawCommand> Record()
    {
        TandorelTests::NullPainter measure;
        auto viewport = CanvasViewport::Fit({540, 960});
        RecordingPainter recorder(measure, viewport.pixelSize);
        DrawCanvas(Root(), recorder, viewport, Color::White, Color::White);
        std::vector<DrawCommand> out;
        for (const auto& c : recorder.list.commands)
            if (c.kind != DrawCommand::Kind::Clear && c.kind != DrawCommand::Kind::PushClip && c.kind != DrawCommand::Kind::PopClip)
                out.push_back(c);
        return out;
    }
    Image& MakeImage(Vec2 size)
    {
        return *Panel(Root(), "Image", {0.5f, 0.5f}, {0, 0}, size).GetComponent<Image>();
    }
};

} // namespace

TEST_F(Images, ShapesPicturesAndTheirColours)
{
    auto& image = MakeImage({200, 100});
    image.Color = {0.2f, 0.4f, 0.6f, 1};
    auto commands = Record();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillRect);
    // 200 by 100 units are 100 by 50 pixels, centred on {270, 480}: 270 - 50 = 220 and 480 - 25 =
    // 455.
    EXPECT_EQ(commands[0].rect, (Rect{220, 455, 100, 50}));
    EXPECT_EQ(commands[0].color, image.Color);

    image.CornerRadius = 20;
    commands = Record();
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillRoundedRect);
    EXPECT_FLOAT_EQ(commands[0].a, 10) << "20 units are 10 pixels";

    // A bar drawn as a sliced round-ended picture: the multiplier draws its ends finer.
    image.Type = ImageType::Sliced;
    // The 20 units of the corner are divided by 2, which leaves 10 units or 5 pixels.
    image.PixelsPerUnitMultiplier = 2;
    commands = Record();
    EXPECT_FLOAT_EQ(commands[0].a, 5);

    image.Type = ImageType::Simple;
    image.Sprite = MakeSprite("Flags/Japanese.svg", {900, 600});
    image.PreserveAspect = true;
    // The square is 150 pixels wide. At 900 to 600 the picture keeps that width and becomes 100
    // high, so it starts at 270 - 75 = 195 and 480 - 50 = 430.
    image.Object().GetComponent<RectTransform>()->SizeDelta = {300, 300};
    commands = Record();
    ASSERT_EQ(commands[0].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(commands[0].text, "Flags/Japanese.svg");
    EXPECT_EQ(commands[0].rect, (Rect{195, 430, 150, 100})) << "fitted 3:2 in the square, centred";

    // The image's own alpha is still 1, so the half can come only from the group.
    image.Object().AddComponent<CanvasGroup>().Alpha = 0.5f;
    commands = Record();
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f) << "a group's opacity reaches its graphics";
}

TEST_F(Images, AShadowSitsBelowItsCard)
{
    auto& image = MakeImage({200, 100});
    image.CornerRadius = 20;
    image.ShadowColor = {0, 0, 0, 0.2f};
    image.ShadowBlur = 16;
    // Units count upwards and pixels downwards, so -8 moves the shadow from y = 455 to 459.
    image.ShadowOffset = {0, -8};
    auto commands = Record();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillShadow);
    EXPECT_EQ(commands[0].rect, (Rect{220, 459, 100, 50})) << "8 units down is 4 pixels";
    EXPECT_FLOAT_EQ(commands[0].c, 4) << "only the band beside the opaque card is drawn";
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::FillRoundedRect);
    // Nothing else changes, so the different shadow command is due to the card's opacity alone.
    image.Color.a = 0.5f;
    EXPECT_LT(Record()[0].c, 0) << "a see-through card shows all of its shadow";
}
