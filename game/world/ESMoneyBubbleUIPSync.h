#pragma once
// Shows the money-for-ad offer for each money bubble that registers (and writes the gift's amount
// on the bubble's plate); hides it on the bubble's every PickedUp and DespawnWithAnimation and when
// the bubble unregisters.
#include "engine/core/Handle.h"
#include "framework/core/OnEntitySystem.h"
#include "game/map/CMoneyBubble.h"
#include "game/map/COnCityBubble.h"

namespace game {

class MConfig;
class UIPMoneyForAdOffer;

class ESMoneyBubbleUIPSync : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<COnCityBubble, CMoneyBubble> {
protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    void HidePanel();

    engine::Handle<MConfig> _mConfig;
    engine::Handle<UIPMoneyForAdOffer> _uipMoneyForAdOffer;
};

} // namespace game
