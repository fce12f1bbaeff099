/*
 * Drives each kind of wait with stepped frames and checks the exact frame in which it ends.
 * Covered are frame counts, fixed steps, delays on three time bases and polled conditions, then
 * the combinators built on top of them. The last tests change the waiting lists while they are
 * being walked and reset the player loop under a pending wait. Time scale and scheduler are shared
 * by all tests, so whatever a test changes or leaves waiting has to be put back.
 */
#include "engine/tasks/Tasks.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TasksTest : public ::testing::Test {
protected:
    // The locals of the test body are already gone here, so waits that point at them must end
    // before another frame polls them.
    void TearDown() override { TaskScheduler::CancelAll(); }
    test::TestApp App;
};

Task<int> ValueAfterFrames(int value, int frames) {
    co_await Tasks::Frames(frames);
    co_return value;
}

Task<void> FailAfterFrames(int frames) {
    co_await Tasks::Frames(frames);
    throw std::runtime_error("toll booth broke");
}

// Steps until the task completes; answers the number of frames it took, or -1 past the limit.
template <class T>
int FramesUntilDone(test::TestApp& app, const Task<T>& task, int limit, double delta = 1.0 / 60.0) {
    for (int frame = 1; frame <= limit; ++frame) {
        // A frame is stepped before the first check, so a task that was finished beforehand still
        // answers 1, not 0.
        app.Step(delta);
        if (task.IsCompleted()) return frame;
    }
    return -1;
}

TEST_F(TasksTest, FramesResumeAtTheUpdateTheyCount) {
    for (int frames : {1, 2, 5}) {
        Task<int> task = ValueAfterFrames(0, frames);
        EXPECT_EQ(FramesUntilDone(App, task, 10), frames) << frames << " frames";
    }
}

TEST_F(TasksTest, AWaitStartedWhileResumingWaitsForTheNextFrame) {
    int ticks = 0;
    Task<void> loop = [](int* counter) -> Task<void> {
        // Each lap begins a new wait while the scheduler is resuming the old one. If that wait
        // were served in the same frame, the count would run past one per step.
        for (;;) {
            co_await Tasks::NextFrame();
            ++*counter;
        }
    }(&ticks);
    App.StepFrames(5);
    EXPECT_EQ(ticks, 5);
}

// Writes an entry on each Update, so its position in the shared list shows whether tasks or
// components ran first. Order has to be set before the first frame, since Update uses it
// unchecked.
struct Recorder : Component {
    std::vector<std::string>* Order = nullptr;
    void Update() override { Order->push_back("component"); }
};

TEST_F(TasksTest, WaitsResumeInUpdateBeforeComponentsUpdateAndFixedWaitsInsideAFixedStep) {
    std::vector<std::string> order;
    GameObject::Create("recorder")->AddComponent<Recorder>()->Order = &order;
    App.Step();
    // Drops the entry of the first frame, so that the comparison below covers exactly one frame.
    order.clear();
    Task<void> frame = [](std::vector<std::string>* out) -> Task<void> {
        co_await Tasks::NextFrame();
        out->push_back("task");
    }(&order);
    bool inFixedStep = false;
    Task<void> fixed = [](bool* seen) -> Task<void> {
        co_await Tasks::NextFixedUpdate();
        *seen = Time::InFixedTimeStep();
    }(&inFixedStep);
    // A frame as long as one fixed step, so that a fixed update takes place within it.
    App.Step(Time::FixedDeltaTime());
    EXPECT_EQ(order, (std::vector<std::string>{"task", "component"}));
    EXPECT_TRUE(fixed.IsCompleted());
    EXPECT_TRUE(inFixedStep);
}

