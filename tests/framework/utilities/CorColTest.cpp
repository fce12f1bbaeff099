/*
 * Drives CorCol's routines by hand: a routine is built, started on a component, as a stream or as
 * an awaited task, and then the app is stepped with a known delta. Callbacks write into the
 * fixture's Calls and completion fields or into locals, and the assertions compare them with what
 * the delta predicts. Starting a lerp already runs its first step, so on a per-frame clock n
 * further frames leave n + 1 values until it ends. The time scale is set through a static call, so
 * a test that changes it puts it back.
 */
#include "framework/utilities/CorCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessmark {
namespace {

using engine::Time;

struct Call {
    int64_t Frame;
    float Value;
};

// Records every value with the frame it came in, and the frame of onComplete.
class CorColTest : public ::testing::Test {
public:
    void SetUp() override {
        // One frame first, so the routine starts in a frame with a known delta, as in play.
        App.Step(kFrame);
        Owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    }
    // A test may end with its routine still suspended, for example after four of a lerp's fifteen
    // steps. Cancelling here, before the fixture's members are destroyed, keeps callbacks that
    // point at them from being resumed.
    void TearDown() override { engine::TaskScheduler::CancelAll(); }

    // The callback holds a pointer to the fixture, so routines started side by side append to the
    // same Calls, in the order they step.
    CorCol::ValueUpdate Record() {
        return [this](float value) { Calls.push_back({Time::FrameCount(), value}); };
    }
    CorCol::Action Complete() {
        return [this] {
            ++Completions;
            CompletedFrame = Time::FrameCount();
        };
    }

