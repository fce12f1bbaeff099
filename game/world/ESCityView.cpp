/*
 * Shows a city's state through its building picture, white circle, selection ring and tap radius.
 * Registration creates a view entity in the light world and subscribes to the city's selection and
 * grade, the skin and the colour scheme; a grade of 2 or more plays a shrink, grow and settle
 * animation. Code here that scales the circle calls UpdateLCView afterwards to copy the transform
 * into the view entity, and a new step that moves the circle must do the same.
 */
#include "game/world/ESCityView.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/SpriteCatalogue.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/save/MData.h"
#include "game/world/LCCityView.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"

#include <algorithm>

namespace game {

using tessmark::CorCol;
using tessmark::Routine;
using tessmark::TimeScaleType;

namespace {

constexpr float kSmallCircle = 0.775f;
// The building overshoots to 115 % while it grows and settles back to full size.
constexpr float kOvershoot = 1.15f;
// The circle's first second follows the city as it settles into place.
constexpr float kFollowSeconds = 1.0f;

// One token serves the three parts, so a single cancel reaches whichever is running. They are
// captured by value because the sequence outlives the call that builds it.
Routine Sequence(Routine a, Routine b, Routine c) {
    return Routine([a, b, c](engine::CancellationToken token) mutable -> engine::Task<void> {
        co_await a.Run(token);
        co_await b.Run(token);
        co_await c.Run(token);
    });
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

float ESCityView::CircleScaleForGrade(int grade) {
    const int i = std::clamp(grade, 0, 5);
    return i < 2 ? kSmallCircle : static_cast<float>(i) * 0.175f + 0.5f;
}

engine::Task<void> ESCityView::OnSystemEnable() {
    engine::Handle<ESCityView> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MFastWorld* world = co_await tessmark::Managers::ResolveAsync<MFastWorld>();
    if (!self) co_return;
    _mData = data;
    _mConfig = config;
    _skinsConf = config != nullptr ? config->Skins() : nullptr;
    _mFastWorld = world;
}

void ESCityView::CreateLCView(CCity& city) {
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    if (world == nullptr) return;
    city.ViewEntity = world->NewEntity();
    world->Add<LCCityView>(city.ViewEntity).ShouldDraw = city.DrawViaMeshInstancing;
}

// Does nothing when the world, the circle or the view entity is gone, so late animation steps may
// still call it. Rotation is fixed to identity; position and world scale come from the circle.
void ESCityView::UpdateLCView(CCity& city) {
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    const engine::Transform* circle = city.WhiteCircleT.Get();
    if (world == nullptr || circle == nullptr || !world->IsAlive(city.ViewEntity) || !world->Has<LCCityView>(city.ViewEntity)) return;
    LCCityView& view = world->Get<LCCityView>(city.ViewEntity);
    view.WorldPosition = circle->GetPosition();
    view.TRSMatrix = engine::Matrix4x4::TRS(view.WorldPosition, engine::Quaternion::Identity(), circle->GetLossyScale());
}

// gradeIndex counts from 0, one below the grade; callers pass 0 for grade 0 too, so an ungraded
// city looks like grade 1.
void ESCityView::SetBuildingSprite(CCity& city, int gradeIndex) {
    engine::SpriteRenderer* renderer = city.BuildingRenderer.Get();
    if (renderer == nullptr || _skinsConf == nullptr || _mData == nullptr) return;
    // An id without a look is logged by the lookup; the building keeps its picture.
    const CitySkin* skin = _skinsConf->FindCitySkin(_mData->CurrentCitySkinId.Value());
    if (skin == nullptr) return;
    const std::string name = skin->GetCityGradeSprite(city.SetColor, city.SpriteSetNum, gradeIndex);
    if (!name.empty()) renderer->SetSprite(engine::SpriteCatalogue::Get(name));
    // The skin logged the gap; a building that never had a picture shows the placeholder, not a blank square.
    else if (renderer->GetSprite() == nullptr) renderer->SetSprite(engine::SpriteCatalogue::Placeholder());
}

void ESCityView::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr || _mFastWorld == nullptr) return;
    engine::Handle<CCity> handle(city);
    // Only one of the two draws the circle: the sprite renderer is off exactly when the view
    // entity created next gets ShouldDraw.
    if (engine::SpriteRenderer* circle = city->WhiteCircleSR.Get()) circle->SetEnabled(!city->DrawViaMeshInstancing);
    CreateLCView(*city);
    UpdateLCView(*city);
    // Every frame of the first second (scaled time) the circle view follows the city settling in.
    engine::Disposable every = engine::Observable<int64_t>::EveryUpdate().Subscribe([this, handle](const int64_t&) {
        if (CCity* c = handle.Get()) UpdateLCView(*c);
    });
    // Ends the frame updates after the first second; both are also tied to the entity, in case the
    // city leaves sooner.
    engine::Disposable until = engine::Observable<int64_t>::Timer(kFollowSeconds).Subscribe([every](const int64_t&) mutable { every.Dispose(); });
    AddToEntityDisposable(entity, engine::Disposable::Combine({every, until}));
    AddToEntityDisposable(entity, city->Selected.Subscribe([handle](bool selected) {
        CCity* c = handle.Get();
        if (engine::SpriteRenderer* ring = c != nullptr ? c->SelectionSprite.Get() : nullptr) ring->GetGameObject()->SetActive(selected);
    }));
    // Subscribing runs BindGradeChange at once with the current grade, so the view entity must
    // exist by now.
    AddToEntityDisposable(entity, city->Grade.Subscribe([this, handle](int grade) {
        if (CCity* c = handle.Get()) BindGradeChange(*c, grade);
    }));
    AddToEntityDisposable(entity, _mData->CurrentCitySkinId.DistinctUntilChanged().Subscribe([this, handle](int) {
        if (CCity* c = handle.Get()) SetBuildingSprite(*c, std::max(c->Grade.Value() - 1, 0));
    }));
    AddToEntityDisposable(entity, _mData->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this, handle](int id) {
        CCity* c = handle.Get();
        engine::SpriteRenderer* ring = c != nullptr ? c->SelectionSprite.Get() : nullptr;
        const ColorSet* scheme = _skinsConf != nullptr ? _skinsConf->FindColorScheme(id) : nullptr;
        if (ring != nullptr && scheme != nullptr) ring->SetColor(scheme->RoadBuildingColor.ToColor());
    }));
}

