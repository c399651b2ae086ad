/*
 * Checks the animator, which plays clips of timed property changes on UI objects, and the line
 * renderer's drawing. The animator tests build clips in code, add them as states, run UI frames
 * and read the scale, opacity or size that results. Triggers are stored when set and used in a
 * later frame, so a test has to run a frame before it looks at the state. The last test records a
 * canvas drawing and inspects the line commands in it.
 */
#include "UiFixture.h"

#include "Platform/UI/Animator.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasRenderer.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/LineRenderer.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

// Supplies an object with a two-state animator and short ways to read its scale and run several
// frames.
class Animators : public TandorelTests::UiFixture {
protected:
    // A cell with the letter grid's scale-up: Idle, then on "ScaleUp" 1 -> 1.2 -> 1 in 0.5 s.
    Animator& Cell()
    {
        auto& cell = Panel(Root(), "Cell", {0.5f, 0.5f}, {0, 0}, {100, 100});
        // Cell() has to be called before Scale(), which reads through this pointer.
        rect = cell.GetComponent<RectTransform>();
        auto& animator = cell.AddComponent<Animator>();
        AnimationClip idle;
        idle.name = "Idle";
        AnimationClip up;
        up.name = "ScaleUp";
        up.nextState = "Idle";
        // The two parts meet at 0.25 s, where the first ends on 1.2 and the second begins on 1.2,
        // so the scale does not jump.
        up.Tween(AnimatedProperty::Scale, AnimatedValue::Of(Vec3{1, 1, 1}), AnimatedValue::Of(Vec3{1.2f, 1.2f, 1}), 0, 0.25f)
            .Tween(AnimatedProperty::Scale, AnimatedValue::Of(Vec3{1.2f, 1.2f, 1}), AnimatedValue::Of(Vec3{1, 1, 1}), 0.25f, 0.25f);
        animator.AddState(idle);
        animator.AddState(up);
        // The trigger and the state it leads to share one name here.
        animator.AddTransition("ScaleUp", "ScaleUp");
        return animator;
    }
    float Scale() const { return rect->LocalScale.x; }
    void Frames(int n, float seconds = 0.05f)
    {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }

    RectTransform* rect = nullptr;
};

} // namespace

TEST_F(Animators, ATriggerPlaysItsClipInTheNextFrameAndTheClipReturnsToIdle)
{
    auto& animator = Cell();
    Frame();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("ScaleUp");
    EXPECT_TRUE(animator.IsTriggerSet("ScaleUp"));
    // The frame that uses the trigger enters the clip at time 0: its own 0.05 s is not counted, so
    // the scale is still 1.
    Frame(0.05f);
    EXPECT_EQ(animator.CurrentState(), "ScaleUp");
    EXPECT_FALSE(animator.IsTriggerSet("ScaleUp")) << "used up";
    EXPECT_FLOAT_EQ(Scale(), 1);
    Frames(5); // 0.25 s in: the top of the curve
    EXPECT_NEAR(Scale(), 1.2f, 1e-4);
    // Now 0.35 s in, 0.1 s into the falling part of 0.25 s: 1.2 - 0.2 * 0.4 = 1.12.
    Frames(2);
    EXPECT_NEAR(Scale(), 1.12f, 1e-4);
    // 0.55 s is past the clip's 0.5 s, so it has moved on to its next state.
    Frames(4);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(Scale(), 1) << "the clip ends on its last values";

    animator.SetTrigger("ScaleUp");
    // Takes the trigger back before a frame has used it, so the state does not change.
    animator.ResetTrigger("ScaleUp");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Animators, SpeedZeroFreezesAndSwitchingOffLeavesValuesWhereTheyAre)
{
    auto& animator = Cell();
    animator.SetTrigger("ScaleUp");
    Frame();
    Frames(3); // 0.15 s
    float frozen = Scale();
    animator.Speed = 0;
    // Had time gone on, these 0.5 s would have ended the clip and brought the scale back to 1.
    // Instead it holds its value at 0.15 s, 1 + 0.2 * 0.6 = 1.12.
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), frozen);
    animator.Speed = 1;
    // Play resumes at 0.15 s and reaches the top of the curve at 0.25 s.
    Frames(2);
    EXPECT_GT(Scale(), frozen);

    animator.SetEnabled(false);
    float off = Scale();
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), off) << "switched off, nothing moves";
    animator.SetTrigger("ScaleUp"); // set while off: used once switched on
    animator.SetEnabled(true);
    // The state is reset when the animator is switched on, yet the trigger set meanwhile survives
    // and is used by the next frame.
    EXPECT_EQ(animator.CurrentState(), "Idle") << "switched on, it starts over";
    Frame();
    EXPECT_EQ(animator.CurrentState(), "ScaleUp");
}

