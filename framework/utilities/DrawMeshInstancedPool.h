#pragma once
// Batches transform matrices for the engine's instanced mesh drawing, which takes at most 1023 per
// call. Owned by the drawing system that made it; each frame: Clear(), Add() every visible instance,
// Draw(). Blocks of 1023 matrices are kept for reuse, so a frame allocates only when the instance
// count first passes a multiple of 1023. The mesh, material and camera must outlive the pool.
// The engine's instanced call has no sub-mesh, shadow, light-probe or camera choice: those settings
// are kept (and read back) but do not change the drawing.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
} // namespace engine

namespace tessmark {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };

class DrawMeshInstancedPool {
public:
    // The engine's limit of instances in one instanced draw.
    static constexpr int kBlockSize = 1023;

    DrawMeshInstancedPool(const engine::Mesh* mesh, const engine::Material* material, const engine::Camera* camera);
    // Settings outside their enumeration are reported (argument out of range) and taken as Off.
    DrawMeshInstancedPool(const engine::Mesh* mesh, int submeshIndex, const engine::Material* material,
                          const engine::MaterialPropertyBlock* materialPropertyBlock, ShadowCastingMode shadowCastingMode,
                          bool receiveShadows, int layer, const engine::Camera* camera, LightProbeUsage lightProbeUsage);

    // Inline: the map's drawing systems add tens of thousands of instances a frame.
    void Add(const engine::Matrix4x4& matrix) { Next() = matrix; }
    void Add(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
        Next() = engine::Matrix4x4::TRS(position, rotation, scale);
    }
    // The next instance's matrix, to be written in place (every element: it holds an old one).
    engine::Matrix4x4& Next() {
        if (_blockFill == kBlockSize) [[unlikely]]
            NextBlock();
        ++_drawCount;
        return (*_current)[static_cast<size_t>(_blockFill++)];
    }
    void Clear() {
        _drawCount = 0;
        _blockFill = 0;
        _current = _trsMatrices.front().get();
    }
    // Where the batch sorts among the world's renderers (the engine's sorting order); 0 by default.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingOrder() const { return _sortingOrder; }
    void Draw();
    void Draw(const engine::MaterialPropertyBlock* mpBlock);

    int DrawCount() const { return _drawCount; }
    int Size() const { return _size; }
    const engine::Matrix4x4& MatrixAt(int index) const;
    ShadowCastingMode GetShadowCastingMode() const { return _shadowCastingMode; }
    LightProbeUsage GetLightProbeUsage() const { return _lightProbeUsage; }

private:
    using Block = std::array<engine::Matrix4x4, kBlockSize>;

    // Moves on to the block after the full one, adding it the first time.
    void NextBlock();

    const engine::Mesh* _mesh;
    int _submeshIndex;
    const engine::Material* _material;
    const engine::MaterialPropertyBlock* _materialPropertyBlock;
    ShadowCastingMode _shadowCastingMode;
    bool _receiveShadows;
    int _layer;
    LightProbeUsage _lightProbeUsage;
    const engine::Camera* _camera;
    int _sortingOrder = 0;
    int _drawCount = 0;
    int _size = 0;
    std::vector<std::unique_ptr<Block>> _trsMatrices;
    Block* _current = nullptr; // the block being filled
    int _blockFill = 0;        // matrices in it so far
};

} // namespace tessmark
