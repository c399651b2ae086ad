/*
 * Fixes the order of work within one Scene::Step, its refusal to be nested, and which scene counts
 * as current. Callbacks for the stages write to one list or variable, which is checked after the
 * step.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::Recorder;
using TestSupport::SceneRig;
using ::testing::ElementsAre;

namespace {

TEST(Scene, StepRunsTheStagesInOrder)
{
    std::vector<std::string> order; // outlives the scene, whose end it records
    SceneRig rig;
    auto& object = rig.Root().CreateChild("A");
    auto& recorder = object.AddComponent<Recorder>(order, "a");
    // Drops the Created and Shown lines that adding the component wrote, leaving only what the
    // step does.
    order.clear();
    auto& doomed = rig.Root().CreateChild("Doomed");
    // Destroying itself mid-frame does not cut the frame short: Hidden and Destroyed come after
    // the scheduler and before the late stage.
    doomed.AddComponent<Recorder>(order, "doomed").onFrame = [](Recorder& r) { r.Object().Destroy(); };
    order.clear();

    rig.scene.Queue().Post([&] { order.push_back("queue"); });
    rig.scene.SetInputStage([&] { order.push_back("input"); });
    rig.scene.SetLateStage([&] { order.push_back("late"); });
    // The coroutine reads its captures through this lambda object after resuming, so the lambda
    // needs a name and must outlive the step.
    auto waiter = [&]() -> Task {
        co_await NextFrame();
        order.push_back("scheduler");
    };
    Spawn(waiter());
    (void)recorder;

    rig.Frames(1);
    EXPECT_THAT(order, ElementsAre("queue", "input", "a:Frame", "doomed:Frame", "scheduler", "doomed:Hidden",
                                   "doomed:Destroyed", "late"));
    EXPECT_EQ(rig.scene.FrameCount(), 1u);
}

TEST(Scene, StepInsideAFrameIsRefused)
{
    SceneRig rig;
    std::string error;
    // The error is caught within the stage, so the outer step completes and counts as the one
    // frame.
    rig.scene.SetLateStage([&] {
        try {
            rig.scene.Step(0.1f);
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    rig.Frames(1);
    EXPECT_EQ(error, "Scene::Step was called from inside a frame of the same scene");
    EXPECT_EQ(rig.scene.FrameCount(), 1u);
}

TEST(Scene, CurrentIsTheSceneBeingSteppedOrTheLastMadeThatIsAlive)
{
    ManualClock clock;
    EXPECT_EQ(Scene::TryCurrent(), nullptr);
    EXPECT_THROW(Scene::Current(), std::logic_error);
    Scene first(clock);
    EXPECT_EQ(&Scene::Current(), &first);
    {
        Scene second(clock);
        EXPECT_EQ(&Scene::Current(), &second);
        Scene* seen = nullptr;
        first.SetLateStage([&] { seen = &Scene::Current(); });
        // The older scene is current only while its own step runs; afterwards the answer returns
        // to the newest one alive.
        first.Step(0.016f);
        EXPECT_EQ(seen, &first);
        EXPECT_EQ(&Scene::Current(), &second);
    }
    EXPECT_EQ(&Scene::Current(), &first);
}

} // namespace
