/*
 * Checks cancellation from the source that requests it, through tokens and registered callbacks,
 * to the coroutines that wait on a token. The first tests cover the source alone: callback order,
 * real-time deadlines and linked parents. The later ones start tasks, cancel them and step the
 * app, because a waiting task may need its next resume point before it ends. Time moves only when
 * a test advances or steps the app, so long time-outs cost nothing. Tasks live in a shared
 * scheduler, which is emptied after each test.
 */
#include "engine/tasks/CancellationTokenSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CancellationTest : public ::testing::Test {
protected:
    // Runs while App still exists, as the fixture's members are destroyed only after TearDown.
    // Tasks that a failed check left waiting are ended here and cannot reach the next test.
    void TearDown() override { TaskScheduler::CancelAll(); }
    test::TestApp App;
};

TEST_F(CancellationTest, CancelRunsEachLiveCallbackOnceInOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    // The registration has to be kept in a variable: its destructor removes the callback, as the
    // "out of scope" case below shows.
    CancellationRegistration first = token.Register([&] { calls.push_back("first"); });
    CancellationRegistration disposed = token.Register([&] { calls.push_back("disposed"); });
    CancellationRegistration third = token.Register([&] { calls.push_back("third"); });
    disposed.Dispose();
    { CancellationRegistration scoped = token.Register([&] { calls.push_back("out of scope"); }); }
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // The second call must do nothing, or each name would appear twice in the list compared below.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    // Comparing the whole list checks the order, the single run and the absence of both removed
    // callbacks at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    CancellationRegistration late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late") << "registering on a canceled token runs at once";
    // A default token belongs to no source, so it is not canceled and never can be.
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

TEST_F(CancellationTest, ACallbackMayDisposeALaterOneOrDestroyItsSource) {
    auto source = std::make_unique<CancellationTokenSource>();
    CancellationToken token = source->Token();
    bool laterRan = false;
    // Declared before the first callback so that the callback can refer to it, but filled only
    // after it, which puts its own callback second in the order.
    CancellationRegistration later;
    CancellationRegistration first = token.Register([&] {
        later.Dispose();
        // Destroys the source while its own Cancel is still running, so Cancel may not depend on
        // the object once callbacks start. The token outlives the source and must still report the
        // cancellation.
        source.reset();
    });
    later = token.Register([&] { laterRan = true; });
    source->Cancel();
    EXPECT_FALSE(laterRan);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterCountsRealTimeSoA30SecondTimeOutPassesAtOnce) {
    Time::SetTimeScale(0.0f); // paused game: real-time time-outs still run
    CancellationTokenSource timeout;
    timeout.CancelAfter(30.0); // 30 s: how long the game waits for a service before giving up
    bool fired = false;
    CancellationRegistration registration = timeout.Token().Register([&] { fired = true; });
    // The token is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with this temporary lambda. The delay of an hour cannot
    // end by itself here, so only the time-out can complete the wait.
    Task<bool> wait = Tasks::SuppressCancellation(
        [](CancellationToken token) -> Task<void> { co_await Tasks::Delay(3600.0, token); }(timeout.Token()));

    App.AdvanceRealTime(29.5);
    // A step of zero length gives the scheduler a frame to poll in without moving the clock past
    // 29.5 seconds.
    App.Step(0.0);
    EXPECT_FALSE(timeout.IsCancellationRequested());
    EXPECT_FALSE(wait.IsCompleted());

    App.AdvanceRealTime(0.5);
    // 29.5 + 0.5 reaches the deadline exactly, and reaching it is enough. The callback and the
    // waiting task are checked only after the next step.
    EXPECT_TRUE(timeout.IsCancellationRequested()) << "the deadline is seen without waiting for a frame";
    App.Step(0.0);
    EXPECT_TRUE(fired);
    ASSERT_TRUE(wait.IsCompleted());
    // True means that the wait ended by cancellation, which SuppressCancellation turns into a
    // result and does not throw.
    EXPECT_TRUE(wait.GetResult());
}

TEST_F(CancellationTest, CancelAfterZeroOrLessCancelsNowAndALaterCallReplacesTheDeadline) {
    CancellationTokenSource now;
    now.CancelAfter(0.0);
    EXPECT_TRUE(now.IsCancellationRequested());

    CancellationTokenSource moved;
    moved.CancelAfter(1.0);
    moved.CancelAfter(10.0);
    App.AdvanceRealTime(5.0);
    // Five seconds is past the first deadline of 1 but short of the second of 10, so a deadline
    // that was added and not replaced would show here.
    EXPECT_FALSE(moved.IsCancellationRequested());
    App.AdvanceRealTime(5.0);
    EXPECT_TRUE(moved.IsCancellationRequested());
}

TEST_F(CancellationTest, ALinkedSourceCancelsWithAnyParentButNotTheOtherWay) {
    // Each parent gets its turn as the one canceled, with fresh sources, so a link to only the
    // first in the list would fail on the second round.
    for (int canceledParent = 0; canceledParent < 2; ++canceledParent) {
        CancellationTokenSource parents[2];
        CancellationTokenSource linked = CancellationTokenSource::CreateLinked({parents[0].Token(), parents[1].Token()});
        bool fired = false;
        CancellationRegistration registration = linked.Token().Register([&] { fired = true; });
        parents[canceledParent].Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << canceledParent;
        EXPECT_TRUE(fired) << canceledParent;
        EXPECT_FALSE(parents[1 - canceledParent].IsCancellationRequested()) << canceledParent;
    }
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinked({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    CancellationTokenSource timed;
    timed.CancelAfter(2.0);
    // The default token can never be canceled; listing it as a parent must neither fail nor hide
    // the timed one.
    CancellationTokenSource viaTimed = CancellationTokenSource::CreateLinked({timed.Token(), CancellationToken()});
    App.AdvanceRealTime(2.0);
    EXPECT_TRUE(viaTimed.IsCancellationRequested()) << "a parent's deadline shows through before any poll";
}

TEST_F(CancellationTest, EveryAwaitableEndsWithOperationCanceledError) {
    using Start = std::function<Task<void>(CancellationToken)>;
    struct Case {
        const char* name;
        Start start;
    };
    const Case cases[] = {
        {"next frame", [](CancellationToken t) -> Task<void> { co_await Tasks::NextFrame(t); }},
        {"frames", [](CancellationToken t) -> Task<void> { co_await Tasks::Frames(10, t); }},
        {"scaled delay", [](CancellationToken t) -> Task<void> { co_await Tasks::Delay(5.0, DelayType::Scaled, t); }},
        {"unscaled delay",
         [](CancellationToken t) -> Task<void> { co_await Tasks::Delay(5.0, DelayType::Unscaled, t); }},
        {"real-time delay",
         [](CancellationToken t) -> Task<void> { co_await Tasks::Delay(5.0, DelayType::Realtime, t); }},
        {"wait-until", [](CancellationToken t) -> Task<void> { co_await Tasks::WaitUntil([] { return false; }, t); }},
        {"wait-while", [](CancellationToken t) -> Task<void> { co_await Tasks::WaitWhile([] { return true; }, t); }},
        {"fixed step", [](CancellationToken t) -> Task<void> { co_await Tasks::NextFixedUpdate(t); }},
        {"when-all",
         [](CancellationToken t) -> Task<void> {
             std::vector<Task<void>> tasks;
             // The inner task is not given the token and needs 10 frames. The single step taken
             // below cannot finish it, so the outer wait must end through its own token.
             tasks.push_back([](int) -> Task<void> { co_await Tasks::Frames(10); }(0));
             co_await Tasks::WhenAll(std::move(tasks), t);
         }},
        {"when-any",
         [](CancellationToken t) -> Task<void> {
             std::vector<Task<void>> tasks;
             tasks.push_back([](int) -> Task<void> { co_await Tasks::Frames(10); }(0));
             co_await Tasks::WhenAny(std::move(tasks), t);
         }},
        {"a task with cancellation",
         [](CancellationToken t) -> Task<void> {
             // As with the two cases above, the wrapped task knows nothing of the token; only the
             // wrapper reacts to it.
             co_await Tasks::WithCancellation([](int) -> Task<int> {
                 co_await Tasks::Frames(10);
                 co_return 1;
             }(0), t);
         }},
    };
    for (const Case& c : cases) {
        // Canceled before the await: it ends at once.
        Task<void> early = c.start(CancellationToken::Canceled());
        // No step has been taken since the start, so the task must have ended inside the call
        // itself.
        ASSERT_TRUE(early.IsCompleted()) << c.name;
        EXPECT_TRUE(early.IsCanceled()) << c.name;
        EXPECT_THROW(early.GetResult(), OperationCanceledError) << c.name;

        // Canceled while waiting: it ends by its next resume point at the latest.
        CancellationTokenSource source;
        Task<void> late = c.start(source.Token());
        // Proves that the task really is waiting; otherwise the cancellation below would test
        // nothing.
        ASSERT_FALSE(late.IsCompleted()) << c.name;
        source.Cancel();
        // The step is one fixed step long so that the fixed-step wait gets a resume point too, not
        // only the waits that follow frames.
        App.Step(Time::FixedDeltaTime());
        EXPECT_TRUE(late.IsCanceled()) << c.name;
        // Ends the inner 10-frame tasks that are still waiting, so they do not run on into the
        // next case.
        TaskScheduler::CancelAll();
    }
}

// Counts destructor runs, which shows whether a coroutine's locals were really unwound. The
// counter belongs to the test and must outlive every chain that points to it.
struct Guard {
    int* Destroyed;
    ~Guard() { ++*Destroyed; }
};

Task<int> Innermost(CancellationToken token, int* destroyed) {
    Guard guard{destroyed};
    // Long enough never to elapse in the test, so the guards can only be released by cancellation.
    co_await Tasks::Delay(60.0, token);
    co_return 1;
}
Task<int> Middle(CancellationToken token, int* destroyed) {
    Guard guard{destroyed};
    co_return co_await Innermost(token, destroyed) + 1;
}
Task<int> Outer(CancellationToken token, int* destroyed) {
    Guard guard{destroyed};
    co_return co_await Middle(token, destroyed) + 1;
}

TEST_F(CancellationTest, CancelingANestedChainUnwindsEveryLevelQuietly) {
    CancellationTokenSource source;
    int destroyed = 0;
    // The same chain is held in three ways: kept by the caller, wrapped so that cancellation
    // becomes a result, and forgotten with nobody left to observe it.
    Task<int> chain = Outer(source.Token(), &destroyed);
    Task<bool> suppressed = Tasks::SuppressCancellation(Outer(source.Token(), &destroyed));
    Outer(source.Token(), &destroyed).Forget();
    App.StepFrames(3);
    EXPECT_EQ(destroyed, 0);
    source.Cancel();
    App.Step();
    // Three chains of three levels, one guard each: 3 * 3 = 9. A smaller number would mean that
    // some level was left suspended.
    EXPECT_EQ(destroyed, 9) << "every level of all three chains ran its destructors";
    EXPECT_TRUE(chain.IsCanceled());
    ASSERT_TRUE(suppressed.IsCompletedSuccessfully());
    EXPECT_TRUE(suppressed.GetResult());
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u) << "a canceled forgotten chain is not an error";
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

struct Walker : Component {
    int* Steps = nullptr;
    Task<void> Walk(std::function<WaitAwaiter(CancellationToken)> wait) {
        CancellationToken token = Tasks::DestroyToken(this);
        // The loop has no exit of its own: it ends when the canceled wait throws out of co_await.
        for (;;) {
            co_await wait(token);
            ++*Steps; // touching this after death is what must never happen
            // Writes to the component itself, whereas Steps points to a counter in the test that
            // can still be read once the component is gone.
            ++_ownSteps;
        }
    }
    int _ownSteps = 0;
};

TEST_F(CancellationTest, ATaskTiedToItsOwnerNeverResumesAfterTheOwnerIsDestroyed) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter(CancellationToken)> wait;
    };
    const Case cases[] = {
        {"next frame", [](CancellationToken t) { return Tasks::NextFrame(t); }},
        {"fixed step", [](CancellationToken t) { return Tasks::NextFixedUpdate(t); }},
        {"delay", [](CancellationToken t) { return Tasks::Delay(0.01, t); }},
        {"frames", [](CancellationToken t) { return Tasks::Frames(2, t); }},
    };
    for (const Case& c : cases) {
        int steps = 0;
        GameObject* car = GameObject::Create("car");
        Walker* walker = car->AddComponent<Walker>();
        walker->Steps = &steps;
        Task<void> walk = walker->Walk(c.wait);
        // Steps of a fixed step's length let each kind of wait come due, which the check for more
        // than zero steps relies on.
        App.StepFrames(3, Time::FixedDeltaTime());
        const int before = steps;
        EXPECT_GT(before, 0) << c.name;
        Object::Destroy(car);
        App.StepFrames(3, Time::FixedDeltaTime());
        // Destroy does not have to take effect on the spot, so one more step is allowed. The count
        // is then frozen and must not move over three further frames.
        EXPECT_LE(steps, before + 1) << c.name << ": only the frame of the Destroy call may still step";
        const int atDeath = steps;
        App.StepFrames(3, Time::FixedDeltaTime());
        EXPECT_EQ(steps, atDeath) << c.name;
        EXPECT_TRUE(walk.IsCanceled()) << c.name;
    }
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);
}

TEST_F(CancellationTest, DestroyTokenCallbacksFireOnceTheOwnerIsGone) {
    GameObject* depot = GameObject::Create("depot");
    CancellationToken token = Tasks::DestroyToken(depot);
    bool fired = false;
    CancellationRegistration registration = token.Register([&] { fired = true; });
    App.Step();
    EXPECT_FALSE(token.IsCancellationRequested());
    Object::Destroy(depot);
    App.Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    // The token already reports the cancellation after the first step; its callbacks are given one
    // more frame to run.
    App.Step();
    EXPECT_TRUE(fired);

    // A null owner counts as one already destroyed: the token comes back canceled, so a task tied
    // to it ends at its first wait, and the mistake is logged.
    CancellationToken none = Tasks::DestroyToken(nullptr);
    EXPECT_TRUE(none.IsCancellationRequested());
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "DestroyToken"));
}

} // namespace
