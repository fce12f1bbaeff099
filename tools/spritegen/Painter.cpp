/*
 * Turns shapes into pixels by one route: a shape method gives Fill a bounding box and an inside
 * test, Fill measures how much of a pixel is covered, and Blend lays the colour over what is
 * there. Later shapes cover earlier ones, so the order of calls is the order of depth. Grow just
 * computes points, for a caller to paint as an outline before the shape itself. ToBytes reads the
 * finished canvas and leaves it unchanged.
 */
#include "tools/spritegen/Painter.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

Rgba Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Clamping works per channel, so a bright colour can shift in hue: red 0.96 times 1.1 stops at 1
// while green and blue still grow.
Rgba Shade(Rgba color, float factor) {
    return {std::clamp(color.r * factor, 0.0f, 1.0f), std::clamp(color.g * factor, 0.0f, 1.0f),
            std::clamp(color.b * factor, 0.0f, 1.0f), color.a};
}

Rgba WithAlpha(Rgba color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Painter::Painter(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

// Does no bounds check: x and y must lie on the canvas, which Fill ensures by clipping its box.
void Painter::Blend(int x, int y, Rgba color, float coverage) {
    Rgba& target = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    float alpha = color.a * coverage;
    float outAlpha = alpha + target.a * (1.0f - alpha);
    if (outAlpha <= 0.0f) return;
    auto mix = [&](float source, float destination) {
        // Dividing by the new alpha keeps the colour straight: red at alpha 0.5 on a clear pixel
        // stays full red with alpha 0.5. The return above prevents a division by zero.
        return (source * alpha + destination * target.a * (1.0f - alpha)) / outAlpha;
    };
    target = {mix(color.r, target.r), mix(color.g, target.g), mix(color.b, target.b), outAlpha};
}

void Painter::Fill(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Rgba color) {
    constexpr int kSamples = 4;
    // The box just picks the whole pixels to test, with a margin on the right and bottom. The
    // inside test must therefore hold its own limits, or paint can spill past the box.
    int left = std::max(0, static_cast<int>(std::floor(x0)));
    int top = std::max(0, static_cast<int>(std::floor(y0)));
    int right = std::min(_width, static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(_height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            int hits = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, so a vertical edge through its
            // middle gives 8 hits of 16 and a coverage of 0.5.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples))
                        ++hits;
            if (hits > 0) Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void Painter::Circle(float cx, float cy, float radius, Rgba color) { Ellipse(cx, cy, radius, radius, color); }

void Painter::Ellipse(float cx, float cy, float rx, float ry, Rgba color) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry,
         [=](float x, float y) {
             float dx = (x - cx) / rx, dy = (y - cy) / ry;
             return dx * dx + dy * dy <= 1.0f;
         },
         color);
}

void Painter::Ring(float cx, float cy, float outer, float inner, Rgba color) {
    Fill(cx - outer, cy - outer, cx + outer, cy + outer,
         [=](float x, float y) {
             float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
             return d <= outer * outer && d >= inner * inner;
         },
         color);
}

void Painter::Rect(float x0, float y0, float x1, float y1, Rgba color) {
    Fill(x0, y0, x1, y1, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, color);
}

void Painter::RoundedRect(float x0, float y0, float x1, float y1, float radius, Rgba color) {
    // Caps the radius at half the shorter side: a 6 x 20 box with radius 8 gets 3. A larger one
    // would cross the limits of the clamps below, which std::clamp does not allow.
    radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
    Fill(x0, y0, x1, y1,
         [=](float x, float y) {
             if (x < x0 || x > x1 || y < y0 || y > y1) return false;
             // The nearest point of the box shrunk by radius. Along a straight side one offset is
             // zero; in a corner the distance is to the centre of the arc.
             float nx = std::clamp(x, x0 + radius, x1 - radius), ny = std::clamp(y, y0 + radius, y1 - radius);
             return (x - nx) * (x - nx) + (y - ny) * (y - ny) <= radius * radius;
         },
         color);
}

void Painter::Polygon(const std::vector<Point>& points, Rgba color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Fill(x0, y0, x1, y1,
         [&points](float x, float y) {
             bool inside = false;
             for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                 const Point& a = points[i];
                 const Point& b = points[j];
                 // Counts the edges crossed to the right of the sample; an odd count means inside.
                 // Comparing both ends with > counts a shared corner once and skips level edges,
                 // so b.y - a.y is never zero here.
                 if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
             }
             return inside;
         },
         color);
}

std::vector<Point> Painter::Grow(const std::vector<Point>& convex, float distance) {
    // Each edge moves out along its normal; the new corners are where neighbouring edges meet.
    size_t n = convex.size();
    if (n < 3) return convex;
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = convex[i];
        const Point& b = convex[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the summed area tells which way the points run, so the normals point outwards
    // for either order.
    float side = area > 0.0f ? 1.0f : -1.0f;
    struct Line {
        Point P, D;
    };
    std::vector<Line> lines(n);
    for (size_t i = 0; i < n; ++i) {
        const Point& a = convex[i];
        const Point& b = convex[(i + 1) % n];
        float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // Neighbouring points must differ, because the edge length divides here.
        float nx = side * dy / length, ny = -side * dx / length;
        lines[i] = {{a.x + nx * distance, a.y + ny * distance}, {dx, dy}};
    }
    std::vector<Point> grown(n);
    for (size_t i = 0; i < n; ++i) {
        const Line& l1 = lines[(i + n - 1) % n];
        const Line& l2 = lines[i];
        float cross = l1.D.x * l2.D.y - l1.D.y * l2.D.x;
        // Almost parallel edges have no usable meeting point, so the moved start of the second
        // edge serves as the corner.
        if (std::fabs(cross) < 1e-6f) {
            grown[i] = l2.P;
            continue;
        }
        // Finds where the first moved edge meets the second. A square from (0, 0) to (10, 10)
        // grown by 2.5 gets (-2.5, -2.5) as its first corner; a sharper corner moves further out.
        float t = ((l2.P.x - l1.P.x) * l2.D.y - (l2.P.y - l1.P.y) * l2.D.x) / cross;
        grown[i] = {l1.P.x + l1.D.x * t, l1.P.y + l1.D.y * t};
    }
    return grown;
}

std::vector<uint8_t> Painter::ToBytes() const {
    // A clear pixel takes the colour of a painted neighbour: smooth scaling blends edges with it,
    // and black there would draw a dark fringe round every shape.
    std::vector<uint8_t> bytes(_pixels.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Rgba p = At(x, y);
            if (p.a <= 0.0f) {
                p = {};
                for (int dy = -1; dy <= 1 && p.a <= 0.0f; ++dy)
                    for (int dx = -1; dx <= 1 && p.a <= 0.0f; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // Reads the canvas and not the bytes, so a borrowed colour spreads one
                        // pixel and no further. The first painted neighbour ends both loops; with
                        // none, the pixel stays black and clear.
                        if (nx >= 0 && ny >= 0 && nx < _width && ny < _height && At(nx, ny).a > 0.0f) p = At(nx, ny);
                    }
                p.a = 0.0f;
            }
            uint8_t* out = &bytes[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
            out[0] = byte(p.r);
            out[1] = byte(p.g);
            out[2] = byte(p.b);
            out[3] = byte(p.a);
        }
    return bytes;
}

} // namespace spritegen
