/*
 * Drives the gameplay clock frame by frame and reads its scale and deltas through static calls.
 * Speed-ups are kept by factor, hold for their duration, then fade to normal along a curve, and
 * the active ones multiply into one scale. A new speed-up reaches the scale at the next fixed
 * step, so tests run one frame after asking for it. Pausing, resetting and the continent events
 * act on the same state.
 */
#include "game/core/MGameplayTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/Managers.h"
#include "game/core/Events.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace game {
namespace {

using engine::test::TestApp;

constexpr double kFrame = 0.02; // one fixed step per frame at the engine's default step

class GameplayClock : public ::testing::Test {
protected:
    MGameplayTime* SpawnClock(bool linearExpire = true) {
        engine::GameObject* object = engine::GameObject::Create("MGameplayTime");
        // Kept inactive until the fade is set, so the clock is not enabled with a different curve
        // first.
        object->SetActive(false);
        auto* clock = object->AddComponent<MGameplayTime>();
        // A straight fade makes the values in the middle of it easy to name.
        if (linearExpire) clock->SetExpire(AnimationCurve::Linear(0, 0, 1, 1), 2.0f);
        object->SetActive(true);
        return clock;
    }
    // Runs frames until seconds of fixed steps have passed since the last call.
    void Run(double seconds) { app.StepFor(seconds, kFrame); }

    TestApp app;
};

// The component exists from the start, but on an inactive object. Scale and delta stay 0 until the
// object is activated and a frame has run.
TEST_F(GameplayClock, BeforeTheManagerStartsTheGameplayClockStandsStill) {
    engine::GameObject* object = engine::GameObject::Create("Clock");
    object->SetActive(false);
    object->AddComponent<MGameplayTime>();
    app.Step(kFrame);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(MGameplayTime::DeltaTime(), 0.0f);
    object->SetActive(true);
    app.Step(kFrame);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 1.0f);
    EXPECT_NEAR(MGameplayTime::DeltaTime(), kFrame, 1e-6);
}

TEST_F(GameplayClock, ASpeedUpHoldsItsFactorThenFadesToNormalAlongTheCurveAndExpires) {
    MGameplayTime* clock = SpawnClock();
    int activations = 0;
    auto subscription = clock->SpeedUpActivated.Subscribe([&] { ++activations; });
    clock->SpeedUpForFixedTime(3.0f, 10.0f);
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 1.0f); // only from the next fixed step
    Run(kFrame);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 3.0f);
    EXPECT_NEAR(MGameplayTime::DeltaTime(), 3 * kFrame, 1e-5);
    // 9.92 s have passed, still inside the 10 s hold.
    Run(9.9);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 3.0f);
    Run(1.08); // 11 s in: half of the 2 s fade, 3 + (1 - 3) * 0.5
    EXPECT_NEAR(MGameplayTime::TimeScale(), 2.0f, 0.05f);
    // 12.1 s in total, past the 10 s hold plus the 2 s fade, so the entry is removed.
    Run(1.1);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 1.0f);
    EXPECT_TRUE(clock->ActiveMultipliers().empty());
    subscription.Dispose();
}

TEST_F(GameplayClock, DifferentFactorsStackAndTheSameFactorOnlyLengthens) {
    MGameplayTime* clock = SpawnClock();
    clock->SpeedUpForFixedTime(3.0f, 10.0f);
    clock->SpeedUpForFixedTime(1.5f, 10.0f);
    Run(kFrame);
    // Factors multiply: 3 * 1.5 = 4.5.
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 4.5f);

    Run(4.0); // about 8 s of the 3x entry are left
    // Duration includes the 2 s fade. The entry began at 12 s and 4.02 s have run, which leaves
    // about 7.98 s.
    const float left = clock->ActiveMultipliers().at(3.0f).Duration;
    clock->SpeedUpForFixedTime(3.0f, 5.0f); // 7 s is not above what is left
    EXPECT_FLOAT_EQ(clock->ActiveMultipliers().at(3.0f).Duration, left);
    // 20 s plus the 2 s fade is 22 s, more than what is left, so it replaces the remaining time
    // and is not added to it.
    clock->SpeedUpForFixedTime(3.0f, 20.0f);
    EXPECT_FLOAT_EQ(clock->ActiveMultipliers().at(3.0f).Duration, 22.0f);
}

