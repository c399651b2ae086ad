/*
 * Checks coroutine tasks and the waits that a scene resumes as it steps. A task body runs at once
 * up to its first wait; from then on frames drive it until it ends, is dropped, loses its owner or
 * the scene goes away. The fixture notes events as "what@frame", so one expected list checks both
 * order and timing, while Sentinel counters show when a coroutine frame is freed. Errors go to the
 * awaiter if there is one, and otherwise to the log, except fatal ones, which leave through Spawn
 * or the frame.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace Platform;
using namespace std::chrono_literals;
using TestSupport::Recorder;
using TestSupport::SceneRig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts its destructions, so a test sees when a coroutine frame is freed.
struct Sentinel {
    int* destroyed;
    explicit Sentinel(int& counter) : destroyed(&counter) {}
    ~Sentinel() { ++*destroyed; }
};

// A component with no behaviour of its own, used to tie a task's life to a component rather than
// to a scene object.
struct Owner : ComponentOf<Owner> {};

struct Tasks : ::testing::Test {
    std::vector<std::string> trace;
    // Component journals, before the scene: its destruction still writes to them.
    std::vector<std::string> journal;
    // For frames that may still be waiting when the test ends: the scene frees them.
    int freedWithScene = 0;
    SceneRig rig;

    // Records what happened and in which frame, as "what@frame".
    void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(rig.scene.FrameCount())); }

    Task WaitMs(int ms, std::string name)
    {
        co_await Delay(ms);
        Note(name);
    }
    Task WaitFrame(std::string name)
    {
        co_await NextFrame();
        Note(name);
    }
    // The sentinel is a local of the coroutine, so the counter rises both when the body ends and
    // when the frame is destroyed at its wait; the name in the trace tells the two apart. The
    // counter is held by reference and must outlive the frame.
    Task Guarded(int& freed, int ms, std::string name)
    {
        Sentinel sentinel(freed);
        co_await Delay(ms);
        Note(name);
    }
};

TEST_F(Tasks, BodyRunsEagerlyUpToItsFirstWait)
{
    // The lambda is a named local on purpose: a coroutine lambda's captures stay in the closure
    // object and are not copied into the frame. A temporary closure would be gone when the body
    // resumes and reads this.
    auto body = [this]() -> Task {
        Note("start");
        co_await NextFrame();
        Note("after");
    };
    Task task = body();
    EXPECT_THAT(trace, ElementsAre("start@0"));
    EXPECT_FALSE(task.IsDone());
    rig.Frames(1);
    EXPECT_THAT(trace, ElementsAre("start@0", "after@1"));
    EXPECT_TRUE(task.IsDone());

    auto immediate = []() -> Task { co_return; };
    EXPECT_TRUE(immediate().IsDone());
    // A default Task has no coroutine behind it and counts as done.
    EXPECT_TRUE(Task().IsDone());
}

TEST_F(Tasks, DelaysResumeInTheFirstFrameInWhichTheirTimeHasPassedAt60Fps)
{
    Spawn(WaitMs(5000, "5000ms"));
    Spawn(WaitMs(10, "10ms"));
    Spawn(WaitMs(0, "0ms"));
    auto chrono = [this]() -> Task {
        co_await Delay(2s);
        Note("2s");
    };
    Spawn(chrono());
    rig.Frames(1);
    EXPECT_THAT(trace, ElementsAre("0ms@1", "10ms@1"));
    rig.Frames(298);
    // After 299 frames about 4983 ms have passed, so the 5000 ms wait still holds. It comes due in
    // frame 300, as 2 s does in frame 120 (2 x 60). The 10 ms wait fits into the first frame of
    // 16.67 ms.
    EXPECT_THAT(trace, ElementsAre("0ms@1", "10ms@1", "2s@120"));
    rig.Frames(1);
    EXPECT_THAT(trace, ElementsAre("0ms@1", "10ms@1", "2s@120", "5000ms@300"));
}

TEST_F(Tasks, DelayBegunInsideAFrameCountsFromThenAndNeverResumesInTheSamePass)
{
    auto& object = rig.Root().CreateChild("Starter");
    auto& starter = object.AddComponent<Recorder>(journal, "starter");
    starter.onFrame = [this](Recorder& r) {
        if (rig.scene.FrameCount() == 10) Spawn(WaitMs(100, "100ms"), &r);
    };
    auto again = [this]() -> Task {
        for (int i = 0; i < 3; ++i) {
            // A zero delay is due as soon as it begins, yet it waits for the next frame's pass. If
            // it resumed in the same pass, all three ticks would land in frame 1.
            co_await Delay(0);
            Note("tick");
        }
    };
    Spawn(again());
    rig.Frames(20);
    // 100 ms after frame 10 is 6 frames of 16.67 ms later.
    EXPECT_THAT(trace, ElementsAre("tick@1", "tick@2", "tick@3", "100ms@16"));
}

TEST_F(Tasks, NextFrameWaitsForTheFollowingFrameFromWhereverItBegins)
{
    Spawn(WaitFrame("between frames"));
    auto& object = rig.Root().CreateChild("Starter");
    object.AddComponent<Recorder>(journal, "s").onFrame = [this](Recorder& r) {
        if (rig.scene.FrameCount() == 1) Spawn(WaitFrame("from OnFrame"), &r);
    };
    auto loop = [this]() -> Task {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            Note("loop");
        }
    };
    Spawn(loop());
    rig.Frames(4);
    // In frame 2 the wait from OnFrame comes ahead of the loop's, because it began earlier in
    // frame 1: OnFrame had already run when the loop was resumed and began its second wait.
    EXPECT_THAT(trace, ElementsAre("between frames@1", "loop@1", "from OnFrame@2", "loop@2", "loop@3"));
}

TEST_F(Tasks, DueWaitsResumeByDueTimeThenByTheOrderTheyBegan)
{
    Spawn(WaitMs(50, "a 50ms"));
    Spawn(WaitMs(20, "b 20ms"));
    Spawn(WaitMs(20, "c 20ms"));
    Spawn(WaitFrame("d next frame"));
    // One long frame of 100 ms makes all four waits due together, so their order comes from the
    // sorting and not from the frames. The next-frame wait was begun last but is due first, and
    // the two 20 ms waits keep the order in which they began.
    rig.Frames(1, 0.1);
    EXPECT_THAT(trace, ElementsAre("d next frame@1", "b 20ms@1", "c 20ms@1", "a 50ms@1"));
}

TEST_F(Tasks, AnAwaiterResumesAsSoonAsItsChildEnds)
{
    auto child = [this]() -> Task {
        Note("child starts");
        co_await NextFrame();
        Note("child ends");
    };
    auto finished = []() -> Task { co_return; };
    auto parent = [&, this]() -> Task {
        Note("parent starts");
        co_await child();
        Note("parent goes on");
        Task done = finished();
        // The child is already done here, so awaiting it costs no frame: the following note still
        // falls in frame 1.
        co_await std::move(done);
        Note("after a finished child");
    };
    Task task = parent();
    EXPECT_THAT(trace, ElementsAre("parent starts@0", "child starts@0"));
    rig.Frames(1);
    EXPECT_THAT(trace, ElementsAre("parent starts@0", "child starts@0", "child ends@1", "parent goes on@1",
                                   "after a finished child@1"));
    EXPECT_TRUE(task.IsDone());
}

TEST_F(Tasks, AnErrorInAChildIsRethrownToItsAwaiter)
{
    Log::Capture log;
    auto child = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("the board is gone");
    };
    auto atOnce = []() -> Task {
        throw std::out_of_range("no such cell");
        // Never reached, but the keyword makes this lambda a coroutine. Without it the exception
        // would leave the call itself instead of being kept in the task and rethrown by co_await.
        co_return;
    };
    auto parent = [&, this]() -> Task {
        try {
            co_await atOnce();
        } catch (const std::out_of_range& e) {
            Note(std::string("caught ") + e.what());
        }
        try {
            co_await child();
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
    };
    Spawn(parent());
    rig.Frames(2);
    EXPECT_THAT(trace, ElementsAre("caught no such cell@0", "caught the board is gone@1"));
    // An error that its awaiter catches counts as handled, so nothing is logged.
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Tasks, AnErrorEscapingADetachedTaskIsLoggedAndGoesNoFurther)
{
    Log::Capture log;
    auto atOnce = []() -> Task {
        throw std::runtime_error("at once");
        co_return;
    };
    auto later = []() -> Task {
        co_await Delay(10);
        throw std::invalid_argument("later");
    };
    Spawn(atOnce());
    std::move(later()).Detach();
    {
        // Dropped unawaited: the error is not lost either.
        Task dropped = atOnce();
    }
    EXPECT_NO_THROW(rig.Frames(2));
    // The spawned and the dropped task fail before any frame runs, so their two lines come first.
    // The 10 ms task was started before the dropped one, but it throws in frame 1 and is logged
    // last.
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in a timed step: at once",
                                          "Unhandled error in a timed step: at once",
                                          "Unhandled error in a timed step: later"));
}

TEST_F(Tasks, AFatalErrorEscapingADetachedTaskEndsTheRun)
{
    Log::Capture log;
    auto atOnce = []() -> Task {
        throw FatalError("no content");
        co_return;
    };
    auto later = []() -> Task {
        co_await NextFrame();
        throw FatalError("content vanished");
    };
    // The body fails before its first wait, so the fatal error comes out of Spawn itself, with no
    // frame needed.
    EXPECT_THROW(Spawn(atOnce()), FatalError);
    Spawn(later());
    // This wait is due in frame 1 as well, but it began after the one that throws, so the pass
    // ends before reaching it. Its counter is a fixture member declared before the rig, since the
    // frame is freed after the test body has returned.
    Spawn(Guarded(freedWithScene, 0, "not reached"));
    try {
        rig.Frames(1);
        ADD_FAILURE() << "the frame went on";
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "content vanished");
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    // The wait that was not reached is still held, and freed with the scheduler.
    EXPECT_EQ(rig.scene.Tasks().WaitingCount(), 1u);
    EXPECT_EQ(freedWithScene, 0);
}

TEST_F(Tasks, AnOwnersDestructionFreesTheFrameWhereItWouldHaveResumed)
{
    struct Case {
        const char* name;
        bool ownedByComponent;
    };
    for (auto c : {Case{"component owner", true}, Case{"object owner", false}}) {
        SCOPED_TRACE(c.name);
        trace.clear();
        auto& object = rig.Root().CreateChild("Owner");
        auto& owner = object.AddComponent<Owner>();
        int freed = 0;
        if (c.ownedByComponent) Spawn(Guarded(freed, 100, "resumed"), &owner);
        else Spawn(Guarded(freed, 100, "resumed"), &object);
        // Destroying the owner does not touch the waiting coroutine. The owner is looked at when
        // the wait comes due, and a dead one means the frame is freed instead of resumed.
        object.Destroy();
        rig.Frames(1);
        EXPECT_EQ(freed, 0) << "freed before its wait came due";
        // With the frame before, this makes 7 frames or about 117 ms, past the 100 ms wait. The
        // ten frames after it show that the coroutine is neither freed twice nor resumed late.
        rig.Frames(6);
        EXPECT_EQ(freed, 1);
        rig.Frames(10);
        EXPECT_EQ(freed, 1);
        EXPECT_THAT(trace, IsEmpty());
    }
}

TEST_F(Tasks, ATaskWithALiveOwnerRunsToTheEnd)
{
    auto& object = rig.Root().CreateChild("Owner");
    int freed = 0;
    Spawn(Guarded(freed, 30, "done"), &object.AddComponent<Owner>());
    rig.Frames(2);
    // 30 ms is more than one frame of 16.67 ms and less than two, so the wait ends in frame 2.
    EXPECT_THAT(trace, ElementsAre("done@2"));
    EXPECT_EQ(freed, 1);
}

TEST_F(Tasks, WhenTheRootsOwnerDiesWhileAChildWaitsNeitherResumesAndBothAreFreedOnce)
{
    auto& object = rig.Root().CreateChild("Owner");
    int rootFreed = 0;
    int childFreed = 0;
    auto child = [&, this]() -> Task {
        Sentinel s(childFreed);
        co_await Delay(50);
        Note("child resumed");
    };
    auto root = [&, this]() -> Task {
        Sentinel s(rootFreed);
        // The child gets no owner of its own. It is the one that waits, so the root's owner has to
        // count for it too, or "child resumed" would show up in the trace.
        co_await child();
        Note("root resumed");
    };
    Spawn(root(), &object);
    rig.Frames(1);
    object.DestroyNow();
    EXPECT_EQ(childFreed + rootFreed, 0);
    rig.Frames(10);
    EXPECT_EQ(childFreed, 1);
    EXPECT_EQ(rootFreed, 1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerGoesOnToItsNextWait)
{
    auto& object = rig.Root().CreateChild("Owner");
    int freed = 0;
    auto body = [&, this]() -> Task {
        Sentinel s(freed);
        co_await NextFrame();
        // The owner is not checked while the body runs, so the next line still executes. The check
        // comes at the following wait: in frame 2 the coroutine is freed and "never" is not noted.
        object.DestroyNow();
        Note("goes on");
        co_await NextFrame();
        Note("never");
    };
    Spawn(body(), &object);
    rig.Frames(3);
    EXPECT_THAT(trace, ElementsAre("goes on@1"));
    EXPECT_EQ(freed, 1);
}

TEST_F(Tasks, DroppingATaskCancelsItWhereItWaits)
{
    int freed = 0;
    Task task = Guarded(freed, 10, "resumed");
    EXPECT_EQ(rig.scene.Tasks().WaitingCount(), 1u);
    // Assigning an empty Task destroys the coroutine that the old value held. Unlike the loss of
    // an owner, this frees it at once, with no frame needed.
    task = Task();
    EXPECT_EQ(freed, 1);
    rig.Frames(2);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(rig.scene.Tasks().WaitingCount(), 0u);
}

TEST(TasksAndScenes, TheEndOfASceneFreesItsWaitingDetachedTasksBeforeItsObjects)
{
    int freed = 0;
    std::string seenAtTheEnd;
    // A local that still looks at a scene object as its frame is freed.
    struct Watcher {
        SceneObject* object;
        std::string* seen;
        // Reads the scene object while the coroutine frame is being destroyed, so the scene must
        // free waiting tasks while its objects still exist.
        ~Watcher() { *seen = object->Name(); }
    };
    auto body = [&](SceneObject& object) -> Task {
        Sentinel s(freed);
        Watcher watcher{&object, &seenAtTheEnd};
        co_await Delay(1000);
        ADD_FAILURE() << "resumed after its scene";
    };
    {
        // The clock is declared before the scene that refers to it, so it is destroyed after it.
        // The counter and the string sit outside the block because the dying frame writes to them.
        ManualClock clock;
        Scene scene(clock);
        Spawn(body(scene.Root().CreateChild("Board")));
        scene.Step(0.016f);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(seenAtTheEnd, "Board");
}

TEST(TasksAndScenes, WaitingWithNoSceneIsAnErrorInTheTask)
{
    // The test needs a process with no live scene. Delay then fails inside the body, and the error
    // is logged like one the body had thrown.
    ASSERT_EQ(Scene::TryCurrent(), nullptr);
    Log::Capture log;
    auto body = []() -> Task { co_await Delay(10); };
    Spawn(body());
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in a timed step: Scene::Current: no scene exists"));
}

TEST(TasksAndScenes, WaitsGoToTheSceneBeingStepped)
{
    ManualClock clockA;
    ManualClock clockB;
    Scene a(clockA);
    Scene b(clockB);
    bool resumed = false;
    auto body = [&]() -> Task {
        co_await NextFrame();
        resumed = true;
    };
    // Scene b was created last, so it would get the wait if the newest scene counted. Spawn
    // reaches the body's wait while a is being stepped, so a gets it. The frame check keeps the
    // second step from spawning another task.
    a.SetLateStage([&] {
        if (a.FrameCount() == 1) Spawn(body());
    });
    a.Step(0.016f);
    EXPECT_EQ(a.Tasks().WaitingCount(), 1u);
    EXPECT_EQ(b.Tasks().WaitingCount(), 0u);
    a.Step(0.016f);
    EXPECT_TRUE(resumed);
}

} // namespace