    static constexpr double kFrame = 1.0 / 60.0;
    engine::test::TestApp App;
    engine::Component* Owner = nullptr;
    std::vector<Call> Calls;
    int Completions = 0;
    // Stays -1 until a completion arrives. A later completion overwrites it, so Completions has to
    // be checked as well to rule out a second one.
    int64_t CompletedFrame = -1;
};

TEST_F(CorColTest, LerpPassesOneIncrementPerFrameFromTheStartThenExactlyOneAndCompletes) {
    const int64_t startFrame = Time::FrameCount();
    CorCol::LerpValue01(0.5f, Record(), Complete()).StartOn(Owner);
    ASSERT_EQ(Calls.size(), 1u) << "the first step runs in the starting frame";
    EXPECT_EQ(Calls[0].Frame, startFrame);
    // One frame of 1/60 s over a length of 0.5 s is 1/30, so the first value is already one
    // increment above zero.
    EXPECT_NEAR(Calls[0].Value, 1.0f / 30.0f, 1e-5f);

    App.StepFor(1.0, kFrame);
    ASSERT_GE(Calls.size(), 4u);
    // The last call is left out: it is the exact 1 handed over after the step that reached or
    // passed 1, so its difference is not an increment of 1/30.
    for (size_t i = 1; i + 1 < Calls.size(); ++i) {
        EXPECT_EQ(Calls[i].Frame, Calls[i - 1].Frame + 1);
        EXPECT_NEAR(Calls[i].Value - Calls[i - 1].Value, 1.0f / 30.0f, 1e-4f);
    }
    const Call& last = Calls.back();
    const Call& passing = Calls[Calls.size() - 2];
    EXPECT_EQ(last.Value, 1.0f);
    EXPECT_GE(passing.Value, 1.0f) << "the step that passes 1 hands over t unclamped";
    EXPECT_LT(Calls[Calls.size() - 3].Value, 1.0f);
    EXPECT_EQ(last.Frame, passing.Frame + 1);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(CompletedFrame, last.Frame);
}

TEST_F(CorColTest, StepAboveOneIsNotClamped) {
    // 0.41 s at 1/60: t goes 0.9756, then 1.0163.
    CorCol::LerpValue01(0.41f, Record()).StartOn(Owner);
    App.StepFor(1.0, kFrame);
    ASSERT_GE(Calls.size(), 2u);
    EXPECT_NEAR(Calls[Calls.size() - 2].Value, 1.0163f, 1e-3f);
    EXPECT_EQ(Calls.back().Value, 1.0f);
}

TEST_F(CorColTest, CurveShapesEveryValueButTheLastWhichIsExactlyOne) {
    CorCol::LerpValue01(0.25f, [](float t) { return 0.5f * t; }, Record(), Complete()).StartOn(Owner);
    App.StepFor(1.0, kFrame);
    ASSERT_GE(Calls.size(), 3u);
    // The increment is 1/15, so t ends at about 16/15 at most, which the curve halves to 0.533. If
    // the curve shaped the closing value too, that would be 0.5 instead of 1.
    for (size_t i = 0; i + 1 < Calls.size(); ++i) EXPECT_LE(Calls[i].Value, 0.55f);
    EXPECT_NEAR(Calls[0].Value, 0.5f * (1.0f / 15.0f), 1e-5f);
    EXPECT_EQ(Calls.back().Value, 1.0f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(CorColTest, TimeBasesFollowTheirClockWhileTheTimeScaleIsZero) {
    struct Case {
        TimeScaleType Type;
        bool Progresses;
    };
    const Case cases[] = {{TimeScaleType::NORMAL, false}, {TimeScaleType::UNSCALED, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Calls.clear();
        Completions = 0;
        Time::SetTimeScale(0.0f);
        // The lerp takes its first step as soon as it is started, using the current frame's delta.
        // This frame gives it a delta made under scale zero, so the scaled case begins at 0 and
        // not at 1/30.
        App.Step(kFrame);
        engine::Disposable run = CorCol::LerpValue01(0.5f, c.Type, Record(), Complete()).StartOn(Owner);
        App.StepFrames(10, kFrame);
        ASSERT_EQ(Calls.size(), 11u) << "steps every frame either way";
        if (c.Progresses) {
            EXPECT_GT(Calls.back().Value, Calls.front().Value);
        } else {
            for (const Call& call : Calls) EXPECT_EQ(call.Value, 0.0f);
        }
        // At scale zero the NORMAL routine gains nothing and would not end by itself. Disposing it
        // before the scale returns keeps it from adding values to the next case.
        run.Dispose();
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(CorColTest, FixedTimeBaseStepsOncePerFixedStepByTheFixedLength) {
    int fixedSteps = 0;
    engine::PlayerLoop::AddCallback(engine::LoopTiming::FixedUpdate, [&] { ++fixedSteps; });
    CorCol::LerpValue01(0.2f, TimeScaleType::FIXED, Record(), Complete()).StartOn(Owner);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_NEAR(Calls[0].Value, 0.1f, 1e-5f) << "0.02 s fixed step over 0.2 s";
    // Six frames make 0.1 s, about five fixed steps, so the lerp stands near 0.6. The closing 1
    // has not come yet, which is why the loop below can expect 0.1 between all neighbours.
    App.StepFrames(6, kFrame);
    // One value at the start, then one per fixed step so far.
    EXPECT_EQ(static_cast<int>(Calls.size()), 1 + fixedSteps);
    EXPECT_LT(fixedSteps, 6) << "fixed steps of 0.02 s are fewer than frames of 1/60 s";
    for (size_t i = 1; i < Calls.size(); ++i) EXPECT_NEAR(Calls[i].Value - Calls[i - 1].Value, 0.1f, 1e-5f);
    App.StepFor(1.0, kFrame);
    EXPECT_EQ(Calls.back().Value, 1.0f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(CorColTest, DelayActsInTheFirstStepThatBeginsWithTheDelayAccumulated) {
    // Frames of 0.25 s against a 1 s delay: the starting frame counts 0.25, so the fourth frame
    // after the start begins with 1 s accumulated.
    App.Step(0.25);
    const int64_t startFrame = Time::FrameCount();
    int64_t actedFrame = -1;
    CorCol::DelayAction(1.0f, [&] { actedFrame = Time::FrameCount(); }).StartOn(Owner);
    // The sum runs 0.25 at the start, then 0.5, 0.75 and 1.0 over these three frames. The delay is
    // compared before a frame's delta is added, so reaching 1.0 here does not act yet.
    App.StepFrames(3, 0.25);
    EXPECT_EQ(actedFrame, -1);
    App.Step(0.25);
    EXPECT_EQ(actedFrame, startFrame + 4);
}

TEST_F(CorColTest, UnscaledDelayRunsAtTimeScaleZeroAndOneWithoutActionJustEnds) {
    Time::SetTimeScale(0.0f);
    App.Step(kFrame);
    bool acted = false;
    bool ended = false;
    CorCol::DelayAction(0.1f, TimeScaleType::UNSCALED, [&] { acted = true; }).StartOn(Owner);
    // With no action to observe, the end of this delay is seen through the stream's completion
    // callback.
    CorCol::DelayAction(0.1f, TimeScaleType::UNSCALED).ToObservable().Subscribe([] {}, [&] { ended = true; });
    App.StepFor(0.2, kFrame);
    EXPECT_TRUE(acted);
    EXPECT_TRUE(ended);
    Time::SetTimeScale(1.0f);
}

TEST_F(CorColTest, DelayByFrameActsInTheNextFrameNeverTheStartingOne) {
    const int64_t startFrame = Time::FrameCount();
    int64_t actedFrame = -1;
    CorCol::DelayByFrame([&] { actedFrame = Time::FrameCount(); }).StartOn(Owner);
    EXPECT_EQ(actedFrame, -1);
    App.Step(kFrame);
    EXPECT_EQ(actedFrame, startFrame + 1);
}

TEST_F(CorColTest, PingPongPeaksAtHalfTimeAndEndsWithCompletionButNoFinalZero) {
    CorCol::LerpValuePingPong(1.0f, Record(), Complete()).StartOn(Owner);
    App.StepFor(1.5, kFrame);
    ASSERT_GT(Calls.size(), 50u);
    float peak = 0.0f;
    size_t peakIndex = 0;
    // With one value per frame the index serves as a clock: a peak near index 30 means 30/60 = 0.5
    // s. The strict comparison keeps the earliest of equal peaks.
    for (size_t i = 0; i < Calls.size(); ++i)
        if (Calls[i].Value > peak) {
            peak = Calls[i].Value;
            peakIndex = i;
        }
    EXPECT_GT(peak, 0.97f);
    EXPECT_NEAR(static_cast<double>(peakIndex) * kFrame, 0.5, 2 * kFrame);
    EXPECT_EQ(Completions, 1);
    EXPECT_NEAR(static_cast<double>(CompletedFrame - Calls.front().Frame) * kFrame, 1.0, 2 * kFrame);
    EXPECT_LT(CompletedFrame - Calls.back().Frame, 2) << "no value after the last step";
    // The value ends close to zero but is not settled there, unlike a lerp with its closing 1. A
    // caller that needs exactly 0 has to set it in the completion.
    EXPECT_LT(Calls.back().Value, 0.05f);
    for (const Call& call : Calls) EXPECT_TRUE(call.Value >= 0.0f && call.Value <= 1.0f);
}

TEST_F(CorColTest, StoppingEachWayLeavesTheLastValueAndCallsNoCompletion) {
    struct Case {
        const char* Name;
        // The entries reach Owner and App through a CorColTest reference from inside the derived
        // test class, which works because those members are public; protected access would not
        // allow it.
        std::function<void(Routine, CorColTest&)> StartThenStop;
    };
    const Case cases[] = {
        {"dispose the started routine",
         [](Routine routine, CorColTest& test) {
             engine::Disposable run = routine.StartOn(test.Owner);
             test.App.StepFrames(5, kFrame);
             run.Dispose();
         }},
        {"destroy the behaviour",
         [](Routine routine, CorColTest& test) {
             engine::GameObject* object = engine::GameObject::Create("Short-lived");
             // Dropping the returned handle does not stop the routine. It keeps stepping until its
             // component is destroyed, and a separate object is used so that Owner survives for
             // the other cases.
             routine.StartOn(object->AddComponent<engine::Component>());
             test.App.StepFrames(5, kFrame);
             engine::Object::Destroy(object);
             test.App.Step(kFrame); // destruction comes at the end of the frame
         }},
        {"dispose the stream subscription",
         [](Routine routine, CorColTest& test) {
             engine::Disposable subscription = routine.ToObservable().Subscribe([] {});
             test.App.StepFrames(5, kFrame);
             subscription.Dispose();
         }},
        {"cancel the token of an awaited run",
         [](Routine routine, CorColTest& test) {
             engine::CancellationTokenSource source;
             routine.Run(source.Token()).Forget();
             test.App.StepFrames(5, kFrame);
             source.Cancel();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls.clear();
        Completions = 0;
        c.StartThenStop(CorCol::LerpValue01(1.0f, Record(), Complete()), *this);
        const size_t seen = Calls.size();
        // The starting step and five frames put the lerp about a tenth of the way. The 2 s stepped
        // next would more than finish a 1 s lerp, so an unchanged count means it really stopped.
        ASSERT_GE(seen, 5u);
        App.StepFor(2.0, kFrame);
        EXPECT_EQ(Calls.size(), seen);
        EXPECT_LT(Calls.back().Value, 1.0f);
        EXPECT_EQ(Completions, 0);
    }
}

TEST_F(CorColTest, RoutineRunInsideAnotherResumesItWhenItEnds) {
    std::vector<std::string> order;
    // The coroutine reads its captures through this closure after each wait, so the closure must
    // stay a named local that outlives the task. Invoking a temporary lambda would leave them
    // dangling at the first resume.
    auto outer = [&]() -> engine::Task<void> {
        order.push_back("outer starts");
        co_await CorCol::Delay(0.1f, TimeScaleType::NORMAL).Run();
        order.push_back("delay over");
        co_await CorCol::LerpValue01(0.1f, Record(), [&] { order.push_back("lerp complete"); }).Run();
        order.push_back("outer ends");
    };
    engine::Task<void> task = outer();
    // The body has run up to its first wait within the call itself, before any frame is stepped.
    EXPECT_EQ(order, std::vector<std::string>{"outer starts"});
    App.StepFor(1.0, kFrame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(order, (std::vector<std::string>{"outer starts", "delay over", "lerp complete", "outer ends"}));
    EXPECT_EQ(Calls.back().Value, 1.0f);
}

TEST_F(CorColTest, StreamSendsOneUnitAndCompletesWhenTheRoutineEnds) {
    int values = 0;
    int completions = 0;
    Routine routine = CorCol::LerpValue01(0.1f, Record());
    EXPECT_TRUE(routine.CanStart()) << "made, not running";
    EXPECT_TRUE(Calls.empty());
    // Subscribing starts the routine. The unit marks the end of the whole run, so one value is
    // expected although the lerp records several steps.
    routine.ToObservable().Subscribe([&] { ++values; }, [&] { ++completions; });
    App.StepFor(0.5, kFrame);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CorColTest, ARoutineRunsOnlyOnce) {
    Routine routine = CorCol::LerpValue01(0.1f, Record());
    routine.StartOn(Owner);
    const size_t afterFirst = Calls.size();
    // Clearing first ties the error found below to the second start. A lerp steps at once when
    // started, so a real second run would also have raised the count immediately.
    App.ClearLogs();
    routine.StartOn(Owner);
    EXPECT_EQ(Calls.size(), afterFirst);
    EXPECT_FALSE(routine.CanStart());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "runs only once"));
}

TEST_F(CorColTest, LengthsOfZeroOrLessOrNaNEndInTheStartingStepWithFiniteValues) {
    const float lengths[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float length : lengths) {
        SCOPED_TRACE(length);
        Calls.clear();
        Completions = 0;
        bool acted = false;
        CorCol::LerpValue01(length, Record(), Complete()).StartOn(Owner);
        // The doubling curve would turn a shaped end value into 2, so the expected 1 shows that
        // the closing value bypasses the curve even when no time passes.
        CorCol::LerpValue01(length, [](float t) { return 2.0f * t; }, TimeScaleType::UNSCALED, Record(), Complete())
            .StartOn(Owner);
        CorCol::DelayAction(length, [&] { acted = true; }).StartOn(Owner);
        ASSERT_EQ(Calls.size(), 2u);
        EXPECT_EQ(Calls[0].Value, 1.0f);
        EXPECT_EQ(Calls[1].Value, 1.0f);
        EXPECT_EQ(Completions, 2);
        EXPECT_TRUE(acted);

        Calls.clear();
        Completions = 0;
        CorCol::LerpValuePingPong(length, Record(), Complete()).StartOn(Owner);
        // A ping-pong has no closing value, so with no usable length it completes without having
        // reported anything.
        EXPECT_TRUE(Calls.empty());
        EXPECT_EQ(Completions, 1);
    }
}

TEST_F(CorColTest, ATimeBaseOutsideTheEnumerationIsLoggedAndStepsPerFrame) {
    CorCol::LerpValue01(0.5f, static_cast<TimeScaleType>(7), Record()).StartOn(Owner);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "timeScaleType"));
    App.StepFrames(3, kFrame);
    // One value from the start and one for each of the three frames: the unknown time base falls
    // back to stepping per frame instead of refusing to run.
    EXPECT_EQ(Calls.size(), 4u);
}

TEST_F(CorColTest, ACallbackThatThrowsEndsItsRoutineAtThatStep) {
    int calls = 0;
    CorCol::LerpValue01(1.0f, [&](float) {
        // The third call comes two frames after the start. The exception ends up in the log and
        // does not escape from StepFor, and the remaining time of a 1 s lerp brings no fourth
        // call.
        if (++calls == 3) throw std::runtime_error("broken label");
    }).StartOn(Owner);
    App.StepFor(2.0, kFrame);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "broken label"));
}

} // namespace
} // namespace tessmark
