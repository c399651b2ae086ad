#include "Tests/Platform/Text/FixedShaper.h"

#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Platform;
using namespace Platform::UI;

namespace {

DrawCommand Fill(Rect rect, Color color)
{
    DrawCommand c;
    c.kind = DrawCommand::Kind::FillRect;
    c.rect = rect;
    c.color = color;
    c.bounds = rect;
    return c;
}

} // namespace

TEST(DisplayList, DamageIsWhereTheTwoFramesDiffer)
{
    DisplayList a;
    a.commands = {Fill({0, 0, 100, 100}, Color::White), Fill({10, 10, 20, 20}, Color::Black), Fill({50, 50, 10, 10}, Color::Black)};
    DisplayList same = a;
    EXPECT_TRUE(a.DamageTo(same).IsEmpty());

    DisplayList recoloured = a;
    recoloured.commands[1].color = {1, 0, 0, 1};
    EXPECT_EQ(a.DamageTo(recoloured), (Rect{10, 10, 20, 20}));

    DisplayList moved = a;
    moved.commands[2].rect = moved.commands[2].bounds = {70.5f, 50, 10, 10};
    EXPECT_EQ(a.DamageTo(moved), (Rect{50, 50, 31, 10})) << "old and new place, in whole pixels";

    DisplayList shorter = a;
    shorter.commands.pop_back();
    EXPECT_EQ(a.DamageTo(shorter), (Rect{50, 50, 10, 10}));
    DisplayList longer = a;
    longer.commands.insert(longer.commands.begin() + 1, Fill({0, 90, 5, 5}, Color::Black));
    EXPECT_EQ(a.DamageTo(longer), (Rect{0, 90, 5, 5}));
}

namespace {

class RetainedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        fonts = Sdl::Fonts::Create(error);
        ASSERT_TRUE(fonts) << error;
        Sdl::WindowOptions options;
        options.offscreen = true;
        options.width = 270;
        options.height = 480;
        options.contentFolder = std::filesystem::path(TANDOREL_SOURCE_DIR) / "Content";
        screen = Sdl::OpenWindow(options, *fonts, error);
        ASSERT_TRUE(screen) << error;
        ASSERT_TRUE(screen->RetainsFrame()) << "the software renderer keeps its frame";
        shaperScope.emplace(fonts->Shaper());
        scene.emplace(clock);
        canvas.emplace(*scene, *screen);
    }

    SceneObject& Card(const std::string& name, Vec2 position, Color color)
    {
        auto& object = scene->Root().CreateChild(name);
        object.AddComponent<RectTransform>().Place({0, 1}, {0, 1}, position, {300, 200});
        auto& image = object.AddComponent<Image>();
        image.Color = color;
        image.CornerRadius = 30;
        image.ShadowColor = {0, 0, 0, 0.2f};
        image.ShadowBlur = 20;
        auto& caption = object.CreateChild("Caption");
        caption.AddComponent<RectTransform>().Stretch();
        auto& label = caption.AddComponent<Label>();
        label.Text = name;
        label.Color = Color::Black;
        return object;
    }

    std::vector<uint32_t> Pixels()
    {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(screen->ReadPixels(pixels, w, h));
        return pixels;
    }

    void Frame()
    {
        clock.Advance(TimeSpan::FromMilliseconds(16));
        scene->Step(0.016f);
        screen->Present();
    }

    ManualClock clock;
    std::unique_ptr<Sdl::Fonts> fonts;
    std::unique_ptr<UI::Screen> screen;
    std::optional<Text::TextShaper::Scope> shaperScope;
    std::optional<Scene> scene;
    std::optional<Canvas> canvas;
};

} // namespace

TEST_F(RetainedFrames, AnUnchangedFrameDrawsNothingAndAChangeRedrawsOnlyItsPart)
{
    Card("First", {40, -40}, Color::White);
    auto& second = Card("Second", {40, -400}, Color::White);
    Frame();
    EXPECT_EQ(canvas->FramesDrawn(), 1);
    Frame();
    Frame();
    EXPECT_EQ(canvas->FramesDrawn(), 1) << "nothing changed, nothing drawn";

    second.GetComponent<Image>()->Color = {0.4f, 0.7f, 0.9f, 1};
    Frame();
    EXPECT_EQ(canvas->FramesDrawn(), 2);
    EXPECT_EQ(canvas->PartialFrames(), 1);
    Rect damage = canvas->LastDamage();
    Rect card = canvas->Viewport().WorldToPixels(second.GetComponent<RectTransform>()->WorldRect());
    EXPECT_LE(damage.width, card.width + 40) << "only the card (with its shadow) was drawn again";
    EXPECT_GE(damage.width, card.width);
    auto partial = Pixels();

    // The same frame drawn whole looks exactly the same.
    canvas->Invalidate();
    Frame();
    EXPECT_EQ(canvas->PartialFrames(), 1);
    EXPECT_EQ(Pixels(), partial);

    // Moving a card repaints where it was and where it is, correctly.
    second.GetComponent<RectTransform>()->AnchoredPosition = {400, -500};
    Frame();
    auto moved = Pixels();
    canvas->Invalidate();
    Frame();
    EXPECT_EQ(Pixels(), moved);
}
