/*
 * Turns the box's size and offset into four world corners for the shared collider code.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Vector3, WorldShape& shape) const {
    shape.IsCircle = false;
    Vector2 half = _size * 0.5f;
    Vector2 center = GetOffset();
    const Vector2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // The matrix comes last, so the offset turns and scales too.
    for (Vector2 corner : corners) shape.Points.push_back(localToWorld.MultiplyPoint3x4(Vector3(center + corner)).XY());
}

} // namespace engine
