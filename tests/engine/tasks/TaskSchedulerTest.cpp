/*
 * Runs a hundred endless coroutines through a frame wait, a short delay and a predicate wait, and
 * compares an allocation counter before and after a stretch of frames. The count may grow while
 * the waiting lists do, but must stay level afterwards. One linked token then ends every
 * coroutine, and no wait may remain.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"
#include "tests/support/CountAllocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

Task<void> Patrol(int* ticks, CancellationToken token) {
    for (;;) {
        co_await Tasks::NextFrame(token);
        co_await Tasks::Delay(0.01, DelayType::Unscaled, token);
        // The condition already holds, so this wait ends without suspending.
        co_await Tasks::WaitUntil([ticks] { return *ticks >= 0; }, token);
        ++*ticks;
    }
}

TEST(TaskScheduler, FramesThatOnlyResumeAndRewaitAllocateNothing) {
    test::TestApp app;
    app.Step();
    long before = engine::test::AllocationCount();
    app.StepFrames(5);
    EXPECT_EQ(engine::test::AllocationCount(), before) << "a frame with nothing waiting";

    GameObject* owner = GameObject::Create("owner");
    CancellationTokenSource timeout;
    timeout.CancelAfter(30.0);
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({timeout.Token(), Tasks::DestroyToken(owner)});
    int ticks = 0;
    std::vector<Task<void>> patrols;
    for (int i = 0; i < 100; ++i) patrols.push_back(Patrol(&ticks, linked.Token()));
    app.StepFrames(5); // lists reach their working size
    before = engine::test::AllocationCount();
    // Without progress in the measured frames, an unchanged allocation count would prove nothing.
    const int ticksBefore = ticks;
    app.StepFrames(20);
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_EQ(engine::test::AllocationCount(), before) << "resuming and waiting again";

    // Canceling one source is enough, as all patrols hold the linked token.
    timeout.Cancel();
    app.Step();
    for (const Task<void>& patrol : patrols) EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

} // namespace
