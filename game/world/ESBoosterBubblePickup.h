#pragma once
// The reward of a tapped booster bubble: its gift by the bubble's kind (FeaturesConfig's
// BoosterBubbleIncomeGift for IncomeX2, BoosterBubbleSpeedUpGift for SpeedUp), then the rewarded
// advertisement "BoosterForAd" + the gift's kind name ("BoosterForAdBooster", "BoosterForAdSpeedUp");
// when earned, one booster icon flies from the bubble to the booster timer's icon and, after the
// effect's duration, the gift is granted. The icon's start is taken when the sequence starts.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/core/OnEntitySystem.h"
#include "game/map/CBoosterBubble.h"
#include "game/map/COnCityBubble.h"

#include <memory>
#include <string>

namespace game {

class GiftBase;
class MAds;
class MConfig;
class MGiftFxSpawn;

class ESBoosterBubblePickup : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<COnCityBubble, CBoosterBubble> {
public:
    static constexpr const char* PLACEMENT_PREFIX = "BoosterForAd";

    engine::Task<void> TryToActivate(tessmark::Entity* entity);
    // FeaturesConfig's gift for a booster kind; nullptr (logged) for an unknown kind or a name that
    // names no gift.
    static std::shared_ptr<GiftBase> GiftFor(const MConfig* config, CBoosterBubble::BoosterType type);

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
