/*
 * Tests the entity store by itself, with no scene or managers: records are attached to entity ids,
 * and filters keep the entities that have the required types and none of the excluded ones.
 * Filters follow each change, but changes made inside ForEach wait until the iteration ends,
 * except that an entity deleted meanwhile is no longer visited.
 */
#include "game/world/LightWorld.h"

#include "game/world/LCCarDelay.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCarMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Sorted, so the tests compare which entities are visited and do not depend on the order.
std::vector<int> Visit(LightFilter& filter) {
    std::vector<int> seen;
    filter.ForEach([&](int e) { seen.push_back(e); });
    std::sort(seen.begin(), seen.end());
    return seen;
}

TEST(LightWorld, RecordsAreZeroFilledAndFiltersFollowRequiredAndExcludedTypes) {
    LightWorld world;
    const int a = world.NewEntity(), b = world.NewEntity(), c = world.NewEntity();
    world.Add<LCCarDelay>(a) = {3.0f, 1.0f};
    world.Del<LCCarDelay>(a);
    EXPECT_EQ(world.Add<LCCarDelay>(a).Delay, 0.0f); // a new record, not the old one
    world.Add<LCCarMovement>(b);
    world.Add<LCCarMovement>(c);
    LightFilter& moving = world.Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 512);
    // The masks alone identify a filter: asking again with a capacity of 16 returns the one made
    // with 512.
    EXPECT_EQ(&moving, &world.Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 16));
    EXPECT_EQ(Visit(moving), (std::vector<int>{b, c}));
    world.Add<LCCarDelay>(c);
    // Entity a now has movement, but its delay still keeps it out; c has just left for the same
    // reason, so only b remains.
    world.Add<LCCarMovement>(a);
    EXPECT_EQ(Visit(moving), (std::vector<int>{b}));
    // Ending the delay leaves the car alive with its other components.
    world.Del<LCCarDelay>(c);
    EXPECT_TRUE(world.IsAlive(c));
    EXPECT_TRUE(world.Has<LCCarMovement>(c));
    EXPECT_EQ(Visit(moving), (std::vector<int>{b, c}));
}

TEST(LightWorld, ChangesDuringAnIterationApplyAfterIt) {
    LightWorld world;
    std::vector<int> cars;
    for (int i = 0; i < 4; ++i) {
        cars.push_back(world.NewEntity());
        world.Add<LCCarMovement>(cars.back());
    }
    LightFilter& moving = world.Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 512);
    LightFilter& stopped = world.Filter(LightWorld::Mask<LCCarDelay>(), 0, 512);
    std::vector<int> seen;
    moving.ForEach([&](int e) {
        seen.push_back(e);
        if (e == cars[0]) world.Add<LCCarDelay>(cars[0]); // leaves after the iteration
        if (e == cars[1]) world.DelEntity(cars[3]);       // not visited any more
        if (e == cars[2]) {
            const int late = world.NewEntity();
            world.Add<LCCarMovement>(late); // joins after the iteration
        }
        // Stays at 4 even after car 3 is deleted, as the count is also brought up to date only
        // after the iteration.
        EXPECT_EQ(moving.Count(), 4);
    });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(moving.Count(), 3); // cars 1 and 2 and the late one
    EXPECT_EQ(Visit(stopped), (std::vector<int>{cars[0]}));
}

TEST(LightWorld, GrowsPastItsStartingCapacitiesAndReusesEndedIds) {
    // Starts with capacities of 4, so 3000 entities force the storage to grow many times.
    LightWorld world(LightWorldConfig{4, 4, 4, 4, 4});
    std::vector<int> ids;
    for (int i = 0; i < 3000; ++i) {
        ids.push_back(world.NewEntity());
        // Each record carries its own number, so one lost or mixed up by growth or by the
        // deletions would show.
        world.Add<LCCarMovement>(ids.back()).TravelTime = static_cast<float>(i);
    }
    EXPECT_EQ(world.AliveCount(), 3000);
    // Ends every second entity, leaving 1500 whose records must be untouched.
    for (int i = 0; i < 3000; i += 2) world.DelEntity(ids[static_cast<size_t>(i)]);
    for (int i = 1; i < 3000; i += 2) EXPECT_EQ(world.Get<LCCarMovement>(ids[static_cast<size_t>(i)]).TravelTime, static_cast<float>(i));
    const int reused = world.NewEntity();
    // 3000 ids were handed out before, so a number below 3000 is one of the ended ones. It must
    // come back without its old movement, which also keeps the last count at 1500.
    EXPECT_LT(reused, 3000);
    EXPECT_FALSE(world.Has<LCCarMovement>(reused));
    EXPECT_EQ(world.Filter(LightWorld::Mask<LCCarMovement>(), 0, 8).Count(), 1500);
}

} // namespace
} // namespace game
