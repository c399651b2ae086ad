/*
 * Checks single tweens and delayed calls: when they step, what they report, when they complete and
 * what ends them early. Most tests start tweens on the scene's Tweener, let the rig run frames,
 * and compare the values that the step callbacks collected. Much of the file is about callbacks
 * that change the tweener while it is stepping, by cancelling, stopping a target, starting new
 * tweens or throwing. The last test drives a Tweener without a scene.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Tween/Tweener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::Recorder;
using TestSupport::SceneRig;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

namespace {

// Gives each test a fresh scene with its own tweener, plus lists for values and events.
struct Tweens : ::testing::Test {
    std::vector<std::string> journal;
    SceneRig rig;
    std::vector<float> values;
    std::vector<std::string> events;

    Tweener& tweens() { return rig.scene.Tweens(); }
    // The returned callback keeps a reference to the list, so the list has to live as long as the
    // tween may still step.
    std::function<void(float)> Into(std::vector<float>& out)
    {
        return [&out](float v) { out.push_back(v); };
    }
    // Frames of a quarter second, so the values are easy to read.
    void Quarters(int n) { rig.Frames(n, 0.25); }
};

TEST_F(Tweens, AFloatTweenReportsItsValueAtEachFrameThenCompletesOnce)
{
    int completions = 0;
    auto handle = tweens().Float(0, 10, 1, Into(values)).OnComplete([&] {
        ++completions;
        // Reading the size here shows the order within the last frame: the end value is reported
        // first and the completion runs after it, so the count is 4 and not 3.
        events.push_back("complete after " + std::to_string(values.size()) + " steps");
    });
    EXPECT_TRUE(handle.IsActive());
    EXPECT_THAT(values, IsEmpty()) << "nothing is shown before the first frame";
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(2.5f, 5.0f, 7.5f, 10.0f));
    EXPECT_THAT(events, ElementsAre("complete after 4 steps"));
    EXPECT_FALSE(handle.IsActive());
    // Further frames must neither repeat the end value nor complete the tween again.
    Quarters(3);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(Tweens, EasingShapesTheValues)
{
    tweens().Float(0, 1, 1, Into(values)).SetEase(Ease::InOutCirc);
    Quarters(4);
    // These are the values of InOutCirc at 0.25, 0.5, 0.75 and 1, the same points that the ease
    // tests check directly.
    EXPECT_THAT(values, Pointwise(FloatNear(1e-6f), std::vector<float>{0.0669873f, 0.5f, 0.9330127f, 1.0f}));
}

TEST_F(Tweens, TheLastStepReportsExactlyTheEndValueWhateverTheFrameTimes)
{
    std::vector<Color> colors;
    std::vector<Vec2> points;
    const Color from{0.1f, 0.2f, 0.3f, 0.4f};
    const Color to{0.7f, 0.9f, 0.35f, 1};
    tweens().Float(0.1f, 0.7f, 0.7f, Into(values));
    tweens().To<Color>(from, to, 0.7f, [&](const Color& c) { colors.push_back(c); });
    tweens().To<Vec2>({0.3f, 0.1f}, {0.9f, -0.7f}, 0.7f, [&](const Vec2& p) { points.push_back(p); });
    // 0.1 s and 0.7 s are not exact in binary, so seven frames may add up to slightly more or less
    // than the duration. The test still asks for seven steps, with no extra step for a tiny
    // remainder.
    rig.Frames(12, 0.1);
    ASSERT_EQ(values.size(), 7u);
    // Compared without a tolerance: computing from + (to - from) * 1 can be off in the last bit,
    // so the last step has to deliver the given end value itself.
    EXPECT_EQ(values.back(), 0.7f);
    ASSERT_EQ(colors.size(), 7u);
    EXPECT_EQ(colors.back(), to);
    EXPECT_EQ(points.back(), (Vec2{0.9f, -0.7f}));
}

// Covers three moments within frame 1 at which a tween can be made: a component's frame callback,
// the late stage, and the completion of another tween. None may step in that same frame, wherever
// the tweener's own turn falls.
TEST_F(Tweens, ATweenMadeDuringAFrameTakesItsFirstStepInTheNext)
{
    auto& object = rig.Root().CreateChild("Maker");
    std::vector<float> fromFrame, fromLate, fromCompletion;
    object.AddComponent<Recorder>(journal, "maker").onFrame = [&](Recorder&) {
        // The guard matters because this callback runs each frame and would otherwise start a new
        // tween every time.
        if (rig.scene.FrameCount() == 1) tweens().Float(0, 1, 0.5f, Into(fromFrame));
    };
    rig.scene.SetLateStage([&] {
        if (rig.scene.FrameCount() == 1) tweens().Float(0, 1, 0.5f, Into(fromLate));
    });
    tweens().DelayedCall(0.25f, [&] { tweens().Float(0, 1, 0.5f, Into(fromCompletion)); });
    Quarters(1);
    EXPECT_THAT(fromFrame, IsEmpty());
    EXPECT_THAT(fromLate, IsEmpty());
    EXPECT_THAT(fromCompletion, IsEmpty());
    // A quarter second is half of the 0.5 s duration, so two frames give 0.5 and then 1, as if the
    // tweens had been made between frames.
    Quarters(2);
    EXPECT_THAT(fromFrame, ElementsAre(0.5f, 1.0f));
    EXPECT_THAT(fromLate, ElementsAre(0.5f, 1.0f));
    EXPECT_THAT(fromCompletion, ElementsAre(0.5f, 1.0f));
}

TEST_F(Tweens, ZeroOrNegativeDurationAppliesTheEndAndCompletesAtOnce)
{
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        values.clear();
        int completions = 0;
        // With no time to run, the end value 8 is applied inside this call, before the handle is
        // returned.
        auto handle = tweens().Float(3, 8, duration, Into(values));
        EXPECT_THAT(values, ElementsAre(8.0f));
        EXPECT_FALSE(handle.IsActive());
        // The completion set right after making it is not lost, and runs once.
        handle.OnComplete([&] { ++completions; });
        EXPECT_EQ(completions, 1);
        // A second completion set on the finished tween is not run: the count stays at 1.
        handle.OnComplete([&] { ++completions; });
        EXPECT_EQ(completions, 1);
        Quarters(2);
        EXPECT_THAT(values, ElementsAre(8.0f));
    }
    bool called = false;
    // A delay of zero also runs inside the call, without waiting for a frame.
    tweens().DelayedCall(0, [&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(Tweens, CancelStopsWhereItStandsWithoutCompletion)
{
    bool completed = false;
    std::vector<float> other;
    // Declared before the tween is made because the step callback refers to it; it is assigned
    // below, before the first frame.
    TweenHandle self;
    auto first = tweens().Float(0, 1, 1, Into(values)).OnComplete([&] { completed = true; });
    self = tweens().Float(0, 1, 1, [&](float v) {
        other.push_back(v);
        if (v >= 0.5f) {
            // Cancels the tween whose callback is running, then another one. The first tween was
            // made earlier and has already taken its step in this frame, so both lists end at 0.5.
            self.Cancel();
            first.Cancel();
        }
    });
    self.OnComplete([&] { completed = true; });
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(other, ElementsAre(0.25f, 0.5f));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(self.IsActive());

    // Operations on empty and finished handles are harmless.
    TweenHandle empty;
    // A default handle refers to no tween, yet the whole chain can be called on it, and the
    // completion given to it never runs.
    empty.SetEase(Ease::OutQuad).SetTarget(rig.Root()).OnComplete([&] { completed = true; }).Cancel();
    EXPECT_FALSE(empty.IsActive());
    // The same holds for a cancelled handle: a completion set afterwards is dropped, unlike one
    // set on a tween that ran to its end at once.
    first.SetEase(Ease::InQuad).OnComplete([&] { completed = true; }).Cancel();
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, StopAllStopsTheTweensOfOneTargetWithoutCompletion)
{
    auto& a = rig.Root().CreateChild("A");
    auto& b = rig.Root().CreateChild("B");
    std::vector<float> ofA1, ofA2, ofB;
    int completions = 0;
    tweens().Float(0, 1, 1, Into(ofA1)).SetTarget(a).OnComplete([&] { ++completions; });
    tweens().Float(0, 1, 1, Into(ofA2)).SetTarget(a).OnComplete([&] { ++completions; });
    tweens().Float(0, 1, 1, Into(ofB)).SetTarget(b).OnComplete([&] { ++completions; });
    Quarters(1);
    tweens().StopAll(a);
    Quarters(3);
    EXPECT_THAT(ofA1, ElementsAre(0.25f));
    EXPECT_THAT(ofA2, ElementsAre(0.25f));
    EXPECT_THAT(ofB, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    // The one completion is that of the tween on b, which ran to its end.
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ATweenStopsByItselfOnceItsTargetIsDestroyed)
{
    auto& deferred = rig.Root().CreateChild("Deferred");
    auto& atOnce = rig.Root().CreateChild("AtOnce");
    std::vector<float> ofDeferred, ofAtOnce;
    bool completed = false;
    auto d = tweens().Float(0, 1, 1, Into(ofDeferred)).SetTarget(deferred).OnComplete([&] { completed = true; });
    auto n = tweens().Float(0, 1, 1, Into(ofAtOnce)).SetTarget(atOnce).OnComplete([&] { completed = true; });
    Quarters(1);
    // Destroy() lets the object work to the end of the frame, so its tween takes that frame's step.
    deferred.Destroy();
    // DestroyNow() takes effect at once, so this object's tween is already inactive before the
    // next frame and keeps its single value.
    atOnce.DestroyNow();
    EXPECT_TRUE(d.IsActive());
    EXPECT_FALSE(n.IsActive());
    Quarters(3);
    EXPECT_THAT(ofDeferred, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(ofAtOnce, ElementsAre(0.25f));
    EXPECT_FALSE(d.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, CallbacksMayStopTheirOwnTargetOrStartTheNextTween)
{
    auto& object = rig.Root().CreateChild("Card");
    std::vector<float> next;
    tweens().Float(0, 1, 1, [&](float v) {
        values.push_back(v);
        // Stops the target from inside the step of a tween that belongs to it. The value 0.5 has
        // already been recorded, and no step follows.
        if (v >= 0.5f) tweens().StopAll(object);
    }).SetTarget(object);
    auto chain = tweens().Float(0, 1, 0.25f, [&](float v) { events.push_back("chain " + std::to_string(v)); });
    // By the time this runs the tween has finished, so cancelling it changes nothing. The tween
    // started here takes its first step in frame 2 and, lasting one frame, reports only 6.
    chain.OnComplete([&] {
        chain.Cancel();
        tweens().Float(5, 6, 0.25f, Into(next));
        events.push_back("chain complete");
    });
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(events, ElementsAre("chain 1.000000", "chain complete"));
    EXPECT_THAT(next, ElementsAre(6.0f));
}

// The default frame of the rig is 1/60 s, so a delay of 1 s takes 60 frames. The call made during
// frame 10 comes due in frame 70, which shows that frame 10 itself does not count towards its
// delay.
TEST_F(Tweens, DelayedCallsAreTimedFromWhenTheyAreMade)
{
    auto& object = rig.Root().CreateChild("Maker");
    object.AddComponent<Recorder>(journal, "maker").onFrame = [&](Recorder&) {
        if (rig.scene.FrameCount() == 10)
            tweens().DelayedCall(1, [&] { events.push_back("from frame 10 @" + std::to_string(rig.scene.FrameCount())); });
    };
    tweens().DelayedCall(1, [&] { events.push_back("at start @" + std::to_string(rig.scene.FrameCount())); });
    // One frame short of a full second, to catch a call that comes early.
    rig.Frames(59);
    EXPECT_THAT(events, IsEmpty());
    rig.Frames(20);
    EXPECT_THAT(events, ElementsAre("at start @60", "from frame 10 @70"));
}

TEST_F(Tweens, AnErrorInACallbackIsLoggedAndStopsOnlyThatTween)
{
    Log::Capture log;
    bool completed = false;
    // Throws in its first step. Only one error is logged over four frames, so the tween is not
    // stepped again, and its completion does not run.
    tweens().Float(0, 1, 1, [](float) { throw std::runtime_error("no label"); }).OnComplete([&] { completed = true; });
    // Made after the failing tween, so the error must not break off the rest of the frame's steps.
    tweens().Float(0, 1, 0.5f, Into(values));
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(0.5f, 1.0f));
    EXPECT_FALSE(completed);
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in a tween: no label"));
}

TEST_F(Tweens, StepInsideACallbackIsRefused)
{
    Log::Capture log;
    // Stepping again from within a step throws. The error takes the same path as other callback
    // errors and ends up in the log instead of reaching the frame loop.
    tweens().DelayedCall(0.1f, [&] { tweens().Step(1); });
    Quarters(1);
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in a tween: Tweener::Step was called from inside a tween callback"));
}

// Without a scene each Step call counts as one frame, and the rule that a new tween waits for the
// next frame still holds.
TEST(Tweener, DrivenAloneEachStepIsAFrame)
{
    Tweener tweener;
    std::vector<float> values;
    tweener.Float(0, 1, 1, [&](float v) {
        values.push_back(v);
        // The size check starts the second tween once, during the first step. It moves only in the
        // second step, where it stands at 1 of 2, and the factor 100 makes its value easy to tell
        // apart.
        if (values.size() == 1) tweener.Float(0, 2, 1, [&](float w) { values.push_back(w * 100); });
    });
    tweener.Step(0.5f);
    tweener.Step(0.5f);
    EXPECT_THAT(values, ElementsAre(0.5f, 1.0f, 100.0f));
}

} // namespace
