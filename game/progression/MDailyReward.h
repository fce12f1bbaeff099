#pragma once
// The daily reward week. HasNotReceivedReward is true while the current streak day's reward waits to
// be claimed (one day after DailyRewardCurrentDayStartTime, on the device's local clock), and
// TimeTillNextReward counts down to it (zero while one waits; more than a day when the clock was set
// back). The status is recomputed at once and then every second of game time, on every change of
// the streak day, and after a skip or a claim. SkipTime shortens the wait after a rewarded
// advertisement; ClaimCurrentReward grants the day's gifts with the source "daily_reward", moves to
// the next day (the next wait starts at the claim) and rolls a new week after every seventh day.
// Everything stored lives in MData; without MData or MConfig the status stays "nothing waits".
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"
#include "game/save/DayRewardData.h"

#include <chrono>
#include <cstdint>

namespace game {

class MConfig;
class MData;

class MDailyReward : public tessmark::Manager<MDailyReward> {
public:
    // Ticks of 100 ns, as the stored dates count them.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    // Writes the week at start and each claimed gift to the log (a scene setting).
    bool EnableLog = false;

    engine::ReactiveProperty<bool> HasNotReceivedReward{false};
    engine::ReactiveProperty<TimeSpan> TimeTillNextReward{TimeSpan::zero()};

    void UpdateStatus();
    // True when less than CoreConfig::DailyRewardTimeSkipForAd seconds are left (also while a
    // reward waits, as the time left is zero then).
    bool IsTimeLeftLessThanForAd() const;
    void SkipTime(int skipSeconds);
    DayRewardData GetCurrentDayRewardData() const;
    // Grants the current day's entry and moves on; it does not look at HasNotReceivedReward.
    void ClaimCurrentReward();
    // The week's index of a streak day; a day below 1 (never stored, but possible in a damaged
    // store) counts as day 1.
    static int DayIndex(int streakDay);

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void LogWeek() const;
    void GrantReward(const std::string& giftName, int day, int index, const char* slot);

    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
};

} // namespace game
