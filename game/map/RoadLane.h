#pragma once
// One lane of a road, a value inside CPairedRoad: the transform of its stretched square, its two
// ends and its light-world entity. Lane1 runs from the road's first city to its second, Lane2 back.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

struct RoadLane {
    engine::Handle<engine::Transform> SquareT;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    int ViewEntity = 0;
};

} // namespace game
