#pragma once
// Draws the cars late in each frame, after the city circles and the lanes: one instanced batch per
// colour set, keyed by the colour set itself. A car is drawn while it drives (not while it waits at
// the far city) and while it lies inside the camera's culling rectangle, edges included; its size
// follows the size curve over the unclamped progress of its leg, times its removal scale while its
// road is being removed. The car materials come from the scene, one per colour set; their pictures
// follow the player's car skin, and a stored skin id the skins do not have keeps the current look.
// A car whose colour set has no material is not drawn, and that is logged once per colour set.
// Until its managers are resolved it draws nothing.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/DrawMeshInstancedPool.h"
#include "framework/utilities/MBWithLog.h"
#include "game/config/AnimationCurve.h"
#include "game/config/BakedCurve.h"
#include "game/config/SkinType.h"
#include "game/world/LightSystem.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class LightWorld;
class MCamera;
class MConfig;
class MData;

class LSCarView : public tessmark::MBWithLog, public LightSystem {
public:
    // Scene values.
    float CarScaleMultiplier = 0.285f;
    AnimationCurve CarSizeCurve;
    std::vector<std::pair<SpriteSetColor, std::shared_ptr<engine::Material>>> CarsMaterials;
    int SortingOrder = 0;

    void Init(LightSystemGroup& group) override;
    void Run(LightSystemGroup& group) override;
    void OnDestroy() override;

    bool CheckIfInCamBounds(engine::Vector3 pos) const;
    // The steps of a frame, apart for the benchmarks: the batches of the materials (made once, at
    // start-up), the cars of the world inside [lo, hi] put in them, and their draw calls queued.
    void CreateBatches(const engine::Camera* camera);
    void BatchCars(LightWorld& world, engine::Vector2 lo, engine::Vector2 hi);
    void DrawBatches();
    bool Initialized() const { return _initialized; }
    // The batch of a colour set, nullptr for a colour set without a material.
    const tessmark::DrawMeshInstancedPool* BatchOf(int colorIndex) const;

private:
    static constexpr int kColorSets = 5;
    struct Batch {
        SpriteSetColor Color = SpriteSetColor::Blue;
        std::shared_ptr<engine::Material> Material;
        engine::Mesh Mesh;
        std::unique_ptr<tessmark::DrawMeshInstancedPool> Pool;
    };

    engine::Task<void> ResolveManagers();
    void ApplyCarSkin(int skinId);
    void ReportMissingMaterial(int key);

    std::array<std::unique_ptr<Batch>, kColorSets> _carSetPools;
    std::array<bool, kColorSets + 1> _reportedMissing{};
    BakedCurve _sizeCurve; // CarSizeCurve as polynomials, for the per-car loop
    MConfig* _mConfig = nullptr;
    MCamera* _mCamera = nullptr;
    MData* _mData = nullptr;
    bool _initialized = false;
    float _defaultCarScaleMult = 0.285f;
    engine::CompositeDisposable _subscriptions;
};

} // namespace game
