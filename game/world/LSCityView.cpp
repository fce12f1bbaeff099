/*
 * Collects the visible city circles into one instanced batch and draws it. Init starts a
 * resolution that waits for the managers, ties the circle material's colour to the stored colour
 * scheme, creates the batch and then opens Run. From then on a frame clears the batch, refills it
 * from the city view records and queues its draw.
 */
#include "game/world/LSCityView.h"

#include "engine/core/Handle.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/save/MData.h"
#include "game/world/LCCityView.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"
#include "game/world/MCamera.h"

namespace game {

void LSCityView::Init(LightSystemGroup& group) {
    (void)group;
    _initialized = false;
    tessmark::TaskExtension::RunParallel(ResolveManagers());
}

engine::Task<void> LSCityView::ResolveManagers() {
    // Goes false when the system is destroyed during a wait, which is why it is tested before any
    // member is used again.
    engine::Handle<LSCityView> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self || camera == nullptr || config == nullptr || data == nullptr) co_return;
    // Checked before subscribing, because the colour callback and CreateBatch both use the
    // material without a test of their own.
    if (CircleMaterial == nullptr) {
        LogError("no circle material is set; city circles are not drawn");
        co_return;
    }
    _mCamera = camera;
    _mConfig = config;
    // Repeated ids are dropped, so the material is recoloured when the scheme changes and not on
    // each notification.
    _subscriptions.Add(data->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this](int id) {
        const SkinsConfig* skins = _mConfig->Skins();
        // An id without a scheme is logged by the lookup; the circles keep their colour.
        if (const ColorSet* scheme = skins != nullptr ? skins->FindColorScheme(id) : nullptr) CircleMaterial->SetColor(scheme->RoadColor.ToColor());
    }));
    CreateBatch(camera->MainCamera());
    // Set last: Run relies on the camera and the batch being there.
    _initialized = true;
}

// The pool gets the address of the member QuadMesh and a plain pointer to the material, so both
// must stay in place while it is in use.
void LSCityView::CreateBatch(const engine::Camera* camera) {
    _citiesDrawPool = std::make_unique<tessmark::DrawMeshInstancedPool>(&QuadMesh, CircleMaterial.get(), camera);
    _citiesDrawPool->SetSortingOrder(SortingOrder);
}

bool LSCityView::CheckIfInCamBounds(engine::Vector3 pos) const {
    if (_mCamera == nullptr) return false;
    const engine::Vector2 lo = _mCamera->CamMinCullingBound, hi = _mCamera->CamMaxCullingBound;
    return pos.x >= lo.x && pos.x <= hi.x && pos.y >= lo.y && pos.y <= hi.y;
}

void LSCityView::Run(LightSystemGroup& group) {
    if (!_initialized) return;
    BatchAndDraw(group.World(), _mCamera->CamMinCullingBound, _mCamera->CamMaxCullingBound);
}

// CreateBatch must have run before this, as the batch is used without a null test.
void LSCityView::BatchAndDraw(LightWorld& world, engine::Vector2 lo, engine::Vector2 hi) {
    _citiesDrawPool->Clear();
    LightPool<LCCityView>& views = world.GetPool<LCCityView>();
    world.Filter(LightWorld::Mask<LCCityView>(), 0, 512).ForEach([&](int entity) {
        const LCCityView& view = views.Get(entity);
        const engine::Vector3 p = view.WorldPosition;
        // Culling looks at the position alone, not the circle's size: with hi.x at 5, a city at 5
        // is drawn and one at 5.01 is not. The matrix is taken ready-made from the view.
        if (view.ShouldDraw && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) _citiesDrawPool->Add(view.TRSMatrix);
    });
    _citiesDrawPool->Draw();
}

void LSCityView::OnDestroy() { _subscriptions.Dispose(); }

} // namespace game
