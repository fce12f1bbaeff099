/*
 * Turns the outline into world space: each point takes the offset in local space first, then the
 * whole transform.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Vector3, WorldShape& shape) const {
    shape.IsCircle = false;
    for (Vector2 point : _points)
        shape.Points.push_back(localToWorld.MultiplyPoint3x4(Vector3(point + GetOffset())).XY());
}

} // namespace engine
