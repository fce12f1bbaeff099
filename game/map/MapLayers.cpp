/*
 * Enters a name for each of the six map layers in the engine's table; the masks in MapLayers come
 * from the numbers, not these names.
 */
#include "game/map/MapLayers.h"

#include "engine/physics/LayerMask.h"

namespace game {

void MapLayers::Register() {
    engine::LayerMask::SetLayerName(Water, "Water");
    engine::LayerMask::SetLayerName(Cities, "Cities");
    engine::LayerMask::SetLayerName(ClosedAreas, "ClosedAreas");
    engine::LayerMask::SetLayerName(RoadClicks, "RoadClicks");
    engine::LayerMask::SetLayerName(MapButtons, "MapButtons");
    engine::LayerMask::SetLayerName(InputCatcher, "InputCatcher");
}

} // namespace game
