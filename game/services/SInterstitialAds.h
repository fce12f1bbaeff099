#pragma once
// Paces the interstitials of continent play. A cooldown (CoreConfig.InterstitialAdsInterval at the
// start) counts down once a second of game time while the continent's level is above 0; at 0 the
// countdown panel UIPAdTimer runs for InterstitialAdsTimerShowDuration seconds of real time and
// then an interstitial is asked for. Each successful ad pushes the next attempt back (an
// interstitial by the interval, a rewarded ad by InterstitialAdsAfterRewardedInterval), each failure
// retries after InterstitialFailedRetryDelay. While a popup holds an interstitial blocker the
// cooldown stops at 1. An attempt that ends without a request (the panel already open, or hidden by
// a rewarded ad starting) also retries after the delay, so the pacing never stalls. Binding the ads
// for play switches the audio icon ads on. With no-ads nothing runs.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/BaseSystem.h"

namespace game {

class MAds;
class MAudioAds;
class MConfig;
class MData;
class MGameMode;
class MMeta;
class UIPAdTimer;

class SInterstitialAds : public tessmark::BaseSystem {
public:
    float AdCooldown() const { return _adCooldown.Value(); }
    void SetAdCooldown(float seconds) { _adCooldown.SetValue(seconds); } // the debug panel's shortcut

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void BindForGameplay(bool inGameplay);
    void BindAds();
    void BindInterstitials();
    void TryShow();
    engine::Task<void> RequestAfterCountdown();

    engine::Handle<MData> _mData;
    engine::Handle<MAds> _mAds;
    engine::Handle<MAudioAds> _mAudioAds;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGameMode> _mGameMode;
    engine::Handle<UIPAdTimer> _uipAdTimer;
    engine::ReactiveProperty<float> _adCooldown{70.0f};
    engine::CompositeDisposable _adsBindDisposables;
    engine::CompositeDisposable _activeGameplayDisposables;
};

} // namespace game
