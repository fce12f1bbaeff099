#include "engine/tasks/TaskScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// Counts every allocation in this test program; only the test below reads the count.
namespace {
size_t gAllocations = 0;
}

void* operator new(size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

using namespace engine;

namespace {

Task<void> Patrol(int* ticks, CancellationToken token) {
    for (;;) {
        co_await Tasks::NextFrame(token);
        co_await Tasks::Delay(0.01, DelayType::Unscaled, token);
        co_await Tasks::WaitUntil([ticks] { return *ticks >= 0; }, token);
        ++*ticks;
    }
}

TEST(TaskScheduler, FramesThatOnlyResumeAndRewaitAllocateNothing) {
    test::TestApp app;
    app.Step();
    size_t before = gAllocations;
    app.StepFrames(5);
    EXPECT_EQ(gAllocations, before) << "a frame with nothing waiting";

    GameObject* owner = GameObject::Create("owner");
    CancellationTokenSource timeout;
    timeout.CancelAfter(30.0);
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({timeout.Token(), Tasks::DestroyToken(owner)});
    int ticks = 0;
    std::vector<Task<void>> patrols;
    for (int i = 0; i < 100; ++i) patrols.push_back(Patrol(&ticks, linked.Token()));
    app.StepFrames(5); // lists reach their working size
    before = gAllocations;
    const int ticksBefore = ticks;
    app.StepFrames(20);
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_EQ(gAllocations, before) << "resuming and waiting again";

    timeout.Cancel();
    app.Step();
    for (const Task<void>& patrol : patrols) EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

} // namespace
