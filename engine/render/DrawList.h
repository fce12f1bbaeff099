#pragma once
// Triangles waiting for the device, in device pixels (origin top-left, y down), grouped into
// commands that share a texture, blend mode and clip rect. Adding with the same state as the last
// command extends it, so a run of quads on one texture becomes one SDL_RenderGeometry call.
// Storage grows to the largest frame and is then reused: Clear keeps the capacity.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// Laid out as SDL_Vertex: the device hands these to SDL without copying.
struct Vertex {
    Vector2 Position;
    Color32 Color;
    Vector2 Uv;
};

enum class BlendMode { None, Blend, Add, Multiply };

struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    const Texture* TextureRef = nullptr; // nullptr: untextured colour
    BlendMode Blend = BlendMode::Blend;
    bool Clipped = false;
    ClipRect Clip;
    int VertexOffset = 0;
    int VertexCount = 0;
    int IndexOffset = 0;
    int IndexCount = 0; // indices count from VertexOffset
};

class DrawList {
public:
    void Clear();

    // State for what is added next.
    void SetTexture(const Texture* texture) { _texture = texture; }
    void SetBlendMode(BlendMode blend) { _blend = blend; }
    void SetClip(const ClipRect& clip) { _clipped = true; _clip = clip; }
    void ClearClip() { _clipped = false; }

    // Room for vertexCount vertices and indexCount indices in the current command. Write the
    // vertices, and each index as BaseVertex + n for the n-th of these vertices.
    // The pointers are valid until the next Reserve or Add.
    struct Span {
        Vertex* Vertices;
        int* Indices;
        int BaseVertex;
    };
    Span Reserve(int vertexCount, int indexCount);

    // Corners in order around the quad; uv of the same corners.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color32 color);
    void AddRect(float x, float y, float width, float height, Color32 color);
    void AddTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

private:
    DrawCommand& CurrentCommand();

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawCommand> _commands;
    const Texture* _texture = nullptr;
    BlendMode _blend = BlendMode::Blend;
    bool _clipped = false;
    ClipRect _clip;
};

} // namespace engine
