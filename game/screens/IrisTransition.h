#pragma once
// The iris transition's template ("IrisTransition", key "Iris"): a navy ring drawn by code grows
// from the centre until its band covers the screen, a navy cover hides the hole, the windows change
// hands, and the ring shrinks away again (scaled time).
#include "framework/core/ObjectTemplate.h"

namespace game {

class IrisTransition {
public:
    static constexpr const char* TEMPLATE_NAME = "IrisTransition";
    // The ring at scale 1, in reference-canvas pixels; its hole is a tenth of it across.
    static constexpr float RING_SIDE = 1000.0f;
    static constexpr float FILLED_SCALE = 4.0f;
    static constexpr float ONE_WAY_SECONDS = 0.35f;
    static constexpr float HIDDEN_SECONDS = 0.2f;
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
