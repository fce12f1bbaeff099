/*
 * Turns the car entities into per-colour matrix batches and queues their draw calls. Init starts a
 * resolution that waits for the managers, builds the batches, subscribes to the continent and the
 * car skin, and from then on lets Run work. In a frame BatchCars empties the batches and refills
 * them from the movement and view records, then DrawBatches submits them. The subscriptions change
 * the same batches and the scale multiplier between frames, so the batches have to exist before
 * the skin subscription is made.
 */
#include "game/world/LSCarView.h"

#include "engine/core/Handle.h"
#include "engine/render/SpriteCatalogue.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "game/world/SpriteQuadMesh.h"

#include <fmt/format.h>

namespace game {

namespace {
// A car's quad is a little over half as deep as it is long.
constexpr float kCarDepthRatio = 0.55f;
// Cars are drawn a little nearer than the lane they travel on.
constexpr float kCarDrawNearer = 0.1f;
// LightFilter treats its capacity as room to reserve, not as a limit on how many entities it
// lists.
constexpr int kFilterCapacity = 512;
} // namespace

// The resolution is started and not awaited, so frames can run before it ends; the cleared flag
// keeps Run idle until then.
void LSCarView::Init(LightSystemGroup& group) {
    (void)group;
    _initialized = false;
    tessmark::TaskExtension::RunParallel(ResolveManagers());
}

engine::Task<void> LSCarView::ResolveManagers() {
    // The system may be destroyed during a wait, and the coroutine would resume with a dangling
    // this. The handle is therefore tested after each wait, before a member is touched.
    engine::Handle<LSCarView> self(this);
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    // A manager that resolved to null ends the start-up here, with _initialized still false and no
    // subscription made.
    if (!self || meta == nullptr || config == nullptr || camera == nullptr || data == nullptr) co_return;
    _mConfig = config;
    _mCamera = camera;
    _mData = data;

    // ApplyCarSkin writes into the batches, so a skin id delivered before they exist would change
    // nothing.
    CreateBatches(camera->MainCamera());
    _initialized = true;
    // The scene's multiplier is kept before a continent can change it, because each continent
    // scales this base and not the previous result. With a base of 0.285, a continent scale of 2
    // gives 0.57 and a following 0.5 gives 0.1425.
    _defaultCarScaleMult = CarScaleMultiplier;

    _subscriptions.Add(meta->CurrentContinent.Where([](const engine::Handle<CContinent>& c) { return static_cast<bool>(c); })
                           .DistinctUntilChanged()
                           .Subscribe([this](const engine::Handle<CContinent>& c) {
                               if (const CContinent* continent = c.Get()) CarScaleMultiplier = _defaultCarScaleMult * continent->ObjectsScale;
                           }));
    _subscriptions.Add(data->CurrentCarsSkinId.Subscribe([this](int id) { ApplyCarSkin(id); }));
}

void LSCarView::CreateBatches(const engine::Camera* camera) {
    for (auto& [color, material] : CarsMaterials) {
        const int key = static_cast<int>(color);
        if (key < 0 || key >= kColorSets || material == nullptr) {
            LogError(fmt::format("a car material for colour set {} is not used: {}", key,
                                 material == nullptr ? "it is missing" : "no city has that colour set"));
            continue;
        }
        auto batch = std::make_unique<Batch>();
        batch->Color = color;
        batch->Material = material;
        batch->Mesh = engine::Mesh::Quad();
        // The pool is given the addresses of the batch's own mesh and material. The batch lives on
        // the heap, so moving its unique_ptr into the array below leaves both where they are.
        batch->Pool = std::make_unique<tessmark::DrawMeshInstancedPool>(&batch->Mesh, batch->Material.get(), camera);
        batch->Pool->SetSortingOrder(SortingOrder);
        // If the scene lists a colour set twice, the later material's batch replaces the earlier
        // one.
        _carSetPools[static_cast<size_t>(key)] = std::move(batch);
    }
}

void LSCarView::ApplyCarSkin(int skinId) {
    const SkinsConfig* skins = _mConfig != nullptr ? _mConfig->Skins() : nullptr;
    // An id without a look is logged by the lookup; the cars keep the look they have.
    const CarSkin* skin = skins != nullptr ? skins->FindCarSkin(skinId) : nullptr;
    if (skin == nullptr) return;
    // Colour sets are changed one by one, so one without a picture in the new skin does not hold
    // back the others.
    for (std::unique_ptr<Batch>& batch : _carSetPools) {
        if (batch == nullptr) continue;
        const std::string name = skin->GetColorSetCarSprite(batch->Color);
        if (name.empty()) continue; // logged by the skin; this colour keeps its picture
        const std::shared_ptr<engine::Sprite> sprite = engine::SpriteCatalogue::Get(name);
        batch->Material->MainTexture = sprite->GetTexture();
        // The quad is replaced together with the texture, since it is built from this sprite;
        // assigning into the existing Mesh keeps the address the pool was given.
        batch->Mesh = SpriteQuadMesh::Of(sprite.get());
    }
}

// Until the camera is resolved every position counts as outside.
bool LSCarView::CheckIfInCamBounds(engine::Vector3 pos) const {
    if (_mCamera == nullptr) return false;
    const engine::Vector2 lo = _mCamera->CamMinCullingBound, hi = _mCamera->CamMaxCullingBound;
    return pos.x >= lo.x && pos.x <= hi.x && pos.y >= lo.y && pos.y <= hi.y;
}

const tessmark::DrawMeshInstancedPool* LSCarView::BatchOf(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= kColorSets || _carSetPools[static_cast<size_t>(colorIndex)] == nullptr) return nullptr;
    return _carSetPools[static_cast<size_t>(colorIndex)]->Pool.get();
}