TEST_F(TasksTest, DelaysCountOnTheirOwnTimeBase) {
    struct Case {
        const char* name;
        DelayType type;
        double seconds;
        float timeScale;
        double advanceRealTimeFirst; // moved without a frame, then one frame runs
        // After a stall only a single frame is run, so there -1 means still waiting after that one
        // frame.
        int expectFrames;            // -1: still waiting after 200 frames
    };
    // Frames last 1/60 s by default, so one second takes 60 of them. At double speed each frame
    // counts as 1/30 s and 30 are enough, while at scale 0 scaled time stands still and the wait
    // never ends.
    const Case cases[] = {
        {"scaled, normal speed", DelayType::Scaled, 1.0, 1.0f, 0.0, 60},
        {"scaled, double speed", DelayType::Scaled, 1.0, 2.0f, 0.0, 30},
        {"scaled, paused", DelayType::Scaled, 1.0, 0.0f, 0.0, -1},
        {"unscaled, paused", DelayType::Unscaled, 1.0, 0.0f, 0.0, 60},
        {"real time, paused", DelayType::Realtime, 1.0, 0.0f, 0.0, 60},
        // One long frame is clamped to the maximum delta, but real time is not.
        {"real time after a 30 s stall", DelayType::Realtime, 30.0, 1.0f, 30.0, 1},
        {"unscaled after a 30 s stall", DelayType::Unscaled, 30.0, 1.0f, 30.0, -1},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        Task<void> task = [](double seconds, DelayType type) -> Task<void> {
            co_await Tasks::Delay(seconds, type);
        }(c.seconds, c.type);
        // The clock moves after the wait has begun, so the next frame finds the full 30 seconds
        // already passed.
        App.AdvanceRealTime(c.advanceRealTimeFirst);
        int frames = FramesUntilDone(App, task, c.advanceRealTimeFirst > 0.0 ? 1 : 200);
        EXPECT_EQ(frames, c.expectFrames) << c.name;
        // Cases that expect -1 leave their delay pending, and it must not run on into the next
        // case.
        TaskScheduler::CancelAll();
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(TasksTest, WaitUntilAndWaitWhileResumeInTheFrameTheConditionTurns) {
    int cars = 0;
    Task<void> until = [](int* count) -> Task<void> { co_await Tasks::WaitUntil([count] { return *count >= 3; }); }(&cars);
    Task<void> whileFew = [](int* count) -> Task<void> { co_await Tasks::WaitWhile([count] { return *count < 3; }); }(&cars);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(until.IsCompleted());
        EXPECT_FALSE(whileFew.IsCompleted());
        // Raised before the step, so both conditions turn in the third frame; the checks at the
        // top of the loop see 0, 1 and 2 cars.
        ++cars;
        App.Step();
    }
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_TRUE(whileFew.IsCompletedSuccessfully());
}

TEST_F(TasksTest, AThrowingPredicateEndsTheWaitWithItsError) {
    bool armed = false;
    Task<void> task = [](bool* fail) -> Task<void> {
        // Polled by the scheduler, not by the coroutine. What it throws must still come out at the
        // await, so that this task faults and the frame itself goes on.
        co_await Tasks::WaitUntil([fail]() -> bool {
            if (*fail) throw std::runtime_error("sensor broken");
            return false;
        });
    }(&armed);
    App.Step();
    armed = true;
    App.Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(TasksTest, NextFixedUpdateWaitsForAFixedStep) {
    Time::SetTimeScale(0.0f);
    Task<void> task = [](int) -> Task<void> { co_await Tasks::NextFixedUpdate(); }(0);
    App.StepFrames(10);
    EXPECT_FALSE(task.IsCompleted()) << "no fixed steps run while paused";
    // Time has to run again before the step, or even a delta of a full fixed step would trigger no
    // fixed update.
    Time::SetTimeScale(1.0f);
    App.Step(Time::FixedDeltaTime());
    EXPECT_TRUE(task.IsCompleted());
}

// The tasks finish in the order 10, 30, 20, on frames 1, 2 and 3, but the results keep the order
// of the input.
TEST_F(TasksTest, WhenAllFinishesWithTheLastAndKeepsResultsInOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(10, 1));
    tasks.push_back(ValueAfterFrames(20, 3));
    tasks.push_back(ValueAfterFrames(30, 2));
    Task<std::vector<int>> all = Tasks::WhenAll(std::move(tasks));
    EXPECT_EQ(FramesUntilDone(App, all, 10), 3);
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30}));

    // Already finished tasks add no frames: the slowest one needs two, so the whole does as well.
    Task<void> mixed = Tasks::WhenAll(ValueAfterFrames(1, 2), Tasks::CompletedTask(), Tasks::FromResult(std::string("x")));
    EXPECT_EQ(FramesUntilDone(App, mixed, 10), 2);
}

