/*
 * Drives the ad mediation SDK from start to teardown and turns its callbacks into the game's own
 * events. OnEnable copies the settings and starts the SDK; its answer leads to InitStart, which
 * settles consent first if needed, and then to InitFinish, which sets up each ad format that has a
 * unit id. Each SDK callback is handed to OnNextFrame, so the state changes and events happen a
 * frame later and only if the controller still exists. Full-screen ads are loaded ahead and again
 * after each use or failure, while the banner lives by two flags, loaded and wanted. The
 * subscriptions are tied to _lifetime, which OnDestroy clears.
 */
#include "game/services/ApplovinMaxController.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/modules/Prefs.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/ConfigAssets.h"
#include "game/core/Events.h"
#include "game/screens/UIPGdrp.h"
#include "game/services/MAds.h"
#include "game/services/AdImpressionData.h"
#include "game/services/MAnalytics.h"
#include "platform/ads/AdBanner.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
constexpr std::string_view kPrefix = "[ApplovinMaxController]: ";
} // namespace

// Doubles with the count of failures and stops at 8 seconds: 1 gives 2, 2 gives 4, 3 and more give
// 8.
double ApplovinMaxController::RetryDelaySeconds(int attempts) { return std::pow(2.0, std::min(3, attempts)); }

engine::ReactiveProperty<bool>& ApplovinMaxController::BannerIsActive() { return platform::AdBanner::BannerIsActive(); }

bool ApplovinMaxController::InterstitialAdIsAvailable() const {
    // An empty unit id means the format isn't configured, so the SDK isn't asked and the answer is
    // false. InitFinish skips the setup on the same test.
    return !_interstitialAdUnitId.empty() && platform::AdMediationSdk::IsInterstitialReady(_interstitialAdUnitId);
}

bool ApplovinMaxController::RewardedAdIsAvailable() const {
    return !_rewardedAdUnitId.empty() && platform::AdMediationSdk::IsRewardedAdReady(_rewardedAdUnitId);
}

void ApplovinMaxController::WriteLog(std::string_view text) const {
    if (_logEnabled) engine::Log::Info(std::string(kPrefix) + std::string(text));
}

void ApplovinMaxController::OnNextFrame(std::function<void()> action) {
    // The lambda captures nothing on purpose: it is a temporary that is gone before the coroutine
    // resumes, while its parameters live on in the coroutine's frame. The handle, tested after the
    // wait, is what lets the actions passed in use a plain this.
    [](engine::Handle<ApplovinMaxController> self, std::function<void()> run) -> engine::Task<void> {
        co_await engine::Tasks::NextFrame();
        if (self) run();
    }(engine::Handle<ApplovinMaxController>(this), std::move(action))
                                                                       .Forget();
}

void ApplovinMaxController::Awake() { _initialized.SetValue(false); }

void ApplovinMaxController::OnEnable() {
    // Enabling the object again after initialization must not subscribe or start the SDK a second
    // time.
    if (_initialized.Value()) return;
    // The build's settings: key, unit ids and switches, from the ad settings file.
    platform::AdMediationSdk::LoadSettingsOnce(ConfigAssets::ConfigFolder() / SETTINGS_ASSET);
    const platform::AdMediationSettings& settings = platform::AdMediationSdk::Config();
    _logEnabled = settings.LogEnabled;
    _showGdpr = settings.ShowGdpr;
    _openDebugWindowOnStart = settings.OpenDebugWindowOnStart;
    _bannerPosition = settings.BannerPosition;
    _sdkKey = settings.SdkKey;
    _interstitialAdUnitId = settings.InterstitialAdUnitId;
    _rewardedAdUnitId = settings.RewardedAdUnitId;
    _bannerAdUnitId = settings.BannerAdUnitId;
    platform::AdBanner::SetBannerPosition(_bannerPosition);
    // The active flag belongs to AdBanner and not to this object, so it is reset here together
    // with the two local banner flags.
    platform::AdBanner::BannerIsActive().SetValue(false);
    _bannerIsLoaded = false;
    _bannerShouldBeShown = false;
    // Subscribed before InitializeSdk is called, so that the answer can't be missed even if it
    // comes during that call.
    platform::AdMediationSdk::OnSdkInitializedEvent()
        .Subscribe([this](const platform::SdkConfiguration& configuration) { InitStart(configuration).Forget(); })
        .AddTo(_lifetime);
    platform::AdMediationSdk::SetSdkKey(_sdkKey);
    platform::AdMediationSdk::InitializeSdk();
}

