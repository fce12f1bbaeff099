// Counts heap allocations in this test program, to prove that an idle frame allocates nothing.
#include "engine/core/Component.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    long before = allocations.load();
    app.StepFrames(100, 0.02);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(callbackRuns, 103);
}
