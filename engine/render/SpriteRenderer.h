#pragma once
// Draws a sprite in world units: its size is the sprite's pixels over its pixels-per-unit, scaled
// and turned by the Transform, around the sprite's pivot. Colour tints it (white leaves it as is).
// A renderer with no sprite draws a one-unit square of its colour.
// With MaskInteraction VisibleInsideMask and a mask set, only the part inside that mask shows.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

#include <memory>
#include <vector>

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> SpriteRef;
    Color Tint = Color::White();
    bool FlipX = false;
    bool FlipY = false;
    SpriteMaskInteraction MaskInteraction = SpriteMaskInteraction::None;

    void SetSprite(std::shared_ptr<Sprite> sprite) { SpriteRef = std::move(sprite); }
    const std::shared_ptr<Sprite>& GetSprite() const { return SpriteRef; }
    void SetColor(Color color) { Tint = color; }
    Color GetColor() const { return Tint; }
    void SetMask(SpriteMask* mask) { _mask = Handle<SpriteMask>(mask); }
    SpriteMask* GetMask() const { return _mask.Get(); }

    // World size of the drawn rectangle, before the Transform's scale.
    Vector2 LocalSize() const;

    void Draw(const RenderContext& context, DrawList& list) override;

private:
    void DrawMasked(const SpriteMask& mask, const RenderContext& context, const Vertex* polygon, size_t corners, DrawList& list);
    void DrawMesh(const SpriteMesh& mesh, const RenderContext& context, DrawList& list);

    Handle<SpriteMask> _mask;
    // Scratch for cutting the quad to a mask, kept so a masked sprite does not allocate each frame.
    std::vector<Vector2> _maskPolygon;
    std::vector<Vertex> _clipIn;
    std::vector<Vertex> _clipOut;
    std::vector<Vertex> _meshVertices;
};

} // namespace engine
