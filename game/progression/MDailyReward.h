#pragma once
// The daily reward's status: HasNotReceivedReward is true while the current streak day's reward
// waits to be claimed (one day after DailyRewardCurrentDayStartTime, on the device's local clock),
// and TimeTillNextReward counts down to it (zero while one waits). The status is recomputed once a
// second and on every change of the streak day, so it is right before the manager registers.
// Everything stored lives in MData; without MData or MConfig the status stays "nothing waits".
// The claim and the advertisement's time skip come with the daily rewards screen.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"

#include <chrono>
#include <cstdint>

namespace game {

class MConfig;
class MData;

class MDailyReward : public tessmark::Manager<MDailyReward> {
public:
    // Ticks of 100 ns, as the stored dates count them.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    engine::ReactiveProperty<bool> HasNotReceivedReward{false};
    engine::ReactiveProperty<TimeSpan> TimeTillNextReward{TimeSpan::zero()};

    void UpdateStatus();
    // True when less than CoreConfig::DailyRewardTimeSkipForAd seconds are left (also while a
    // reward waits, as the time left is zero then).
    bool IsTimeLeftLessThanForAd() const;

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
};

} // namespace game
