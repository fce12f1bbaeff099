/*
 * Collects vertices and indices into shared arrays and splits them into commands by render state.
 * The adders write through Reserve, which takes its command from CurrentCommand. The setters only
 * store state, so a change with nothing added after it makes no command.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _texture = nullptr;
    _blend = BlendMode::Blend;
    _clipped = false;
}

DrawCommand& DrawList::CurrentCommand() {
    if (!_commands.empty()) {
        DrawCommand& last = _commands.back();
        // The clip rect counts only while clipping is on, so a leftover one does not split a
        // batch.
        if (last.TextureRef == _texture && last.Blend == _blend && last.Clipped == _clipped &&
            (!_clipped || last.Clip == _clip))
            return last;
    }
    DrawCommand& command = _commands.emplace_back();
    command.TextureRef = _texture;
    command.Blend = _blend;
    command.Clipped = _clipped;
    command.Clip = _clip;
    command.VertexOffset = static_cast<int>(_vertices.size());
    command.IndexOffset = static_cast<int>(_indices.size());
    return command;
}

DrawList::Span DrawList::Reserve(int vertexCount, int indexCount) {
    // Must come before the resizes: a new command takes its offsets from the current array sizes.
    DrawCommand& command = CurrentCommand();
    size_t vertexStart = _vertices.size();
    size_t indexStart = _indices.size();
    _vertices.resize(vertexStart + static_cast<size_t>(vertexCount));
    _indices.resize(indexStart + static_cast<size_t>(indexCount));
    command.VertexCount += vertexCount;
    command.IndexCount += indexCount;
    // Indices are relative to the command: if it starts at vertex 8 and the array already holds
    // 12, BaseVertex is 4.
    return {_vertices.data() + vertexStart, _indices.data() + indexStart,
            static_cast<int>(vertexStart) - command.VertexOffset};
}

void DrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color32 color) {
    Span span = Reserve(4, 6);
    for (int i = 0; i < 4; ++i) span.Vertices[i] = {corners[i], color, uvs[i]};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) span.Indices[i] = span.BaseVertex + order[i];
}

void DrawList::AddRect(float x, float y, float width, float height, Color32 color) {
    const Vector2 corners[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AddQuad(corners, uvs, color);
}

void DrawList::AddTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // Without indices the vertices are taken in threes and a remainder is not drawn: 7 vertices
    // give 6 indices.
    if (indices == nullptr) indexCount = vertexCount - vertexCount % 3;
    Span span = Reserve(vertexCount, indexCount);
    for (int i = 0; i < vertexCount; ++i) span.Vertices[i] = vertices[i];
    for (int i = 0; i < indexCount; ++i) span.Indices[i] = span.BaseVertex + (indices != nullptr ? indices[i] : i);
}

} // namespace engine
