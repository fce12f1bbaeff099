#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (UiScaleMode == ScaleMode::ConstantPixelSize) return ScaleFactorValue > 0.0f ? ScaleFactorValue : 1.0f;
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    // Blending logarithms keeps the result fair: a screen twice as wide and half as tall as the
    // reference gives 1 at a match of 0.5, where a straight blend would give 1.25.
    float logWidth = std::log2(screenSize.x / ReferenceResolution.x);
    float logHeight = std::log2(screenSize.y / ReferenceResolution.y);
    float blended = Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(MatchWidthOrHeight));
    return std::exp2(blended);
}

} // namespace engine