void LSCarView::Run(LightSystemGroup& group) {
    if (!_initialized) return;
    BatchCars(group.World(), _mCamera->CamMinCullingBound, _mCamera->CamMaxCullingBound);
    DrawBatches();
}

// Takes the rectangle as arguments, so it needs no resolved camera. The previous frame's matrices
// are cleared first; without that, cars would pile up from frame to frame.
void LSCarView::BatchCars(LightWorld& world, engine::Vector2 lo, engine::Vector2 hi) {
    for (std::unique_ptr<Batch>& batch : _carSetPools)
        if (batch != nullptr) batch->Pool->Clear();
    // The curve is a scene value anyone may replace: its polynomials follow it.
    if (!_sizeCurve.BakedFrom(CarSizeCurve)) _sizeCurve.Bake(CarSizeCurve);
    // The loop neither adds nor removes components, so the record references it takes from these
    // pools stay valid throughout a visit.
    LightPool<LCCarMovement>& movements = world.GetPool<LCCarMovement>();
    LightPool<LCCarView>& views = world.GetPool<LCCarView>();
    LightPool<LCCarDeletion>& deletions = world.GetPool<LCCarDeletion>();
    const float m = CarScaleMultiplier;
    // Locals, so the stores of the loop cannot make the compiler read them again.
    const BakedCurve::Polynomials curve = _sizeCurve.Baked();
    // Plain pool pointers are gathered once, so the loop needs a single null test per car instead
    // of going through the batch each time.
    std::array<tessmark::DrawMeshInstancedPool*, kColorSets> pools{};
    for (size_t i = 0; i < pools.size(); ++i) pools[i] = _carSetPools[i] != nullptr ? _carSetPools[i]->Pool.get() : nullptr;
    world.Filter(LightWorld::Mask<LCCarMovement, LCCarView>(), LightWorld::Mask<LCCarDelay>(), kFilterCapacity).ForEach([&](int car) {
        const LCCarMovement& movement = movements.Get(car);
        const engine::Vector3 p = movement.Position;
        // Written as a negated inside test, so a position with a NaN coordinate is rejected as
        // well.
        if (!(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y)) return;
        const LCCarView& view = views.Get(car);
        const int key = view.ColorIndex;
        // The unsigned comparison covers both ends of the range: a key of -1 becomes a huge number
        // and fails the test just as 5 does.
        tessmark::DrawMeshInstancedPool* pool = static_cast<unsigned>(key) < static_cast<unsigned>(kColorSets) ? pools[static_cast<size_t>(key)] : nullptr;
        if (pool == nullptr) [[unlikely]] {
            ReportMissingMaterial(key);
            return;
        }
        // A leg without a duration counts as progress 0, which avoids dividing by zero. Halfway
        // through a 4 second leg, 2 / 4 gives 0.5.
        const float progress = movement.TravelTime > 0.0f ? movement.CurrentTravelTime / movement.TravelTime : 0.0f;
        float scale = curve.Evaluate(progress);
        if (deletions.Has(car)) [[unlikely]]
            scale *= deletions.Get(car).OnDeletionScale;
        // Translation x rotation about the view axis x scale.
        const float sx = m * scale, sy = kCarDepthRatio * sx, sz = sx;
        // The view stores the cosine and sine of the heading, so no trigonometry is done here.
        const float c = view.Cos, s = view.Sin;
        // Next hands out a slot to be written in place. It is taken after all the early returns,
        // because a skipped car would otherwise leave an unfilled matrix in the batch.
        engine::Matrix4x4& out = pool->Next();
        // Each of the first three rows is a scaled axis of the quad. With Cos 0 and Sin 1 this row
        // is (0, sx, 0), so the car's length points along +y.
        out.m[0][0] = c * sx, out.m[0][1] = s * sx, out.m[0][2] = 0.0f, out.m[0][3] = 0.0f;
        out.m[1][0] = -s * sy, out.m[1][1] = c * sy, out.m[1][2] = 0.0f, out.m[1][3] = 0.0f;
        out.m[2][0] = 0.0f, out.m[2][1] = 0.0f, out.m[2][2] = sz, out.m[2][3] = 0.0f;
        // The last row holds the translation. Subtracting from z brings the car nearer, so a lane
        // position at z 0 is drawn at -0.1.
        out.m[3][0] = p.x, out.m[3][1] = p.y, out.m[3][2] = p.z - kCarDrawNearer, out.m[3][3] = 1.0f;
    });
}

// Keys outside 0 to 4 share the extra last slot, so -1 and 7 both use note 5 and only the first of
// them is logged. This runs per car and frame, hence the flag.
void LSCarView::ReportMissingMaterial(int key) {
    const size_t note = key >= 0 && key < kColorSets ? static_cast<size_t>(key) : kColorSets;
    if (_reportedMissing[note]) return;
    _reportedMissing[note] = true;
    LogError(fmt::format("cars of colour set {} have no car material and are not drawn", key));
}

void LSCarView::DrawBatches() {
    for (std::unique_ptr<Batch>& batch : _carSetPools)
        if (batch != nullptr) batch->Pool->Draw();
}

// The callbacks capture this, so they must be gone before the system is.
void LSCarView::OnDestroy() { _subscriptions.Dispose(); }

} // namespace game
