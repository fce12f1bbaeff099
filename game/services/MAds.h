#pragma once
// The game's one advertising service, on the same scene object as the mediation wrapper
// (ApplovinMaxController), which is the only way it reaches the SDK.
// - ShowInterstitialWithResult and ShowRewarded run the show sequences and answer whether an
//   interstitial was shown to its end or a rewarded ad's reward was earned; every start, success and
//   failure is raised as AdStarted, AdShowedSuccessfully and AdFailedToShow. With ads off an
//   interstitial answers true at once; under the development switch DisableAds a rewarded ad does.
// - While an ad is on screen (AdInProgress) sound, music and vibration are muted through the
//   managers' run-time switches (the stored settings stay) and restored afterwards.
// - A show is one request at a time: a second request while one runs answers false at once and
//   leaves the first one's saved sound state alone. A show the SDK never reports hidden or failed
//   ends as a failure after SHOW_REPORT_TIMEOUT_SECONDS of real time, with everything restored.
// - After every successful ad during continent play the income its seconds would have earned is
//   paid and the income booster's end moves later by the same seconds.
// - Pop-ups hold interstitials back with blocker ids (-1, -2, ...), each handed out once.
// - Once the SDK is ready the banner is asked for, and again every 5 s until it is on screen.
// BannerIsActive is the one banner state of the ad-mediation layer (platform::AdBanner), shared
// with the wrapper and read by the safe-area fitters; BannerPosition the SDK's position code.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"
#include "game/services/AdType.h"
#include "game/services/ShowedAdData.h"
#include "platform/ads/AdBanner.h"

#include <set>
#include <string>
#include <string_view>

namespace game {

class ApplovinMaxController;
class MConfig;
class MData;
class MGameMode;
class MMeta;

class MAds : public tessmark::Manager<MAds> {
public:
    static constexpr int DEFAULT_BANNER_POSITION = platform::AdBanner::DEFAULT_BANNER_POSITION;
    // How long a show may go without the SDK reporting it hidden or failed, real time.
    static constexpr double SHOW_REPORT_TIMEOUT_SECONDS = 120.0;
    // The mediation network named in the game-analytics ad events.
    static constexpr const char* MEDIATION_NETWORK = "max";

    static inline engine::ReactiveProperty<bool> MaxSdkInitialised{false};

    engine::ReactiveCommand<AdType> AdStarted;
    engine::ReactiveCommand<ShowedAdData> AdShowedSuccessfully;
    engine::ReactiveProperty<bool> AdInProgress{false};
    engine::ReactiveCommand<AdType> AdFailedToShow;
    // Written only by the interstitial countdown panel.
    engine::ReactiveProperty<bool> InterstitialWithTimerIsInProgress{false};

    engine::ReactiveProperty<bool>& BannerIsActive = platform::AdBanner::BannerIsActive();
    int BannerPosition() const { return platform::AdBanner::BannerPosition(); }
    void SetBannerIsActive(bool active) { platform::AdBanner::SetBannerIsActive(active); }

    engine::Task<bool> ShowInterstitialWithResult(std::string placement);
    engine::Task<bool> ShowRewarded(std::string placement);
    bool InterstitialAvailable() const;
    bool RewardedAvailable() const;

    bool AdsEnabled() const { return _adsEnabled.Value(); }
    void EnableAds();
    void DisableAds();

    int GetInterstitialTemporaryDisableId() { return _lastGrantedId--; }
    void TemporaryDisableAdsWithId(int id);
    void ResumeAdsForId(int id);
    engine::ReactiveProperty<bool>& IsInterstitialAdsTemporaryDisabled() { return _isInterstitialAdsTemporaryDisabled; }

    ApplovinMaxController* Controller() const { return _adMediatorController.Get(); }
    // Switches the step log of the show sequences (on by default).
    void SetLogEnabled(bool enabled) { _logEnabled = enabled; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Task<void> StartBannerActivation();
    void AskForBanner();
    void Mute();
    void Restore();
    void StepLog(std::string_view text) const;
    void GiveAdTimeReward(const ShowedAdData& data);
    bool DevDisableAds() const;
    void SetBlockerCount();

    bool _logEnabled = true;
    bool _enableBannerOnStart = true;
    engine::ReactiveProperty<bool> _adsEnabled{true};
    engine::Handle<ApplovinMaxController> _adMediatorController;
    int _bannerPosition = DEFAULT_BANNER_POSITION;
    engine::CompositeDisposable _bannerActivationDisposable;
    engine::ReactiveProperty<bool> _isInterstitialAdsTemporaryDisabled{false};
    std::set<int> _interstitialAdsTemporaryDisabledForIds;
    float _lastShownAdDurationTimer = 0.0f;
    bool _soundWasEnabled = false;
    bool _musicWasEnabled = false;
    bool _vibrationWasEnabled = false;
    int _lastGrantedId = -1;
    bool _showInProgress = false;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MGameMode> _mGameMode;
};

} // namespace game
