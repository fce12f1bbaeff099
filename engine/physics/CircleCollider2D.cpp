/*
 * Turns the circle's offset and radius into a world-space circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Vector3 lossyScale, WorldShape& shape) const {
    shape.IsCircle = true;
    shape.Center = localToWorld.MultiplyPoint3x4(Vector3(GetOffset())).XY();
    // Absolute values keep mirrored scales from giving a negative radius.
    shape.Radius = _radius * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
}

} // namespace engine
