/*
 * Copies one vertex of one frame per thread from a flat buffer into up to three textures, working
 * back from the texel to the vertex and frame it holds. PixelOf computes the same mapping in the
 * other direction, so the band height of totalFrames + 2 has to change in both together.
 */
#include "framework/utilities/VATInfoTexGen.h"

#include "framework/utilities/VATTextureBaker.h"

namespace tessmark {

namespace {

void WriteTexel(const ComputeShader::Bindings& bindings, ThreadId id) {
    RenderTexture* position = bindings.GetTexture("OutPosition");
    RenderTexture* normal = bindings.GetTexture("OutNormal");
    RenderTexture* tangent = bindings.GetTexture("OutTangent");
    const ComputeBuffer* info = bindings.GetBuffer("Info");
    if (position == nullptr || info == nullptr) return;
    const int width = position->Width();
    const int x = static_cast<int>(id.x), y = static_cast<int>(id.y);
    if (x >= width || y >= position->Height()) return; // the dispatch rounds up to whole groups

    const int vertCount = bindings.GetInt("VertCount");
    const int totalFrames = bindings.GetInt("TotalFrames");
    const int bandHeight = totalFrames + 2;
    if (vertCount <= 0 || totalFrames <= 0) return;
    // With width 4 and 6 frames a band is 8 rows, so texel (1, 10) lies in band 1 at row 2 and
    // holds vertex 4 + 1 = 5.
    const int vertex = (y / bandHeight) * width + x;
    const int row = y % bandHeight;
    // Columns past the last vertex and the final row of each band have no data and keep their
    // cleared value.
    if (vertex >= vertCount || row > totalFrames) return;
    int frame = row;
    if (row == totalFrames) frame = bindings.GetBool("Looping") ? 0 : totalFrames - 1;

    const auto vert = info->Get<VATTextureBaker::VertInfo>(frame * vertCount + vertex);
    position->Write(x, y, {vert.position.x, vert.position.y, vert.position.z, 1.0f});
    if (normal != nullptr) normal->Write(x, y, {vert.normal.x, vert.normal.y, vert.normal.z, 0.0f});
    if (tangent != nullptr) tangent->Write(x, y, {vert.tangent.x, vert.tangent.y, vert.tangent.z, 0.0f});
}

} // namespace

std::shared_ptr<ComputeShader> VATInfoTexGen::Create() {
    auto shader = std::make_shared<ComputeShader>("VATInfoTexGen");
    shader->AddKernel("CSMain", GROUP_SIZE, GROUP_SIZE, 1, WriteTexel);
    return shader;
}

engine::Vector2Int VATInfoTexGen::PixelOf(int vertex, int frame, int width, int totalFrames) {
    if (width <= 0 || vertex < 0 || frame < 0 || frame >= totalFrames) return {-1, -1};
    return {vertex % width, (vertex / width) * (totalFrames + 2) + frame};
}

} // namespace tessmark
