#pragma once
// Draws the cities' white circles late in each frame, before the lanes and the cars: one instanced
// batch of the circles whose view is set to draw and whose position lies inside the camera's culling
// rectangle, edges included. The circle material comes from the scene; its colour follows the
// player's colour scheme (a stored scheme id the skins do not have keeps the current colour).
// Until its managers are resolved it draws nothing.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/DrawMeshInstancedPool.h"
#include "framework/utilities/MBWithLog.h"
#include "game/world/LightSystem.h"

#include <memory>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class LightWorld;
class MCamera;
class MConfig;

class LSCityView : public tessmark::MBWithLog, public LightSystem {
public:
    // Scene values: the circle's material (its texture is the circle's sheet) and its mesh.
    std::shared_ptr<engine::Material> CircleMaterial;
    engine::Mesh QuadMesh = engine::Mesh::Quad();
    int SortingOrder = 0;

    void Init(LightSystemGroup& group) override;
    void Run(LightSystemGroup& group) override;
    void OnDestroy() override;

    bool CheckIfInCamBounds(engine::Vector3 pos) const;
    // A frame's batching apart, for the benchmarks: the circles inside [lo, hi] and their calls queued.
    void CreateBatch(const engine::Camera* camera);
    void BatchAndDraw(LightWorld& world, engine::Vector2 lo, engine::Vector2 hi);
    const tessmark::DrawMeshInstancedPool* Batch() const { return _citiesDrawPool.get(); }

private:
    engine::Task<void> ResolveManagers();

    std::unique_ptr<tessmark::DrawMeshInstancedPool> _citiesDrawPool;
    bool _initialized = false;
    MCamera* _mCamera = nullptr;
    MConfig* _mConfig = nullptr;
    engine::CompositeDisposable _subscriptions;
};

} // namespace game
