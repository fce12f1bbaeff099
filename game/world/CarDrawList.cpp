/*
 * Prepares the list for refilling and computes the stamp that tells whether it is stale.
 */
#include "game/world/CarDrawList.h"

#include "game/world/LCCarDelay.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LightWorld.h"

namespace game {

void CarDrawList::Start(int room) {
    // A negative room counts as zero.
    const size_t n = static_cast<size_t>(room > 0 ? room : 0);
    if (_cars.size() < n) _cars.resize(n);
    _count = 0;
    // Keeps the list stale until Written is called after the refill.
    _stamp = kNeverWritten;
}

uint64_t CarDrawList::Stamp(LightWorld& world) {
    return world.GetPool<LCCarMovement>().Changes() + world.GetPool<LCCarView>().Changes() +
           world.GetPool<LCCarDelay>().Changes() + world.GetPool<LCCarDeletion>().Changes();
}

} // namespace game
