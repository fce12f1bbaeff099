/*
 * Fills the crystal packs from the config and runs their two ways to get them: a direct grant and
 * a rewarded advertisement. Each showing binds the buttons anew into ShowtimeDisposable, which
 * Show has just emptied, so no click is handled twice. The advertisement's state is read from the
 * save into the _ad fields when bound, drives the count and the countdown from there, and is
 * written back after a use. There is one set of these fields, so the tab can serve one
 * advertisement item.
 */
#include "game/screens/UIECashShopTabCrystals.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/CountdownFormat.h"
#include "game/progression/MCashShop.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/UIECashShopBaseItem.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/services/MAds.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kThrottle = 0.5f;

// Whole seconds, with the fraction cut off: 86399.9 seconds count as 86399. A time later than now
// gives a negative or zero result, which reads as not yet recharged.
int64_t SecondsSince(const tessmark::DateTime& then) {
    return (tessmark::DateTime::Now().Ticks() - then.Ticks()) / tessmark::DateTime::TicksPerSecond;
}

} // namespace

void UIECashShopTabCrystals::OnShow() {
    const FeaturesConfig* features = MConfigRef != nullptr ? MConfigRef->Features() : nullptr;
    const CashShopConfig* shop = MConfigRef != nullptr ? MConfigRef->CashShop() : nullptr;
    for (const auto& [type, item] : CrystalItems) {
        if (item->CanBePurchasedFor == UIECashShopBaseItem::PurchaseOptions::ForAd) {
            // A missing config counts as switched off. The item is then hidden and skipped, so its
            // button is never bound.
            const bool enabled = features != nullptr && features->EnableCrystalsForAd;
            item->GetGameObject()->SetActive(enabled);
            if (!enabled) continue;
        }
        // Without a config or an entry for the type, the label falls back to 0.
        const CashShopItemInfo* info = shop != nullptr ? FindConfigEntry(shop->ItemDictionary, type) : nullptr;
        item->MiddleLabel->SetText(fmt::format("{}", info != nullptr ? info->Gain : 0));
        if (item->CanBePurchasedFor == UIECashShopBaseItem::PurchaseOptions::DirectOnly) {
            // The item pointer is copied into the handler, because the loop's binding is gone by
            // the time of the click.
            ShowtimeDisposable.Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(item->DirectButton, kThrottle)
                                       .Subscribe([this, item = item](const engine::Unit&) { DirectFlow(item).Forget(); }));
        } else if (item->CanBePurchasedFor == UIECashShopBaseItem::PurchaseOptions::ForAd) {
            BindAdItem(item);
        }
    }
}

// Grants first and plays the effect afterwards, so leaving during the effect cannot cost the
// player the crystals. Nothing of the tab or the item is read after the await.
engine::Task<void> UIECashShopTabCrystals::DirectFlow(UIECashShopBaseItem* item) {
    engine::Handle<UIECashShopBaseItem> alive(item);
    if (MCashShopRef == nullptr || !MCashShopRef->ApplyPurchase(item->Type)) co_return;
    if (MGiftFxRef != nullptr) co_await MGiftFxRef->SpawnCrystalsFx(item->FxSpawnFromRt, 9);
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPCashShopSuccess>(true));
}

void UIECashShopTabCrystals::BindAdItem(UIECashShopBaseItem* item) {
    if (MDataRef == nullptr) return;
    const int id = static_cast<int>(item->Type);
    auto [lastUse, count] = MDataRef->GetShopAdItemData(id);
    // The period runs from the last use, not the first. With three uses and 86400 seconds,
    // watching at 10:00 and again at 12:00 brings all three back at 12:00 the next day. Only the
    // count is stored here; the time of last use stays.
    if (SecondsSince(lastUse) >= item->ForAdRechargeTime) {
        count = item->ForAdMaxCount;
        MDataRef->SetShopItemCountData(id, count);
        engine::PlayerPrefs::SaveAtEndOfFrame();
    }
    _adCount = count;
    _adLastUse = lastUse;
    _adInProgress = false;
    item->ForAdCountText->SetText(fmt::format("{}", _adCount));
    ShowtimeDisposable.Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(item->ForAdButton, kThrottle)
                               .Where([this](const engine::Unit&) { return !_adInProgress; })
                               .Subscribe([this, item](const engine::Unit&) { AdFlow(item).Forget(); }));
    // The countdown ends with the showing too.
    ShowtimeDisposable.Add(engine::Disposable::Create([this] { _adTimer.Clear(); }));
    RefreshAdState(item);
}