TEST_F(TasksTest, WhenAllPassesOnAnError) {
    Task<void> all = Tasks::WhenAll(Tasks::CompletedTask(), FailAfterFrames(1), ValueAfterFrames(1, 2));
    // Two frames let every task finish, so the check does not depend on whether the error is
    // passed on at once or after the last task.
    App.StepFrames(2);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

TEST_F(TasksTest, WhenAnyAnswersTheFirstToFinishAndTheOthersRunOn) {
    int lateRan = 0;
    Task<void> late = [](int* ran) -> Task<void> {
        co_await Tasks::Frames(4);
        *ran = 1;
    }(&lateRan);
    // The result is the position of the winner, not its value. The tasks need 3, 1 and 4 frames,
    // so the answer is 1.
    Task<int> any = Tasks::WhenAny(ValueAfterFrames(0, 3), ValueAfterFrames(0, 1), std::move(late));
    EXPECT_EQ(FramesUntilDone(App, any, 10), 1);
    EXPECT_EQ(any.GetResult(), 1);
    App.StepFrames(4);
    EXPECT_EQ(lateRan, 1) << "a task that lost the race still runs to its end";

    std::vector<Task<int>> list;
    list.push_back(ValueAfterFrames(0, 2));
    // Finished before WhenAny sees it, so the combined task is complete without a step and answers
    // position 1.
    list.push_back(ValueAfterFrames(0, 0));
    Task<int> ready = Tasks::WhenAny(std::move(list));
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(ready.GetResult(), 1);
}

TEST_F(TasksTest, WhenAnyPassesOnTheErrorOfTheFirstAndRejectsAnEmptyList) {
    Task<int> any = Tasks::WhenAny(ValueAfterFrames(0, 5), FailAfterFrames(1));
    App.Step();
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.GetResult(), std::runtime_error);

    // With nothing to wait for there can be no winner; the task completes at once with -1 and logs
    // an error instead of waiting forever.
    Task<int> empty = Tasks::WhenAny(std::vector<Task<void>>{});
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.GetResult(), -1);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "WhenAny"));
}

TEST_F(TasksTest, AResumedCoroutineMayFinishOrCancelOthersWaitingInTheSameList) {
    // Many coroutines wait on one frame; the first one resumed cancels the rest and starts new waits.
    CancellationTokenSource source;
    std::vector<Task<bool>> waiting;
    int started = 0;
    Task<void> canceler = [](CancellationTokenSource* cts, int* count) -> Task<void> {
        co_await Tasks::NextFrame();
        // Called from inside a resume, so 300 entries are canceled and 300 new ones added while
        // the scheduler is still working through this frame's waits.
        cts->Cancel();
        for (int i = 0; i < 300; ++i) {
            ++*count;
            [](int) -> Task<void> { co_await Tasks::NextFrame(); }(0).Forget();
        }
    }(&source, &started);
    for (int i = 0; i < 300; ++i)
        waiting.push_back(Tasks::SuppressCancellation([](CancellationToken token) -> Task<void> {
            // Two frames, so being complete after a single step can only come from the
            // cancellation. The wrapper turns that into a normal completion with a bool.
            co_await Tasks::Frames(2, token);
        }(source.Token())));
    App.Step();
    EXPECT_EQ(started, 300);
    for (const Task<bool>& task : waiting) {
        ASSERT_TRUE(task.IsCompleted());
    }
    EXPECT_TRUE(waiting.back().IsCompletedSuccessfully());
    // These are the 300 forgotten waits started during the step; none may be resumed in the frame
    // that created it.
    EXPECT_EQ(TaskScheduler::PendingCount(), 300u);
    App.Step();
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

TEST_F(TasksTest, WaitsLeftBeforeALoopResetEndCanceledOnceTheSchedulerRunsAgain) {
    Task<bool> stale = Tasks::SuppressCancellation([](int) -> Task<void> { co_await Tasks::Frames(100); }(0));
    PlayerLoop::Reset();
    // Starting a new wait is what brings the scheduler back after the reset. The stale wait is
    // ended at that point, before any frame has been stepped.
    Task<int> fresh = ValueAfterFrames(5, 1);
    ASSERT_TRUE(stale.IsCompleted());
    // True means the wrapped task was canceled, not that its 100 frames went by.
    EXPECT_TRUE(stale.GetResult());
    App.Step();
    EXPECT_TRUE(fresh.IsCompletedSuccessfully()) << "the scheduler hooked the new loop";
}

} // namespace
