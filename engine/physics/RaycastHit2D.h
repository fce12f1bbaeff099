#pragma once
// One collider met by a 2-D query. Collider is valid for the rest of the frame only: keep a
// Handle<Collider2D> to hold on to it longer. Fraction is Distance over the query's length
// (0 for an unlimited ray); Centroid is where a cast circle's centre was at contact.
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* Collider = nullptr;
    Vector2 Point;
    Vector2 Normal;
    Vector2 Centroid;
    float Distance = 0.0f;
    float Fraction = 0.0f;

    explicit operator bool() const { return Collider != nullptr; }
};

} // namespace engine
