#pragma once
// The one-unit quad of instanced drawing, its texture coordinates cut to one sprite's place in its
// sheet: the map's pictures share sheets, and an instanced batch draws its material's whole texture
// through the mesh's coordinates. Without a sprite it is the plain quad.
#include "engine/render/Mesh.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class SpriteQuadMesh {
public:
    static engine::Mesh Of(const engine::Sprite* sprite);
};

} // namespace game
