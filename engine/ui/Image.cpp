/*
 * Builds the triangles of a rectangular image: plain, nine-sliced, with rounded corners, or partly
 * filled. Populate settles colour and texture, BuildQuads divides the screen rect into one to nine
 * quads, and EmitQuad clips each to the filled part before writing it to the draw list. Geometry
 * stays in screen space with y up until EmitPolygon flips it. RoundedSprite has to run before
 * BuildQuads, which only reads the sprite it leaves behind.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// Position and texture coordinate travel together, so a cut edge gets a matching coordinate for
// its new corner.
struct PolyVertex {
    Vector2 Position;
    Vector2 Uv;
};

// Keep a*x + b*y + c >= 0.
struct HalfPlane {
    float A = 0.0f, B = 0.0f, C = 0.0f;
    float Side(Vector2 p) const { return A * p.x + B * p.y + C; }
};

// A quad cut by two half-planes has at most six corners; each cut adds at most one.
constexpr int kMaxPolygon = 8;

struct Polygon {
    PolyVertex Points[kMaxPolygon];
    int Count = 0;
};

// Walks the edges in order, keeping corners on the inner side and adding one where an edge crosses
// the line. Order and convexity survive, so cuts can be chained; a polygon wholly outside ends
// with Count 0.
void ClipPolygon(Polygon& polygon, const HalfPlane& plane) {
    Polygon result;
    for (int i = 0; i < polygon.Count; ++i) {
        const PolyVertex& a = polygon.Points[i];
        const PolyVertex& b = polygon.Points[(i + 1) % polygon.Count];
        float sideA = plane.Side(a.Position);
        float sideB = plane.Side(b.Position);
        if (sideA >= 0.0f && result.Count < kMaxPolygon) result.Points[result.Count++] = a;
        if ((sideA >= 0.0f) != (sideB >= 0.0f) && result.Count < kMaxPolygon) {
            // Distances 3 and -1 give t = 3 / 4, the crossing point. The signs differ here, so the
            // divisor cannot be zero.
            float t = sideA / (sideA - sideB);
            result.Points[result.Count++] = {Vector2::LerpUnclamped(a.Position, b.Position, t),
                                             Vector2::LerpUnclamped(a.Uv, b.Uv, t)};
        }
    }
    polygon = result;
}

// Expects a convex polygon, since it is drawn as a fan from its first corner: four corners give
// triangles 0 1 2 and 0 2 3. Fewer than three corners reserve nothing.
void EmitPolygon(DrawList& list, const Polygon& polygon, Color32 color, int deviceHeight) {
    if (polygon.Count < 3) return;
    DrawList::Span span = list.Reserve(polygon.Count, (polygon.Count - 2) * 3);
    for (int i = 0; i < polygon.Count; ++i) {
        const PolyVertex& point = polygon.Points[i];
        // Flips y: with a device height of 1080, screen y 1000 becomes 80.
        span.Vertices[i] = {{point.Position.x, static_cast<float>(deviceHeight) - point.Position.y}, color, point.Uv};
    }
    for (int i = 0; i < polygon.Count - 2; ++i) {
        span.Indices[i * 3 + 0] = span.BaseVertex;
        span.Indices[i * 3 + 1] = span.BaseVertex + i + 1;
        span.Indices[i * 3 + 2] = span.BaseVertex + i + 2;
    }
}

// Moves the colour towards its target by amount and leaves alpha alone, so fading is unaffected.
// Pure red at half Greyscale has luma 0.299 and becomes about (0.65, 0.15, 0.15).
Color ApplyEffect(Color color, ImageEffect effect, float amount, Color effectColor) {
    amount = Mathf::Clamp01(amount);
    if (effect == ImageEffect::None || amount <= 0.0f) return color;
    Color target = effectColor;
    if (effect == ImageEffect::Greyscale) {
        // Rec. 601 luma: the grey a player reads as equally bright.
        float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        target = Color(luma, luma, luma);
    }
    return {Mathf::Lerp(color.r, target.r, amount), Mathf::Lerp(color.g, target.g, amount),
            Mathf::Lerp(color.b, target.b, amount), color.a};
}

} // namespace

const Sprite* Image::RoundedSprite(float radiusPixels) {
    // Whole pixels keep the number of cached shapes small: 6.4 and 5.8 both use radius 6. The
    // minimum of 1 keeps a tiny radius from asking for a shape without corners.
    int radius = std::max(1, static_cast<int>(std::lround(radiusPixels)));
    if (radius != _roundedRadius || !_rounded) {
        // One sprite per radius for every image: a button that pulses runs through the same few
        // radii again and again, and making its sprite anew at each would allocate every frame.
        static std::unordered_map<int, std::shared_ptr<Sprite>> byRadius;
        // The map keeps its own reference to each sprite, so a shape outlives the images that used
        // it and is found again later.
        std::shared_ptr<Sprite>& shared = byRadius[radius];
        if (!shared) {
            // Corners of radius pixels and a two-pixel middle that stretches.
            int side = radius * 2 + 2;
            shared = ShapeSprites::RoundedRect(side, side, static_cast<float>(radius));
        }
        // Holding the last sprite lets frames with an unchanged radius skip the map.
        _rounded = shared;
        _roundedRadius = radius;
    }
    return _rounded.get();
}

// Returns how many entries of out were filled. A set sprite takes precedence over CornerRadius,
// and the rounded shape is sliced whatever Type says, so its corners do not stretch with the rect.
int Image::BuildQuads(const Rect& screenRect, float screenScale, Quad (&out)[9]) const {
    const Sprite* sprite = _sprite.get();
    bool rounded = sprite == nullptr && CornerRadius > 0.0f && _rounded;
    if (rounded) sprite = _rounded.get();
    if (sprite == nullptr) {
        // The v values are swapped because the rect's lowest y matches the bottom of the texture,
        // where v is largest.
        out[0] = {screenRect.Min(), screenRect.Max(), {0.0f, 1.0f}, {1.0f, 0.0f}};
        return 1;
    }
    Rect uv = sprite->UvRect();
    Vector4 border = sprite->GetBorder();
    bool sliced = rounded || (Type == ImageType::Sliced && (border.x + border.y + border.z + border.w) > 0.0f);
    if (!sliced) {
        out[0] = {screenRect.Min(), screenRect.Max(), {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
        return 1;
    }
    const Texture& texture = *sprite->GetTexture();
    float texWidth = static_cast<float>(std::max(1, texture.Width()));
    float texHeight = static_cast<float>(std::max(1, texture.Height()));
    // A sprite's border is in canvas units at one pixel each; the rounded shape is made at screen size.
    float toScreen = rounded ? 1.0f : screenScale;
    // Border components run left, bottom, right, top.
    float left = border.x * toScreen, bottom = border.y * toScreen, right = border.z * toScreen, top = border.w * toScreen;
    // Borders wider than the rect shrink together, so corners stay round instead of overlapping.
    float fitX = left + right > screenRect.width && left + right > 0.0f ? screenRect.width / (left + right) : 1.0f;
    float fitY = bottom + top > screenRect.height && bottom + top > 0.0f ? screenRect.height / (bottom + top) : 1.0f;
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each. Texture coordinates
    // below use the unscaled border, so the corners are squeezed, not cropped.
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;

    float xs[4] = {screenRect.XMin(), screenRect.XMin() + left, screenRect.XMax() - right, screenRect.XMax()};
    float ys[4] = {screenRect.YMin(), screenRect.YMin() + bottom, screenRect.YMax() - top, screenRect.YMax()};
    // Texture steps are fractions of the whole texture: a border of 16 on a texture 64 wide
    // advances u by 0.25.
    float us[4] = {uv.XMin(), uv.XMin() + border.x / texWidth, uv.XMax() - border.z / texWidth, uv.XMax()};
    // v runs down the texture: the bottom edge of the rect is the largest v.
    float vs[4] = {uv.YMax(), uv.YMax() - border.y / texHeight, uv.YMin() + border.w / texHeight, uv.YMin()};
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border or a middle squeezed away leaves a strip without area; skipping it
            // is why the count can be below nine.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            out[count++] = {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                            {us[column + 1], vs[row + 1]}};
        }
    }
    return count;
}

// The fill is measured against the whole screenRect rather than this quad, so the slices of one
// image fill together as a single shape.
void Image::EmitQuad(const GraphicDrawContext& context, const Quad& quad, Color32 color, const Rect& screenRect) const {
    // Corners run counter-clockwise from the lower left, with y up.
    Polygon polygon;
    polygon.Count = 4;
    polygon.Points[0] = {{quad.Min.x, quad.Min.y}, {quad.UvMin.x, quad.UvMin.y}};
    polygon.Points[1] = {{quad.Max.x, quad.Min.y}, {quad.UvMax.x, quad.UvMin.y}};
    polygon.Points[2] = {{quad.Max.x, quad.Max.y}, {quad.UvMax.x, quad.UvMax.y}};
    polygon.Points[3] = {{quad.Min.x, quad.Max.y}, {quad.UvMin.x, quad.UvMax.y}};

    float fill = Mathf::Clamp01(FillAmount);
    if (Type != ImageType::Filled || fill >= 1.0f) {
        EmitPolygon(*context.List, polygon, color, context.DeviceHeight);
        return;
    }
    if (fill <= 0.0f) return;

    if (Method == FillMethod::Horizontal) {
        // With XMin 100, width 200 and fill 0.25, origin 1 keeps x >= 250 and grows from the
        // right; other origins keep x <= 150 and grow from the left.
        HalfPlane plane = FillOrigin == 1 ? HalfPlane{1.0f, 0.0f, -(screenRect.XMax() - screenRect.width * fill)}
                                          : HalfPlane{-1.0f, 0.0f, screenRect.XMin() + screenRect.width * fill};
        ClipPolygon(polygon, plane);
        EmitPolygon(*context.List, polygon, color, context.DeviceHeight);
        return;
    }
    if (Method == FillMethod::Vertical) {
        // Same as above with y up: origin 1 fills down from the top edge, others up from the
        // bottom.
        HalfPlane plane = FillOrigin == 1 ? HalfPlane{0.0f, 1.0f, -(screenRect.YMax() - screenRect.height * fill)}
                                          : HalfPlane{0.0f, -1.0f, screenRect.YMin() + screenRect.height * fill};
        ClipPolygon(polygon, plane);
        EmitPolygon(*context.List, polygon, color, context.DeviceHeight);
        return;
    }

    // Radial: the sweep is cut into wedges of at most a quarter turn, each convex, so each is
    // two half-planes. Angles are measured in the rect's own proportions, so a quarter fill of a
    // wide rect still reaches its corner.
    static constexpr float kStartAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    Vector2 centre = screenRect.Center();
    Vector2 half = screenRect.Size() * 0.5f;
    // The clamp keeps an origin outside 0 to 3 from reading past the table.
    float start = kStartAngles[std::clamp(FillOrigin, 0, 3)] * Mathf::Deg2Rad;
    float direction = FillClockwise ? -1.0f : 1.0f;
    float sweep = fill * 2.0f * Mathf::PI;
    const float quarter = Mathf::PI * 0.5f;
    // A fill of 0.6 sweeps 216 degrees, giving wedges of 90, 90 and 36. The small tolerance stops
    // rounding from adding an empty wedge at the end.
    for (float done = 0.0f; done < sweep - 1e-6f; done += quarter) {
        float a0 = start + direction * done;
        float a1 = start + direction * std::min(done + quarter, sweep);
        // Sorted because a clockwise sweep runs downwards, while the two cuts below need the lower
        // angle first.
        float low = std::min(a0, a1), high = std::max(a0, a1);
        // Scaling by the half size turns 45 degrees into the direction of the rect's corner: for
        // 200 x 100 it is about (70.7, 35.4).
        Vector2 dLow{std::cos(low) * half.x, std::sin(low) * half.y};
        Vector2 dHigh{std::cos(high) * half.x, std::sin(high) * half.y};
        // Cutting starts from the full quad each time; reusing the last piece would leave nothing
        // for the next wedge.
        Polygon piece = polygon;
        // Keeps points counter-clockwise of the low edge through the centre; the next cut keeps
        // those clockwise of the high edge. Together they bound the wedge only while it spans less
        // than half a turn.
        ClipPolygon(piece, {-dLow.y, dLow.x, dLow.y * centre.x - dLow.x * centre.y});
        ClipPolygon(piece, {dHigh.y, -dHigh.x, -centre.x * dHigh.y + centre.y * dHigh.x});
        EmitPolygon(*context.List, piece, color, context.DeviceHeight);
    }
}

void Image::Populate(const GraphicDrawContext& context) {
    RectTransform* rect = GetRectTransform();
    Rect screenRect = rect->GetScreenRect();
    if (screenRect.width <= 0.0f || screenRect.height <= 0.0f) return;
    Vector2 scale = rect->GetScreenScale();
    // The absolute value keeps borders and radius positive when the rect is mirrored vertically.
    float screenScale = std::fabs(scale.y);
    if (!_sprite && CornerRadius > 0.0f) RoundedSprite(CornerRadius * screenScale);

    Color color = GetColor() * GetTint();
    // The effect sits between the tint and the group alpha, so DrawColor, which joins those in one
    // step, is not used here.
    color = ApplyEffect(color, Effect, EffectAmount, EffectColor);
    color.a *= context.Alpha;
    if (color.a <= 0.0f) return;
    Color32 bytes = color.ToColor32();

    // CornerRadius is tested again because _rounded keeps its last sprite after the radius returns
    // to zero. The choice must match the one in BuildQuads, or coordinates would be applied to the
    // wrong texture.
    const Sprite* sprite = _sprite ? _sprite.get() : (CornerRadius > 0.0f ? _rounded.get() : nullptr);
    context.List->SetTexture(sprite != nullptr ? sprite->GetTexture().get() : nullptr);
    Quad quads[9];
    int count = BuildQuads(screenRect, screenScale, quads);
    for (int i = 0; i < count; ++i) EmitQuad(context, quads[i], bytes, screenRect);
}

Vector2 Image::PreferredSize() {
    // Without a sprite there is no natural size, so plain and rounded boxes report zero.
    if (!_sprite) return {};
    return _sprite->GetRect().Size();
}

} // namespace engine
