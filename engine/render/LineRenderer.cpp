/*
 * Turns a list of points into a textured, coloured strip in device pixels. Draw projects the
 * points, measures the distance along them, then places two vertices per point, offset to either
 * side along the corner's mitre. If u stays within 0..1 the strip goes out as it is, with
 * neighbouring quads sharing vertices; otherwise AddWrappedPieces cuts the finished strip at whole
 * values of u. The scratch vectors are members, so repeated draws reuse their storage, and one
 * LineRenderer cannot be drawn from two threads at once.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMiterLimit = 2.0f; // a corner sharper than this many half-widths is cut short

// Without this slack, rounding in u would add a sliver of an extra tile at the end of a line that
// fits a whole number of them.
constexpr float kWholeSlack = 1e-4f; // u this close past a whole number still counts as on it

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// Rounds each channel to nearest: halfway from 0 to 255 is 127.5, which gives 128. t is expected
// in 0..1, as a result outside a byte would not survive the cast.
Color32 LerpColor(Color32 a, Color32 b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// u is passed in because the caller has already moved it into 0..1. v comes from a alone, since
// all vertices along one edge of the strip share the same v.
Vertex LerpVertex(const Vertex& a, const Vertex& b, float t, float u) {
    return {a.Position + (b.Position - a.Position) * t, LerpColor(a.Color, b.Color, t), {u, a.Uv.y}};
}

// Two triangles over the quad a (top), a + 1 (bottom), a + 2 (next top), a + 3 (next bottom).
void WriteQuadIndices(int* index, int a) {
    index[0] = a;
    index[1] = a + 1;
    index[2] = a + 3;
    index[3] = a;
    index[4] = a + 3;
    index[5] = a + 2;
}

// The whole numbers k whose tile [k, k + 1] holds part of [u0, u1].
void TileRange(float u0, float u1, int& first, int& last) {
    first = static_cast<int>(std::floor(u0 + kWholeSlack));
    last = std::max(first, static_cast<int>(std::ceil(u1 - kWholeSlack)) - 1);
}
} // namespace

void LineRenderer::SetPosition(int index, Vector3 point) {
    ENGINE_ASSERT(index >= 0 && index < GetPositionCount(), "LineRenderer", "SetPosition index out of range");
    _points[static_cast<size_t>(index)] = point;
}

// Unlike SetPosition, which asserts, an index out of range gives the zero vector.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return _points[static_cast<size_t>(index)];
}

void LineRenderer::Draw(const RenderContext& context, DrawList& list) {
    size_t count = _points.size();
    if (count < 2) return;
    // Local points go through the object's matrix first. The line's width does not: it is scaled
    // by PixelsPerUnit alone, so scaling the object moves the points but does not thicken the
    // line.
    Matrix4x4 toDevice = UseWorldSpace ? context.WorldToDevice : context.WorldToDevice * GetTransform()->LocalToWorldMatrix();

    // A loop repeats its first point at the end, so colour, width and texture close up smoothly.
    size_t total = Loop && count > 2 ? count + 1 : count;
    _device.resize(total);
    _distance.resize(total);
    // The modulo maps the extra point of a loop back to point 0.
    for (size_t i = 0; i < total; ++i) _device[i] = toDevice.MultiplyPoint3x4(_points[i % count]).XY();
    _distance[0] = 0.0f;
    for (size_t i = 1; i < total; ++i) _distance[i] = _distance[i - 1] + Vector2::Distance(_device[i - 1], _device[i]);
    float length = _distance[total - 1];
    // All points fall on one device position, so there is no direction to follow, and dividing by
    // length below would fail.
    if (length <= 0.0f) return;

    // No texture: a flat colour, drawn untextured.
    const Material* material = SharedMaterial.get();
    const Texture* texture = TextureRef                                     ? TextureRef.get()
                             : material != nullptr && material->MainTexture ? material->MainTexture.get()
                                                                            : nullptr;
    const Color tint = material != nullptr ? material->GetColor() : Color::White();
    Vector2 textureScale = TextureScale;
    if (material != nullptr) {
        const Vector2 shared = material->GetTextureScale("_MainTex");
        textureScale = {textureScale.x * shared.x, textureScale.y * shared.y};
    }
    list.SetTexture(texture);
    list.SetBlendMode(BlendMode::Blend);
    _strip.resize(total * 2);
    bool closed = total != count;

    for (size_t i = 0; i < total; ++i) {
        // Incoming and outgoing directions; ends of an open line have only one.
        size_t prev = i > 0 ? i - 1 : (closed ? total - 2 : i);
        size_t next = i + 1 < total ? i + 1 : (closed ? 1 : i);
        Vector2 in = (_device[i] - _device[prev]).Normalized();
        Vector2 out = (_device[next] - _device[i]).Normalized();
        // Coinciding neighbours give a zero direction; borrowing the other one treats the point as
        // lying on a straight line.
        if (in.SqrMagnitude() == 0.0f) in = out;
        if (out.SqrMagnitude() == 0.0f) out = in;
        Vector2 normal = Perpendicular(out);
        Vector2 miter = Perpendicular((in + out).Normalized());
        float scale = 1.0f;
        if (miter.SqrMagnitude() > 0.0f) {
            float cosine = Vector2::Dot(miter, normal);
            // The mitre must be longer than the half-width to keep the edges parallel, by 1 /
            // cosine of half the turn. A right-angle turn has cosine 0.707 and scale 1.41; from a
            // 120 degree turn on, the scale stays at 2.
            scale = cosine > 1.0f / kMiterLimit ? 1.0f / cosine : kMiterLimit;
        } else {
            miter = normal; // a full turn back: square off
        }
        float t = _distance[i] / length;
        // Half the width in device pixels: width 0.1 at 100 pixels per unit gives 5. A negative
        // width counts as zero.
        float halfWidth = std::max(Mathf::LerpUnclamped(StartWidth, EndWidth, t), 0.0f) * context.PixelsPerUnit * 0.5f;
        Color32 color = (Color::Lerp(StartColor, EndColor, t) * tint).ToColor32();
        float u = TextureMode == LineTextureMode::Stretch
                      ? t * textureScale.x
                      : _distance[i] / std::max(halfWidth * 2.0f, 1e-3f) * textureScale.x;
        Vector2 offset = miter * (halfWidth * scale);
        _strip[i * 2] = {_device[i] + offset, color, {u, 0.0f}};
        _strip[i * 2 + 1] = {_device[i] - offset, color, {u, textureScale.y}};
    }
    // u runs one way along the line, so its ends are its extremes.
    float uEnd = _strip.back().Uv.x;
    // A negative texture scale makes u run below 0, which needs cutting just as much as running
    // past 1.
    if (uEnd > 1.0f + kWholeSlack || uEnd < -kWholeSlack) {
        AddWrappedPieces(list, total);
        return;
    }
    // Three points need 6 shared vertices and 12 indices, two triangles for each of the two
    // segments.
    DrawList::Span span = list.Reserve(static_cast<int>(total * 2), static_cast<int>((total - 1) * 6));
    std::copy(_strip.begin(), _strip.end(), span.Vertices);
    for (size_t i = 0; i + 1 < total; ++i) WriteQuadIndices(span.Indices + i * 6, span.BaseVertex + static_cast<int>(i * 2));
}

// Works on the _strip that Draw has just filled. It runs over the segments twice, first to count
// the pieces for a single Reserve and then to write them, so both passes must pass the same bounds
// to TileRange or the writes would not fit the reservation.
void LineRenderer::AddWrappedPieces(DrawList& list, size_t total) {
    int pieces = 0;
    for (size_t i = 0; i + 1 < total; ++i) {
        int first = 0;
        int last = 0;
        float u0 = _strip[i * 2].Uv.x;
        float u1 = _strip[i * 2 + 2].Uv.x;
        TileRange(std::min(u0, u1), std::max(u0, u1), first, last);
        pieces += last - first + 1;
    }
    DrawList::Span span = list.Reserve(pieces * 4, pieces * 6);
    Vertex* vertex = span.Vertices;
    int* index = span.Indices;
    int base = span.BaseVertex;
    for (size_t i = 0; i + 1 < total; ++i) {
        const Vertex& topA = _strip[i * 2];
        const Vertex& bottomA = _strip[i * 2 + 1];
        const Vertex& topB = _strip[i * 2 + 2];
        const Vertex& bottomB = _strip[i * 2 + 3];
        float u0 = topA.Uv.x;
        float u1 = topB.Uv.x;
        float span01 = u1 - u0;
        int first = 0;
        int last = 0;
        float lo = std::min(u0, u1);
        float hi = std::max(u0, u1);
        TileRange(lo, hi, first, last);
        for (int k = first; k <= last; ++k) {
            float a = std::max(lo, static_cast<float>(k));
            float b = std::min(hi, static_cast<float>(k + 1));
            // Turns the cut back into a fraction of the segment. For u from 0.5 to 2.25, tile 1
            // covers 1 to 2, so ta is 0.5 / 1.75 = 0.29 and tb is 0.86. With constant u the single
            // piece spans the whole segment.
            float ta = span01 != 0.0f ? (a - u0) / span01 : 0.0f;
            float tb = span01 != 0.0f ? (b - u0) / span01 : 1.0f;
            float ua = std::clamp(a - static_cast<float>(k), 0.0f, 1.0f);
            float ub = std::clamp(b - static_cast<float>(k), 0.0f, 1.0f);
            // Pieces share no vertices, since at a cut one piece ends with u = 1 and the next
            // begins with u = 0 at the same position.
            vertex[0] = LerpVertex(topA, topB, ta, ua);
            vertex[1] = LerpVertex(bottomA, bottomB, ta, ua);
            vertex[2] = LerpVertex(topA, topB, tb, ub);
            vertex[3] = LerpVertex(bottomA, bottomB, tb, ub);
            WriteQuadIndices(index, base);
            vertex += 4;
            index += 6;
            base += 4;
        }
    }
}

} // namespace engine
