/*
 * Waits for the roulette's closes, then chains two timers that each end in ShowIfNotPurchased.
 * OnSystemEnable must have filled the handles before BindShowNoAdsPopup runs, since that method
 * uses them untested.
 */
#include "game/services/SNoAdsShow.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/save/MData.h"
#include "game/screens/UIPAdRewards.h"
#include "game/screens/UIPNoAdsPopup.h"
#include "game/services/MAds.h"

namespace game {
namespace {
// The roulette is closed when the system binds, so its third "closed" (the current value first)
// is its second close of the run.
constexpr int kClosedValuesBeforeFirstShow = 2;
} // namespace

engine::Task<void> SNoAdsShow::OnSystemEnable() {
    engine::Handle<SNoAdsShow> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    // Resolved only so the offer never comes before the ads manager is up.
    co_await tessmark::Managers::ResolveAsync<MAds>();
    UIPNoAdsPopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPNoAdsPopup>(30.0f);
    UIPAdRewards* roulette = co_await tessmark::UIM::ResolveUIEntityAsync<UIPAdRewards>(30.0f);
    // Up to here only locals hold the results, because the system may have gone during the awaits.
    if (!self) co_return;
    if (data == nullptr || popup == nullptr || roulette == nullptr) {
        LogError("MData, UIPNoAdsPopup or UIPAdRewards is not there; the no-ads offer is not shown by itself in this run.");
        co_return;
    }
    _mData = data;
    _uipNoAdsPopup = popup;
    _uipAdRewards = roulette;
    BindShowNoAdsPopup();
}

void SNoAdsShow::BindShowNoAdsPopup() {
    if (_mData->NoAdsPurchased.Value()) return;
    // Traced from the bind: closed (skipped), open (filtered out), closed (skipped), open, closed,
    // and this last value passes. First then ends the subscription, so later closes start no
    // further timers.
    LifetimeDisposables.Add(_uipAdRewards->IsOpen.AsObservable()
                                .Where([](const bool& open) { return !open; })
                                .Skip(kClosedValuesBeforeFirstShow)
                                .First()
                                .Subscribe([this](const bool&) {
                                    // The second timer starts inside the first one's handler, so
                                    // with 5 and 500 the second showing comes about 505 s after
                                    // the close. It is started even when the first showing was
                                    // skipped.
                                    LifetimeDisposables.Add(engine::Observable<int64_t>::Timer(FIRST_SHOW_DELAY).Subscribe([this](const int64_t&) {
                                        ShowIfNotPurchased();
                                        LifetimeDisposables.Add(
                                            engine::Observable<int64_t>::Timer(_secondsSinceStartupToSecondShow)
                                                .Subscribe([this](const int64_t&) { ShowIfNotPurchased(); }));
                                    }));
                                }));
}

void SNoAdsShow::ShowIfNotPurchased() {
    // The handles are tested again because the timers fire long after the bind.
    if (!_mData || _mData->NoAdsPurchased.Value() || !_uipNoAdsPopup) return;
    tessmark::TaskExtension::RunParallel(_uipNoAdsPopup->Show(true));
}

} // namespace game
