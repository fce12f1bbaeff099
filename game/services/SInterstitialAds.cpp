/*
 * Drives the pacing through one reactive number, _adCooldown: a one-second interval lowers it, ad
 * results set it again, and its fall to zero calls TryShow. OnSystemEnable resolves the managers
 * and follows the game mode; BindForGameplay drops and rebuilds the play subscriptions for each
 * mode value it receives. TryShow opens the panel and starts a countdown that ends in
 * RequestAfterCountdown. Play subscriptions sit both in _activeGameplayDisposables and in
 * LifetimeDisposables, so a mode change can end them before the system's lifetime does.
 */
#include "game/services/SInterstitialAds.h"

#include "engine/core/DelayType.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/Routine.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/save/MData.h"
#include "game/screens/UIPAdTimer.h"
#include "game/services/MAds.h"
#include "game/services/MAudioAds.h"
#include "game/world/MMeta.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {
// Falls back to a default CoreConfig when the handle is empty or holds no core section, so callers
// read fields without a null test. The static keeps that returned reference valid after the call.
const CoreConfig& Core(const engine::Handle<MConfig>& config) {
    static const CoreConfig defaults;
    return config && config->Core() != nullptr ? *config->Core() : defaults;
}
} // namespace

engine::Task<void> SInterstitialAds::OnSystemEnable() {
    engine::Handle<SInterstitialAds> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MAudioAds* audio = co_await tessmark::Managers::ResolveAsync<MAudioAds>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    UIPAdTimer* timer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPAdTimer>(30.0f);
    // The object may be gone after the awaits, so no member is touched before this test.
    if (!self) co_return;
    _mConfig = config;
    _mMeta = meta;
    _mAds = ads;
    _mAudioAds = audio;
    _mData = data;
    _mGameMode = mode;
    _uipAdTimer = timer;
    _adCooldown.SetValue(Core(_mConfig).InterstitialAdsInterval);
    // Config, audio and timer are not required here: Core has defaults, BindAds tests the audio
    // manager and TryShow tests the panel.
    if (!_mData || !_mAds || !_mGameMode || !_mMeta) {
        LogError("A manager the pacing needs did not come; no interstitials are paced");
        co_return;
    }
    if (_mData->NoAdsPurchased.Value()) co_return;

    const engine::Disposable binding =
        _mGameMode->CurrentGameMode.Subscribe([this](const GameMode& current) { BindForGameplay(current == GameMode::ContinentGameplay); });
    _adsBindDisposables.Add(binding);
    LifetimeDisposables.Add(binding);
    // Purchase during the run: dropping the mode binding as well as the play subscriptions keeps a
    // later mode change from binding the ads again.
    _mData->NoAdsPurchased.Where([](const bool& on) { return on; })
        .First()
        .Subscribe([this](const bool&) {
            _activeGameplayDisposables.Clear();
            _adsBindDisposables.Clear();
        })
        .AddTo(LifetimeDisposables);
}

void SInterstitialAds::BindForGameplay(bool inGameplay) {
    // Clearing first keeps a single set of subscriptions; two intervals alive together would take
    // 2 off the cooldown per second.
    _activeGameplayDisposables.Clear();
    if (!inGameplay) return;
    if (_mMeta->CCLevelRx.Value() > 0) {
        BindAds();
        return;
    }
    // The wait belongs to the play set too, so leaving the mode before the level rises cancels it.
    const engine::Disposable wait = _mMeta->CCLevelRx.Where([](const int& level) { return level > 0; })
                                        .First()
                                        .Subscribe([this](const int&) { BindAds(); });
    _activeGameplayDisposables.Add(wait);
    LifetimeDisposables.Add(wait);
}

void SInterstitialAds::BindAds() {
    BindInterstitials();
    if (_mAudioAds) _mAudioAds->EnableAds();
}

