/*
 * Adds the frame's gameplay time to each waiting car's stop and removes the component when the
 * time is reached, which puts the car back into LSCarMovement's filter.
 */
#include "game/world/LSCarDelay.h"

#include "game/core/MGameplayTime.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"

namespace game {

void LSCarDelay::Run(LightSystemGroup& group) {
    LightWorld& world = group.World();
    LightPool<LCCarDelay>& delays = world.GetPool<LCCarDelay>();
    const float dt = MGameplayTime::DeltaTime();
    world.Filter(LightWorld::Mask<LCCarDelay>(), 0, 512).ForEach([&](int car) {
        LCCarDelay& delay = delays.Get(car);
        delay.TimePassed += dt;
        if (delay.TimePassed >= delay.Delay) world.Del<LCCarDelay>(car);
    });
}

} // namespace game
