/*
 * Works out what a continent earned while it was not played and pays it in two steps, with the
 * popup in between. CheckForActivation measures and shows: it passes the capped time and the base
 * amount to the popup and leaves the record as it is. HandOutIncome does not measure again; it
 * works from the time and amount handed to it, turns the time into experience, adds the money,
 * moves the stamp and saves.
 */
#include "game/world/MOfflineIncome.h"

#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/save/MData.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "game/world/MMeta.h"

#include <algorithm>

namespace game {
namespace {

// Whole ticks are subtracted before the change to double, so parts of a second survive: 15,000,000
// ticks give 1.5. The result is negative when the first date is the later one.
double SecondsBetween(tessmark::DateTime from, tessmark::DateTime to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / static_cast<double>(tessmark::DateTime::TicksPerSecond);
}

} // namespace

// The managers stay in locals until the last wait is over, because this object may be destroyed
// during a wait. Until the members are written, the null checks in the other methods turn their
// calls into no-ops.
engine::Task<void> MOfflineIncome::ManagerInitialization() {
    engine::Handle<MOfflineIncome> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;
    _mConfig = config;
    _mGameMode = mode;
}

// A true answer also promises that Core() exists, and CheckForActivation relies on that when it
// dereferences it. The developer switch skips only the time test, not the tutorial or level
// conditions. The time must be strictly above the minimum: with a minimum of 300 seconds, exactly
// 300 is not enough.
bool MOfflineIncome::HasPendingOfflineIncome(const BaseContinentData& d) const {
    if (!_mData || !_mConfig || _mConfig->Core() == nullptr) return false;
    if (!_mData->UpgradeTutorialCompleted.Value() || d.Level <= 0) return false;
    if (_mConfig->Dev() != nullptr && _mConfig->Dev()->AlwaysGiveMaxOfflineIncome) return true;
    return SecondsBetween(d.LastActiveTime(), tessmark::DateTime::Now()) > static_cast<double>(_mConfig->Core()->OfflineIncomeMinInterval);
}

void MOfflineIncome::CheckForActivation() {
    if (!_mGameMode || _mGameMode->CurrentGameMode.Value() != GameMode::ContinentGameplay) return;
    if (!_mData || !_mData->CCData || !_mMeta) return;
    ContinentSaveData& record = *_mData->CCData;
    if (!HasPendingOfflineIncome(record)) return;
    const CoreConfig& core = *_mConfig->Core();
    double away = SecondsBetween(record.LastActiveTime(), tessmark::DateTime::Now());
    away = std::min(away, static_cast<double>(core.OfflineIncomeMaxInterval));
    // With the developer switch on, the time may be short or even negative here, so it is replaced
    // and not just capped.
    if (_mConfig->Dev() != nullptr && _mConfig->Dev()->AlwaysGiveMaxOfflineIncome) away = core.OfflineIncomeMaxInterval;
    const double x1 = _mMeta->CalculateOfflineIncome(away);
    UIPOfflineIncomePopup* popup = tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>();
    if (popup == nullptr) {
        // Nothing is paid without the popup; the stamp stays, so the income waits for the next check.
        LogError("The away-income popup is not there; the away income waits");
        return;
    }
    popup->SetupAndOpen(TimeSpan(static_cast<int64_t>(away * tessmark::DateTime::TicksPerSecond)), x1);
}

void MOfflineIncome::HandOutIncome(TimeSpan awayTime, double incomeAmountX1, bool isMultiplied) {
    if (!_mData || !_mData->CCData || !_mMeta || !_mConfig || _mConfig->Core() == nullptr) return;
    const CoreConfig& core = *_mConfig->Core();
    ContinentSaveData& record = *_mData->CCData;
    const double seconds = std::chrono::duration<double>(awayTime).count();
    const double progress = record.CurrentLevelProgress;
    const double need = _mMeta->CCPointsToCompleteLevel;
    // A level without a need counts as full, which also avoids a division by zero.
    const float fraction = need > 0.0 ? static_cast<float>(progress / need) : 1.0f;
    if (fraction < core.MaxExperienceAfterIncomeApply) {
        const float share = isMultiplied ? core.ExperienceForMaxIncomeMultiplied : core.ExperienceForMaxIncome;
        // With a need of 200, progress 40, a share of 0.5 and half the maximum time away, the goal
        // is 0.5 * 0.5 + 0.2 = 0.45, so 200 * 0.45 - 40 = 50 experience is added. The clamp stops
        // the bar at the configured fraction.
        float goal = share * static_cast<float>(seconds / static_cast<double>(core.OfflineIncomeMaxInterval)) + fraction;
        goal = std::clamp(goal, 0.0f, core.MaxExperienceAfterIncomeApply);
        _mMeta->AddExpRaw(need * goal - progress);
    }
    _mMeta->AddIncome(isMultiplied ? 3.0 * incomeAmountX1 : incomeAmountX1);
    record.SetLastActiveTime(tessmark::DateTime::Now());
    // The money and the stamp are stored together, so a game killed right after the payout neither
    // loses it nor pays it again.
    _mData->SaveContinentData();
}

} // namespace game
