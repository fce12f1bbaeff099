#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot, Vector4 border) {
    Rect rect;
    if (texture) rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

const std::string& Sprite::GetName() const {
    static const std::string kNone;
    return _texture ? _texture->GetName() : kNone;
}

Rect Sprite::UvRect() const {
    if (!_texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(_texture->Width());
    float h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

} // namespace engine
