#pragma once

#include "Tests/Platform/Text/FixedShaper.h"

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Painter.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace TandorelTests {

// A painter that draws nothing, for recording display lists without a window.
class NullPainter final : public Platform::UI::Painter {
public:
    void Clear(Platform::Color) override {}
    void FillRect(const Platform::UI::Rect&, Platform::Color) override {}
    void FillRoundedRect(const Platform::UI::Rect&, float, Platform::Color) override {}
    void FillShadow(const Platform::UI::Rect&, float, float, Platform::Color, float) override {}
    void FillCircle(Platform::Vec2, float, Platform::Color) override {}
    void DrawSprite(const Platform::UI::Sprite&, const Platform::UI::Rect&, Platform::Color, float) override {}
    void DrawSlicedSprite(const Platform::UI::Sprite&, const Platform::UI::Rect&, const Platform::UI::Edges&, Platform::Color) override {}
    void DrawTextRun(const Platform::Text::FontKey&, std::string_view, Platform::Vec2, Platform::Color, float) override {}
    void DrawLine(Platform::Vec2, Platform::Vec2, float, Platform::Color, Platform::Color) override {}
    Platform::UI::Rect TextRunBounds(const Platform::Text::FontKey&, std::string_view, Platform::Vec2, float) override { return {}; }
    void PushClip(const Platform::UI::Rect&) override {}
    void PopClip() override {}
};

// A scene on a headless screen with a canvas, a fixed-width shaper and a manual clock:
// widgets, layout and pointer routing run exactly as in the game, nothing is drawn.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : scene(clock), canvas(scene, screen), shaperScope(shaper), clockScope(clock) {}

    Platform::SceneObject& Root() { return scene.Root(); }

    // A child with a RectTransform pinned at `anchor` (fractions of the parent), its pivot
    // there too, at `position` with `size`.
    static Platform::SceneObject& Box(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 anchor,
                                      Platform::Vec2 position, Platform::Vec2 size)
    {
        auto& object = parent.CreateChild(name);
        object.AddComponent<Platform::UI::RectTransform>().Place(anchor, anchor, position, size);
        return object;
    }
    // Same with an Image, so the pointer hits it.
    static Platform::SceneObject& Panel(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 anchor,
                                        Platform::Vec2 position, Platform::Vec2 size)
    {
        auto& object = Box(parent, name, anchor, position, size);
        object.AddComponent<Platform::UI::Image>();
        return object;
    }

    // One frame of 1/60 s with the clock moved along.
    void Frame(float seconds = 1.0f / 60)
    {
        clock.Advance(Platform::TimeSpan::FromSecondsF(seconds));
        scene.Step(seconds);
    }

    // Pointer input in canvas units (origin upper-left, y down), delivered in the next frame.
    void Pointer(Platform::Input::PointerAction action, Platform::Vec2 canvas, int pointer = Platform::Input::MousePointer)
    {
        canvas_().Router().Enqueue(Platform::Input::PointerInput{action, pointer, canvas});
    }
    void Down(Platform::Vec2 at, int pointer = 0) { Pointer(Platform::Input::PointerAction::Down, at, pointer); }
    void Move(Platform::Vec2 at, int pointer = 0) { Pointer(Platform::Input::PointerAction::Move, at, pointer); }
    void Up(Platform::Vec2 at, int pointer = 0) { Pointer(Platform::Input::PointerAction::Up, at, pointer); }
    // A world point (y up) as canvas units.
    static Platform::Vec2 C(float worldX, float worldY) { return {worldX, Platform::UI::ReferenceResolution.y - worldY}; }

    Platform::UI::Canvas& canvas_() { return canvas; }

    Platform::ManualClock clock;
    Platform::Scene scene;
    Platform::Headless::HeadlessScreen screen;
    Platform::UI::Canvas canvas;
    FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope;
    Platform::Clock::Scope clockScope;
};

} // namespace TandorelTests
