/*
 * Turns a sprite into device-space triangles in a DrawList. Draw sends a sprite with a mesh to
 * DrawMesh and otherwise builds a quad from size, pivot and texture coordinates. Both skip shapes
 * outside the device bounds and set the texture and blend mode before reserving room. If an
 * enabled mask applies, the quad, or each mesh triangle, goes through DrawMasked, which clips it
 * and emits what is left. The scratch vectors are overwritten on each use, so nothing in them
 * carries over between draws.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
    // y - x is computed as int, so it may be negative: from 200 to 100 at t = 0.5 gives 150.5,
    // stored as 150.
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {Vector2::LerpUnclamped(a.Position, b.Position, t),
            {mix(a.Color.r, b.Color.r), mix(a.Color.g, b.Color.g), mix(a.Color.b, b.Color.b), mix(a.Color.a, b.Color.a)},
            Vector2::LerpUnclamped(a.Uv, b.Uv, t)};
}

// Positive when p lies to the left of the line from a to b with y up, negative to the right, zero
// on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
} // namespace

Vector2 SpriteRenderer::LocalSize() const { return SpriteRef ? SpriteRef->WorldSize() : Vector2{1.0f, 1.0f}; }

namespace {
// Multiplies two channels as fractions of 255, rounded: 255 leaves the other value unchanged, and
// 128 by 128 gives 64.
uint8_t Multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Compares only the bounding box, so a turned shape near a corner may be kept though none of it
// shows. Needs at least one corner.
bool OffTarget(const Vertex* corners, size_t count, const RenderContext& context) {
    float minX = corners[0].Position.x, maxX = minX, minY = corners[0].Position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, corners[i].Position.x);
        maxX = std::max(maxX, corners[i].Position.x);
        minY = std::min(minY, corners[i].Position.y);
        maxY = std::max(maxY, corners[i].Position.y);
    }
    return maxX < context.DeviceBounds.x || minX > context.DeviceBounds.x + context.DeviceBounds.width ||
           maxY < context.DeviceBounds.y || minY > context.DeviceBounds.y + context.DeviceBounds.height;
}
} // namespace

void SpriteRenderer::DrawMesh(const SpriteMesh& mesh, const RenderContext& context, DrawList& list) {
    if (mesh.Indices.empty()) return;
    const Matrix4x4 toDevice = context.WorldToDevice * GetTransform()->LocalToWorldMatrix();
    // Flipping negates positions, so a mesh mirrors about its origin, unlike the quad in Draw,
    // which swaps texture coordinates.
    const float fx = FlipX ? -1.0f : 1.0f, fy = FlipY ? -1.0f : 1.0f;
    const Rect b = SpriteRef->MeshBounds();
    Vertex bounds[4];
    const Vector2 corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}};
    // Four transformed corners stand for the whole mesh: the transform is affine, so no vertex can
    // land outside their box. This spares the per-vertex work for meshes out of view.
    for (int i = 0; i < 4; ++i) bounds[i].Position = toDevice.MultiplyPoint3x4({corners[i].x * fx, corners[i].y * fy, 0}).XY();
    if (OffTarget(bounds, 4, context)) return;

    const Color32 tint = Tint.ToColor32();
    _meshVertices.resize(mesh.Vertices.size());
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Color32 c = mesh.Colors[i];
        _meshVertices[i] = {toDevice.MultiplyPoint3x4({mesh.Vertices[i].x * fx, mesh.Vertices[i].y * fy, 0}).XY(),
                            {Multiply(c.r, tint.r), Multiply(c.g, tint.g), Multiply(c.b, tint.b), Multiply(c.a, tint.a)},
                            mesh.Uv[i]};
    }
    list.SetTexture(SpriteRef->GetTexture() ? SpriteRef->GetTexture().get() : nullptr);
    list.SetBlendMode(BlendMode::Blend);
    if (MaskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        SpriteMask* mask = _mask.Get();
        if (mask != nullptr && mask->IsActiveAndEnabled()) {
            for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
                // Copied to a local array, as DrawMasked works on one small convex polygon at a
                // time; the mesh as a whole may be concave.
                const Vertex triangle[3] = {_meshVertices[static_cast<size_t>(mesh.Indices[t])],
                                            _meshVertices[static_cast<size_t>(mesh.Indices[t + 1])],
                                            _meshVertices[static_cast<size_t>(mesh.Indices[t + 2])]};
                DrawMasked(*mask, context, triangle, 3, list);
            }
            return;
        }
    }
    DrawList::Span span = list.Reserve(static_cast<int>(_meshVertices.size()), static_cast<int>(mesh.Indices.size()));
    std::copy(_meshVertices.begin(), _meshVertices.end(), span.Vertices);
    // Mesh indices count from the mesh's first vertex, the list's from its own, hence the offset:
    // index 2 at base 100 becomes 102.
    for (size_t i = 0; i < mesh.Indices.size(); ++i) span.Indices[i] = span.BaseVertex + mesh.Indices[i];
}

void SpriteRenderer::Draw(const RenderContext& context, DrawList& list) {
    if (SpriteRef && SpriteRef->Mesh() != nullptr) {
        DrawMesh(*SpriteRef->Mesh(), context, list);
        return;
    }
    Vector2 size = LocalSize();
    Vector2 pivot = SpriteRef ? SpriteRef->GetPivot() : Vector2{0.5f, 0.5f};
    Rect uv = SpriteRef ? SpriteRef->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    // The pivot lands on the local origin. A size of 2 by 1 with pivot (0.5, 0) spans x from -1 to
    // 1 and y from 0 to 1.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    float u0 = uv.x, u1 = uv.x + uv.width;
    float vTop = uv.y, vBottom = uv.y + uv.height;
    // Swapping coordinates rather than corners keeps the rectangle in place when the pivot is off
    // centre.
    if (FlipX) std::swap(u0, u1);
    if (FlipY) std::swap(vTop, vBottom);

    Matrix4x4 toDevice = context.WorldToDevice * GetTransform()->LocalToWorldMatrix();
    Color32 color = Tint.ToColor32();
    // Bottom-left, bottom-right, top-right, top-left.
    Vertex quad[4] = {
        {toDevice.MultiplyPoint3x4({x0, y0, 0}).XY(), color, {u0, vBottom}},
        {toDevice.MultiplyPoint3x4({x1, y0, 0}).XY(), color, {u1, vBottom}},
        {toDevice.MultiplyPoint3x4({x1, y1, 0}).XY(), color, {u1, vTop}},
        {toDevice.MultiplyPoint3x4({x0, y1, 0}).XY(), color, {u0, vTop}},
    };

    // Wholly off one side of the target: nothing to draw.
    float minX = quad[0].Position.x, maxX = minX, minY = quad[0].Position.y, maxY = minY;
    for (const Vertex& v : quad) {
        minX = std::min(minX, v.Position.x);
        maxX = std::max(maxX, v.Position.x);
        minY = std::min(minY, v.Position.y);
        maxY = std::max(maxY, v.Position.y);
    }
    if (maxX < context.DeviceBounds.x || minX > context.DeviceBounds.x + context.DeviceBounds.width ||
        maxY < context.DeviceBounds.y || minY > context.DeviceBounds.y + context.DeviceBounds.height)
        return;

    // No sprite: a flat colour, drawn untextured.
    const Texture* texture = SpriteRef && SpriteRef->GetTexture() ? SpriteRef->GetTexture().get() : nullptr;
    list.SetTexture(texture);
    list.SetBlendMode(BlendMode::Blend);

    if (MaskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        SpriteMask* mask = _mask.Get();
        // With no mask, or one that is inactive, the sprite is drawn whole.
        if (mask != nullptr && mask->IsActiveAndEnabled()) {
            DrawMasked(*mask, context, quad, 4, list);
            return;
        }
    }
    DrawList::Span span = list.Reserve(4, 6);
    std::copy(std::begin(quad), std::end(quad), span.Vertices);
    // Two triangles sharing the diagonal from bottom-left to top-right.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) span.Indices[i] = span.BaseVertex + order[i];
}

// Clips a polygon in device space to the mask and appends the result. The polygon must be convex,
// because the remainder is drawn as a fan. The caller has to set texture and blend mode first.
void SpriteRenderer::DrawMasked(const SpriteMask& mask, const RenderContext& context, const Vertex* polygon, size_t corners,
                                DrawList& list) {
    mask.WorldPolygon(_maskPolygon);
    for (Vector2& p : _maskPolygon) p = context.WorldToDevice.MultiplyPoint3x4(Vector3(p, 0.0f)).XY();
    size_t n = _maskPolygon.size();
    if (n < 3) return;
    // The device flips y, and a mirrored mask flips again: read the winding rather than assume it.
    float area = 0.0f;
    // The sum is twice the signed area; only its sign is used.
    for (size_t i = 0; i < n; ++i) area += Cross({0, 0}, _maskPolygon[i], _maskPolygon[(i + 1) % n]);
    float side = area >= 0.0f ? 1.0f : -1.0f;

    // Sutherland-Hodgman: cut the quad by each edge of the convex mask in turn.
    _clipIn.assign(polygon, polygon + corners);
    for (size_t e = 0; e < n && !_clipIn.empty(); ++e) {
        Vector2 a = _maskPolygon[e], b = _maskPolygon[(e + 1) % n];
        _clipOut.clear();
        for (size_t i = 0; i < _clipIn.size(); ++i) {
            const Vertex& current = _clipIn[i];
            const Vertex& next = _clipIn[(i + 1) % _clipIn.size()];
            // Multiplying by side makes inside non-negative whichever way the mask winds.
            float dc = Cross(a, b, current.Position) * side;
            float dn = Cross(a, b, next.Position) * side;
            if (dc >= 0.0f) _clipOut.push_back(current);
            // The edge crosses the line, so a vertex is added at the crossing: dc = 3 and dn = -1
            // give t = 0.75. The signs differ, so the divisor is never zero.
            if ((dc >= 0.0f) != (dn >= 0.0f)) _clipOut.push_back(LerpVertex(current, next, dc / (dc - dn)));
        }
        // What survived this edge is the input for the next one, and both buffers keep their
        // memory.
        std::swap(_clipIn, _clipOut);
    }
    if (_clipIn.size() < 3) return;
    int count = static_cast<int>(_clipIn.size());
    // A polygon of 5 corners makes 3 triangles and 9 indices, each triangle starting at the first
    // corner.
    DrawList::Span span = list.Reserve(count, (count - 2) * 3);
    std::copy(_clipIn.begin(), _clipIn.end(), span.Vertices);
    for (int i = 0; i < count - 2; ++i) {
        span.Indices[i * 3] = span.BaseVertex;
        span.Indices[i * 3 + 1] = span.BaseVertex + i + 1;
        span.Indices[i * 3 + 2] = span.BaseVertex + i + 2;
    }
}

} // namespace engine
