#pragma once
// The daily-reward week, stored as JSON under "DailyRewardsData": the reward day (from 1) the week
// starts with (1, 8, 15...) and the rewards chosen for its seven days.
#include "game/save/DayRewardData.h"

#include <vector>

namespace game {

struct DailyRewardWeekData {
    static constexpr int DAYS_IN_WEEK = 7;

    int FirstDay = 0;
    std::vector<DayRewardData> ChosenRewards;

    bool operator==(const DailyRewardWeekData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("FirstDay", FirstDay);
        v("ChosenRewards", ChosenRewards);
    }
};

} // namespace game
