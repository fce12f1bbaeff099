#pragma once
// Nine-way alignment for text and layout groups, with the fractions the layout math uses.
#include "engine/math/Vector.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom: measured downwards, as text lines and layout rows run.
inline float VerticalFractionFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

} // namespace engine
