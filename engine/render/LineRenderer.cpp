#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ShapeSprites.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMiterLimit = 2.0f; // a corner sharper than this many half-widths is cut short

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
} // namespace

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0 || index >= GetPositionCount()) {
        Log::Error("[LineRenderer]: SetPosition index out of range", this);
        return;
    }
    _points[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return _points[static_cast<size_t>(index)];
}

void LineRenderer::Draw(const RenderContext& context, DrawList& list) {
    size_t count = _points.size();
    if (count < 2) return;
    Matrix4x4 toDevice = UseWorldSpace ? context.WorldToDevice : context.WorldToDevice * GetTransform()->LocalToWorldMatrix();

    // A loop repeats its first point at the end, so colour, width and texture close up smoothly.
    size_t total = Loop && count > 2 ? count + 1 : count;
    _device.resize(total);
    _distance.resize(total);
    for (size_t i = 0; i < total; ++i) _device[i] = toDevice.MultiplyPoint3x4(_points[i % count]).XY();
    _distance[0] = 0.0f;
    for (size_t i = 1; i < total; ++i) _distance[i] = _distance[i - 1] + Vector2::Distance(_device[i - 1], _device[i]);
    float length = _distance[total - 1];
    if (length <= 0.0f) return;

    const Texture* texture = TextureRef ? TextureRef.get() : ShapeSprites::White().get();
    list.SetTexture(texture);
    list.SetBlendMode(BlendMode::Blend);
    DrawList::Span span = list.Reserve(static_cast<int>(total * 2), static_cast<int>((total - 1) * 6));
    bool closed = total != count;

    for (size_t i = 0; i < total; ++i) {
        // Incoming and outgoing directions; ends of an open line have only one.
        size_t prev = i > 0 ? i - 1 : (closed ? total - 2 : i);
        size_t next = i + 1 < total ? i + 1 : (closed ? 1 : i);
        Vector2 in = (_device[i] - _device[prev]).Normalized();
        Vector2 out = (_device[next] - _device[i]).Normalized();
        if (in.SqrMagnitude() == 0.0f) in = out;
        if (out.SqrMagnitude() == 0.0f) out = in;
        Vector2 normal = Perpendicular(out);
        Vector2 miter = Perpendicular((in + out).Normalized());
        float scale = 1.0f;
        if (miter.SqrMagnitude() > 0.0f) {
            float cosine = Vector2::Dot(miter, normal);
            scale = cosine > 1.0f / kMiterLimit ? 1.0f / cosine : kMiterLimit;
        } else {
            miter = normal; // a full turn back: square off
        }
        float t = _distance[i] / length;
        float halfWidth = std::max(Mathf::LerpUnclamped(StartWidth, EndWidth, t), 0.0f) * context.PixelsPerUnit * 0.5f;
        Color32 color = Color::Lerp(StartColor, EndColor, t).ToColor32();
        float u = TextureMode == LineTextureMode::Stretch
                      ? t * TextureScale.x
                      : _distance[i] / std::max(halfWidth * 2.0f, 1e-3f) * TextureScale.x;
        Vector2 offset = miter * (halfWidth * scale);
        span.Vertices[i * 2] = {_device[i] + offset, color, {u, 0.0f}};
        span.Vertices[i * 2 + 1] = {_device[i] - offset, color, {u, TextureScale.y}};
    }
    for (size_t i = 0; i + 1 < total; ++i) {
        int a = span.BaseVertex + static_cast<int>(i * 2);
        int* index = span.Indices + i * 6;
        index[0] = a;
        index[1] = a + 1;
        index[2] = a + 3;
        index[3] = a;
        index[4] = a + 3;
        index[5] = a + 2;
    }
}

} // namespace engine
