#pragma once
// A polyline drawn as a strip of quads: width and colour blend from start to end along its
// length, corners are mitred (a sharp corner is capped at twice the width), Loop joins the last
// point to the first. Points are in world units, or in the object's local space when
// UseWorldSpace is false. With a texture, u runs along the line: Stretch spreads it once over the
// whole line, Tile repeats it every width (times TextureScale.x); v runs across it. Where u passes
// 1 the strip is cut at every whole u, so the texture repeats along the line.
// Lines that should change together share a Material: its colour tints them, its texture stands
// in when the line has none, and its "_MainTex" texture scale multiplies the line's own.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer final : public Renderer {
public:
    bool UseWorldSpace = true;
    bool Loop = false;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    std::shared_ptr<Texture> TextureRef;
    LineTextureMode TextureMode = LineTextureMode::Stretch;
    Vector2 TextureScale{1.0f, 1.0f};
    std::shared_ptr<Material> SharedMaterial;

    void SetPositions(const std::vector<Vector3>& points) { _points = points; }
    void SetPosition(int index, Vector3 point);
    Vector3 GetPosition(int index) const;
    void SetPositionCount(int count) { _points.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    int GetPositionCount() const { return static_cast<int>(_points.size()); }
    const std::vector<Vector3>& Positions() const { return _points; }

    void Draw(const RenderContext& context, DrawList& list) override;

private:
    std::vector<Vector3> _points;
    // Emits the strip cut wherever u crosses a whole number, each piece with u inside 0..1:
    // SDL's renderers do not wrap texture coordinates; the software one draws nothing past 1.
    void AddWrappedPieces(DrawList& list, size_t total);

    // Scratch for one draw: device points, distances along the line and the strip's vertices.
    std::vector<Vector2> _device;
    std::vector<float> _distance;
    std::vector<Vertex> _strip;
};

} // namespace engine
