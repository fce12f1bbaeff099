/*
 * Builds the standard quad and checks that a mesh's arrays fit together, which lets drawing code
 * index them without further tests.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

namespace engine {

Mesh Mesh::Quad() {
    Mesh mesh;
    mesh.Name = "Quad";
    // Corners run from bottom left, and v is 1 at the bottom and 0 at the top, so the texture's
    // first row lies along y = 0.5. The two triangles share the diagonal from corner 0 to corner
    // 2.
    mesh.Vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh.Uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh.Indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Stops at the first problem and leaves reason untouched on success. An empty mesh passes.
bool Mesh::Validate(std::string* reason) const {
    auto fail = [&](std::string text) {
        if (reason != nullptr) *reason = std::move(text);
        return false;
    };
    if (!Uv.empty() && Uv.size() != Vertices.size())
        return fail(fmt::format("{} uvs for {} vertices", Uv.size(), Vertices.size()));
    if (!Colors.empty() && Colors.size() != Vertices.size())
        return fail(fmt::format("{} colours for {} vertices", Colors.size(), Vertices.size()));
    if (Indices.size() % 3 != 0) return fail(fmt::format("{} indices is not whole triangles", Indices.size()));
    for (int index : Indices)
        if (index < 0 || static_cast<size_t>(index) >= Vertices.size())
            return fail(fmt::format("index {} outside {} vertices", index, Vertices.size()));
    return true;
}

// Name is kept.
void Mesh::Clear() {
    Vertices.clear();
    Uv.clear();
    Colors.clear();
    Indices.clear();
}

} // namespace engine
