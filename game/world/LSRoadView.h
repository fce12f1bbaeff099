#pragma once
// Draws the road lanes late in each frame, after the city circles and before the cars: one instanced
// batch per grade, 1 to 3; a lane of any other grade is not drawn, and lanes are never culled (they
// are long, and a lane's middle may lie far off screen while its ends are seen). The three materials
// come from the scene; their colour follows the player's colour scheme (a stored scheme id the skins
// do not have keeps the current colour). Until its managers are resolved it draws nothing.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/DrawMeshInstancedPool.h"
#include "framework/utilities/MBWithLog.h"
#include "game/world/LightSystem.h"

#include <array>
#include <memory>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class LightWorld;
class MConfig;

class LSRoadView : public tessmark::MBWithLog, public LightSystem {
public:
    // Scene values: the lane materials of grades 1, 2 and 3, and the lane mesh.
    std::array<std::shared_ptr<engine::Material>, 3> RoadGradeMaterials;
    engine::Mesh QuadMesh = engine::Mesh::Quad();
    int SortingOrder = 0;

    void Init(LightSystemGroup& group) override;
    void Run(LightSystemGroup& group) override;
    void OnDestroy() override;

    // A frame's batching apart, for the benchmarks.
    void CreateBatches(const engine::Camera* camera);
    void BatchAndDraw(LightWorld& world);
    // The batch of a grade 1 to 3, nullptr for any other grade or before start-up.
    const tessmark::DrawMeshInstancedPool* BatchOf(int grade) const;

private:
    engine::Task<void> ResolveManagers();

    std::array<std::unique_ptr<tessmark::DrawMeshInstancedPool>, 3> _gradeDrawPools;
    bool _initialized = false;
    MConfig* _mConfig = nullptr;
    engine::CompositeDisposable _subscriptions;
};

} // namespace game
