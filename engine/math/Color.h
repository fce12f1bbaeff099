/*
 * Provides a float colour for arithmetic and a byte colour for storage, with conversions between
 * them. Operators do not clamp, so sums and products may leave [0, 1] until ToColor32 brings them
 * back into range.
 */
#pragma once
// Colours as floats in [0, 1], alpha last; Color32 for bytes.
#include <algorithm>
#include <cstdint>

namespace engine {

// Defaults to opaque black, whereas a default Color is opaque white.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well; use WithAlpha afterwards to keep the original opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(Color a, Color b, float t) {
        // Limits t to [0, 1], so the result never runs past either end: t = 1.5 gives b.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // From 0xRRGGBB or 0xRRGGBBAA written as text "#RRGGBB" / "#RRGGBBAA" (answers false if malformed).
    static bool TryParseHex(const char* text, Color& out);
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color32 ToColor32() const {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding 0.5 rounds to nearest: 0.5 * 255 + 0.5 = 128.
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
};

} // namespace engine