// Ends the subscriptions, whose callbacks hold a plain this; coroutines still waiting find out
// through their handles.
void ApplovinMaxController::OnDestroy() { _lifetime.Clear(); }

// The configuration is taken by value because it is read after the wait, when the callback's
// reference may no longer be valid.
engine::Task<void> ApplovinMaxController::InitStart(platform::SdkConfiguration configuration) {
    engine::Handle<ApplovinMaxController> self(this);
    co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    WriteLog("Initialization started");
    if (_openDebugWindowOnStart) platform::AdMediationSdk::ShowMediationDebugger();
    // Consent stored by an earlier run, or the consent step switched off in the settings, leads
    // straight to the setup.
    if (!_showGdpr || tessmark::Prefs::GetBool(GDPR_PREFS_KEY, false)) {
        InitFinish();
        co_return;
    }
    // Shared by the two ways consent can be settled below. The flag is stored and the SDK told
    // before InitFinish requests the first ads.
    auto consentGiven = [this] {
        tessmark::Prefs::SetBool(GDPR_PREFS_KEY, true);
        // Flushed now: a crash before the next save would otherwise ask the player again.
        if (!engine::PlayerPrefs::Save()) WriteLog("could not store the consent flag; it is asked again next start");
        platform::AdMediationSdk::SetHasUserConsent(true);
        InitFinish();
    };
    if (configuration.ConsentDialog == platform::ConsentDialogState::DoesNotApply) {
        consentGiven();
        co_return;
    }
    // First ends the subscription after one acceptance; a second run of InitFinish would add every
    // ad subscription again. It is in place before the panel opens, so an early acceptance isn't
    // lost.
    Events::GDPRAccepted().First().Subscribe([consentGiven](const engine::Unit&) { consentGiven(); }).AddTo(_lifetime);
    // Neither call is awaited. Initialization rests here until GDPRAccepted fires, and
    // _initialized stays false until then.
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPGdrp>(true));
    tessmark::TaskExtension::RunParallel(tessmark::UIM::FadeOut(1.0f));
}

void ApplovinMaxController::InitFinish() {
    if (!_interstitialAdUnitId.empty()) SetupInterstitials();
    if (!_rewardedAdUnitId.empty()) SetupRewardedAds();
    if (!_bannerAdUnitId.empty()) SetupBanner();
    // Raised after the setups, so that whoever reacts to either flag finds the show and hide
    // requests already subscribed.
    _initialized.SetValue(true);
    MAds::MaxSdkInitialised.SetValue(true);
    WriteLog("Initialization finished");
}

// Shared by all three ad formats. Without an analytics manager the impression is dropped and not
// kept for later; the revenue is passed on as the SDK gave it, negative values included.
void ApplovinMaxController::TrackRevenue(const platform::AdInfo& info) const {
    MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>();
    if (analytics == nullptr) return;
    AdImpressionData impression;
    impression.NetworkName = info.NetworkName;
    impression.AdUnitIdentifier = info.AdUnitId;
    impression.AdFormat = info.Format;
    impression.Revenue = info.Revenue;
    analytics->TrackAdRevenue(info.AdUnitId, impression);
}

// Even with no delay the request waits for the next frame, so a caller finishes its own work
// before the SDK is asked. One test of the handle after both waits is enough, since no member is
// used before it.
engine::Task<void> ApplovinMaxController::LoadInterstitial(double delaySeconds) {
    engine::Handle<ApplovinMaxController> self(this);
    if (delaySeconds > 0.0) co_await engine::Tasks::Delay(delaySeconds, engine::DelayType::Scaled);
    co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    WriteLog("Loading interstitial ad");
    platform::AdMediationSdk::LoadInterstitial(_interstitialAdUnitId);
}

engine::Task<void> ApplovinMaxController::LoadRewardedAd(double delaySeconds) {
    engine::Handle<ApplovinMaxController> self(this);
    if (delaySeconds > 0.0) co_await engine::Tasks::Delay(delaySeconds, engine::DelayType::Scaled);
    co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    WriteLog("Loading rewarded ad");
    platform::AdMediationSdk::LoadRewardedAd(_rewardedAdUnitId);
}

