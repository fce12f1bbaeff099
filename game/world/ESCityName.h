#pragma once
// City names by zoom: the names of the played continent show only while the camera is zoomed in
// past a point between the continent's smallest and largest zoom (NamesShowZoomInPercents of the
// way, the middle by default), and each name plate scales in or out over ShowHideAnimationDuration
// seconds of unscaled time. A new continent or a crossing of the point stops the running name
// animations where they are and starts the new ones from there. Names start hidden. Cities built
// without a name are left alone.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/OnEntitySystem.h"
#include "game/map/CCityName.h"

namespace game {

class MCamera;
class MMeta;

class ESCityName : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCityName> {
public:
    // Scene values.
    float NamesShowZoomInPercents = 0.5f;
    float ShowHideAnimationDuration = 0.35f;

    const engine::ReactiveProperty<bool>& ShouldShowNames() const { return _shouldShowNames; }

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnSystemDisable() override;

private:
    MCamera* _mCamera = nullptr;
    MMeta* _mMeta = nullptr;
    engine::ReactiveProperty<bool> _shouldShowNames{false};
    engine::CompositeDisposable _showHideAnimationDisposables;
    engine::Disposable _zoomSubscription;
};

} // namespace game
