#include "game/world/SpriteQuadMesh.h"

#include "engine/render/Sprite.h"

namespace game {

engine::Mesh SpriteQuadMesh::Of(const engine::Sprite* sprite) {
    engine::Mesh mesh = engine::Mesh::Quad();
    if (sprite == nullptr) return mesh;
    const engine::Rect r = sprite->UvRect();
    // The quad's corners from its bottom-left, counter-clockwise; v runs down the sheet.
    mesh.Uv = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    return mesh;
}

} // namespace game
