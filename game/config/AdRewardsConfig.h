#pragma once
// The rewards of the advertisement roulette and of the mini missions
// (assets/config/AdRewardsConfig.json), named by their gift assets.
#include <string>
#include <vector>

namespace game {

struct AdRewardsConfig {
    std::vector<std::string> PossibleRewards;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("PossibleRewards", PossibleRewards);
    }
};

} // namespace game
