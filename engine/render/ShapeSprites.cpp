/*
 * Computes white shapes pixel by pixel on the CPU and wraps each texture in a sprite. Circle,
 * Ring, RoundedRect and Polygon take the same path: they build a cache key from the values that
 * shape the pixels, then hand TextureCache a callback that runs a coverage function through
 * Rasterize. Coverage ends up in alpha alone. pixelsPerUnit stays out of the key, since it changes
 * the sprite and not the pixels, so sprites of different world sizes can share one texture.
 */
#include "engine/render/ShapeSprites.h"

#include "engine/math/Mathf.h"
#include "engine/render/TextureCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Rows go top first; coverage gets pixel-centre coordinates with y up, as the shapes are written.
std::shared_ptr<Texture> Rasterize(const std::string& name, int width, int height,
                                   const std::function<float(float x, float y)>& coverage) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        // With a height of 4, row 0 samples y = 3.5 and row 3 samples y = 0.5.
        float y = static_cast<float>(height - row) - 0.5f;
        for (int x = 0; x < width; ++x) {
            float a = Mathf::Clamp01(coverage(static_cast<float>(x) + 0.5f, y));
            // White even where clear, so filtering never darkens the edge.
            pixels[static_cast<size_t>(row) * width + x] = {255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)};
        }
    }
    return Texture::Create(name, width, height, std::move(pixels));
}

// A signed distance in pixels (negative inside) to a one-pixel-wide anti-aliased coverage.
float Edge(float distance) { return Mathf::Clamp01(0.5f - distance); }

// Signed distance from a point to a box centred on the origin, negative inside. The box is shrunk
// by radius, measured against, then grown back, which rounds the corners. For half sizes 10 and 5
// with radius 2, the point (10, 0) gives q = (2, -3) and a distance of 2 + 0 - 2 = 0, on the edge;
// the centre gives 0 - 3 - 2 = -5. radius must not exceed either half size.
float RoundedBoxDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    float qx = std::fabs(x) - (halfWidth - radius);
    float qy = std::fabs(y) - (halfHeight - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Even-odd test: a ray towards +x flips the answer at each edge it crosses. An empty list answers
// false, as the loop never runs.
bool InsidePolygon(const std::vector<Vector2>& points, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        // Comparing with > at both ends counts a corner shared by two edges once, and skips level
        // edges, so the division never meets a zero height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}
} // namespace

std::shared_ptr<Sprite> ShapeSprites::Circle(int diameter, float pixelsPerUnit) {
    diameter = std::max(diameter, 1);
    std::string key = fmt::format("shape:circle:{}", diameter);
    auto texture = TextureCache::GetOrCreate(key, [&] {
        float r = diameter * 0.5f;
        return Rasterize(key, diameter, diameter, [r](float x, float y) {
            return Edge(std::hypot(x - r, y - r) - r);
        });
    });
    return Sprite::Create(texture, pixelsPerUnit);
}

std::shared_ptr<Sprite> ShapeSprites::Ring(int diameter, float thickness, float pixelsPerUnit) {
    diameter = std::max(diameter, 1);
    std::string key = fmt::format("shape:ring:{}:{:.2f}", diameter, thickness);
    auto texture = TextureCache::GetOrCreate(key, [&] {
        float r = diameter * 0.5f;
        float inner = std::max(r - thickness, 0.0f);
        return Rasterize(key, diameter, diameter, [r, inner](float x, float y) {
            float d = std::hypot(x - r, y - r);
            // The smaller of the outer and inner coverage keeps only the band between them. With
            // diameter 64 and thickness 4 the radii are 32 and 28: d = 30 is fully covered, d = 28
            // is half covered.
            return std::min(Edge(d - r), Edge(inner - d));
        });
    });
    return Sprite::Create(texture, pixelsPerUnit);
}

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(int width, int height, float radius, float pixelsPerUnit) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Clamped before the key is built, so any radius too large for the box shares the texture of
    // the largest one that fits.
    radius = Mathf::Clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    std::string key = fmt::format("shape:roundedrect:{}x{}:{:.2f}", width, height, radius);
    auto texture = TextureCache::GetOrCreate(key, [&] {
        float hw = width * 0.5f, hh = height * 0.5f;
        return Rasterize(key, width, height, [hw, hh, radius](float x, float y) {
            return Edge(RoundedBoxDistance(x - hw, y - hh, hw, hh, radius));
        });
    });
    // Rounded up so the whole corner lies in the fixed part of a nine-slice: radius 7.5 gives a
    // border of 8.
    float border = std::ceil(radius);
    return Sprite::Create(texture, pixelsPerUnit, {0.5f, 0.5f}, {border, border, border, border});
}

std::shared_ptr<Sprite> ShapeSprites::Polygon(const std::vector<Vector2>& points, int width, int height,
                                              float pixelsPerUnit) {
    // The key carries every point, so two polygons never share a texture by accident.
    std::string key = fmt::format("shape:polygon:{}x{}", width, height);
    for (const Vector2& p : points) key += fmt::format(":{:.2f},{:.2f}", p.x, p.y);
    auto texture = TextureCache::GetOrCreate(key, [&] {
        if (points.size() < 3) return Rasterize(key, width, height, [](float, float) { return 0.0f; });
        // 4x4 samples a pixel: any simple polygon, even-odd, with soft edges.
        return Rasterize(key, width, height, [&points](float x, float y) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (InsidePolygon(points, x - 0.5f + (sx + 0.5f) / 4.0f, y - 0.5f + (sy + 0.5f) / 4.0f)) ++hits;
            return hits / 16.0f;
        });
    });
    return Sprite::Create(texture, pixelsPerUnit);
}

std::shared_ptr<Texture> ShapeSprites::White() {
    return TextureCache::GetOrCreate("shape:white", [] {
        auto texture = Texture::Create("shape:white", 1, 1, {Color32{255, 255, 255, 255}});
        texture->Filter = TextureFilter::Point;
        return texture;
    });
}

} // namespace engine
