#pragma once
// The pools of random rewards and the flying icon of each reward kind
// (assets/config/RewardsConfig.json). Gifts are named by their asset; sprites by the art code's name.
#include "game/config/ConfigMapEntry.h"
#include "game/config/RewardGroup.h"
#include "game/config/GiftType.h"

#include <string>
#include <vector>

namespace game {

struct GiftsList {
    std::vector<std::string> Gifts;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Gifts", Gifts);
    }
};

struct RewardsConfig {
    ConfigMap<RewardGroup, GiftsList> RewardsByGroup;
    ConfigMap<GiftType, std::string> RewardsSprites;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("RewardsByGroup", RewardsByGroup);
        v("RewardsSprites", RewardsSprites);
    }
};

} // namespace game
