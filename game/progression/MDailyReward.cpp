#include "game/progression/MDailyReward.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"

namespace game {
namespace {
constexpr double kStatusTickSeconds = 1.0;
} // namespace

engine::Task<void> MDailyReward::ManagerInitialization() {
    _mData = co_await tessmark::Managers::ResolveAsync<MData>();
    _mConfig = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (_mData == nullptr) co_return;
    engine::Observable<int64_t>::Interval(kStatusTickSeconds)
        .Subscribe([this](const int64_t&) { UpdateStatus(); })
        .AddTo(LifetimeDisposables);
    UpdateStatus(); // the interval's first tick is a second away; the status is right at once
    _mData->DailyRewardCurrentDay.Subscribe([this](const int&) { UpdateStatus(); }).AddTo(LifetimeDisposables);
}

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
    return seconds < static_cast<double>(skip);
}

} // namespace game