TEST_F(GameplayClock, AFactorThatIsNotAPositiveNumberIsRefusedAndTheClockRunsOn) {
    MGameplayTime* clock = SpawnClock();
    int activations = 0;
    engine::Disposable subscription = clock->SpeedUpActivated.Subscribe([&] { ++activations; });
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> requests[] = {{nan, 5.0f}, {inf, 5.0f}, {0.0f, 5.0f}, {-2.0f, 5.0f}, {3.0f, nan}, {3.0f, inf}};
    // Each of the six pairs has one bad value, either the factor or the duration. Each logs one
    // error, raises no activation and leaves no entry, so the valid request after them is the only
    // one counted.
    for (auto [factor, duration] : requests) clock->SpeedUpForFixedTime(factor, duration);
    clock->SpeedUpForFixedTime(2.0f, 1.0f);
    Run(kFrame);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(clock->ActiveMultipliers().size(), 1u);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 2.0f);
    EXPECT_EQ(app.CountLogs(engine::LogLevel::Error), 6u);
    subscription.Dispose();
}

TEST_F(GameplayClock, PausedTheDeltasAreZeroWhileTheMultipliersKeepAgeing) {
    MGameplayTime* clock = SpawnClock();
    clock->SpeedUpForFixedTime(5.0f, 1.0f);
    clock->PauseTime();
    Run(kFrame);
    EXPECT_FLOAT_EQ(MGameplayTime::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(MGameplayTime::FixedDeltaTime(), 0.0f);
    // The speed-up lasts 1 s plus a 2 s fade, and 3.12 s pass under the pause, so it is gone
    // before the clock resumes.
    Run(3.1);
    EXPECT_TRUE(clock->ActiveMultipliers().empty());
    clock->ResumeTime();
    Run(kFrame);
    EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 1.0f);
}

TEST_F(GameplayClock, StartingOrFinishingContinentPlayDropsSpeedUpsAndThePause) {
    MGameplayTime* clock = SpawnClock();
    for (engine::ReactiveCommand<>* command : {&Events::ContinentGameplayStarted(), &Events::ContinentGameplayFinished()}) {
        clock->SpeedUpForFixedTime(10.0f, 30.0f);
        clock->PauseTime();
        Run(kFrame);
        // No frame runs between the command and the checks: the reset must take effect at once,
        // unlike a speed-up.
        command->Execute();
        EXPECT_FALSE(clock->IsPaused());
        EXPECT_TRUE(clock->ActiveMultipliers().empty());
        EXPECT_FLOAT_EQ(MGameplayTime::TimeScale(), 1.0f);
    }
}

TEST_F(GameplayClock, ADelayInGameplayTimeFollowsTheGameplayScale) {
    MGameplayTime* clock = SpawnClock();
    bool done = false;
    // The coroutine reaches its captures through this lambda object, so the lambda must outlive
    // each task it starts. Both tasks finish before the test ends.
    auto wait = [&]() -> engine::Task<void> {
        co_await MGameplayTime::DelayInGameplayTime(1.0f);
        done = true;
    };
    clock->SpeedUpForFixedTime(10.0f, 30.0f);
    Run(kFrame);
    wait().Forget();
    Run(0.08); // 0.8 s of gameplay time
    EXPECT_FALSE(done);
    // At 10x this brings the total to 1.2 s of gameplay time, past the 1 s delay.
    Run(0.04);
    EXPECT_TRUE(done);

    done = false;
    clock->PauseTime();
    wait().Forget();
    // Five seconds of frames add nothing to the delay while the clock is paused.
    Run(5.0);
    EXPECT_FALSE(done);
    clock->ResumeTime();
    // The 10x entry still has time left, so it is dropped here to let the delay run at normal
    // speed, where 1.1 s is enough.
    clock->ResetTimeScale();
    Run(1.1);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace game
