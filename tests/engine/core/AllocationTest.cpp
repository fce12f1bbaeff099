// Counts heap allocations in this test program, to prove that an idle frame allocates nothing.
#include "engine/core/Component.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/TestApp.h"
#include "tests/support/CountAllocations.h"

#include <gtest/gtest.h>

namespace {
struct Ticker : engine::Component {
    int Ticks = 0;
    void Update() override { ++Ticks; }
    void LateUpdate() override { ++Ticks; }
    void FixedUpdate() override { ++Ticks; }
};
} // namespace

TEST(PlayerLoopAllocations, AFrameWithNothingToCreateOrDestroyAllocatesNothing) {
    engine::test::TestApp app;
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    int callbackRuns = 0;
    engine::PlayerLoop::AddCallback(engine::LoopTiming::Update, [&callbackRuns] { ++callbackRuns; });
    app.StepFrames(3); // first frames run Start and settle the lists
    long before = engine::test::AllocationCount();
    app.StepFrames(100, 0.02);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    EXPECT_EQ(callbackRuns, 103);
}
