#pragma once
// An offer bubble over a city: a pooled map object whose parts the bubble systems animate (the
// view that scales in and out, the pulsing part, the countdown ring) and whose tap, reward effect
// start and lifetime they read. PickedUp means the player took the offer by tapping the bubble;
// DespawnWithAnimation takes the bubble off the map. LifetimeProgress runs 0 to 1 over AutoDespawnIn
// seconds (0 or less: the bubble never expires and the progress stays 1). The parts are set by the
// bubble's template; ConnectedToCity and AutoDespawnIn by MOnCitiesBubbles when it spawns one.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "framework/core/EntityComponent.h"
#include "game/map/CCity.h"
#include "game/map/CClickable.h"

namespace game {

class COnCityBubble : public tessmark::EntityComponent<COnCityBubble> {
public:
    engine::Handle<CClickable> ClickableComponent;
    engine::Handle<engine::Transform> ViewPartT;
    engine::Handle<engine::Transform> LifetimeAnimationT;
    engine::Handle<engine::Transform> PickUpFxSpawnT;
    engine::Handle<engine::GameObject> LifetimeProgressPart;
    engine::Handle<engine::Image> LifetimeProgressImage;

    engine::Handle<CCity> ConnectedToCity;
    float AutoDespawnIn = 0.0f; // s; 0 or less: never
    engine::ReactiveProperty<float> LifetimeProgress{0.0f};
    engine::ReactiveCommand<> PickedUp;
    engine::ReactiveCommand<> DespawnWithAnimation;
};

} // namespace game
