/*
 * Runs the audio icon ad as a loop of countdown, show and close. SetUp has to come before
 * initialisation, which reads the checked settings and the clip file to start the SDK. The SDK's
 * success callback creates the ad and starts the tick, the tick shows the ad once the countdown
 * has run out, and the close callback sets the next countdown. The tick and the callbacks work
 * together through _iconTimer, _isShowingIcon and _iconShowCounter.
 */
#include "game/services/MAudioAds.h"

#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "game/save/MData.h"
#include "game/services/MAds.h"
#include "platform/ads/AudioAdsSdk.h"
#include "platform/consent/ConsentModule.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {
// How often the countdown is looked at, not how much it loses: Tick subtracts measured time, so
// another value changes only how promptly an ad can start.
constexpr double kTickSeconds = 1.0;
constexpr const char* kFile = "AudioAdsConfig.json";
} // namespace

// A null config stands for a file that could not be read and is replaced by the defaults, so
// _config is filled either way.
void MAudioAds::SetUp(std::shared_ptr<const AudioAdsConfig> config, std::string clipFile) {
    if (config == nullptr) LogError(std::string(kFile) + " could not be read; the defaults are used");
    _config = Checked(config != nullptr ? *config : AudioAdsConfig{});
    _clipFile = std::move(clipFile);
}

// Each field is judged on its own, so one bad value does not discard the others.
AudioAdsConfig MAudioAds::Checked(const AudioAdsConfig& config) {
    AudioAdsConfig checked = config;
    const AudioAdsConfig defaults;
    const int anchor = static_cast<int>(config.iconPosition);
    if (anchor < 0 || anchor > 8) {
        engine::Log::Error(engine::LogCategory{"MAudioAds"},
                           fmt::format("{}: iconPosition: {} is not an anchor from 0 to 8; top-left is used", kFile, anchor));
        checked.iconPosition = defaults.iconPosition;
    }
    // Zero is accepted as no delay. The test is written as >= so that a value that is not a number
    // fails it as well and gets the default.
    auto seconds = [&](const char* field, float value, float fallback) {
        if (value >= 0.0f) return value;
        engine::Log::Error(engine::LogCategory{"MAudioAds"},
                           fmt::format("{}: {}: {} is negative; {} s is used", kFile, field, value, fallback));
        return fallback;
    };
    checked.iconFirstShowDelay = seconds("iconFirstShowDelay", config.iconFirstShowDelay, defaults.iconFirstShowDelay);
    checked.iconShowInterval = seconds("iconShowInterval", config.iconShowInterval, defaults.iconShowInterval);
    checked.iconShowDelayAfterVisualAd =
        seconds("iconShowDelayAfterVisualAd", config.iconShowDelayAfterVisualAd, defaults.iconShowDelayAfterVisualAd);
    if (config.iconSize <= 0) {
        engine::Log::Error(engine::LogCategory{"MAudioAds"},
                           fmt::format("{}: iconSize: {} is not a size; {} is used", kFile, config.iconSize, defaults.iconSize));
        checked.iconSize = defaults.iconSize;
    }
    // Unlike the size, a limit of 0 is valid: the first tick then finds the limit reached and no
    // icon ad is shown.
    if (config.iconShowLimit < 0) {
        engine::Log::Error(engine::LogCategory{"MAudioAds"}, fmt::format("{}: iconShowLimit: {} is negative; {} is used", kFile,
                                                                         config.iconShowLimit, defaults.iconShowLimit));
        checked.iconShowLimit = defaults.iconShowLimit;
    }
    return checked;
}

void MAudioAds::LogIfEnabled(const std::string& message) {
    if (_config.LogEnabled()) Log(message);
}

// No member is touched between the two waits, so one test of the handle after both is enough. Save
// data is required, while a missing MAds only removes the delay after interstitials and the check
// for a visual ad on screen.
engine::Task<void> MAudioAds::ManagerInitialization() {
    engine::Handle<MAudioAds> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mData = data;
    _mAds = ads;
    if (data == nullptr) {
        LogError("MData did not come; audio ads stay off");
        co_return;
    }
    if (data->NoAdsPurchased.Value()) co_return;

    platform::AudioAdsSdk::Settings().ClipFile = _clipFile;
    // The handlers are in place before Initialize, so its outcome cannot arrive unheard.
    platform::AudioAdsSdk::SetInitializationHandlers([this] { OnOdeeoInitializeFinished(); },
                                                     [this](int code, std::string text) {
                                                         // Always logged: a start that failed leaves no audio ads for the run.
                                                         LogError(fmt::format("Audio ads SDK failed to start: {} {}", code, text));
                                                     });
    platform::AudioAdsSdk::Initialize(_config.AppKey());
    platform::AudioAdsSdk::SetGdprConsent(platform::ConsentModule::Instance().GdprConsent());

    if (ads != nullptr)
        ads->AdShowedSuccessfully
            .Subscribe([this](const ShowedAdData& shown) {
                if (shown.Type != AdType::Interstitial) return;
                // Only ever lengthens the wait: with a delay of 30 s, a countdown at 5 rises to 30
                // and one at 50 stays at 50.
                _iconTimer = std::max(_iconTimer, _config.IconShowDelayAfterVisualAd());
                LogIfEnabled("Audio icon ad show delayed after visual ad shown");
            })
            .AddTo(LifetimeDisposables);
    data->NoAdsPurchased.Where([](const bool& on) { return on; })
        .First()
        .Subscribe([this](const bool&) { StopForNoAds(); })
        .AddTo(LifetimeDisposables);
}

