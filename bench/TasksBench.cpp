#include "engine/core/PlayerLoop.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

engine::Task<void> TickEveryFrame(int* ticks) {
    for (;;) {
        co_await engine::Tasks::NextFrame();
        ++*ticks;
    }
}

// Resuming waiting coroutines after one frame: a whole loop frame per iteration, divided by the waiters.
void BM_TaskResumeAfterOneFrame(benchmark::State& state) {
    engine::test::TestApp app;
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(TickEveryFrame(&ticks));
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
    engine::TaskScheduler::CancelAll();
}
BENCHMARK(BM_TaskResumeAfterOneFrame)->Arg(1)->Arg(1000);

// Baseline: the same work by hand, one std::function per waiter called from the loop's Update.
void BM_BaselineFunctionPerFrame(benchmark::State& state) {
    engine::test::TestApp app;
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    std::vector<std::function<void()>> callbacks;
    for (int i = 0; i < count; ++i) callbacks.emplace_back([&ticks] { ++ticks; });
    engine::PlayerLoop::AddCallback(engine::LoopTiming::Update, [&callbacks] {
        for (auto& callback : callbacks) callback();
    });
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BaselineFunctionPerFrame)->Arg(1)->Arg(1000);

// Starting a task that waits one frame and finishes: the coroutine frame and its wait, end to end.
void BM_TaskStartWaitFinish(benchmark::State& state) {
    engine::test::TestApp app;
    app.Step();
    for (auto _ : state) {
        engine::Task<void> task = [](int) -> engine::Task<void> { co_await engine::Tasks::NextFrame(); }(0);
        app.Step();
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(BM_TaskStartWaitFinish);

} // namespace