void ESCityView::OnEntityUnregistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    if (city == nullptr || world == nullptr) return;
    // The animation ends before the view entity does: its steps still use ViewEntity, and that id
    // may pass to a new entity after DelEntity.
    city->UpgradeAnimationDisposable.Clear();
    world->DelEntity(city->ViewEntity);
}

// A new grade cancels the running animation and starts from the scales it left behind. Grades
// below 2 change the picture and circle at once.
void ESCityView::BindGradeChange(CCity& city, int grade) {
    city.UpgradeAnimationDisposable.Clear();
    if (engine::CircleCollider2D* collider = city.ClickCollider.Get()) collider->SetRadius(city.ClickColliderRadiusForGrade(grade));
    engine::Transform* building = city.BuildingTransform.Get();
    engine::Transform* circle = city.WhiteCircleParent.Get();
    if (grade < 2) {
        SetBuildingSprite(city, 0);
        if (circle != nullptr) circle->SetLocalScale({kSmallCircle, kSmallCircle, kSmallCircle});
        UpdateLCView(city);
        return;
    }
    if (building == nullptr || circle == nullptr) return;
    // Read before the first step changes it: the shrink scales this start size, and its z is held
    // through all three parts until the last callback.
    const engine::Vector3 s = building->GetLocalScale();
    const float w0 = circle->GetLocalScale().x;
    const float w1 = CircleScaleForGrade(grade);
    engine::Handle<CCity> handle(&city);
    auto curves = [this](float t) { return std::pair{Clamp01(CitySizeCurveX.Evaluate(t)), Clamp01(CitySizeCurveY.Evaluate(t))}; };
    // The building shrinks towards nothing as the curves near 1, while the circle goes from w0 to
    // w1. From grade 1 to 2, w runs from 0.775 to 0.85 and is 0.8125 when cx is 0.5.
    Routine shrink = CorCol::LerpValue01(
        kShrinkDuration, TimeScaleType::NORMAL,
        [this, handle, s, w0, w1, curves](float t) {
            CCity* c = handle.Get();
            if (c == nullptr) return;
            const auto [cx, cy] = curves(t);
            if (engine::Transform* b = c->BuildingTransform.Get()) b->SetLocalScale({s.x * (1.0f - cx), s.y * (1.0f - cy), s.z});
            const float w = w0 + (w1 - w0) * cx;
            if (engine::Transform* p = c->WhiteCircleParent.Get()) p->SetLocalScale({w, w, w});
            UpdateLCView(*c);
        },
        [this, handle, grade] {
            // The picture changes once the shrink has finished and before the grow starts, so the
            // new building is the one that springs up.
            if (CCity* c = handle.Get()) SetBuildingSprite(*c, grade - 1);
        });
    // Sizes are absolute from here, not multiples of s: a curve value of 0 gives 0 and a value of
    // 1 gives 1.15.
    Routine grow = CorCol::LerpValue01(kGrowDuration, TimeScaleType::NORMAL, [handle, s, curves](float t) {
        CCity* c = handle.Get();
        const auto [cx, cy] = curves(t);
        // The curves cross here: x follows the y curve and y the x curve, for a springy wobble.
        if (engine::Transform* b = c != nullptr ? c->BuildingTransform.Get() : nullptr) b->SetLocalScale({kOvershoot * cy, kOvershoot * cx, s.z});
    });
    Routine settle = CorCol::LerpValue01(
        kSettleDuration, TimeScaleType::NORMAL,
        [handle, s, curves](float t) {
            CCity* c = handle.Get();
            const auto [cx, cy] = curves(t);
            // The excess of 0.15 is taken back along the curves: at a curve value of 0.5 the scale
            // is 1.15 - 0.075 = 1.075.
            const float over = kOvershoot - 1.0f;
            if (engine::Transform* b = c != nullptr ? c->BuildingTransform.Get() : nullptr)
                b->SetLocalScale({kOvershoot - over * cx, kOvershoot - over * cy, s.z});
        },
        [handle] {
            CCity* c = handle.Get();
            // Sets full size exactly, whatever value the curves end on, so a grade change after a
            // finished animation starts from 1.
            if (engine::Transform* b = c != nullptr ? c->BuildingTransform.Get() : nullptr) b->SetLocalScale({1.0f, 1.0f, 1.0f});
        });
    city.UpgradeAnimationDisposable.Add(Sequence(shrink, grow, settle).StartOn(this));
}

} // namespace game