void MAudioAds::OnOdeeoInitializeFinished() {
    // No-ads bought while the SDK was starting: no icon ad is made.
    if (_noAds) return;
    const std::string& placement = _config.IconPlacementId();
    platform::AudioAdsSdk::CreateAudioIconAd(placement);
    const ConfigInt2 offset = _config.IconOffset();
    platform::AudioAdsSdk::SetIconPosition(placement, static_cast<int>(_config.IconPosition()), offset.x, offset.y);
    platform::AudioAdsSdk::SetIconSize(placement, _config.IconSize());
    platform::AudioAdsSdk::SetAdUnitHandlers(
        placement, [this](bool available) { LogIfEnabled(fmt::format("Audio icon ad available: {}", available)); },
        [this](std::string, std::string reason, std::string description) {
            // A failed show is not counted and leaves the countdown run out, so a later tick tries
            // again as soon as an ad is available.
            _isShowingIcon = false;
            LogIfEnabled(fmt::format("Icon ad show failed with reason: {} and description {}", reason, description));
        },
        [this](platform::AudioAdCloseReason reason) {
            // Shows are counted when they close, and the interval to the next one starts here too.
            ++_iconShowCounter;
            _isShowingIcon = false;
            _iconTimer = _config.IconShowInterval();
            LogIfEnabled(fmt::format("AdOnClose callback with reason: {}", platform::AudioAdsSdk::ReasonName(reason)));
        });
    LogIfEnabled("Audio icon ad created");
    // Started last, so the ad and its handlers exist before the first tick can show it.
    RunIconTimer(_config.IconFirstShowDelay());
}

// Clearing the old subscription keeps a single tick running, and resetting the last time keeps
// earlier waiting out of the first measurement.
void MAudioAds::RunIconTimer(float seconds) {
    _timerDisposable.Clear();
    _iconTimerLastTime = engine::Time::RealtimeSinceStartup();
    _iconTimer = seconds;
    _timerDisposable.Add(engine::Observable<int64_t>::Interval(kTickSeconds, engine::DelayType::Unscaled)
                             .Subscribe([this](const int64_t&) { Tick(); }));
}

void MAudioAds::Tick() {
    // Tested before anything else, so with a limit of 3 the first tick after the third close ends
    // the ticking.
    if (_iconShowCounter >= _config.IconShowLimit()) {
        _timerDisposable.Clear();
        LogIfEnabled("Audio icon ad show limit reached");
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    const float elapsed = static_cast<float>(now - _iconTimerLastTime);
    // Updated before the early return below, which is what drops the time spent waiting: after a
    // 60 s visual ad the next counted tick takes off about 1 s, not 61.
    _iconTimerLastTime = now;
    if (!_adsEnabled || (_mAds && _mAds->AdInProgress.Value()) || _isShowingIcon) return;
    // Once at or below 0 the countdown stays there, so an ad that becomes available late is shown
    // on the next tick that is not held back.
    if (_iconTimer > 0.0f) _iconTimer -= elapsed;
    const std::string& placement = _config.IconPlacementId();
    if (_iconTimer <= 0.0f && platform::AudioAdsSdk::IsAdAvailable(placement)) {
        // Set before ShowAd, so that a failure reported during the call can clear it. Set
        // afterwards, it would stay true and block further shows.
        _isShowingIcon = true;
        platform::AudioAdsSdk::ShowAd(placement);
        LogIfEnabled("Showing audio icon ad");
    }
}

// The flag covers a purchase made while the SDK is still starting: the success callback sees it
// and creates neither the ad nor the tick.
void MAudioAds::StopForNoAds() {
    _noAds = true;
    _timerDisposable.Clear();
    platform::AudioAdsSdk::RemoveAd(_config.IconPlacementId());
}

void MAudioAds::OnApplicationPause(bool paused) { platform::AudioAdsSdk::OnApplicationPause(paused); }

// Ends the tick only; the subscriptions to ads and save data belong to LifetimeDisposables.
void MAudioAds::OnManagerDisable() { _timerDisposable.Clear(); }

} // namespace game
