/*
 * Checks cooperative cancellation: a source raises a flag that its tokens read, and a coroutine
 * stops because it looks at its token itself. The tests cover state shared between copies, a loop
 * that waits a frame per pass, and a cancel from a second thread.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;

namespace {

TEST(Cancellation, TokensShareTheirSourceAndADefaultTokenIsNeverCancelled)
{
    CancellationToken none;
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCancelled());

    CancellationTokenSource source;
    CancellationToken token = source.Token();
    CancellationToken copy = token;
    CancellationTokenSource sameSource = source;
    EXPECT_TRUE(token.CanBeCancelled());
    EXPECT_FALSE(copy.IsCancellationRequested());

    sameSource.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(CancellationTokenSource().Token().IsCancellationRequested());
}

TEST(Cancellation, ATimedLoopStopsAtTheFirstCheckAfterCancel)
{
    TestSupport::SceneRig rig;
    CancellationTokenSource source;
    int passes = 0;
    bool ended = false;
    auto loop = [&](CancellationToken token) -> Task {
        while (!token.IsCancellationRequested()) {
            ++passes;
            co_await NextFrame();
        }
        ended = true;
    };
    Spawn(loop(source.Token()));
    rig.Frames(3);
    // Spawn runs the first pass at once, up to the first wait, and the three frames add one each:
    // 1 + 3 = 4.
    EXPECT_EQ(passes, 4);
    source.Cancel();
    // Cancel does not wake the loop. Its pending wait still comes due in the next frame, and there
    // the loop condition sees the flag and ends without a fifth pass.
    rig.Frames(3);
    EXPECT_EQ(passes, 4);
    EXPECT_TRUE(ended);
}

TEST(Cancellation, CancelFromAnotherThreadIsSeen)
{
    CancellationTokenSource source;
    auto token = source.Token();
    std::thread worker([source]() mutable { source.Cancel(); });
    worker.join();
    EXPECT_TRUE(token.IsCancellationRequested());
}

} // namespace
