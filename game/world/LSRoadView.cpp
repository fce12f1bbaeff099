/*
 * Sorts the road lanes into one instanced batch per grade and draws the batches. Init starts a
 * resolution that waits for the managers, checks the scene's materials, ties their colour to the
 * stored colour scheme, creates the batches and then opens Run. In a frame all batches are
 * cleared, filled from the road view records and queued for drawing.
 */
#include "game/world/LSRoadView.h"

#include "engine/core/Handle.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/save/MData.h"
#include "game/world/LCRoadView.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"
#include "game/world/MCamera.h"

namespace game {

void LSRoadView::Init(LightSystemGroup& group) {
    (void)group;
    _initialized = false;
    tessmark::TaskExtension::RunParallel(ResolveManagers());
}

engine::Task<void> LSRoadView::ResolveManagers() {
    // The system can be destroyed while the coroutine waits, so this handle is tested before
    // members are touched again.
    engine::Handle<LSRoadView> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self || camera == nullptr || config == nullptr || data == nullptr) co_return;
    // One missing material stops the whole start-up, since the colour callback and CreateBatches
    // use all three without a test. The log counts grades from 1, so index 0 is reported as grade
    // 1.
    for (size_t g = 0; g < RoadGradeMaterials.size(); ++g) {
        if (RoadGradeMaterials[g] != nullptr) continue;
        LogError("no lane material is set for grade " + std::to_string(g + 1) + "; lanes are not drawn");
        co_return;
    }
    _mConfig = config;
    _subscriptions.Add(data->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this](int id) {
        const SkinsConfig* skins = _mConfig->Skins();
        // An id without a scheme is logged by the lookup; the lanes keep their colour.
        const ColorSet* scheme = skins != nullptr ? skins->FindColorScheme(id) : nullptr;
        if (scheme == nullptr) return;
        // All grades share the scheme's road colour.
        for (const std::shared_ptr<engine::Material>& material : RoadGradeMaterials) material->SetColor(scheme->RoadColor.ToColor());
    }));
    CreateBatches(camera->MainCamera());
    // Set after the batches exist, because BatchAndDraw uses them untested.
    _initialized = true;
}

// Each pool receives the address of the one shared QuadMesh, so the lanes of all grades have the
// same shape and differ by material.
void LSRoadView::CreateBatches(const engine::Camera* camera) {
    for (size_t g = 0; g < _gradeDrawPools.size(); ++g) {
        _gradeDrawPools[g] = std::make_unique<tessmark::DrawMeshInstancedPool>(&QuadMesh, RoadGradeMaterials[g].get(), camera);
        _gradeDrawPools[g]->SetSortingOrder(SortingOrder);
    }
}

// Grades start at 1 and the array at 0, so grade 3 is found at index 2.
const tessmark::DrawMeshInstancedPool* LSRoadView::BatchOf(int grade) const {
    if (grade < 1 || grade > 3) return nullptr;
    return _gradeDrawPools[static_cast<size_t>(grade - 1)].get();
}

void LSRoadView::Run(LightSystemGroup& group) {
    if (_initialized) BatchAndDraw(group.World());
}

// Needs CreateBatches to have run. All three batches are cleared, including those that get no lane
// this frame, so a removed lane does not linger.
void LSRoadView::BatchAndDraw(LightWorld& world) {
    for (auto& pool : _gradeDrawPools) pool->Clear();
    LightPool<LCRoadView>& views = world.GetPool<LCRoadView>();
    world.Filter(LightWorld::Mask<LCRoadView>(), 0, 512).ForEach([&](int entity) {
        const LCRoadView& view = views.Get(entity);
        // The grade is tested before it becomes an index: grade 0 would otherwise wrap to a huge
        // size_t.
        if (!view.ShouldDraw || view.Grade < 1 || view.Grade > 3) return;
        _gradeDrawPools[static_cast<size_t>(view.Grade - 1)]->Add(view.TRSMatrix);
    });
    for (auto& pool : _gradeDrawPools) pool->Draw();
}

// The colour callback captures this, so it is cut off when the system goes.
void LSRoadView::OnDestroy() { _subscriptions.Dispose(); }

} // namespace game
