#pragma once
// One lane quad drawn by instancing; a road has two. Grades 1 to 3 are drawn.
#include "engine/math/Matrix4x4.h"

namespace game {

struct LCRoadView {
    bool ShouldDraw = false;
    int Grade = 0;
    engine::Matrix4x4 TRSMatrix;
};

} // namespace game
