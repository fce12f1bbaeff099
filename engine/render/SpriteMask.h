#pragma once
// A plain mask: a rectangle or a circle (an ellipse when scaled) in its object's local space,
// centred on the object. Sprites that opt in (MaskInteraction VisibleInsideMask and SetMask) are
// cut to it on the CPU, texture coordinates and all, so the cut edge is exact and costs nothing on
// the device. The mask itself draws nothing. Only convex shapes and "visible inside" exist; masking
// by a sprite's alpha is not supported.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {

enum class SpriteMaskShape { Rectangle, Circle };

class SpriteMask final : public Component {
public:
    SpriteMaskShape Shape = SpriteMaskShape::Rectangle;
    // Width and height in local units (a circle's diameter).
    Vector2 Size{1.0f, 1.0f};

    // The mask's outline in world space, counter-clockwise (a circle as a 48-gon).
    void WorldPolygon(std::vector<Vector2>& out) const;
};

} // namespace engine
