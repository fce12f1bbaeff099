// Counts heap allocations in this test program, to prove that an idle frame allocates nothing.
#include "engine/core/Component.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/TestApp.h"
#include "tests/support/CountAllocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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

// The counter must see what a library allocates, not only operator new, or a frame that allocates
// inside SDL or the C library would look clean.
TEST(AllocationCounter, SeesOperatorNewMallocCallocReallocAndAllocationsInsideTheCLibrary) {
    if (!engine::test::CountsMallocCalls()) GTEST_SKIP() << "AddressSanitizer owns malloc here: only operator new is counted";
    struct Case {
        const char* what;
        void (*allocate)();
    };
    const Case cases[] = {
        // Through volatile pointers: an optimiser may drop an allocation freed unused.
        {"operator new", [] {
             int* volatile p = new int(1);
             delete p;
         }},
        {"malloc", [] {
             void* volatile p = std::malloc(24);
             std::free(p);
         }},
        {"calloc", [] {
             void* volatile p = std::calloc(3, 8);
             std::free(p);
         }},
        {"realloc", [] {
             void* volatile p = std::realloc(nullptr, 40);
             std::free(p);
         }},
        {"strdup in the C library", [] {
             char* volatile p = strdup("counted");
             std::free(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        long before = engine::test::AllocationCount();
        c.allocate();
        EXPECT_EQ(engine::test::AllocationCount() - before, 1);
    }
}
