/*
 * Checks that replaying a display list leaves out what cannot be seen, and that a canvas redrawing
 * just the changed part looks the same as one drawn whole. The first test replays lists made by
 * hand into a recorder and compares the commands that come out. The fixture's tests run a scene
 * and canvas in an offscreen window: Card adds content, Frame steps and presents, and Pixels reads
 * the result back. Invalidate then has the same content drawn whole, and both readings must be
 * equal.
 */
#include "Tests/Platform/Backend/OffscreenWindow.h"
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
#include "Platform/UI/ParticleEffect.h"
#include "Platform/UI/Screen.h"

#include <gtest/gtest.h>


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

namespace {

// Records what a replay draws.
struct Replayed {
    RecordingPainter painter{painter, {100, 100}};
    std::vector<DrawCommand::Kind> kinds;
    std::vector<Rect> rects;
    // Call it once for each Replayed: the painter's list is not emptied in between, so a second
    // call would add the first replay's commands again.
    void Of(const DisplayList& list, const std::optional<Rect>& clip = std::nullopt)
    {
        list.Replay(painter, clip);
        for (const auto& c : painter.list.commands) {
            kinds.push_back(c.kind);
            rects.push_back(c.rect);
        }
    }
};

DrawCommand Clip(Rect rect)
{
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = c.bounds = rect;
    return c;
}

DrawCommand Unclip()
{
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    return c;
}

} // namespace

TEST(DisplayList, WhatAnOpaqueFillLaterCoversWholeIsNotDrawn)
{
    using Kind = DrawCommand::Kind;
    const Rect small{10, 10, 20, 20}, screen{0, 0, 100, 100};
    const Color half{0, 0, 0, 0.5f};
    const struct {
        const char* what;
        std::vector<DrawCommand> commands;
        // Counts what comes out, clip commands included. In the third case the fill starts at x =
        // 15 and leaves columns 10 to 14 of the small one showing, so both stay. In the fourth a
        // push, two fills and a pop make 4; in the last the small fill goes and 3 are left.
        size_t drawn;
    } cases[] = {
        {"a full-screen background hides what is under it", {Fill(small, Color::Black), Fill(screen, Color::White), Fill(small, Color::Black)}, 2},
        {"a translucent one does not", {Fill(small, Color::Black), Fill(screen, half)}, 2},
        {"nor one that covers only part of it", {Fill(small, Color::Black), Fill({15, 0, 100, 100}, Color::White)}, 2},
        {"nor one whose clip keeps it from covering", {Fill(small, Color::Black), Clip({20, 0, 80, 100}), Fill(screen, Color::White), Unclip()}, 4},
        {"a clip that lets it cover everything", {Fill(small, Color::Black), Clip(screen), Fill(screen, Color::White), Unclip()}, 3},
    };
    for (const auto& c : cases) {
        DisplayList list;
        list.commands = c.commands;
        Replayed replayed;
        replayed.Of(list);
        EXPECT_EQ(replayed.kinds.size(), c.drawn) << c.what;
    }

    // The clips in force at the covering fill are still pushed, and popped where they were.
    DisplayList list;
    // The first small fill is hidden and goes, but the push before it must stay, since the
    // covering fill and the one after it are drawn under that clip.
    list.commands = {Clip(screen), Fill(small, Color::Black), Fill(screen, Color::White), Fill(small, Color::Black), Unclip()};
    Replayed replayed;
    replayed.Of(list);
    EXPECT_EQ(replayed.kinds, (std::vector<Kind>{Kind::PushClip, Kind::FillRect, Kind::FillRect, Kind::PopClip}));
    EXPECT_EQ(replayed.rects[1], screen);

    // A partial replay looks only at its own area: the fill covers the damaged corner.
    list.commands = {Fill(screen, Color::Black), Fill({0, 0, 50, 50}, Color::White), Fill(small, Color::Black)};
    Replayed corner;
    // The white fill does not cover the screen but does cover the 40 by 40 area, so the black one
    // is left out. The list has no clips of its own, so the push and pop come from the replay's
    // area.
    corner.Of(list, Rect{0, 0, 40, 40});
    EXPECT_EQ(corner.kinds, (std::vector<Kind>{Kind::PushClip, Kind::FillRect, Kind::FillRect, Kind::PopClip}));
    EXPECT_EQ(corner.rects[1], (Rect{0, 0, 50, 50}));
}

