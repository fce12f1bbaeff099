/*
 * Derives the waiting flag and the countdown from one stored value, the start time of the current
 * streak day, and hands out that day's gifts. UpdateStatus does the derivation; a one-second
 * interval, changes of the streak day, SkipTime and ClaimCurrentReward all run it. Skipping and
 * claiming move the stored start and leave both public properties to UpdateStatus, so a value set
 * on them from elsewhere would be overwritten at the next tick.
 */
#include "game/progression/MDailyReward.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "game/config/MConfig.h"
#include "game/progression/DailyRewardGifts.h"
#include "game/save/MData.h"
#include "game/services/AppMetricaHelper.h"
#include "game/services/MAnalytics.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {
constexpr double kStatusTickSeconds = 1.0;
} // namespace

// Without MData no subscription is made and the status keeps its initial values. A missing MConfig
// is tolerated, since IsTimeLeftLessThanForAd has a default.
engine::Task<void> MDailyReward::ManagerInitialization() {
    engine::Handle<MDailyReward> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mData = data;
    _mConfig = config;
    if (_mData == nullptr) co_return;
    if (EnableLog) LogWeek();
    // The interval's first tick is a second away; the status is right at once.
    UpdateStatus();
    engine::Observable<int64_t>::Interval(kStatusTickSeconds)
        .Subscribe([this](const int64_t&) { UpdateStatus(); })
        .AddTo(LifetimeDisposables);
    _mData->DailyRewardCurrentDay.Subscribe([this](const int&) { UpdateStatus(); }).AddTo(LifetimeDisposables);
}

void MDailyReward::OnManagerDisable() {
    _mData = nullptr;
    _mConfig = nullptr;
}

void MDailyReward::LogWeek() const {
    if (!_mData->DailyRewardCurrentWeekData.has_value()) return;
    const DailyRewardWeekData& week = *_mData->DailyRewardCurrentWeekData;
    for (size_t i = 0; i < week.ChosenRewards.size(); ++i) {
        Log(fmt::format("day[{}]", static_cast<int64_t>(week.FirstDay) + static_cast<int64_t>(i)));
        const DayRewardData& entry = week.ChosenRewards[i];
        if (!entry.Reward1.empty()) Log(fmt::format("\tReward1 -> {} => {}", DailyRewardGifts::TypeName(entry.Reward1), entry.Reward1));
        if (!entry.Reward2.empty()) Log(fmt::format("\tReward2 -> {} => {}", DailyRewardGifts::TypeName(entry.Reward2), entry.Reward2));
    }
}

// A start 6 hours ago gives 0.25 elapsed days, so the flag is false and 18 hours remain; a start
// 25 hours ago gives about 1.04, so the flag is true and the time is zero. The flag is settled
// first because the countdown reads it.
void MDailyReward::UpdateStatus() {
    if (_mData == nullptr) return;
    const int64_t start = _mData->DailyRewardCurrentDayStartTime.Value().Ticks();
    const int64_t now = tessmark::DateTime::Now().Ticks();
    const double elapsedDays = static_cast<double>(now - start) / static_cast<double>(tessmark::DateTime::TicksPerDay);
    if (!HasNotReceivedReward.Value() && elapsedDays >= 1.0)
        HasNotReceivedReward.SetValue(true);
    else if (HasNotReceivedReward.Value() && elapsedDays < 1.0)
        HasNotReceivedReward.SetValue(false);
    TimeTillNextReward.SetValue(HasNotReceivedReward.Value() ? TimeSpan::zero()
                                                             : TimeSpan(start + tessmark::DateTime::TicksPerDay - now));
}

bool MDailyReward::IsTimeLeftLessThanForAd() const {
    const int skip = _mConfig != nullptr && _mConfig->Core() != nullptr ? _mConfig->Core()->DailyRewardTimeSkipForAd : 7200;
    const double seconds = std::chrono::duration<double>(TimeTillNextReward.Value()).count();
    // The comparison is strict: with the default of 7200, exactly two hours left gives false.
    return seconds < static_cast<double>(skip);
}

// The wait shrinks by moving the stored start back: with 3 hours left, a skip of 7200 seconds
// leaves 1 hour. The hours for analytics are read before the move and truncated, so 2 h 59 min is
// reported as 2.
void MDailyReward::SkipTime(int skipSeconds) {
    if (_mData == nullptr) return;
    const int streakDay = _mData->DailyRewardCurrentDay.Value();
    const int hoursLeft = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(TimeTillNextReward.Value()).count());
    if (tessmark::Managers::Resolve<MAnalytics>() != nullptr) AppMetricaHelper::Track::DailyRewardTimeSkipped(streakDay, hoursLeft);
    const tessmark::DateTime start = _mData->DailyRewardCurrentDayStartTime.Value();
    _mData->DailyRewardCurrentDayStartTime.SetValue(
        tessmark::DateTime(start.Ticks() - static_cast<int64_t>(skipSeconds) * tessmark::DateTime::TicksPerSecond, start.Kind()));
    UpdateStatus();
}

// Day 1 gives 0, day 7 gives 6 and day 8 starts again at 0.
int MDailyReward::DayIndex(int streakDay) {
    return (std::max(streakDay, 1) - 1) % DailyRewardWeekData::DAYS_IN_WEEK;
}

// Returns a default entry when no week is stored or the week is shorter than the index;
// GrantReward skips empty names.
DayRewardData MDailyReward::GetCurrentDayRewardData() const {
    if (_mData == nullptr || !_mData->DailyRewardCurrentWeekData.has_value()) return {};
    const std::vector<DayRewardData>& rewards = _mData->DailyRewardCurrentWeekData->ChosenRewards;
    const size_t index = static_cast<size_t>(DayIndex(_mData->DailyRewardCurrentDay.Value()));
    return index < rewards.size() ? rewards[index] : DayRewardData{};
}

void MDailyReward::GrantReward(const std::string& giftName, int day, int index, const char* slot) {
    if (giftName.empty()) return;
    if (EnableLog) Log(fmt::format("Claimed DAY-{} (i={}) {}", day, index + 1, slot));
    DailyRewardGifts::Grant(giftName, "daily_reward");
}

void MDailyReward::ClaimCurrentReward() {
    if (_mData == nullptr) return;
    const int day = _mData->DailyRewardCurrentDay.Value();
    const int index = DayIndex(day);
    // Copied before anything moves on, since CheckForWeekDataUpdate below may replace the week
    // this entry comes from.
    const DayRewardData entry = GetCurrentDayRewardData();
    // The gifts, the next day and its start change in this one call, so the store writes them in
    // the same end-of-frame save: a kill after the claim neither loses the gifts nor offers the day again.
    GrantReward(entry.Reward1, day, index, "reward1");
    GrantReward(entry.Reward2, day, index, "reward2");
    if (tessmark::Managers::Resolve<MAnalytics>() != nullptr) AppMetricaHelper::Track::DailyRewardClaimed(day);
    // The start is set before the day, because a change of the day runs UpdateStatus, which would
    // otherwise measure from the old start. A stored day of 0 is claimed as day 1 and becomes 2.
    _mData->DailyRewardCurrentDayStartTime.SetValue(tessmark::DateTime::Now());
    _mData->DailyRewardCurrentDay.SetValue(std::max(day, 1) + 1);
    _mData->CheckForWeekDataUpdate();
    UpdateStatus();
}

} // namespace game
