/*
 * Keeps instance matrices in blocks of kBlockSize and draws them with one instanced call per block
 * in use. The constructor allocates the first block, NextBlock moves on when the current one is
 * full, and Draw sends the first _drawCount matrices. _size is the number of matrices the
 * allocated blocks can hold and grows with them.
 */
#include "framework/utilities/DrawMeshInstancedPool.h"

#include "engine/render/Graphics.h"
#include "framework/utilities/ArgumentError.h"

namespace tessmark {

namespace {
// An out-of-range mode is logged and replaced by Off, so the pool stores one of the named modes.
ShadowCastingMode CheckedShadowCasting(ShadowCastingMode mode) {
    switch (mode) {
    case ShadowCastingMode::Off:
    case ShadowCastingMode::On:
    case ShadowCastingMode::TwoSided:
    case ShadowCastingMode::ShadowsOnly:
        return mode;
    }
    ArgumentError::OutOfRange("shadowCastingMode", static_cast<long long>(mode));
    return ShadowCastingMode::Off;
}

LightProbeUsage CheckedLightProbes(LightProbeUsage usage) {
    switch (usage) {
    case LightProbeUsage::Off:
    case LightProbeUsage::BlendProbes:
    case LightProbeUsage::UseProxyVolume:
    case LightProbeUsage::CustomProvided:
        return usage;
    }
    ArgumentError::OutOfRange("lightProbeUsage", static_cast<long long>(usage));
    return LightProbeUsage::Off;
}
} // namespace

DrawMeshInstancedPool::DrawMeshInstancedPool(const engine::Mesh* mesh, const engine::Material* material,
                                             const engine::Camera* camera)
    : DrawMeshInstancedPool(mesh, 0, material, nullptr, ShadowCastingMode::Off, false, 0, camera, LightProbeUsage::Off) {}

DrawMeshInstancedPool::DrawMeshInstancedPool(const engine::Mesh* mesh, int submeshIndex, const engine::Material* material,
                                             const engine::MaterialPropertyBlock* materialPropertyBlock,
                                             ShadowCastingMode shadowCastingMode, bool receiveShadows, int layer,
                                             const engine::Camera* camera, LightProbeUsage lightProbeUsage)
    : _mesh(mesh),
      _submeshIndex(submeshIndex),
      _material(material),
      _materialPropertyBlock(materialPropertyBlock),
      _shadowCastingMode(CheckedShadowCasting(shadowCastingMode)),
      _receiveShadows(receiveShadows),
      _layer(layer),
      _lightProbeUsage(CheckedLightProbes(lightProbeUsage)),
      _camera(camera) {
    _trsMatrices.push_back(std::make_unique<Block>());
    _size = kBlockSize;
    _current = _trsMatrices.front().get();
}

void DrawMeshInstancedPool::NextBlock() {
    // Called with the current block full, so the count is a whole number of blocks.
    const size_t next = static_cast<size_t>(_drawCount / kBlockSize);
    // Allocates only if there is no block at this index yet. The vector holds pointers to the
    // blocks, so its growth does not move matrices already written.
    if (next >= _trsMatrices.size()) {
        _trsMatrices.push_back(std::make_unique<Block>());
        _size += kBlockSize;
    }
    _current = _trsMatrices[next].get();
    _blockFill = 0;
}

// No range check: index must lie within the allocated blocks. Index kBlockSize + 3 is slot 3 of
// the second block.
const engine::Matrix4x4& DrawMeshInstancedPool::MatrixAt(int index) const {
    return (*_trsMatrices[static_cast<size_t>(index / kBlockSize)])[static_cast<size_t>(index % kBlockSize)];
}

void DrawMeshInstancedPool::Draw() { Draw(_materialPropertyBlock); }

void DrawMeshInstancedPool::Draw(const engine::MaterialPropertyBlock* mpBlock) {
    if (_drawCount <= 0) return;
    // Holds the loop below to blocks that exist.
    if (_drawCount > _size) _drawCount = _size;
    // Checked after the count, so an empty pool without a mesh logs nothing; if both are missing,
    // the mesh is the one named.
    if (_mesh == nullptr || _material == nullptr) {
        ArgumentError::Null(_mesh == nullptr ? "mesh" : "material");
        return;
    }
    const int fullBlocks = _drawCount / kBlockSize;
    for (int b = 0; b <= fullBlocks; ++b) {
        const int count = b < fullBlocks ? kBlockSize : _drawCount % kBlockSize;
        // Reached when the count is an exact multiple: 2 * kBlockSize gives fullBlocks 2, and
        // index 2 may lie past the last block.
        if (count == 0) break;
        engine::Graphics::DrawMeshInstanced(*_mesh, *_material, _trsMatrices[static_cast<size_t>(b)]->data(), count, mpBlock, _layer, 0, _sortingOrder);
    }
}

} // namespace tessmark