namespace {

class RetainedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(TestSupport::OpenOffscreenWindow(270, 480, fonts, screen, error)) << error;
        // A partial redraw relies on the last frame still being there; without that these tests
        // would have nothing to compare.
        ASSERT_TRUE(screen->RetainsFrame()) << "the software renderer keeps its frame";
        // The shaper comes from the fonts and the canvas takes the scene and the screen, so each
        // step needs the ones before it.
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
        // The blurred shadow reaches beyond the card's rectangle, so a change of the card has to
        // repaint more than that rectangle.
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
        // The clock moves by the same 16 ms that the step is told, and moves first, so code
        // reading either sees the same new time.
        clock.Advance(TimeSpan::FromMilliseconds(16));
        scene->Step(0.016f);
        screen->Present();
    }

    // Members are destroyed from the last to the first, so the canvas goes before the scene and
    // screen it was made from, and the scene before the clock.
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
    // Still 1, so the frame just drawn was a whole one and the next check does not compare two
    // partial frames.
    EXPECT_EQ(canvas->PartialFrames(), 1);
    EXPECT_EQ(Pixels(), partial);

    // Moving a card repaints where it was and where it is, correctly.
    second.GetComponent<RectTransform>()->AnchoredPosition = {400, -500};
    Frame();
    auto moved = Pixels();
    // The partly drawn pixels were read first; now the same places are drawn again from scratch to
    // compare with.
    canvas->Invalidate();
    Frame();
    EXPECT_EQ(Pixels(), moved);
}

// Sparks flying over cards, a shadow and text drawn at a smaller scale: every frame drawn
// only where it changed looks exactly like the same frame drawn whole, and while the sparks
// fly only a part of the screen is drawn again.
TEST_F(RetainedFrames, FireworksOverCardsAndScaledTextLookAsIfEveryFrameWereDrawnWhole)
{
    Card("First", {40, -40}, Color::White);
    auto& second = Card("Second", {40, -400}, {0.9f, 0.95f, 1, 1});
    second.GetComponentsInChildren<RectTransform>(true).back()->LocalScale = {0.75f, 0.75f, 1};
    // Rows of words drawn at three quarters of their size, as a long word list is.
    for (int row = 0; row < 14; ++row) {
        auto& line = scene->Root().CreateChild("Line " + std::to_string(row));
        auto& rect = line.AddComponent<RectTransform>();
        // Rows stand 70 units apart, from 700 down to 700 + 13 * 70 = 1610 below the top.
        rect.Place({0.5f, 1}, {0.5f, 1}, {0, -700.0f - 70 * row}, {1000, 60});
        rect.LocalScale = {0.75f, 0.75f, 1};
        auto& words = line.AddComponent<Label>();
        words.Text = "camel - goldfish - gorilla - hedgehog - horse";
        words.Color = {0.2f, 0.3f, 0.6f, 1};
    }
    auto& sky = scene->Root().CreateChild("Fireworks");
    sky.AddComponent<RectTransform>().Stretch();
    auto& fireworks = sky.AddComponent<ParticleEffect>();
    fireworks.Rockets = 6;
    fireworks.Duration = 1.2f;
    fireworks.BurstLow = 0.3f;
    // The first frame is drawn before the fireworks start, so the frames with sparks have one to
    // build on.
    Frame();
    fireworks.Play();
    const float screenArea = canvas->Viewport().pixelSize.x * canvas->Viewport().pixelSize.y;
    float drawn = 0;
    int compared = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        // Added before the forced redraw below, so the whole frames drawn for comparison do not
        // count.
        drawn += canvas->LastDamageArea();
        // Compares on frames 4, 9 and so on up to 149, at most 30 times, and not until a partial
        // frame has been drawn.
        if (frame % 5 != 4 || canvas->PartialFrames() == 0) continue;
        auto partial = Pixels();
        canvas->Invalidate();
        // LateStage draws again without moving the clock or stepping the scene. A call to Frame
        // would let the sparks fly on, and the two pictures would differ for that reason alone.
        canvas->LateStage();
        screen->Present();
        ASSERT_EQ(Pixels(), partial) << "frame " << frame;
        ++compared;
    }
    // Keeps the test from passing because nearly every comparison was skipped.
    EXPECT_GT(compared, 20);
    EXPECT_LT(drawn / 150, 0.5f * screenArea) << "sparks apart redraw their own places, not the screen";
}
