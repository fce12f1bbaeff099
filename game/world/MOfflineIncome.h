#pragma once
// Pays the player for time away from a continent. The windows query calls CheckForActivation when
// play starts or resumes: with income waiting it works out the away time (capped at
// OfflineIncomeMaxInterval) and the base amount and opens the away-income popup, which later calls
// HandOutIncome with the player's choice (the base amount, or three times it after a rewarded ad).
// The selection screen asks HasPendingOfflineIncome for each continent's card. The time of the
// last activity is the record's LastActiveTime; a stamp in the future means no time away.
// HandOutIncome stamps it again; without the popup nothing is paid and the stamp is kept.
#include "engine/core/Handle.h"
#include "framework/core/Manager.h"

#include <chrono>
#include <cstdint>

namespace game {

class BaseContinentData;
class MConfig;
class MData;
class MGameMode;
class MMeta;

class MOfflineIncome : public tessmark::Manager<MOfflineIncome> {
public:
    // Ticks of 100 ns, as the stored dates count them.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    void CheckForActivation();
    bool HasPendingOfflineIncome(const BaseContinentData& continentData) const;
    void HandOutIncome(TimeSpan awayTime, double incomeAmountX1, bool isMultiplied);

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGameMode> _mGameMode;
};

} // namespace game
