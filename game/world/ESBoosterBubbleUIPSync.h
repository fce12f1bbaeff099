#pragma once
// Shows the booster-for-ad offer for each booster bubble that registers; hides it on the bubble's
// every PickedUp and DespawnWithAnimation and when the bubble unregisters. With two booster bubbles
// out, the panel serves the newer one and the older one's despawn hides it.
#include "engine/core/Handle.h"
#include "framework/core/OnEntitySystem.h"
#include "game/map/CBoosterBubble.h"
#include "game/map/COnCityBubble.h"

namespace game {

class UIPBoosterForAdOffer;

class ESBoosterBubbleUIPSync : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<COnCityBubble, CBoosterBubble> {
protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    void HidePanel();

    engine::Handle<UIPBoosterForAdOffer> _uipBoosterForAdOffer;
};

} // namespace game