// Subscribes to the SDK's callbacks first and only then requests the first ad, so its outcome
// can't be missed. From there the cycle keeps itself going: a failed load retries after a delay,
// and a hidden or undisplayable ad is replaced at once.
void ApplovinMaxController::SetupInterstitials() {
    platform::AdCallbacks& sdk = platform::AdMediationSdk::Interstitial();
    sdk.Loaded.Subscribe([this](const platform::AdInfo&) {
        OnNextFrame([this] {
            WriteLog("I got OnInterstitialLoadedEvent");
            // A success starts the delays over, so the next failure waits 2 seconds again.
            _interstitialLoadRetryAttempt = 0;
        });
    }).AddTo(_lifetime);
    sdk.LoadFailed.Subscribe([this](const platform::AdLoadFailure& failure) {
        // The failure is captured by value, because the reference belongs to a callback that has
        // returned by the time this runs.
        OnNextFrame([this, failure] {
            WriteLog(fmt::format("I got OnInterstitialFailedEvent: errorMessage={}; errorCode={}", failure.Error.Message, failure.Error.Code));
            // Counted before the delay is computed, so the first failure waits 2 seconds and not
            // 1.
            ++_interstitialLoadRetryAttempt;
            LoadInterstitial(RetryDelaySeconds(_interstitialLoadRetryAttempt)).Forget();
        });
    }).AddTo(_lifetime);
    sdk.DisplayFailed.Subscribe([this](const platform::AdDisplayFailure& failure) {
        OnNextFrame([this, failure] {
            WriteLog(fmt::format("I got OnInterstitialAdFailedToDisplayEvent: errorMessage={}; errorCode={}; adNetwork={}",
                                 failure.Error.Message, failure.Error.Code, failure.Info.NetworkName));
            _adFailedToDisplay.Execute();
            // The retry count is left alone: it measures failed loads, and this ad had loaded.
            LoadInterstitial(0.0).Forget();
        });
    }).AddTo(_lifetime);
    sdk.Displayed.Subscribe([this](const platform::AdInfo&) {
        OnNextFrame([this] {
            WriteLog("I got OnInterstitialDisplayedEvent");
            _interstitialAdShown.Execute();
        });
    }).AddTo(_lifetime);
    sdk.Hidden.Subscribe([this](const platform::AdInfo&) {
        OnNextFrame([this] {
            WriteLog("I got OnInterstitialHiddenEvent");
            // The load reaches the SDK a frame later at the earliest, so the hidden event below is
            // delivered before the new request.
            LoadInterstitial(0.0).Forget();
            _interstitialAdHidden.Execute();
        });
    }).AddTo(_lifetime);
    sdk.RevenuePaid.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog(fmt::format("I got OnInterstitialAdRevenuePaidEvent: adNetwork={}; revenue={}", info.NetworkName, info.Revenue));
            TrackRevenue(info);
        });
    }).AddTo(_lifetime);
    LoadInterstitial(0.0).Forget();
    _showInterstitialAd.Subscribe([this](const engine::Unit&) {
        WriteLog("Trying to show interstitial ad");
        platform::AdMediationSdk::ShowInterstitial(_interstitialAdUnitId);
    }).AddTo(_lifetime);
}

