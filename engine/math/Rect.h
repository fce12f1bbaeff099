/*
 * Holds a rectangle as a corner plus a size and derives the far edges, centre and tests from them
 * on demand.
 */
#pragma once
// An axis-aligned rectangle: position is the minimum corner.
#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // The corners aren't sorted, so min must not exceed max on either axis, or the size turns
    // negative.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Touching edges don't overlap, though Contains accepts them: rectangles spanning x 0..1 and
    // 1..2 can both contain a point at x = 1 yet don't overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
