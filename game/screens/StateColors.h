#pragma once
// One look of a global upgrade button: the colours of its outline, fill and top line, the alpha of
// its two icons, and the colour and font of its two labels. The price label's font stands for the
// text material a look may carry (bold on the money looks).
#include "engine/math/Color.h"

#include <string>

namespace game {

struct StateColors {
    engine::Color OutlineColor;
    engine::Color FillColor;
    engine::Color TopLineColor;
    float IconsAlpha = 1.0f;
    engine::Color ProgressTextColor;
    engine::Color CostTextColor;
    std::string CostTextFont;
};

} // namespace game
