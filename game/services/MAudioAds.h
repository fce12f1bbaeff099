#pragma once
// Audio icon advertisements through the audio-ads SDK (platform::AudioAdsSdk): one icon ad that may
// play a first time iconFirstShowDelay seconds after continent play switched the ads on
// (EnableAds), then iconShowInterval seconds after each close, at most iconShowLimit times a run.
// A once-a-second tick on unscaled time measures the real time since the previous tick and counts
// it only while the ads are on, no visual ad is on screen and no icon ad plays; the time in between
// is lost, not saved up. A successful interstitial pushes the next icon ad at least
// iconShowDelayAfterVisualAd seconds away. A player with no-ads never starts the SDK; no-ads bought
// during the run removes the icon ad, also when it arrives before the SDK has finished starting.
// Settings come from AudioAdsConfig.json; values out of range are logged naming the file and field
// and the code's defaults are used. Log lines go out only with logEnabled, but a failed start always.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/Manager.h"
#include "game/config/AudioAdsConfig.h"

#include <memory>
#include <string>

namespace game {

class MAds;
class MData;

class MAudioAds : public tessmark::Manager<MAudioAds> {
public:
    void SetUp(std::shared_ptr<const AudioAdsConfig> config, std::string clipFile);

    void EnableAds() { _adsEnabled = true; }
    void OnOdeeoInitializeFinished();

    // For the debug panel and tests.
    bool AdsEnabled() const { return _adsEnabled; }
    bool IsShowingIcon() const { return _isShowingIcon; }
    int IconShowCounter() const { return _iconShowCounter; }
    float IconTimer() const { return _iconTimer; }
    const AudioAdsConfig& Config() const { return _config; }

    void OnApplicationPause(bool paused) override;

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void RunIconTimer(float seconds);
    void Tick();
    void StopForNoAds();
    void LogIfEnabled(const std::string& message);
    static AudioAdsConfig Checked(const AudioAdsConfig& config);

    AudioAdsConfig _config;
    std::string _clipFile;
    engine::Handle<MData> _mData;
    engine::Handle<MAds> _mAds;
    int _iconShowCounter = 0;
    double _iconTimerLastTime = 0.0;
    float _iconTimer = 0.0f;
    bool _adsEnabled = false;
    bool _isShowingIcon = false;
    bool _noAds = false;
    engine::CompositeDisposable _timerDisposable;
};

} // namespace game