TEST_F(Animators, LoopingClipsWrapAndOpacityDrivesACanvasGroup)
{
    auto& object = Panel(Root(), "Arrow", {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto& group = object.AddComponent<CanvasGroup>();
    auto& animator = object.AddComponent<Animator>();
    AnimationClip pulse;
    pulse.name = "Pulse";
    pulse.loop = true;
    pulse.Tween(AnimatedProperty::Opacity, AnimatedValue::Of(1.0f), AnimatedValue::Of(0.0f), 0, 1);
    animator.AddState(pulse);
    // The first state added plays without a trigger, and this frame's time counts in full: 0.25 s
    // of a fade from 1 to 0 leaves 0.75.
    Frame(0.25f);
    EXPECT_NEAR(group.Alpha, 0.75f, 1e-4);
    Frame(1.25f);
    EXPECT_NEAR(group.Alpha, 0.5f, 1e-4) << "1.5 s into a 1 s loop";
}

TEST_F(Animators, ACopiedAnimatorMovesItsCopiesObjects)
{
    auto& row = Panel(Root(), "Row", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& badge = Panel(row, "Badge", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& animator = row.AddComponent<Animator>();
    AnimationClip grow;
    grow.name = "Grow";
    // The clip names the badge as its target instead of the animator's own object, which is the
    // reference that copying has to redirect.
    grow.Tween(AnimatedProperty::Size, AnimatedValue::Of(Vec2{10, 10}), AnimatedValue::Of(Vec2{30, 30}), 0, 0.1f, Ease::Linear, &badge);
    animator.AddState(grow);
    auto& copy = SceneObject::Instantiate(row, Root());
    Frame(0.2f);
    // If the copied clip still pointed at the original badge, the copy's child would keep its size
    // of 10 by 10.
    EXPECT_EQ(copy.Child(0).GetComponent<RectTransform>()->Size(), (Vec2{30, 30}));
    EXPECT_EQ(badge.GetComponent<RectTransform>()->Size(), (Vec2{30, 30}));
}

TEST_F(Animators, ALineRunsBetweenItsWorldPointsInItsColours)
{
    auto& object = Box(Root(), "Line", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPosition(0, {100, 1820, -90});
    line.SetPosition(1, {500, 1820, -90});
    line.StartColor = {1, 0, 0, 1};
    line.EndColor = {0, 0, 1, 1};
    line.Width = 24;
    TandorelTests::NullPainter measure;
    // The viewport is half the size of the 1080 by 1920 canvas, so lengths are halved.
    auto viewport = CanvasViewport::Fit({540, 960});
    // Draws the canvas afresh on each call and keeps only the line commands, so it can be used
    // again after a change.
    auto record = [&] {
        RecordingPainter recorder(measure, viewport.pixelSize);
        DrawCanvas(Root(), recorder, viewport, Color::White, Color::White);
        std::vector<DrawCommand> lines;
        for (const auto& c : recorder.list.commands)
            if (c.kind == DrawCommand::Kind::Line) lines.push_back(c);
        return lines;
    };
    auto lines = record();
    ASSERT_EQ(lines.size(), 1u);
    // World y points up and pixel y points down: (1920 - 1820) / 2 = 50, and x is 100 / 2 = 50.
    // The z of -90 does not shift the point.
    EXPECT_EQ(lines[0].p0, (Vec2{50, 50}));
    EXPECT_EQ(lines[0].p1, (Vec2{250, 50}));
    EXPECT_FLOAT_EQ(lines[0].a, 12) << "24 units are 12 pixels at half size";
    EXPECT_EQ(lines[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lines[0].color2, (Color{0, 0, 1, 1}));
    line.Enabled = false;
    EXPECT_TRUE(record().empty());
    EXPECT_EQ(line.GetPosition(1), (Vec3{500, 1820, -90})) << "switching off keeps the points";
}
