/*
 * Checks the queue that carries work from other threads to the thread that drains it. Post stores
 * a callable, and Drain runs the stored ones on the calling thread; nothing runs in between. The
 * last test shows a scene draining its own queue at the start of a frame.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace Platform;
using ::testing::ElementsAre;

namespace {

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheDrainingThreadInPostingOrder)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    constexpr int PerThread = 500;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&queue, &ran, &threads, w] {
            // The workers capture ran and threads but do not touch them. The posted callables do,
            // and they run in Drain on one thread after the joins, so the vectors need no lock.
            for (int i = 0; i < PerThread; ++i)
                queue.Post([&ran, &threads, w, i] {
                    ran.push_back(w * PerThread + i);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(queue.PendingCount(), 4u * PerThread);
    EXPECT_TRUE(ran.empty());

    queue.Drain();
    ASSERT_EQ(ran.size(), 4u * PerThread);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    // Each thread's posts keep their order.
    std::vector<int> last(4, -1);
    // A value carries its worker and its index: 1203 / 500 gives worker 2, post 203. How the four
    // workers interleave is not fixed, so order is compared per worker; starting from -1 lets
    // worker 0's first value, 0, pass.
    for (int value : ran) {
        int w = value / PerThread;
        EXPECT_GT(value, last[static_cast<size_t>(w)]);
        last[static_cast<size_t>(w)] = value;
    }
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueue, WorkPostedDuringADrainWaitsForTheNextOne)
{
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("first");
        queue.Post([&] { ran.push_back("posted while draining"); });
    });
    queue.Post([&] { ran.push_back("second"); });
    queue.Drain();
    // Drain takes on just the work that was queued when it began. Otherwise a callable that posts
    // itself again would keep one drain going forever.
    EXPECT_THAT(ran, ElementsAre("first", "second"));
    queue.Drain();
    EXPECT_THAT(ran, ElementsAre("first", "second", "posted while draining"));
}

TEST(MainThreadQueue, AnErrorIsLoggedAndTheRestRunsButAFatalErrorStopsTheDrainKeepingTheRest)
{
    Log::Capture log;
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([] { throw std::runtime_error("bad reply"); });
    queue.Post([&] { ran.push_back("after the error"); });
    queue.Post([] { throw FatalError("no content"); });
    queue.Post([&] { ran.push_back("after the fatal error"); });
    EXPECT_THROW(queue.Drain(), FatalError);
    EXPECT_THAT(ran, ElementsAre("after the error"));
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in work posted to the main thread: bad reply"));
    // The item that threw the fatal error is already off the queue, so this second drain does not
    // throw again and goes straight to the item behind it.
    queue.Drain();
    EXPECT_THAT(ran, ElementsAre("after the error", "after the fatal error"));
}

TEST(MainThreadQueue, TheSceneDrainsItFirstInEveryFrame)
{
    TestSupport::SceneRig rig;
    std::vector<std::string> ran;
    std::thread worker([&] { rig.scene.Queue().Post([&] { ran.push_back("from the worker"); }); });
    worker.join();
    rig.scene.SetInputStage([&] { ran.push_back("input"); });
    rig.Frames(1);
    EXPECT_THAT(ran, ElementsAre("from the worker", "input"));
}

} // namespace
