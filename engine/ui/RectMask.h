#pragma once
// Clips everything drawn below its object to its rect (through the device's clip rect, so edges
// are pixel-exact) and stops raycasts outside it. Masks nest: the clip is the intersection.
// Rotation is not supported: the clip is the rect's screen bounds.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

} // namespace engine
