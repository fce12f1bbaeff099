#pragma once
// The object layers of the continent map, named in one place. The road building casts against
// Cities and the blockers (ClosedAreas for the direct rule, ClosedAreas and Water for the chain rule),
// the camera casts its road taps against RoadClicks, and the pointer events of map objects come from
// Cities, MapButtons and InputCatcher. Water is the engine's built-in layer of that name.
// Register() names the layers in the engine's table; call it once before the first map is built.
#include <cstdint>

namespace game {

constexpr uint32_t MapLayerBit(int layer) { return 1u << layer; }

class MapLayers {
public:
    static constexpr int Water = 4;         // the sea around a continent, lakes and mountains
    static constexpr int Cities = 8;        // the city tap and drag colliders (CCity on the same object)
    static constexpr int ClosedAreas = 9;   // CArea.BlockingCollider: on while an area is not open
    static constexpr int RoadClicks = 10;   // the tap collider of a road, on a child of the road object
    static constexpr int MapButtons = 11;   // the unlock buttons of areas and regions
    static constexpr int InputCatcher = 12; // the camera's surface behind every map object

    static constexpr uint32_t CitiesMask = MapLayerBit(Cities);
    static constexpr uint32_t BlockerAsClosedStateMask = MapLayerBit(ClosedAreas);
    static constexpr uint32_t BlockerAsClosedStateAndWaterMask = MapLayerBit(ClosedAreas) | MapLayerBit(Water);
    static constexpr uint32_t RoadClicksMask = MapLayerBit(RoadClicks);
    // What a camera's pointer raycaster should hit: never the blockers, which carry no handlers and
    // would otherwise hide the input catcher behind them.
    static constexpr uint32_t PointerEventsMask = MapLayerBit(Cities) | MapLayerBit(MapButtons) | MapLayerBit(InputCatcher);

    static void Register();
};

} // namespace game
