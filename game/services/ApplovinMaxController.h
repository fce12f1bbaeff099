#pragma once
// The game's contact with the ad-mediation SDK, on the same scene object as MAds, its only user.
// It starts the SDK with the key from the ad settings file (assets/config/AdMediation.json), runs
// the game's consent step before the SDK counts as ready (the consent popup UIPGdrp until the
// player accepts once; the "GDRP" preference remembers it, flushed at once), loads interstitial and
// rewarded ads and loads them again after a failure with a growing wait (2, 4, then 8 s of scaled
// time), shows them on command, creates and shows the banner, and turns every SDK callback into a
// command or value of its own, always one main-loop frame after the SDK reported it. When it has
// finished initialising it sets MAds::MaxSdkInitialised, on which the game launch waits.
// A kind whose unit id is empty is left unset: no loads, no callbacks, never available.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"
#include "platform/ads/AdMediationSdk.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class ApplovinMaxController : public tessmark::MBWithLog {
public:
    static constexpr const char* GDPR_PREFS_KEY = "GDRP";
    static constexpr const char* SETTINGS_ASSET = "AdMediation.json";

    engine::ReactiveProperty<bool>& Initialized() { return _initialized; }
    bool InterstitialAdIsAvailable() const;
    bool RewardedAdIsAvailable() const;

    engine::ReactiveCommand<>& ShowInterstitialAd() { return _showInterstitialAd; }
    engine::ReactiveCommand<>& InterstitialAdShown() { return _interstitialAdShown; }
    engine::ReactiveCommand<>& InterstitialAdHidden() { return _interstitialAdHidden; }
    engine::ReactiveCommand<>& ShowRewardedAd() { return _showRewardedAd; }
    engine::ReactiveCommand<>& RewardedAdShown() { return _rewardedAdShown; }
    engine::ReactiveCommand<bool>& RewardedAdHidden() { return _rewardedAdHidden; }
    engine::ReactiveCommand<>& AdFailedToDisplay() { return _adFailedToDisplay; }
    engine::ReactiveCommand<>& ShowBannerAd() { return _showBannerAd; }
    engine::ReactiveCommand<>& HideBannerAd() { return _hideBannerAd; }
    engine::ReactiveProperty<bool>& BannerIsActive();
    int BannerPosition() const { return _bannerPosition; }

    // Load failures since the last successful load (tests read them).
    int InterstitialLoadRetryAttempt() const { return _interstitialLoadRetryAttempt; }
    int RewardedLoadRetryAttempt() const { return _rewardedLoadRetryAttempt; }
    // The wait before the next load after that many failures in a row: 2^min(3, attempts) seconds.
    static double RetryDelaySeconds(int attempts);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Task<void> InitStart(platform::SdkConfiguration configuration);
    void InitFinish();
    void SetupInterstitials();
    void SetupRewardedAds();
    void SetupBanner();
    engine::Task<void> LoadInterstitial(double delaySeconds);
    engine::Task<void> LoadRewardedAd(double delaySeconds);
    // Runs the action one main-loop frame later, unless the wrapper is gone by then.
    void OnNextFrame(std::function<void()> action);
    void WriteLog(std::string_view text) const;
    void TrackRevenue(const platform::AdInfo& info) const;

    bool _logEnabled = true;
    bool _openDebugWindowOnStart = false;
    bool _showGdpr = true;
    engine::ReactiveProperty<bool> _initialized{false};
    engine::ReactiveCommand<> _showInterstitialAd;
    engine::ReactiveCommand<> _interstitialAdShown;
    engine::ReactiveCommand<> _interstitialAdHidden;
    engine::ReactiveCommand<> _showRewardedAd;
    engine::ReactiveCommand<> _rewardedAdShown;
    engine::ReactiveCommand<bool> _rewardedAdHidden;
    engine::ReactiveCommand<> _showBannerAd;
    engine::ReactiveCommand<> _hideBannerAd;
    engine::ReactiveCommand<> _adFailedToDisplay;
    int _bannerPosition = 7;
    std::string _sdkKey;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    int _interstitialLoadRetryAttempt = 0;
    int _rewardedLoadRetryAttempt = 0;
    bool _shouldGetReward = false;
    bool _bannerIsLoaded = false;
    bool _bannerShouldBeShown = false;
    engine::CompositeDisposable _lifetime;
};

} // namespace game
