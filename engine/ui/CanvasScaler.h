#pragma once
// Sets its canvas's scale factor so a layout made for one screen fits others. With
// ScaleWithScreenSize the factor follows the screen against ReferenceResolution (the game is laid
// out for a 1080x1920 portrait phone): MatchWidthOrHeight 0 follows the width, 1 the height, and
// values between blend the two on a log scale, so halving one and doubling the other cancel out.
// ConstantPixelSize uses ScaleFactorValue as it is. Pure math: the Canvas reads it when it lays out.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    // 1080x1920: the portrait phone screen the layouts are drawn for.
    Vector2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactorValue = 1.0f;

    // The factor for a screen (or camera rect) of that size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

} // namespace engine
