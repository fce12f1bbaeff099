#pragma once
// One collider met by a 3-D ray (Physics::Raycast). Distance runs along the ray; the normal faces
// back along the ray, out of the collider's plane. Collider is valid for the rest of the frame only.
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;

struct RaycastHit {
    Collider2D* Collider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;

    explicit operator bool() const { return Collider != nullptr; }
};

} // namespace engine
