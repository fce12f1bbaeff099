/*
 * Turns a mask's shape and size into a world-space outline, which SpriteRenderer then cuts sprites
 * against.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// Replaces whatever out held, so a caller can reuse one buffer. Both shapes are convex, as the
// clipping needs.
void SpriteMask::WorldPolygon(std::vector<Vector2>& out) const {
    out.clear();
    const Matrix4x4& toWorld = GetTransform()->LocalToWorldMatrix();
    float hw = Size.x * 0.5f, hh = Size.y * 0.5f;
    if (Shape == SpriteMaskShape::Rectangle) {
        const Vector3 corners[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
        for (const Vector3& c : corners) out.push_back(toWorld.MultiplyPoint3x4(c).XY());
        return;
    }
    constexpr int kSides = 48; // enough that the cut edge reads as round at phone sizes
    // Starts on the +x side and turns towards +y; unequal hw and hh make an ellipse.
    for (int i = 0; i < kSides; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSides;
        out.push_back(toWorld.MultiplyPoint3x4({std::cos(a) * hw, std::sin(a) * hh, 0.0f}).XY());
    }
}

} // namespace engine
