#pragma once
// An offer bubble over a city: its tap component, view parts, lifetime progress and the city it
// belongs to, with the PickedUp and DespawnWithAnimation requests. CBoosterBubble or CMoneyBubble on
// the same object says which kind of offer it is.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/EntityComponent.h"

namespace engine {
class Image;
}

namespace game {

class CCity;
class CClickable;

class COnCityBubble : public tessmark::EntityComponent<COnCityBubble> {
public:
    engine::Handle<CClickable> ClickableComponent;
    engine::Handle<engine::Transform> ViewPartT;
    engine::Handle<engine::Transform> LifetimeAnimationT;
    engine::Handle<engine::Transform> PickUpFxSpawnT;
    engine::Handle<engine::GameObject> LifetimeProgressPart;
    engine::Handle<engine::Image> LifetimeProgressImage;
    engine::Handle<CCity> ConnectedToCity;
    float AutoDespawnIn = 0.0f;        // seconds
    engine::ReactiveProperty<float> LifetimeProgress{0.0f};
    engine::ReactiveCommand<> PickedUp;
    engine::ReactiveCommand<> DespawnWithAnimation;

protected:
    void OnComponentCreation() override {}
    void OnComponentEnable() override {}
    void OnComponentDisable() override {}
};

} // namespace game
