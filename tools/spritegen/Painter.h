#pragma once
// A small RGBA canvas that the sprite art is painted on: filled shapes with smooth edges (each pixel
// takes 4 x 4 samples), painted over what is there with straight alpha. Coordinates are pixels with
// y running down, as image rows do.
#include <cstdint>
#include <functional>
#include <vector>

namespace spritegen {

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// 0xRRGGBB with an alpha of 0..1.
Rgba Hex(uint32_t rgb, float alpha = 1.0f);
// The colour with its red, green and blue multiplied by factor (below 1 darker, above 1 lighter).
Rgba Shade(Rgba color, float factor);
Rgba WithAlpha(Rgba color, float alpha);

struct Point {
    float x = 0.0f, y = 0.0f;
};

class Painter {
public:
    Painter(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Paints colour wherever inside(x, y) holds within the box (x0, y0)-(x1, y1).
    void Fill(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Rgba color);

    void Circle(float cx, float cy, float radius, Rgba color);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba color);
    void Ring(float cx, float cy, float outer, float inner, Rgba color);
    void Rect(float x0, float y0, float x1, float y1, Rgba color);
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, Rgba color);
    // Any simple polygon (even-odd rule).
    void Polygon(const std::vector<Point>& points, Rgba color);
    // A convex polygon grown outwards by distance: outlines behind a shape.
    static std::vector<Point> Grow(const std::vector<Point>& convex, float distance);

    Rgba At(int x, int y) const { return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)]; }
    // Bytes r, g, b, a for each pixel, top row first.
    std::vector<uint8_t> ToBytes() const;

private:
    void Blend(int x, int y, Rgba color, float coverage);

    int _width;
    int _height;
    std::vector<Rgba> _pixels;
};

} // namespace spritegen
