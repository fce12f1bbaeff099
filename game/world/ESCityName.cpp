/*
 * Turns the camera's zoom into one shared show flag and lets each name plate animate its scale
 * when that flag changes. OnSystemEnable follows the current continent and rebuilds the zoom
 * subscription with that continent's limits, while the plates subscribe to the flag in
 * OnEntityRegistered. Running animations are held both by the system and by their entity, so
 * either can stop them.
 */
#include "game/world/ESCityName.h"

#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/map/CContinent.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"

#include <algorithm>

namespace game {

using tessmark::CorCol;
using tessmark::TimeScaleType;

engine::Task<void> ESCityName::OnSystemEnable() {
    engine::Handle<ESCityName> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mCamera = camera;
    _mMeta = meta;
    if (_mCamera == nullptr || _mMeta == nullptr) co_return;
    _mMeta->CurrentContinent.Where([](const engine::Handle<CContinent>& c) { return static_cast<bool>(c); })
        .DistinctUntilChanged()
        .Subscribe([this](const engine::Handle<CContinent>& handle) {
            // The old continent's margin is fixed inside its subscription, so that one has to go
            // before a new one is made.
            _zoomSubscription.Dispose();
            const CContinent* continent = handle.Get();
            if (continent == nullptr || _mCamera == nullptr) return;
            const engine::Vector2 limits = continent->MinMaxZoomSize;
            // With limits 4 to 10 and a share of 0.5 the margin is 4 + 6 * 0.5 = 7: names show at
            // zoom 6.9 and hide from 7 up.
            const float margin = limits.x + (limits.y - limits.x) * NamesShowZoomInPercents;
            _zoomSubscription = _mCamera->CurrentZoom()
                                    .Select([margin](const float& zoom) { return zoom < margin; })
                                    .DistinctUntilChanged()
                                    .Subscribe([this](const bool& show) {
                                        // Every running name animation stops where it is.
                                        _showHideAnimationDisposables.Clear();
                                        // Has to follow the clearing: the change starts the new
                                        // animations during this call and adds them to the same
                                        // collection, so clearing afterwards would stop them.
                                        _shouldShowNames.SetValue(show);
                                    });
        })
        .AddTo(LifetimeDisposables);
}

void ESCityName::OnSystemDisable() {
    _zoomSubscription.Dispose();
    _showHideAnimationDisposables.Clear();
}

void ESCityName::OnEntityRegistered(tessmark::Entity* entity) {
    CCityName* name = entity->EComponent<CCityName>();
    if (name == nullptr || !name->HasName) return;
    engine::Handle<CCityName> handle(name);
    AddToEntityDisposable(entity, _shouldShowNames.Subscribe([this, entity, handle](bool show) {
        CCityName* n = handle.Get();
        engine::Transform* t = n != nullptr ? n->NameGoT.Get() : nullptr;
        if (t == nullptr) return;
        // Starting from the present scale avoids a jump: a plate stopped at half size shrinks from
        // half, again over the full duration.
        const engine::Vector3 from = t->GetLocalScale();
        const engine::Vector3 to = show ? n->NameDefaultScale : engine::Vector3{};
        engine::Handle<engine::Transform> target(t);
        engine::Disposable animation = CorCol::LerpValue01(ShowHideAnimationDuration, TimeScaleType::UNSCALED, [target, from, to](float v) {
                                           if (engine::Transform* transform = target.Get()) transform->SetLocalScale(from + (to - from) * std::clamp(v, 0.0f, 1.0f));
                                       }).StartOn(this);
        _showHideAnimationDisposables.Add(animation);
        AddToEntityDisposable(entity, animation);
    }));
}

} // namespace game
