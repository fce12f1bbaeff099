// Counts heap allocations in this test program: the connectivity status is read every frame, so
// asking must not read the machine's interfaces (which allocates) each time.
#include "engine/device/Reachability.h"

#include "tests/support/TestApp.h"
#include "tests/support/CountAllocations.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::test {
namespace {

TEST(ReachabilityAllocations, AskingEveryFrameReadsTheMachineAtMostOnceASecond) {
    unsetenv("TESSMARK_REACHABILITY");
    Reachability::SetOverride(std::nullopt);
    TestApp app;
    const NetworkReachability first = Reachability::Get();

    long before = AllocationCount();
    for (int frame = 0; frame < 50; ++frame) {
        app.AdvanceRealTime(0.016);
        EXPECT_EQ(Reachability::Get(), first);
    }
    EXPECT_EQ(AllocationCount() - before, 0) << "0.8 s of frames answer from the last reading";

    const long reads = Reachability::MachineReads();
    app.AdvanceRealTime(0.25);
    before = AllocationCount();
    Reachability::Get();
    EXPECT_EQ(Reachability::MachineReads(), reads + 1) << "past a second the interfaces are read again";
    if (CountsMallocCalls()) {
        EXPECT_EQ(AllocationCount() - before, 0) << "and a read that is not the first allocates nothing";
    }
}

} // namespace
} // namespace engine::test
