#pragma once
// The daily reward week (assets/config/DailyRewardsConfig.json): a set per weekday and sets for
// particular days. DefaultRewards always has exactly 7 entries named "Day 1".."Day 7": Normalize()
// (run on load) pads or cuts the list and names them. SetForDay(day), day from 1: the specific set
// of that day, else entry (day - 1) mod 7; a day below 1 counts as day 1.
#include "game/config/ConfigMapEntry.h"
#include "game/config/RewardGroup.h"

#include <string>
#include <vector>

namespace game {

// With UseRandom the reward is a random gift of the group's pool, else Gift (a gift asset's name).
struct RewardData {
    std::string Gift;
    bool UseRandom = false;
    RewardGroup RandomFrom = RewardGroup::Money;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Gift", Gift);
        v("UseRandom", UseRandom);
        v("RandomFrom", RandomFrom);
    }
};

struct DailyRewardSet {
    std::string Name;
    RewardData Reward1;
    RewardData Reward2;
    bool TwoRewards = false;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Name", Name);
        v("Reward1", Reward1);
        v("Reward2", Reward2);
        v("TwoRewards", TwoRewards);
    }
};

class DailyRewardsConfig {
public:
    static constexpr int kDaysInWeek = 7;

    ConfigMap<int, DailyRewardSet> SpecificDayRewards;
    std::vector<DailyRewardSet> DefaultRewards = std::vector<DailyRewardSet>(kDaysInWeek);

    DailyRewardsConfig() { Normalize(); }

    void Normalize();
    const DailyRewardSet& SetForDay(int day) const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("SpecificDayRewards", SpecificDayRewards);
        v("DefaultRewards", DefaultRewards);
    }
};

} // namespace game