// Brings the two looks in line with _adCount and, with no uses left, starts the countdown. It is
// called on binding, after a use and by the countdown itself when it ends.
void UIECashShopTabCrystals::RefreshAdState(UIECashShopBaseItem* item) {
    item->ForAdCountText->SetText(fmt::format("x{}", _adCount));
    item->ForAdAvailableGo->SetActive(_adCount > 0);
    item->ForAdNotAvailableGo->SetActive(_adCount <= 0);
    // Comes before the early return, so a running countdown stops once uses are back, and a
    // repeated call never leaves two timers running.
    _adTimer.Clear();
    if (_adCount > 0) return;
    const auto tick = [this, item] {
        // Widened before the multiplication, so the ticks are computed in 64 bits.
        const int64_t end = _adLastUse.Ticks() + static_cast<int64_t>(item->ForAdRechargeTime) * tessmark::DateTime::TicksPerSecond;
        const CountdownFormat::TimeSpan remaining(end - tessmark::DateTime::Now().Ticks());
        CountdownFormat::HoursMinutesSeconds(remaining, _timerBuffer);
        item->ForAdTimerText->SetText(_timerBuffer);
        // Refills once a second or less remains, instead of waiting for another tick. Only the
        // field changes here; the save gets its count from BindAdItem or the next use.
        // ForAdMaxCount must be at least 1, since the nested call ends at the check for uses left.
        if (remaining.count() <= tessmark::DateTime::TicksPerSecond) {
            _adCount = item->ForAdMaxCount;
            RefreshAdState(item);
        }
    };
    _adTimer.Add(engine::Observable<int64_t>::Interval(1.0).Subscribe([tick](const int64_t&) { tick(); }));
    // The interval first fires after a second; this call replaces the old text at once.
    tick();
}

engine::Task<void> UIECashShopTabCrystals::AdFlow(UIECashShopBaseItem* item) {
    // The tab can be destroyed while the advertisement or the effect runs, so the handle is tested
    // after each await before any member is touched.
    engine::Handle<UIECashShopTabCrystals> self(this);
    MAds* ads = tessmark::Managers::Resolve<MAds>();
    if (ads == nullptr) co_return;
    _adInProgress = true;
    const bool earned = co_await ads->ShowRewarded(AD_PLACEMENT);
    if (!self) co_return;
    if (earned) {
        if (MGiftFxRef != nullptr) co_await MGiftFxRef->SpawnCrystalsFx(item->FxSpawnFromRt, 9);
        if (!self) co_return;
        // The crystals, the use and its time change in this frame, so one save writes them all:
        // a kill afterwards can neither lose the crystals nor give the use again.
        if (MCashShopRef != nullptr && MCashShopRef->ApplyPurchase(item->Type) && MDataRef != nullptr) {
            const int id = static_cast<int>(item->Type);
            // Reached only if the shop granted the crystals, so a refused grant costs no use.
            _adCount -= 1;
            _adLastUse = tessmark::DateTime::Now();
            MDataRef->SetShopItemCountData(id, _adCount);
            MDataRef->SetShopItemTimeData(id, _adLastUse);
            engine::PlayerPrefs::SaveAtEndOfFrame();
            // Hide has already cleared the countdown of a hidden tab, and a refresh would start a
            // new one; the next showing reads the stored values instead.
            if (IsShown()) RefreshAdState(item);
        }
    }
    // Also reached when no reward was earned, so the player can try again.
    _adInProgress = false;
}

} // namespace game
