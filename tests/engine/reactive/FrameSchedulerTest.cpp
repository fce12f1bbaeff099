// Timers, intervals, time operators and the every-frame streams, on the test app's virtual clock.
// Steps are powers of two so the frame times add up exactly.
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "tests/support/TestApp.h"
#include "tests/support/CountAllocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kFrame = 0.25;

class FrameStreams : public testing::Test {
protected:
    test::TestApp App;
};

TEST_F(FrameStreams, TimerFiresOnceOnItsClock) {
    struct Case {
        const char* Name;
        DelayType Base;
        float TimeScale;
        double RealSecondsPerFrame;
        int Frames;
        int FiredAtFrame; // 0: not fired within Frames
    };
    const Case cases[] = {
        {"scaled", DelayType::Scaled, 1.0f, kFrame, 8, 4},
        {"scaled at half speed", DelayType::Scaled, 0.5f, kFrame, 12, 8},
        {"scaled stopped", DelayType::Scaled, 0.0f, kFrame, 40, 0},
        {"unscaled while stopped", DelayType::Unscaled, 0.0f, kFrame, 8, 4},
        {"realtime while stopped", DelayType::Realtime, 0.0f, kFrame, 8, 4},
        // A 2 s hitch counts in full on the real clock, but only up to the clamp on frame time.
        {"unscaled through a hitch", DelayType::Unscaled, 1.0f, 2.0, 2, 0},
        {"realtime through a hitch", DelayType::Realtime, 1.0f, 2.0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerLoop::Reset();
        Time::Reset();
        Time::SetTimeScale(c.TimeScale);
        int firedAt = 0;
        int fired = 0;
        int completed = 0;
        int frame = 0;
        Disposable timer = Observable<>::Timer(1.0, c.Base).Subscribe(
            [&](int64_t value) {
                EXPECT_EQ(value, 0);
                ++fired;
                firedAt = frame;
            },
            [&] { ++completed; });
        for (frame = 1; frame <= c.Frames; ++frame) App.Step(c.RealSecondsPerFrame);
        EXPECT_EQ(firedAt, c.FiredAtFrame);
        EXPECT_EQ(fired, c.FiredAtFrame == 0 ? 0 : 1);
        EXPECT_EQ(completed, fired);
        EXPECT_EQ(timer.IsDisposed(), fired == 1);
    }
}

TEST_F(FrameStreams, TimeScaleZeroPausesAScaledTimerUntilItIsRestored) {
    int fired = 0;
    Observable<>::Timer(1.0).Subscribe([&] { ++fired; });
    App.StepFrames(2, kFrame);
    Time::SetTimeScale(0.0f);
    App.StepFrames(20, kFrame);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(1.0f);
    App.StepFrames(2, kFrame);
    EXPECT_EQ(fired, 1);
}

TEST_F(FrameStreams, ADisposedTimerNeverFires) {
    int fired = 0;
    Disposable timer = Observable<>::Timer(0.5).Subscribe([&] { ++fired; });
    App.Step(kFrame);
    timer.Dispose();
    App.StepFrames(4, kFrame);
    EXPECT_EQ(fired, 0);
}

TEST_F(FrameStreams, IntervalTicksEveryPeriodAtMostOnceAFrame) {
    std::vector<std::string> ticks;
    Disposable interval = Observable<>::Interval(0.5).Subscribe(
        [&](int64_t tick) { ticks.push_back(std::to_string(tick) + "@" + std::to_string(Time::FrameCount())); });
    App.StepFrames(4, kFrame);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0@2", "1@4"}));
    // A hitch longer than several periods gives one tick, then the rhythm goes on from there.
    Time::SetMaximumDeltaTime(5.0f);
    App.Step(2.0);
    App.Step(kFrame);
    App.Step(kFrame);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0@2", "1@4", "2@5", "3@7"}));
    interval.Dispose();
    App.StepFrames(4, kFrame);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(FrameStreams, IntervalOnUnscaledTimeIgnoresTheTimeScale) {
    int scaledTicks = 0;
    int unscaledTicks = 0;
    Observable<>::Interval(0.5).Subscribe([&] { ++scaledTicks; });
    Observable<>::Interval(0.5, DelayType::Unscaled).Subscribe([&] { ++unscaledTicks; });
    Time::SetTimeScale(0.0f);
    App.StepFrames(8, kFrame);
    EXPECT_EQ(scaledTicks, 0);
    EXPECT_EQ(unscaledTicks, 4);
}

TEST_F(FrameStreams, EveryFrameStreamsRunInTheirLoopTimingsAndSendTheFrameCount) {
    std::vector<std::string> calls;
    CompositeDisposable bag;
    Observable<>::EveryLateUpdate().Subscribe([&](int64_t frame) { calls.push_back("late" + std::to_string(frame)); }).AddTo(bag);
    Observable<>::EveryUpdate().Subscribe([&](int64_t frame) { calls.push_back("update" + std::to_string(frame)); }).AddTo(bag);
    Observable<>::EveryFixedUpdate().Subscribe([&](int64_t frame) { calls.push_back("fixed" + std::to_string(frame)); }).AddTo(bag);
    Time::SetFixedDeltaTime(0.125f);
    App.Step(kFrame); // two fixed steps in this frame
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed1", "fixed1", "update1", "late1"}));

    calls.clear();
    Time::SetTimeScale(0.0f); // no fixed steps, but frames go on
    App.Step(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"update2", "late2"}));
    bag.Clear();
    App.Step(kFrame);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FrameStreams, SubscribingFromAnUpdateStartsWithTheNextFrame) {
    std::vector<int64_t> inner;
    Disposable outer;
    outer = Observable<>::EveryUpdate().Subscribe([&](int64_t) {
        outer.Dispose();
        Observable<>::EveryUpdate().Subscribe([&](int64_t frame) { inner.push_back(frame); });
    });
    App.Step(kFrame);
    EXPECT_TRUE(inner.empty());
    App.Step(kFrame);
    App.Step(kFrame);
    EXPECT_EQ(inner, (std::vector<int64_t>{2, 3}));
}

