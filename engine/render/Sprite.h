#pragma once
// A rectangle of a texture with a pivot and a pixels-per-unit scale: what a SpriteRenderer or a UI
// image draws. Border (left, bottom, right, top, in pixels) marks the nine-slice edges for UI images.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangles a sprite draws in place of its rectangle: corners in world units around the sprite's
// origin, each with a texture coordinate and a colour that multiplies the renderer's tint. A shape that
// must stay sharp at any scale (a map area's fill or outline) is such a mesh over a white texture.
struct SpriteMesh {
    std::vector<Vector2> Vertices;
    std::vector<Vector2> Uv;        // one per vertex
    std::vector<Color32> Colors;    // one per vertex
    std::vector<int> Indices;       // three per triangle
};

class Sprite {
public:
    // rect is in texture pixels with y down from the top row; pivot is 0..1 from the bottom-left.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           Vector4 border = {});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});
    // A sprite that draws mesh over texture; its size is the mesh's bounds.
    static std::shared_ptr<Sprite> CreateMesh(std::shared_ptr<Texture> texture, SpriteMesh mesh);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const std::string& GetName() const;
    Rect GetRect() const { return _rect; }
    Vector2 GetPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 GetBorder() const { return _border; }
    // Size in world units.
    Vector2 WorldSize() const {
        return _mesh ? Vector2{_meshBounds.width, _meshBounds.height} : Vector2{_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit};
    }
    // The mesh, or nullptr for a sprite that draws its rectangle.
    const SpriteMesh* Mesh() const { return _mesh.get(); }
    // The mesh's corners' bounds in world units around the origin.
    Rect MeshBounds() const { return _meshBounds; }
    // Texture coordinates of the rect, 0..1, v down.
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
    std::shared_ptr<const SpriteMesh> _mesh;
    Rect _meshBounds;
};

} // namespace engine
