/*
 * Builds sprites that either show a rectangle of a texture or carry a triangle mesh in its place.
 * Create covers the whole texture; CreateMesh starts from Create, checks the arrays and attaches
 * the mesh with its bounds. After that WorldSize answers from the bounds instead of the rectangle.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot, Vector4 border) {
    Rect rect;
    // Must come before the texture is moved away below.
    if (texture) rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::CreateMesh(std::shared_ptr<Texture> texture, SpriteMesh mesh) {
    std::shared_ptr<Sprite> sprite = Create(std::move(texture), 1.0f);
    // Arrays that disagree, or indices past the corners, draw nothing rather than read past them.
    const size_t n = mesh.Vertices.size();
    // Renderers index Uv and Colors by vertex without checking, so they rely on this test.
    bool sound = mesh.Uv.size() == n && mesh.Colors.size() == n && mesh.Indices.size() % 3 == 0;
    for (int index : mesh.Indices) sound = sound && index >= 0 && static_cast<size_t>(index) < n;
    if (!sound) mesh = {};
    if (!mesh.Vertices.empty()) {
        float minX = mesh.Vertices[0].x, maxX = minX, minY = mesh.Vertices[0].y, maxY = minY;
        for (const Vector2& v : mesh.Vertices) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
        sprite->_meshBounds = {minX, minY, maxX - minX, maxY - minY};
    }
    // Set even when the mesh was emptied: a non-null Mesh() keeps the renderer from falling back
    // to the rectangle.
    sprite->_mesh = std::make_shared<const SpriteMesh>(std::move(mesh));
    return sprite;
}

const std::string& Sprite::GetName() const {
    // Returned by reference, so it has to outlive the call.
    static const std::string kNone;
    return _texture ? _texture->GetName() : kNone;
}

Rect Sprite::UvRect() const {
    if (!_texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(_texture->Width());
    float h = static_cast<float>(_texture->Height());
    // For a 64 pixel wide texture, a rect at x = 16 of width 32 gives u = 0.25 and width 0.5.
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

} // namespace engine
