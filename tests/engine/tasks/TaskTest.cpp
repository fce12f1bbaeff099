/*
 * Follows a task through its life: it starts inside the call, suspends on a frame wait, is resumed
 * by a step of the test app, and hands its result, error or cancellation to whoever awaits it or
 * asks for the result. Further tests move, drop and forget tasks, and check which failures end up
 * in the log. The last test misuses the interface on purpose and expects a logged error with an
 * empty result. State shared with a coroutine is passed as a pointer to a test local, so such a
 * local has to live as long as the wait does.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/Tasks.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    // Waits a test leaves behind must not outlive the locals they point at.
    void TearDown() override { TaskScheduler::CancelAll(); }
    // A member is destroyed after TearDown has run, so the waits are canceled while the app still
    // exists.
    test::TestApp App;
};

Task<void> MarkThenWaitFrame(int* stage) {
    *stage = 1;
    co_await Tasks::NextFrame();
    *stage = 2;
}

Task<int> ValueAfterFrames(int value, int frames) {
    co_await Tasks::Frames(frames);
    co_return value;
}

// The message is taken by value so that the coroutine keeps its own copy. Callers pass a literal,
// and the temporary string made from it is gone long before the throw some frames later.
Task<int> ThrowAfterFrames(std::string message, int frames) {
    co_await Tasks::Frames(frames);
    throw std::runtime_error(message);
}

// Never suspends, so the task is already finished when the call returns.
Task<void> Completed() { co_return; }

TEST_F(TaskTest, StartsAtOnceAndRunsUntilItsFirstRealSuspension) {
    int stage = 0;
    Task<void> task = MarkThenWaitFrame(&stage);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    App.Step();
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, CompletesSynchronouslyWhenNothingItAwaitsIsPending) {
    struct Case {
        const char* name;
        std::function<Task<void>()> start;
    };
    // The coroutine lambdas capture nothing. A capture would live in the temporary lambda object,
    // which dies after the call, while parameters are kept in the coroutine's own frame.
    const Case cases[] = {
        {"zero frames", [] { return [](int) -> Task<void> { co_await Tasks::Frames(0); }(0); }},
        {"negative frames", [] { return [](int) -> Task<void> { co_await Tasks::Frames(-3); }(0); }},
        {"zero scaled delay", [] { return [](int) -> Task<void> { co_await Tasks::Delay(0.0); }(0); }},
        {"negative unscaled delay",
         [] { return [](int) -> Task<void> { co_await Tasks::Delay(-1.0, DelayType::Unscaled); }(0); }},
        {"zero real-time delay",
         [] { return [](int) -> Task<void> { co_await Tasks::Delay(0.0, DelayType::Realtime); }(0); }},
        {"wait-until already true",
         [] { return [](int) -> Task<void> { co_await Tasks::WaitUntil([] { return true; }); }(0); }},
        {"wait-while already false",
         [] { return [](int) -> Task<void> { co_await Tasks::WaitWhile([] { return false; }); }(0); }},
        {"awaiting a finished task", [] { return [](int) -> Task<void> { co_await Completed(); }(0); }},
        {"chain of finished tasks",
         [] {
             return [](int) -> Task<void> {
                 int value = co_await Tasks::FromResult(3);
                 // Mixes a void task with an int task, so the combined task carries no value.
                 co_await Tasks::WhenAll(Completed(), Tasks::FromResult(value));
             }(0);
         }},
        {"when-any with a finished task",
         [] { return [](int) -> Task<void> { co_await Tasks::WhenAny(ValueAfterFrames(1, 5), Completed()); }(0); }},
    };
    for (const Case& c : cases) {
        // No frame is stepped between the start and the check, so a case that suspended even once
        // would fail here. The when-any case leaves its five-frame loser waiting, and TearDown
        // cancels that wait.
        Task<void> task = c.start();
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
    }
}

TEST_F(TaskTest, ResultAndErrorFlowToTheAwaiter) {
    // The inner task delivers 41 on the second frame, and the awaiting coroutine adds 1 and
    // finishes in that same frame with 42.
    Task<int> sum = [](int) -> Task<int> { co_return co_await ValueAfterFrames(41, 2) + 1; }(0);
    Task<std::string> caught = [](int) -> Task<std::string> {
        try {
            // The error is thrown inside the other coroutine on frame one and comes out again at
            // this await, where an ordinary catch can handle it.
            co_await ThrowAfterFrames("road blocked", 1);
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
        // Reached only if the await returned normally, which then makes the text comparison below
        // fail.
        co_return "nothing thrown";
    }(0);
    App.StepFrames(2);
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    EXPECT_EQ(sum.GetResult(), 42);
    ASSERT_TRUE(caught.IsCompletedSuccessfully());
    EXPECT_EQ(caught.GetResult(), "road blocked");
}

TEST_F(TaskTest, AnErrorNobodyCatchesFaultsEveryLevelAndGetResultRethrowsIt) {
    // The error leaves the inner task, is rethrown at the await, leaves this coroutine uncaught
    // and is stored again, ready for GetResult.
    Task<int> outer = [](int) -> Task<int> { co_return co_await ThrowAfterFrames("bridge fell", 1); }(0);
    App.Step();
    ASSERT_TRUE(outer.IsFaulted());
    EXPECT_FALSE(outer.IsCanceled());
    EXPECT_THROW(outer.GetResult(), std::runtime_error);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u) << "the error was seen, so it is not logged";
}

TEST_F(TaskTest, CancellationMarksTheTaskCanceledNotFaulted) {
    Task<void> task = [](int) -> Task<void> {
        co_await Tasks::NextFrame();
        // The exception type alone decides the outcome: no token is involved, yet the task ends as
        // canceled and not as faulted.
        throw OperationCanceledError();
    }(0);
    App.Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), OperationCanceledError);
}

TEST_F(TaskTest, ADroppedRunningTaskRunsOnAndFreesItself) {
    // Declared outside the inner block because the coroutine still writes to it after its handle
    // is gone.
    int stage = 0;
    { Task<void> dropped = MarkThenWaitFrame(&stage); }
    EXPECT_EQ(stage, 1);
    App.Step();
    EXPECT_EQ(stage, 2) << "dropping a task must not stop it";
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

TEST_F(TaskTest, MovingATaskKeepsItRunningUnderItsNewOwner) {
    Task<int> first = ValueAfterFrames(7, 1);
    Task<int> second = std::move(first);
    EXPECT_FALSE(first.IsValid());
    // Zero frames means this task is finished before it is assigned over.
    Task<int> third = ValueAfterFrames(8, 0);
    third = std::move(second); // the finished one is freed, the running one moves in
    App.Step();
    ASSERT_TRUE(third.IsCompleted());
    // A 7 shows that the moved task arrived; the overwritten one held 8.
    EXPECT_EQ(third.GetResult(), 7);
}

TEST_F(TaskTest, ForgetLogsAnUnhandledErrorWithItsTextButNotACancellation) {
    struct Case {
        const char* name;
        std::function<Task<void>()> start;
        bool expectError;
    };
    // Pairs errors and cancellations with failing at once and failing a frame later. The
    // unreachable co_return in the synchronous error case is what makes that lambda a coroutine;
    // without it the exception would escape from the call instead of being stored in the task.
    const Case cases[] = {
        {"error after a frame",
         [] {
             return [](int) -> Task<void> {
                 co_await Tasks::NextFrame();
                 throw std::runtime_error("traffic jam");
             }(0);
         },
         true},
        {"synchronous error",
         [] { return [](int) -> Task<void> { throw std::runtime_error("traffic jam"); co_return; }(0); }, true},
        {"cancellation after a frame",
         [] {
             return [](int) -> Task<void> {
                 co_await Tasks::NextFrame();
                 throw OperationCanceledError();
             }(0);
         },
         false},
        {"synchronous cancellation", [] { return Tasks::FromCanceled(); }, false},
    };
    for (const Case& c : cases) {
        // Logs are cleared for each case so that the exact count below belongs to this case alone.
        App.ClearLogs();
        // Forget is called on a temporary, so nobody holds the task when the step below lets the
        // delayed cases fail.
        c.start().Forget();
        App.Step();
        EXPECT_EQ(App.CountLogs(LogLevel::Error), c.expectError ? 1u : 0u) << c.name;
        if (c.expectError) {
            EXPECT_TRUE(App.HasLog(LogLevel::Error, "traffic jam")) << c.name;
        }
    }
}

// Here the handle is destroyed without Forget while the task is still running. The error is raised
// a frame later, and the log is the only place left where it can show up.
TEST_F(TaskTest, ADroppedTaskThatFailsLaterIsLoggedToo) {
    { Task<int> dropped = ThrowAfterFrames("lost error", 1); }
    App.Step();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "lost error"));
}

} // namespace

namespace {

TEST(TaskMisuse, AskingForAResultTooEarlyOrAwaitingNothingIsLoggedAndAnswersAnEmptyResult) {
    test::TestApp app;
    Task<int> running = [](int) -> Task<int> {
        co_await Tasks::NextFrame();
        co_return 1;
    }(0);
    // Asking early answers 0 and does not disturb the task, which goes on and is awaited further
    // down.
    EXPECT_EQ(running.GetResult(), 0);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Tasks]: GetResult on a task that has not completed"));

    // A default-constructed task has no coroutine behind it; awaiting it logs an error and
    // continues at once.
    Task<void> empty;
    Task<int> awaitingEmpty = [](Task<void>* task) -> Task<int> {
        co_await *task;
        co_return 2;
    }(&empty);
    EXPECT_TRUE(awaitingEmpty.IsCompletedSuccessfully());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Tasks]: co_await on an empty task"));

    // A second awaiter goes on at once with nothing; the first keeps its place and gets the value.
    auto await = [](Task<int>* task) -> Task<int> { co_return co_await *task; };
    // The order of these two calls matters: the first becomes the registered awaiter and suspends,
    // the second is turned away with 0.
    Task<int> first = await(&running);
    Task<int> second = await(&running);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Tasks]: a task is awaited by two coroutines at once"));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(second.GetResult(), 0);
    EXPECT_FALSE(first.IsCompleted());
    // The running task returns 1 on this frame and resumes its one registered awaiter in the same
    // step.
    app.Step();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), 1);
    TaskScheduler::CancelAll();
}

} // namespace