TEST_F(FrameStreams, ALoopResetEndsEarlierSubscriptionsAndNewOnesHookAgain) {
    int before = 0;
    int after = 0;
    Disposable old = Observable<>::EveryUpdate().Subscribe([&] { ++before; });
    App.Step(kFrame);
    PlayerLoop::Reset();
    Disposable fresh = Observable<>::EveryUpdate().Subscribe([&] { ++after; });
    EXPECT_TRUE(old.IsDisposed());
    App.StepFrames(2, kFrame);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);
}

TEST_F(FrameStreams, ThrottleFirstPassesOneValueAWindowOnItsClock) {
    struct Case {
        const char* Name;
        DelayType Base;
        float TimeScale;
        std::vector<int> Expected;
    };
    // A value every frame (0.25 s) for 8 frames, through a 0.5 s window.
    const Case cases[] = {
        {"scaled", DelayType::Scaled, 1.0f, {1, 3, 5, 7}},
        {"scaled stopped", DelayType::Scaled, 0.0f, {1}},
        {"unscaled stopped", DelayType::Unscaled, 0.0f, {1, 3, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Time::SetTimeScale(c.TimeScale);
        Subject<int> taps;
        std::vector<int> passed;
        taps.ThrottleFirst(0.5, c.Base).Subscribe([&](int value) { passed.push_back(value); });
        for (int value = 1; value <= 8; ++value) {
            App.Step(kFrame);
            taps.OnNext(value);
        }
        EXPECT_EQ(passed, c.Expected);
    }
}

TEST_F(FrameStreams, DelaySendsValuesAndTheCompletionLaterInOrder) {
    Subject<int> subject;
    std::vector<std::string> received;
    subject.Delay(0.5).Subscribe([&](int value) { received.push_back(std::to_string(value) + "@" + std::to_string(Time::FrameCount())); },
                                 [&] { received.push_back("done@" + std::to_string(Time::FrameCount())); });
    subject.OnNext(1); // at frame 0, due at 0.5 s: frame 2
    App.Step(kFrame);
    subject.OnNext(2); // due at 0.75 s: frame 3
    subject.OnCompleted();
    EXPECT_TRUE(received.empty());
    App.StepFrames(4, kFrame);
    EXPECT_EQ(received, (std::vector<std::string>{"1@2", "2@3", "done@3"}));
}

TEST_F(FrameStreams, DisposingADelayDropsWhatIsStillWaiting) {
    ReactiveProperty<int> property(1);
    int received = 0;
    Disposable delayed = property.Delay(0.5, DelayType::Realtime).Subscribe([&](int) { ++received; });
    App.Step(kFrame);
    delayed.Dispose();
    App.StepFrames(4, kFrame);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST_F(FrameStreams, AnIdleFrameAllocatesNothing) {
    ReactiveProperty<int> property(0);
    int updates = 0;
    CompositeDisposable bag;
    Observable<>::EveryUpdate().Subscribe([&] { ++updates; }).AddTo(bag);
    Observable<>::EveryFixedUpdate().Subscribe([] {}).AddTo(bag);
    Observable<>::EveryLateUpdate().Subscribe([] {}).AddTo(bag);
    Observable<>::Timer(100.0).Subscribe([] {}).AddTo(bag);
    Observable<>::Interval(100.0, DelayType::Realtime).Subscribe([] {}).AddTo(bag);
    property.Delay(1.0).ThrottleFirst(1.0).Subscribe([] {}).AddTo(bag);
    App.StepFrames(2, kFrame); // the Delay drains its one value and unhooks

    long before = test::AllocationCount();
    App.StepFrames(10, kFrame);
    EXPECT_EQ(test::AllocationCount() - before, 0);
    EXPECT_EQ(updates, 12);
}

} // namespace
} // namespace engine
