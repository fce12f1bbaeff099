#pragma once
// One city circle drawn by instancing.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace game {

struct LCCityView {
    bool ShouldDraw = false;
    engine::Vector3 WorldPosition;
    engine::Matrix4x4 TRSMatrix;
};

} // namespace game
