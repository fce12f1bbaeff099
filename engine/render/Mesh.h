#pragma once
// Triangles in local space: positions, and optionally texture coordinates and colours (one per
// vertex, or empty for (0,0) and white). Indices take three at a time.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    std::string Name;
    std::vector<Vector3> Vertices;
    std::vector<Vector2> Uv;
    std::vector<Color32> Colors;
    std::vector<int> Indices;

    // A one-unit quad centred on the origin with uvs 0..1: what instanced tiles use.
    static Mesh Quad();
    // False, with the reason, when indices point past the vertices or arrays disagree in length.
    bool Validate(std::string* reason = nullptr) const;
    void Clear();
};

} // namespace engine