// Follows the interstitial's cycle and adds the reward flag, which goes from the show request
// through ReceivedReward to Hidden.
void ApplovinMaxController::SetupRewardedAds() {
    platform::AdCallbacks& sdk = platform::AdMediationSdk::Rewarded();
    sdk.Loaded.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog("I got OnRewardedAdLoadedEvent: adNetwork=" + info.NetworkName);
            _rewardedLoadRetryAttempt = 0;
        });
    }).AddTo(_lifetime);
    sdk.LoadFailed.Subscribe([this](const platform::AdLoadFailure& failure) {
        OnNextFrame([this, failure] {
            WriteLog(fmt::format("I got OnRewardedAdLoadFailedEvent: errorMessage={}; errorCode={}", failure.Error.Message, failure.Error.Code));
            ++_rewardedLoadRetryAttempt;
            LoadRewardedAd(RetryDelaySeconds(_rewardedLoadRetryAttempt)).Forget();
        });
    }).AddTo(_lifetime);
    sdk.DisplayFailed.Subscribe([this](const platform::AdDisplayFailure& failure) {
        OnNextFrame([this, failure] {
            WriteLog(fmt::format("I got OnRewardedAdFailedToDisplayEvent: errorMessage={}; errorCode={}; adNetwork={}",
                                 failure.Error.Message, failure.Error.Code, failure.Info.NetworkName));
            // The same event as for interstitials, so a listener can't tell from it which format
            // failed.
            _adFailedToDisplay.Execute();
            LoadRewardedAd(0.0).Forget();
        });
    }).AddTo(_lifetime);
    sdk.Displayed.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog("I got OnRewardedAdDisplayedEvent: adNetwork=" + info.NetworkName);
            _rewardedAdShown.Execute();
        });
    }).AddTo(_lifetime);
    sdk.ReceivedReward.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog("I got OnRewardedAdReceivedRewardEvent: adNetwork=" + info.NetworkName);
            // Only noted here; the game hears of the reward when the ad is hidden.
            _shouldGetReward = true;
        });
    }).AddTo(_lifetime);
    sdk.Hidden.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog("I got OnRewardedAdHiddenEvent: adNetwork=" + info.NetworkName);
            LoadRewardedAd(0.0).Forget();
            // True if a reward was noted since the last show request, false if the player closed
            // the ad without one.
            _rewardedAdHidden.Execute(_shouldGetReward);
        });
    }).AddTo(_lifetime);
    sdk.RevenuePaid.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog(fmt::format("I got OnRewardedAdRevenuePaidEvent: adNetwork={}; revenue={}", info.NetworkName, info.Revenue));
            TrackRevenue(info);
        });
    }).AddTo(_lifetime);
    LoadRewardedAd(0.0).Forget();
    _showRewardedAd.Subscribe([this](const engine::Unit&) {
        WriteLog("Trying to show rewarded ad");
        // Cleared before each show, or a reward from the previous ad would be granted again for
        // one closed early.
        _shouldGetReward = false;
        platform::AdMediationSdk::ShowRewardedAd(_rewardedAdUnitId);
    }).AddTo(_lifetime);
}

// The banner counts as active once it is both loaded and wanted. Either can come first, so the
// load callback and the show request each test the other's flag.
void ApplovinMaxController::SetupBanner() {
    platform::AdCallbacks& sdk = platform::AdMediationSdk::Banner();
    sdk.Loaded.Subscribe([this](const platform::AdInfo&) {
        OnNextFrame([this] {
            WriteLog("I got OnBannerAdLoadedEvent");
            _bannerIsLoaded = true;
            // Covers a show request made before the banner had loaded.
            if (_bannerShouldBeShown) platform::AdBanner::SetBannerIsActive(true);
        });
    }).AddTo(_lifetime);
    sdk.LoadFailed.Subscribe([this](const platform::AdLoadFailure& failure) {
        OnNextFrame([this, failure] {
            // Only logged: no retry is scheduled here, unlike for the full-screen formats, and the
            // banner is put on auto refresh below.
            WriteLog(fmt::format("I got OnBannerAdLoadFailedEvent: errorMessage={}; errorCode={}", failure.Error.Message, failure.Error.Code));
        });
    }).AddTo(_lifetime);
    sdk.RevenuePaid.Subscribe([this](const platform::AdInfo& info) {
        OnNextFrame([this, info] {
            WriteLog(fmt::format("I got OnBannerAdRevenuePaidEvent: adNetwork={}; revenue={}", info.NetworkName, info.Revenue));
            TrackRevenue(info);
        });
    }).AddTo(_lifetime);
    // The banner must exist before its parameters are set, and they are set before the refresh
    // starts. The SDK call takes the values as text, hence the quoted number and switch.
    platform::AdMediationSdk::CreateBanner(_bannerAdUnitId, _bannerPosition);
    platform::AdMediationSdk::SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner", "false");
    platform::AdMediationSdk::SetBannerExtraParameter(_bannerAdUnitId, "ad_refresh_seconds", "10");
    platform::AdMediationSdk::StartBannerAutoRefresh(_bannerAdUnitId);
    _showBannerAd.Subscribe([this](const engine::Unit&) {
        WriteLog("Trying to show banner ad");
        _bannerShouldBeShown = true;
        platform::AdMediationSdk::ShowBanner(_bannerAdUnitId);
        // If the banner hasn't loaded yet the flag stays off, and the load callback raises it
        // later.
        if (_bannerIsLoaded) platform::AdBanner::SetBannerIsActive(true);
    }).AddTo(_lifetime);
    _hideBannerAd.Subscribe([this](const engine::Unit&) {
        WriteLog("Hiding banner ad");
        // Keeps a load that finishes after the hide from marking the banner active again.
        _bannerShouldBeShown = false;
        platform::AdMediationSdk::HideBanner(_bannerAdUnitId);
        platform::AdBanner::SetBannerIsActive(false);
    }).AddTo(_lifetime);
}

} // namespace game
