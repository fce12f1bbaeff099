/*
 * Drives the player loop frame by frame through TestApp and checks the order of phases, the number
 * of fixed steps, and what Time reports. Callbacks and components write into locals of the test,
 * which are compared after the frames have run. Real time moves only when a test steps a frame or
 * advances the clock, so the expected numbers are exact. Time scale, fixed step and callbacks are
 * static state shared by the cases.
 */
#include "engine/core/Component.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes one entry per phase into a journal owned by the test. Journal is used without a null
// check, so it must be set before the first frame runs.
struct PhaseProbe : Component {
    std::vector<std::string>* Journal = nullptr;
    void FixedUpdate() override { Journal->push_back("component fixed"); }
    void Update() override { Journal->push_back("component update"); }
    void LateUpdate() override { Journal->push_back("component late"); }
};

class PlayerLoopTest : public ::testing::Test {
protected:
    test::TestApp App;
};

} // namespace

TEST_F(PlayerLoopTest, CallbacksAndComponentsRunInFramePhaseOrder) {
    std::vector<std::string> journal;
    for (auto [timing, name] : std::vector<std::pair<LoopTiming, std::string>>{
             {LoopTiming::EarlyUpdate, "early"}, {LoopTiming::FixedUpdate, "fixed"}, {LoopTiming::Update, "update"},
             {LoopTiming::LateUpdate, "late"}, {LoopTiming::Render, "render"}, {LoopTiming::EndOfFrame, "end"}})
        PlayerLoop::AddCallback(timing, [&journal, name = name] { journal.push_back(name); });
    GameObject::Create("probe")->AddComponent<PhaseProbe>()->Journal = &journal;
    // One frame of 0.02 s equals the default fixed step, so each fixed entry appears exactly once
    // in the journal.
    App.Step(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "fixed", "component fixed", "update", "component update",
                                                 "component late", "late", "render", "end"}));
}

TEST_F(PlayerLoopTest, FixedStepsFollowAccumulatedScaledTime) {
    struct Case {
        float TimeScale;
        double FrameSeconds;
        int Frames;
        int ExpectedFixedSteps;
    };
    // In the last case the clamped 1/3 s holds 16 whole steps of 0.02 s, which make 0.32 s; the
    // remainder is too short for another step.
    const Case cases[] = {
        {1.0f, 0.01, 10, 5},  // 0.1 s at 0.02 s steps
        {2.0f, 0.01, 10, 10}, // twice as fast
        {0.0f, 0.01, 10, 0},  // paused: fixed steps stand still
        {1.0f, 1.0, 1, 16},   // one long frame is clamped to the maximum delta (1/3 s)
    };
    for (const Case& c : cases) {
        // Drops the callback of the case before, which holds a reference to a counter that has
        // gone out of scope, and the time left over from its frames.
        PlayerLoop::Reset();
        Time::SetFixedDeltaTime(0.02f);
        Time::SetTimeScale(c.TimeScale);
        int steps = 0;
        PlayerLoop::AddCallback(LoopTiming::FixedUpdate, [&steps] { ++steps; });
        App.StepFrames(c.Frames, c.FrameSeconds);
        EXPECT_EQ(steps, c.ExpectedFixedSteps) << "time scale " << c.TimeScale << ", frame " << c.FrameSeconds;
        // The scale is static, so it goes back to 1 for whatever runs next.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(PlayerLoopTest, TimeReportsScaledUnscaledAndFrameCount) {
    Time::SetTimeScale(0.5f);
    App.Step(0.1);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::DeltaTime(), 0.05f, 1e-6f);
    EXPECT_EQ(Time::FrameCount(), 1);
    App.AdvanceRealTime(30.0);
    // The 0.1 s of the frame plus the 30 s advanced outside any frame; unscaled time takes in only
    // the first part.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 30.1, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.1, 1e-6); // no frame ran yet
}

TEST_F(PlayerLoopTest, InsideAFixedStepDeltaTimeIsTheFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    float seen = -1.0f;
    PlayerLoop::AddCallback(LoopTiming::FixedUpdate, [&seen] { seen = Time::DeltaTime(); });
    // A frame of 0.05 s differs from the step of 0.02 s, so the callback could not see the right
    // value by reading the frame's delta.
    App.Step(0.05);
    EXPECT_FLOAT_EQ(seen, 0.02f);
}

TEST_F(PlayerLoopTest, InvalidTimeSettingsAreRefused) {
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    // Each refused value logs one error and leaves the earlier setting in place.
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 2u);
}

TEST_F(PlayerLoopTest, CallbackMayRemoveItselfAndAddOthersWhileRunning) {
    int first = 0, added = 0;
    // Declared before the lambda, which captures it by reference: the id is known only once
    // AddCallback returns, and the callback reads it later, when the first frame runs.
    int id = 0;
    id = PlayerLoop::AddCallback(LoopTiming::Update, [&] {
        ++first;
        PlayerLoop::RemoveCallback(id);
        PlayerLoop::AddCallback(LoopTiming::Update, [&added] { ++added; });
    });
    App.StepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 2); // added during frame 1, runs from frame 2
}

TEST_F(PlayerLoopTest, VirtualWallClockMovesWithRealTime) {
    auto before = Time::UtcNow();
    App.AdvanceRealTime(3600.0);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - before).count(), 3600);
    App.Clock().SetLocalOffsetSeconds(7200);
    // The virtual clock stands still between the two reads, so the difference is the 7200 s offset
    // with no drift.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Time::Now() - Time::UtcNow()).count(), 7200);
}