void SInterstitialAds::BindInterstitials() {
    const CoreConfig& core = Core(_mConfig);
    // Gives play at least the retry delay before an attempt, even if the cooldown had run out
    // earlier. With a delay of 10, a leftover 3 becomes 10 and a leftover 40 stays 40.
    _adCooldown.SetValue(std::max(_adCooldown.Value(), core.InterstitialFailedRetryDelay));
    auto keep = [this](engine::Disposable d) {
        _activeGameplayDisposables.Add(d);
        LifetimeDisposables.Add(d);
    };
    // Fires once per fall to zero: cooldowns 2, 1, 0 give false, false, true, and only the last
    // change gets through. The cooldown must rise above zero before it can fire again, which is
    // why a failed attempt has to set it.
    keep(_adCooldown.Select([](const float& cd) { return cd <= 0.0f; })
             .DistinctUntilChanged()
             .Where([](const bool& due) { return due; })
             .Subscribe([this](const bool&) { TryShow(); }));
    keep(_mAds->AdShowedSuccessfully.Subscribe([this](const ShowedAdData& shown) {
        Log("Any AdShowedSuccessfully");
        const CoreConfig& c = Core(_mConfig);
        const float wait = shown.Type == AdType::Interstitial ? c.InterstitialAdsInterval : c.InterstitialAdsAfterRewardedInterval;
        // The larger value wins, so an ad never shortens a wait: with 50 left and a new wait of
        // 30, 50 stays.
        _adCooldown.SetValue(std::max(_adCooldown.Value(), wait));
    }));
    keep(_mAds->AdFailedToShow.Subscribe([this](const AdType& type) {
        if (type != AdType::Interstitial) return;
        Log("AdFailedToShow");
        _adCooldown.SetValue(Core(_mConfig).InterstitialFailedRetryDelay);
    }));
    keep(engine::Observable<int64_t>::Interval(1.0, engine::DelayType::Scaled).Subscribe([this](const int64_t&) {
        const float cd = _adCooldown.Value();
        if (cd <= 0.0f) return;
        // While interstitials are disabled, 3 goes to 2, then to 1, and holds there because 1 is
        // below 2. Once they are allowed again, the next step takes 1 to 0 and sets off TryShow.
        if (!_mAds->IsInterstitialAdsTemporaryDisabled().Value() || cd >= 2.0f) _adCooldown.SetValue(cd - 1.0f);
    }));
}

void SInterstitialAds::TryShow() {
    const CoreConfig& core = Core(_mConfig);
    if (_uipAdTimer && _uipAdTimer->IsOpen.Value()) {
        LogError("Ad event popup is already open");
        // No request comes of this attempt: try again after the delay, or the pacing would stall.
        _adCooldown.SetValue(core.InterstitialFailedRetryDelay);
        return;
    }
    if (!_uipAdTimer || !_mAds->InterstitialAvailable()) {
        Log("Interstitial is not available");
        _adCooldown.SetValue(core.InterstitialFailedRetryDelay);
        return;
    }
    tessmark::TaskExtension::RunParallel(_uipAdTimer->Show(true));
    // Shared by the countdown and the panel's cleanup callback, both of which run after this
    // method has returned.
    auto requested = std::make_shared<bool>(false);
    const engine::Disposable countdown =
        tessmark::Routine([this, requested](engine::CancellationToken token) -> engine::Task<void> {
            auto wait = engine::Tasks::Delay(Core(_mConfig).InterstitialAdsTimerShowDuration, engine::DelayType::Unscaled, token);
            co_await wait;
            *requested = true;
            // Runs as a task of its own instead of being awaited, because it hides the panel whose
            // showtime set holds this countdown. The flag is already true by then, so the cleanup
            // callback leaves the cooldown alone.
            tessmark::TaskExtension::RunParallel(RequestAfterCountdown());
        }).StartOn(this);
    _uipAdTimer->ShowtimeDisposables().Add(countdown);
    LifetimeDisposables.Add(countdown);
    // The panel hidden before its time (a rewarded ad starting) drops the request: retry later.
    engine::Handle<SInterstitialAds> self(this);
    _uipAdTimer->ShowtimeDisposables().Add(engine::Disposable::Create([self, requested] {
        if (!self || *requested) return;
        self->Log("The countdown ended without a request; the next attempt comes after the retry delay");
        self->_adCooldown.SetValue(Core(self->_mConfig).InterstitialFailedRetryDelay);
    }));
}

// Hides the panel whatever the answer. Only a false answer sets the cooldown here; after a shown
// ad the AdShowedSuccessfully subscription does it.
engine::Task<void> SInterstitialAds::RequestAfterCountdown() {
    engine::Handle<SInterstitialAds> self(this);
    engine::Task<bool> request = _mAds->ShowInterstitialWithResult("");
    const bool shown = co_await request;
    if (!self) co_return;
    if (_uipAdTimer) tessmark::TaskExtension::RunParallel(_uipAdTimer->Hide(true));
    if (!shown) _adCooldown.SetValue(Core(_mConfig).InterstitialFailedRetryDelay);
}

} // namespace game
