/*
 * Turns polygons into white textures whose alpha holds how much of each pixel the shape covers,
 * wrapped in sprites together with the world rectangle they stand for. Fill and Outline work the
 * same way: MakeCanvas fixes the grid and its density, a float buffer collects coverage, and
 * Finish turns that buffer into the sprite. Fill adds up partial spans of scanlines, while Outline
 * keeps the largest value an edge gives a pixel. World y points up while rows run down from the
 * top, so both convert between the two.
 */
#include "game/map/MapShapeRasterizer.h"

#include "engine/render/Texture.h"
#include "game/map/model/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {

struct Canvas {
    int Width = 1;
    int Height = 1;
    float PixelsPerUnit = 1.0f;
    engine::Rect World;
};

// The pixel grid over a world rectangle grown by margin, with its density lowered when a side
// would pass the cap.
Canvas MakeCanvas(const MapRect& bounds, float margin, float pixelsPerUnit) {
    Canvas c;
    const float width = bounds.Width + 2.0f * margin;
    const float height = bounds.Height + 2.0f * margin;
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const float longest = std::max(width, height);
    // The longest side sets the density for both axes, so pixels stay square: 40 units at 100
    // pixels each would need 4000, so the density drops to 2048 / 40 = 51.2.
    if (longest * ppu > MapShapeRasterizer::kMaxTextureSide) ppu = MapShapeRasterizer::kMaxTextureSide / longest;
    c.PixelsPerUnit = ppu;
    c.Width = std::max(1, static_cast<int>(std::ceil(width * ppu)));
    c.Height = std::max(1, static_cast<int>(std::ceil(height * ppu)));
    // The grid is whole pixels: the world rectangle is what those pixels cover.
    c.World = {bounds.X - margin, bounds.Y - margin, c.Width / ppu, c.Height / ppu};
    return c;
}

MapShapeSprite Finish(const Canvas& c, const std::vector<float>& coverage, const std::string& name) {
    std::vector<engine::Color32> pixels(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        const float a = std::clamp(coverage[i], 0.0f, 1.0f);
        pixels[i] = {255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)};
    }
    auto texture = engine::Texture::Create(name, c.Width, c.Height, std::move(pixels));
    return {engine::Sprite::Create(texture, c.PixelsPerUnit), c.World};
}

MapShapeSprite Empty(const std::string& name) {
    auto texture = engine::Texture::Create(name, 1, 1, {engine::Color32{255, 255, 255, 0}});
    return {engine::Sprite::Create(texture, 1.0f), {0.0f, 0.0f, 1.0f, 1.0f}};
}

} // namespace

MapShapeSprite MapShapeRasterizer::Fill(const MapPolygon& polygon, float pixelsPerUnit, const std::string& name) {
    if (polygon.size() < 3) return Empty(name);
    const Canvas c = MakeCanvas(MapGeometry::Bounds(polygon), 1.0f / std::max(pixelsPerUnit, 1.0f), pixelsPerUnit);
    std::vector<float> coverage(static_cast<size_t>(c.Width) * c.Height, 0.0f);
    std::vector<float> crossings;
    constexpr int kSubRows = 4;
    const size_t n = polygon.size();
    for (int row = 0; row < c.Height; ++row) {
        float* line = coverage.data() + static_cast<size_t>(row) * c.Width; // row 0 is the top
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Pixel space with y up from the bottom edge of the canvas.
            const float py = static_cast<float>(c.Height - row) - (sub + 0.5f) / kSubRows;
            // Sub-rows are sampled at their middles: in a canvas 10 pixels high, row 0 takes py
            // 9.875, 9.625, 9.375 and 9.125.
            const float wy = c.World.y + py / c.PixelsPerUnit;
            crossings.clear();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const MapPoint& a = polygon[i];
                const MapPoint& b = polygon[j];
                // Only edges with one end above the line count. A corner lying exactly on it
                // belongs to the lower side, so a ring passing through it crosses once, and
                // horizontal edges drop out, which keeps the division below from hitting zero.
                if ((a.Y > wy) != (b.Y > wy)) {
                    const float wx = a.X + (wy - a.Y) * (b.X - a.X) / (b.Y - a.Y);
                    crossings.push_back((wx - c.World.x) * c.PixelsPerUnit);
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Even-odd spans, each pixel getting the share of the span that covers it.
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const float x0 = std::clamp(crossings[k], 0.0f, static_cast<float>(c.Width));
                const float x1 = std::clamp(crossings[k + 1], 0.0f, static_cast<float>(c.Width));
                if (x1 <= x0) continue;
                const int first = static_cast<int>(x0);
                // A span ending at the right border has x1 equal to Width, one past the last
                // index, so last is held back and that pixel still gets its share up to the
                // border.
                const int last = std::min(static_cast<int>(x1), c.Width - 1);
                constexpr float share = 1.0f / kSubRows;
                if (first == last) {
                    line[first] += (x1 - x0) * share;
                    continue;
                }
                // For a span from 2.25 to 5.5, pixel 2 gets 0.75 of the share, pixels 3 and 4 all
                // of it and pixel 5 half.
                line[first] += (first + 1 - x0) * share;
                for (int x = first + 1; x < last; ++x) line[x] += share;
                line[last] += (x1 - last) * share;
            }
        }
    }
    return Finish(c, coverage, name);
}

MapShapeSprite MapShapeRasterizer::Outline(const MapPolygon& polygon, float width, float pixelsPerUnit,
                                           const std::string& name) {
    if (polygon.size() < 2 || width <= 0.0f) return Empty(name);
    const float half = width * 0.5f;
    const Canvas c = MakeCanvas(MapGeometry::Bounds(polygon), half + 2.0f / std::max(pixelsPerUnit, 1.0f), pixelsPerUnit);
    std::vector<float> coverage(static_cast<size_t>(c.Width) * c.Height, 0.0f);
    const float halfPx = half * c.PixelsPerUnit;
    const float reach = halfPx + 1.0f;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        // Segment in pixel space, y down like the rows.
        const MapPoint& wa = polygon[i];
        const MapPoint& wb = polygon[(i + 1) % n];
        const float ax = (wa.X - c.World.x) * c.PixelsPerUnit, ay = (c.World.YMax() - wa.Y) * c.PixelsPerUnit;
        const float bx = (wb.X - c.World.x) * c.PixelsPerUnit, by = (c.World.YMax() - wb.Y) * c.PixelsPerUnit;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - reach)));
        const int x1 = std::min(c.Width - 1, static_cast<int>(std::ceil(std::max(ax, bx) + reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - reach)));
        const int y1 = std::min(c.Height - 1, static_cast<int>(std::ceil(std::max(ay, by) + reach)));
        const float dx = bx - ax, dy = by - ay;
        const float lengthSq = dx * dx + dy * dy;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // The nearest point of the segment, as a fraction of its length. Two equal corners
                // give length zero, where t stays 0 and the distance is taken to that one point.
                float t = lengthSq > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / lengthSq : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float ex = ax + t * dx - px, ey = ay + t * dy - py;
                // Falls from 1 to 0 over one pixel centred on the band's edge: with halfPx 2, a
                // distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
                const float a = std::clamp(halfPx + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
                float& cell = coverage[static_cast<size_t>(y) * c.Width + x];
                // Neighbouring segments overlap at their shared corner; taking the larger value
                // keeps their soft edges from adding up to a darker spot there.
                cell = std::max(cell, a);
            }
        }
    }
    return Finish(c, coverage, name);
}

} // namespace game
