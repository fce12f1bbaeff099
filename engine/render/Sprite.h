#pragma once
// A rectangle of a texture with a pivot and a pixels-per-unit scale: what a SpriteRenderer or a UI
// image draws. Border (left, bottom, right, top, in pixels) marks the nine-slice edges for UI images.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    // rect is in texture pixels with y down from the top row; pivot is 0..1 from the bottom-left.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           Vector4 border = {});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const std::string& GetName() const;
    Rect GetRect() const { return _rect; }
    Vector2 GetPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 GetBorder() const { return _border; }
    // Size in world units.
    Vector2 WorldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // Texture coordinates of the rect, 0..1, v down.
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

} // namespace engine
