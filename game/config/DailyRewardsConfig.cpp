/*
 * Brings the default week to its fixed length and names, and picks the reward set for a day.
 */
#include "game/config/DailyRewardsConfig.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void DailyRewardsConfig::Normalize() {
    DefaultRewards.resize(kDaysInWeek);
    for (size_t i = 0; i < DefaultRewards.size(); ++i) DefaultRewards[i].Name = fmt::format("Day {}", i + 1);
}

const DailyRewardSet& DailyRewardsConfig::SetForDay(int day) const {
    day = std::max(day, 1);
    if (const DailyRewardSet* specific = FindConfigEntry(SpecificDayRewards, day)) return *specific;
    // Day 8 gives (8 - 1) % 7 = 0, so the week starts again at the first entry.
    return DefaultRewards[static_cast<size_t>((day - 1) % kDaysInWeek)];
}

} // namespace game
