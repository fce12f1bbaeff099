// GCC 12 takes the counting allocator's free() for a mismatch once it inlines it into the test
// framework's own code in this file: a false positive, every form here allocates with malloc or
// aligned_alloc and frees with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "game/world/MFastWorld.h"

#include "tests/game/world/CarWorldFixture.h"
#include "tests/support/CountAllocations.h"


namespace game::test {
namespace {

using LightWorldFrame = CarWorldFixture;

// 10,000 cars on road 0-1, each on a leg far too long to end during the test.
void AddCars(LightWorld& world, CPairedRoad* road, CCity* home) {
    for (int i = 0; i < 10000; ++i) {
        const int car = world.NewEntity();
        LCCarMovement& m = world.Add<LCCarMovement>(car);
        m.StartPos = road->Lane1.StartPos;
        m.FinishPos = road->Lane1.EndPos;
        m.TravelTime = 1.0e6f;
        m.ParentCity = home;
        m.Road = road;
        world.Add<LCCarView>(car);
    }
}

TEST_F(LightWorldFrame, ASteadyFrameOfTenThousandMovingCarsAllocatesNothing) {
    ASSERT_TRUE(Play());
    AddCars(World(), RoadBetween(0, 1), City(0));
    App.StepFrames(2);
    const long before = engine::test::AllocationCount();
    FastWorld->Update();
    FastWorld->LateUpdate();
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
}

TEST_F(LightWorldFrame, AStopThatEndsLetsItsCarMoveInTheSameFrame) {
    ASSERT_TRUE(Play());
    const int car = World().NewEntity();
    LCCarMovement& m = World().Add<LCCarMovement>(car);
    m.StartPos = {0.0f, 0.0f, 0.0f};
    m.FinishPos = {10.0f, 0.0f, 0.0f};
    m.TravelTime = 10.0f;
    m.BackTrip = true;
    World().Add<LCCarDelay>(car).Delay = 0.0f;
    App.Step();
    EXPECT_FALSE(World().Has<LCCarDelay>(car));
    EXPECT_GT(World().Get<LCCarMovement>(car).CurrentTravelTime, 0.0f);
    EXPECT_GT(World().Get<LCCarMovement>(car).Position.x, 0.0f);
}

} // namespace
} // namespace game::test
