/*
 * Scalar float helpers for clamping, blending, stepping and wrapping, all pure inline functions
 * without shared state.
 */
#pragma once
// Small float helpers with the names game code expects.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0, which keeps the division away from zero.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance is 8e-6 until the larger magnitude passes 8, then grows with it.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Floor rounds down, so negatives wrap upwards: Repeat(-1, 5) is 4. The clamp catches rounding
// past either end.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // PingPong(7, 5) keeps 7 within the period of 10, then folds it to 5 - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline int Sign(float value) { return value >= 0.0f ? 1 : -1; }

} // namespace engine::Mathf
