#pragma once
// White shapes drawn by code with anti-aliased edges, to be tinted by a renderer's colour: circles,
// rings, rounded rectangles and filled polygons. Each shape is made once and kept in the
// TextureCache under its parameters. Sizes are in texture pixels; pixelsPerUnit sets world size.
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

class ShapeSprites {
public:
    static std::shared_ptr<Sprite> Circle(int diameter, float pixelsPerUnit = 100.0f);
    // thickness in pixels, measured inwards from the outer edge.
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness, float pixelsPerUnit = 100.0f);
    // border is set to the radius, so a UI image can nine-slice it.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, float pixelsPerUnit = 100.0f);
    // points in pixels with y up, inside a width x height image; any simple polygon (even-odd fill).
    static std::shared_ptr<Sprite> Polygon(const std::vector<Vector2>& points, int width, int height,
                                           float pixelsPerUnit = 100.0f);
    // A 1x1 white texture: flat colour quads and lines.
    static std::shared_ptr<Texture> White();
};

} // namespace engine
