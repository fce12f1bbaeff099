/*
 * Moves the stored offer status from Pending through InProgress to Expired, and stops on
 * Purchased. OnSystemEnable picks the entry point from that status: BindOfferActivation leads to
 * Activate, which joins the path a resumed offer takes directly, BindOfferExpire and its repeated
 * Tick. The subscriptions and timers go through AddActive, so clearing _activeOfferDisposable
 * stops whichever stage is running.
 */
#include "game/services/SStarterPackOffer.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopConfig.h"
#include "game/config/CashShopItemType.h"
#include "game/config/MConfig.h"
#include "game/progression/MCashShop.h"
#include "game/save/MData.h"
#include "game/screens/UIPCashShop.h"
#include "game/screens/UIPStarterPackOfferPopup.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {

engine::Task<void> SStarterPackOffer::OnSystemEnable() {
    engine::Handle<SStarterPackOffer> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MCashShop* cashShop = co_await tessmark::Managers::ResolveAsync<MCashShop>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    UIPStarterPackOfferPopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPStarterPackOfferPopup>(30.0f);
    UIPCashShop* shop = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCashShop>(30.0f);
    if (!self) co_return;
    if (data == nullptr || config == nullptr || cashShop == nullptr || popup == nullptr || shop == nullptr) {
        LogError("a manager or panel did not come within 30 s; the starter-pack offer does not run in this run");
        co_return;
    }
    _mData = data;
    _mConfig = config;
    _mCashShop = cashShop;
    _mMeta = meta;
    _uipOfferPopup = popup;
    _uipCashShop = shop;

    const StarterPackOfferStatusEnum status = data->StarterPackOfferStatus.Value();
    // A resumed offer goes straight to the countdown with its stored start time; the popup opens
    // only from Activate.
    switch (status) {
    case StarterPackOfferStatusEnum::Pending: BindOfferActivation(); break;
    case StarterPackOfferStatusEnum::InProgress: BindOfferExpire(); break;
    case StarterPackOfferStatusEnum::Purchased:
    case StarterPackOfferStatusEnum::Expired: break;
    default:
        // The stored text stays as it is; only a real change of the offer writes the key again.
        LogError(fmt::format("the stored \"StarterPackOfferStatus\" {} is none of 0 to 3; the starter-pack offer does not run",
                             static_cast<int>(status)));
        break;
    }
}

void SStarterPackOffer::OnSystemDisable() { _activeOfferDisposable.Clear(); }

// Held in two sets: the active one lets the offer end its own work early, the lifetime one ties it
// to the system.
void SStarterPackOffer::AddActive(engine::Disposable disposable) {
    _activeOfferDisposable.Add(disposable);
    LifetimeDisposables.Add(disposable);
}

void SStarterPackOffer::BindOfferActivation() {
    // The shop's first opening (a shop open right now counts), its next close, then a second more.
    AddActive(_uipCashShop->IsOpen.Where([](const bool& open) { return open; }).First().Subscribe([this](const bool&) {
        // Bound only once the shop is open, so the closed state at start-up cannot pass for the
        // awaited close.
        AddActive(_uipCashShop->IsOpen.Where([](const bool& open) { return !open; }).First().Subscribe([this](const bool&) {
            AddActive(engine::Observable<int64_t>::Timer(kActivationDelaySeconds).Subscribe([this](const int64_t&) { Activate(); }));
        }));
    }));
}

void SStarterPackOffer::Activate() {
    if (!_mData) return;
    // Must come before BindOfferExpire, whose immediate Tick measures against this start; an old
    // value there could expire the offer at once.
    _mData->StarterPackOfferStartTime.SetValue(tessmark::DateTime::Now());
    BindOfferExpire();
    // Set after the first Tick, so whoever reacts to InProgress finds the remaining time already
    // written.
    _mData->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::InProgress);
    if (_uipOfferPopup) tessmark::TaskExtension::RunParallel(_uipOfferPopup->Show(true));
}

void SStarterPackOffer::BindOfferExpire() {
    // The interval steps on the engine clock; each tick measures the local clock, so the first tick
    // of a later run counts the whole time since the start.
    ReadDuration();
    // Settles an offer that ran out while the game was closed, before anything is bound.
    Tick();
    // Needed because Tick clears the active set on expiry: an interval added after that clear
    // would go on running.
    if (!_mData || _mData->StarterPackOfferStatus.Value() == StarterPackOfferStatusEnum::Expired) return;
    AddActive(engine::Observable<int64_t>::Interval(kTickSeconds).Subscribe([this](const int64_t&) { Tick(); }));
    AddActive(_mData->StarterPackOfferStatus.Where([](const StarterPackOfferStatusEnum& status) {
        return status == StarterPackOfferStatusEnum::Purchased;
    }).First().Subscribe([this](const StarterPackOfferStatusEnum&) { _activeOfferDisposable.Clear(); }));
}

// Leaves _durationSeconds at the configured value if positive, otherwise at the default. With 0
// the end would equal the start and the first Tick would expire the offer.
void SStarterPackOffer::ReadDuration() {
    const CashShopConfig defaults;
    const CashShopConfig* shop = _mConfig && _mConfig->CashShop() != nullptr ? _mConfig->CashShop() : &defaults;
    _durationSeconds = shop->StarterPackOfferDurationInSeconds;
    if (_durationSeconds > 0) return;
    LogError(fmt::format("CashShopConfig.json: StarterPackOfferDurationInSeconds {} is not positive; the offer runs {} s",
                         _durationSeconds, defaults.StarterPackOfferDurationInSeconds));
    _durationSeconds = defaults.StarterPackOfferDurationInSeconds;
}

void SStarterPackOffer::Tick() {
    if (!_mData || !_mCashShop) return;
    const int64_t start = _mData->StarterPackOfferStartTime.Value().Ticks();
    const int64_t now = tessmark::DateTime::Now().Ticks();
    // Seconds are turned into clock ticks to match start and now. For a duration of 60 s, a Tick
    // 45 s after the start leaves 15 s worth of ticks.
    const int64_t end = start + _durationSeconds * tessmark::DateTime::TicksPerSecond;
    // The end moment itself counts as expired, so the time written below is always above zero.
    if (now >= end) {
        _mData->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::Expired);
        // Also drops the interval that may be calling this method, so no further Tick follows.
        _activeOfferDisposable.Clear();
        return;
    }
    _mCashShop->TimeTillStarterPackOfferEnds.SetValue(MCashShop::TimeSpan(end - now));
}

} // namespace game
