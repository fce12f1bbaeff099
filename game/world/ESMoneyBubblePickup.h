#pragma once
// The reward of a tapped money bubble: on its first PickedUp, the rewarded advertisement
// "MoneyForAd"; when earned, coins fly from the bubble to the top bar's money icon and, after the
// effect's duration, FeaturesConfig's MoneyBubbleGift is granted. Nothing without an earned reward.
// The bubble is gone by the time the advertisement shows (the tap despawns it, and the pool may
// hand its object to the next bubble), so the coins' start is taken when the sequence starts.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/core/OnEntitySystem.h"
#include "game/map/CMoneyBubble.h"
#include "game/map/COnCityBubble.h"

namespace game {

class MAds;
class MConfig;
class MGiftFxSpawn;

class ESMoneyBubblePickup : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<COnCityBubble, CMoneyBubble> {
public:
    static constexpr const char* PLACEMENT = "MoneyForAd";
    // Coins asked of the overlay: it flies one less.
    static constexpr int kFlyingAmount = 10;

    engine::Task<void> TryToActivate(tessmark::Entity* entity);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    engine::Handle<MAds> _mAds;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    engine::Handle<engine::Transform> _fxStart;
};

} // namespace game
