#pragma once
// A ray in world space: an origin and a unit direction.
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine
