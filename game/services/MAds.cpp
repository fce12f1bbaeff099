/*
 * Runs the showing of full-screen ads, one at a time, and keeps asking for the banner until it is
 * active. A show claims _showInProgress, mutes the game, sends the controller a command, waits for
 * its report, and then restores the sound before announcing the result. The two show methods share
 * that flag, the start time and the saved sound settings, which is why they must not overlap. A
 * successful show goes out through AdShowedSuccessfully, and the subscription made at
 * initialisation turns its duration into a reward. Both waits can outlast the object, so a handle
 * is tested after them.
 */
#include "game/services/MAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/save/MData.h"
#include "game/services/ApplovinMaxController.h"
#include "game/services/MAnalytics.h"
#include "game/world/MMeta.h"
#include "platform/analytics/GameAnalytics.h"

#include <memory>

namespace game {
namespace {

constexpr double kBannerPollSeconds = 5.0;

float RealTime() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

// Looked up at each use and possibly null, so callers test it and simply skip the tracking.
MAnalytics* Analytics() { return tessmark::Managers::Resolve<MAnalytics>(); }

// The game-analytics ad event: the action, the ad kind, the mediation network and the placement.
void AdEvent(platform::GameAnalyticsAdAction action, platform::GameAnalyticsAdType type, const std::string& placement) {
    platform::GameAnalytics::NewAdEvent(action, type, MAds::MEDIATION_NETWORK, placement);
}

// The waits build their predicates here, outside the coroutines: a lambda with non-trivial captures
// made inside a co_await expression is destroyed twice by the compiler this game is built with.
engine::WaitAwaiter WaitForReport(const engine::Handle<MAds>& self, const std::shared_ptr<bool>& reported, double deadline) {
    // Three things end the wait: the object is gone, a report came in, or the deadline passed. The
    // caller tells them apart afterwards, testing self first and *reported second. The flag is
    // shared because the predicate and the report subscriptions both hold it.
    return engine::Tasks::WaitUntil(
        [self, reported, deadline] { return !self || *reported || engine::Time::RealtimeSinceStartup() >= deadline; });
}

engine::WaitAwaiter WaitForController(const engine::Handle<MAds>& self) {
    return engine::Tasks::WaitUntil([self] {
        // A destroyed MAds ends the wait, and self is tested before it is used. A missing
        // controller ends it too, so the caller must check for both; there is no time limit for a
        // controller that stays uninitialised.
        if (!self) return true;
        ApplovinMaxController* controller = self->Controller();
        return controller == nullptr || controller->Initialized().Value();
    });
}

} // namespace

// The controller is fetched before the first wait, so its reports are forwarded while the other
// managers are still missing. The managers are gathered in local variables and stored only after
// the handle test, because the object may have been destroyed during one of the waits.
engine::Task<void> MAds::ManagerInitialization() {
    engine::Handle<MAds> self(this);
    _lastGrantedId = -1;
    _adMediatorController = GetComponent<ApplovinMaxController>();
    if (ApplovinMaxController* controller = _adMediatorController.Get()) {
        _bannerPosition = controller->BannerPosition();
        // The show methods raise AdStarted as well, before they send the command, so listeners can
        // get it twice for one show: at the request and at the controller's report.
        controller->InterstitialAdShown().Subscribe([this](const engine::Unit&) { AdStarted.Execute(AdType::Interstitial); })
            .AddTo(LifetimeDisposables);
        controller->RewardedAdShown().Subscribe([this](const engine::Unit&) { AdStarted.Execute(AdType::Rewarded); })
            .AddTo(LifetimeDisposables);
    } else {
        LogError("no ApplovinMaxController on the MAds object: no advertisement can be shown");
    }
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MGameMode* gameMode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
    _mGameMode = gameMode;

    // Ads start enabled and either of two vetoes turns them off: the development switch or a
    // no-ads purchase. DevDisableAds reads _mConfig, so the members must be stored before this
    // point.
    _adsEnabled.SetValue(true);
    if (DevDisableAds()) _adsEnabled.SetValue(false);
    if (data != nullptr && data->NoAdsPurchased.Value()) _adsEnabled.SetValue(false);
    // Not awaited, since it may wait long for the controller. It must follow the vetoes above
    // because it gives up at once when ads are disabled.
    if (_enableBannerOnStart) StartBannerActivation().Forget();

    // Where stands before First so that an inactive value does not use up the single report. Later
    // returns of the banner are not tracked.
    BannerIsActive.Where([](bool active) { return active; }).First().Subscribe([](bool) {
        if (MAnalytics* analytics = Analytics()) analytics->TrackAdWatch("banner", "game_start", true);
    }).AddTo(LifetimeDisposables);
    if (data != nullptr) {
        // DisableAds only changes the flag, so a banner already on screen needs its own command to
        // go. The poll cannot bring it back, because AskForBanner tests the flag.
        data->NoAdsPurchased.Where([](bool purchased) { return purchased; }).Subscribe([this](bool) {
            DisableAds();
            if (ApplovinMaxController* controller = _adMediatorController.Get()) controller->HideBannerAd().Execute();
        }).AddTo(LifetimeDisposables);
    }
    AdShowedSuccessfully.Subscribe([this](const ShowedAdData& shown) {
        if (MGameMode* mode = _mGameMode.Get(); mode != nullptr && mode->CurrentGameMode.Value() == GameMode::ContinentGameplay)
            GiveAdTimeReward(shown);
    }).AddTo(LifetimeDisposables);
}

// Gives false until initialisation has stored the configuration, and also when there is none.
bool MAds::DevDisableAds() const {
    const MConfig* config = _mConfig.Get();
    return config != nullptr && config->Dev() != nullptr && config->Dev()->DisableAds;
}

void MAds::StepLog(std::string_view text) const {
    if (_logEnabled) Log(text);
}

// A missing controller counts as no ad available. The show methods rely on this: once the answer
// is true they use the controller without testing it again.
bool MAds::InterstitialAvailable() const {
    const ApplovinMaxController* controller = _adMediatorController.Get();
    return controller != nullptr && controller->InterstitialAdIsAvailable();
}

bool MAds::RewardedAvailable() const {
    const ApplovinMaxController* controller = _adMediatorController.Get();
    return controller != nullptr && controller->RewardedAdIsAvailable();
}

void MAds::EnableAds() {
    const MData* data = _mData.Get();
    if ((data != nullptr && data->NoAdsPurchased.Value()) || DevDisableAds()) return;
    _adsEnabled.SetValue(true);
}

void MAds::DisableAds() { _adsEnabled.SetValue(false); }

void MAds::SetBlockerCount() {
    // The flag is derived from the set of ids and is meant to change only together with it.
    _isInterstitialAdsTemporaryDisabled.SetValue(!_interstitialAdsTemporaryDisabledForIds.empty());
}

// Blocks are kept by id and not counted, so one resume undoes any number of calls with the same
// id. With 3 and 5 blocking, resuming 3 leaves the flag true; resuming 5 then empties the set and
// clears it.
void MAds::TemporaryDisableAdsWithId(int id) {
    if (_interstitialAdsTemporaryDisabledForIds.insert(id).second) SetBlockerCount();
}

void MAds::ResumeAdsForId(int id) {
    if (_interstitialAdsTemporaryDisabledForIds.erase(id) != 0) SetBlockerCount();
}

// The settings are saved before they are switched off. A second Mute without a Restore between
// would save the muted state and lose the player's choice.
void MAds::Mute() {
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) {
        _soundWasEnabled = sound->SoundEnabled.Value();
        _musicWasEnabled = sound->MusicEnabled.Value();
        sound->SoundEnabled.SetValue(false);
        sound->MusicEnabled.SetValue(false);
    }
    if (MVibrations* vibrations = tessmark::Managers::Resolve<MVibrations>()) {
        _vibrationWasEnabled = vibrations->VibrationsEnabled.Value();
        vibrations->VibrationsEnabled.SetValue(false);
    }
}

// What was off before the ad stays off: with sound on and music off, only the sound returns.
void MAds::Restore() {
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) {
        sound->SoundEnabled.SetValue(_soundWasEnabled);
        sound->MusicEnabled.SetValue(_musicWasEnabled);
    }
    if (MVibrations* vibrations = tessmark::Managers::Resolve<MVibrations>()) vibrations->VibrationsEnabled.SetValue(_vibrationWasEnabled);
}

// The booster's end moves by the length of the ad, so watching costs no booster time: an end 10 s
// away before a 30 s ad is 10 s away again afterwards. A duration of 0, as reported for a skipped
// ad, gives nothing.
void MAds::GiveAdTimeReward(const ShowedAdData& data) {
    if (data.Duration <= 0.0f) return;
    if (MData* mData = _mData.Get()) {
        const tessmark::DateTime end = mData->TimeBoosterEnds.Value();
        // The product is taken in double because a float has too few digits to hold large tick
        // counts exactly.
        const auto ticks = static_cast<int64_t>(static_cast<double>(data.Duration) * tessmark::DateTime::TicksPerSecond);
        mData->TimeBoosterEnds.SetValue(tessmark::DateTime(end.Ticks() + ticks, end.Kind()));
    }
    if (MMeta* meta = _mMeta.Get()) meta->AddIncome(meta->CalculateAdIncome(data.Duration));
}

// True means the ad was shown or ads are disabled; false means busy, unavailable, failed or the
// object is gone. The busy and gone cases raise no result event. The placement is taken by value
// because the coroutine can outlive the caller's string.
engine::Task<bool> MAds::ShowInterstitialWithResult(std::string placement) {
    engine::Handle<MAds> self(this);
    StepLog("1) ShowInterstitial START");
    if (!_adsEnabled.Value()) {
        StepLog("2) ShowInterstitial END -> !_adsEnabled.Value");
        AdShowedSuccessfully.Execute(ShowedAdData(AdType::Interstitial, 0.0f));
        co_return true;
    }
    if (_showInProgress) {
        // One show at a time: the running one keeps the sound state it saved.
        StepLog("2) ShowInterstitial END -> another advertisement is in progress");
        co_return false;
    }
    const bool available = InterstitialAvailable();
    // Tracked before the branch, so attempts without a loaded ad are counted too.
    if (MAnalytics* analytics = Analytics()) analytics->TrackAdTryShow("interstitial", placement, available);
    if (!available) {
        StepLog("2) ShowInterstitial END -> !interstitialAvailable");
        AdEvent(platform::GameAnalyticsAdAction::FailedShow, platform::GameAnalyticsAdType::Interstitial, placement);
        AdFailedToShow.Execute(AdType::Interstitial);
        co_return false;
    }
    ApplovinMaxController* controller = _adMediatorController.Get();
    StepLog("2) ShowInterstitial in progress");
    // Claimed before AdStarted and the command run, so a listener that asks for another ad in
    // response is turned away.
    _showInProgress = true;
    AdInProgress.SetValue(true);
    _lastShownAdDurationTimer = RealTime();
    AdStarted.Execute(AdType::Interstitial);
    Mute();
    controller->ShowInterstitialAd().Execute();
    if (MAnalytics* analytics = Analytics()) analytics->TrackAdShow("interstitial", placement);
    StepLog("3) ShowInterstitial in progress");

    auto reported = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);
    engine::CompositeDisposable reports;
    // Subscribing after the command loses no report: there is no wait in between, and the
    // controller passes on what the SDK reports one frame later.
    controller->InterstitialAdHidden().First().Subscribe([this, reported](const engine::Unit&) {
        StepLog("!) ShowInterstitial -> _adMediatorController.InterstitialAdHidden");
        *reported = true;
    }).AddTo(reports);
    // The controller has one failure command for both ad kinds; it can be taken as this show's
    // failure because only one show runs at a time.
    controller->AdFailedToDisplay().First().Subscribe([this, reported, failed](const engine::Unit&) {
        StepLog("!) ShowInterstitial -> _adMediatorController.AdFailedToDisplay");
        *reported = true;
        *failed = true;
    }).AddTo(reports);
    StepLog("4) ShowInterstitial in progress");
    // Without a deadline, a report that never comes would leave the game muted and block later
    // shows.
    const double deadline = engine::Time::RealtimeSinceStartup() + SHOW_REPORT_TIMEOUT_SECONDS;
    co_await WaitForReport(self, reported, deadline);
    if (!self) co_return false; // the game is going away: nothing is granted
    if (!*reported) {
        LogError("ShowInterstitial: the SDK reported the advertisement neither hidden nor failed within " +
                 std::to_string(static_cast<int>(SHOW_REPORT_TIMEOUT_SECONDS)) + " s; it counts as failed");
        *failed = true;
    }
    // The subscriptions stay open for two more frames, so a failure that follows the hidden report
    // still sets *failed. The object may go away meanwhile, hence the second handle test.
    co_await engine::Tasks::Frames(2);
    if (!self) co_return false;
    reports.Clear();
    StepLog("5) ShowInterstitial in progress");
    // Sound and flags are put back before any result is announced. A listener that starts the next
    // ad then finds the way free, and its Mute saves the player's real settings.
    Restore();
    AdInProgress.SetValue(false);
    _showInProgress = false;
    StepLog("6) ShowInterstitial in progress");
    if (!*failed) {
        if (MAnalytics* analytics = Analytics()) analytics->TrackAdWatch("interstitial", placement, true);
        AdEvent(platform::GameAnalyticsAdAction::Show, platform::GameAnalyticsAdType::Interstitial, placement);
        AdEvent(platform::GameAnalyticsAdAction::RewardReceived, platform::GameAnalyticsAdType::Interstitial, placement);
        AdShowedSuccessfully.Execute(ShowedAdData(AdType::Interstitial, RealTime() - _lastShownAdDurationTimer));
        StepLog("7) ShowInterstitial END -> adFailed=False");
        co_return true;
    }
    StepLog("7) ShowInterstitial END -> adFailed=True");
    AdFailedToShow.Execute(AdType::Interstitial);
    co_return false;
}

// Only the development switch skips a rewarded ad; _adsEnabled is not asked, so a no-ads purchase
// leaves these ads available. Apart from that switch, true means that the reward was earned.
engine::Task<bool> MAds::ShowRewarded(std::string placement) {
    engine::Handle<MAds> self(this);
    StepLog("1) ShowRewarded START");
    if (DevDisableAds()) {
        StepLog("2) ShowRewarded END -> _mConfig.Dev.DisableAds");
        AdShowedSuccessfully.Execute(ShowedAdData(AdType::Rewarded, 0.0f));
        co_return true;
    }
    if (InterstitialWithTimerIsInProgress.Value()) co_return false;
    if (_showInProgress) {
        // One show at a time: the running one keeps the sound state it saved.
        StepLog("2) ShowRewarded END -> another advertisement is in progress");
        co_return false;
    }
    const bool available = RewardedAvailable();
    if (MAnalytics* analytics = Analytics()) analytics->TrackAdTryShow("rewarded", placement, available);
    if (!available) {
        StepLog("2) ShowRewarded END -> !rewardedAvailable");
        AdEvent(platform::GameAnalyticsAdAction::FailedShow, platform::GameAnalyticsAdType::RewardedVideo, placement);
        AdFailedToShow.Execute(AdType::Rewarded);
        co_return false;
    }
    ApplovinMaxController* controller = _adMediatorController.Get();
    StepLog("2) ShowRewarded in progress");
    _showInProgress = true;
    AdInProgress.SetValue(true);
    _lastShownAdDurationTimer = RealTime();
    AdStarted.Execute(AdType::Rewarded);
    Mute();
    controller->ShowRewardedAd().Execute();
    if (MAnalytics* analytics = Analytics()) analytics->TrackAdShow("rewarded", placement);
    StepLog("3) ShowRewarded in progress");

    auto reported = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);
    auto earned = std::make_shared<bool>(false);
    engine::CompositeDisposable reports;
    controller->RewardedAdHidden().First().Subscribe([this, reported, earned](bool finished) {
        StepLog(std::string("!) ShowRewarded -> _adMediatorController.RewardedAdHidden (") + (finished ? "True" : "False") + ")");
        *reported = true;
        *earned = finished;
    }).AddTo(reports);
    controller->AdFailedToDisplay().First().Subscribe([this, reported, failed](const engine::Unit&) {
        StepLog("!) ShowRewarded -> _adMediatorController.AdFailedToDisplay");
        *reported = true;
        *failed = true;
    }).AddTo(reports);
    StepLog("4) ShowRewarded in progress");
    const double deadline = engine::Time::RealtimeSinceStartup() + SHOW_REPORT_TIMEOUT_SECONDS;
    co_await WaitForReport(self, reported, deadline);
    if (!self) co_return false; // the game is going away: nothing is granted
    if (!*reported) {
        LogError("ShowRewarded: the SDK reported the advertisement neither hidden nor failed within " +
                 std::to_string(static_cast<int>(SHOW_REPORT_TIMEOUT_SECONDS)) + " s; it counts as failed");
        *failed = true;
    }
    // Unlike the interstitial, this closes the subscriptions as soon as the wait ends, without
    // extra frames.
    reports.Clear();
    StepLog("5) ShowRewarded in progress");
    Restore();
    AdInProgress.SetValue(false);
    _showInProgress = false;
    StepLog("6) ShowRewarded in progress");
    if (*failed) {
        StepLog("7) ShowRewarded END -> adFailed=True");
        AdFailedToShow.Execute(AdType::Rewarded);
        co_return false;
    }
    if (MAnalytics* analytics = Analytics()) analytics->TrackAdWatch("rewarded", placement, *earned);
    AdEvent(platform::GameAnalyticsAdAction::Show, platform::GameAnalyticsAdType::RewardedVideo, placement);
    // An ad closed early is neither a success nor a failure: it is tracked as shown with no
    // reward, the result is false, and neither AdShowedSuccessfully nor AdFailedToShow is raised.
    if (*earned) {
        AdEvent(platform::GameAnalyticsAdAction::RewardReceived, platform::GameAnalyticsAdType::RewardedVideo, placement);
        AdShowedSuccessfully.Execute(ShowedAdData(AdType::Rewarded, RealTime() - _lastShownAdDurationTimer));
        StepLog("7) ShowRewarded END -> adFailed=False | rewardGranted=True");
        co_return true;
    }
    StepLog("7) ShowRewarded END -> adFailed=False | rewardGranted=False");
    co_return false;
}

void MAds::AskForBanner() {
    // Tested at each request, so the poll falls silent while ads are disabled and asks again once
    // they are enabled.
    if (!_adsEnabled.Value()) return;
    if (ApplovinMaxController* controller = _adMediatorController.Get()) controller->ShowBannerAd().Execute();
}

engine::Task<void> MAds::StartBannerActivation() {
    if (!_adsEnabled.Value()) co_return;
    engine::Handle<MAds> self(this);
    // Ends a poll left by an earlier call before a new one is set up.
    _bannerActivationDisposable.Clear();
    co_await WaitForController(self);
    if (!self || !_adMediatorController) co_return;
    AskForBanner();
    if (BannerIsActive.Value()) co_return;
    // If the banner becomes active 12 s after the first request, the poll asks at 5 s and 10 s,
    // and the tick at 15 s ends it.
    engine::Disposable poll = engine::Observable<int64_t>::Interval(kBannerPollSeconds).Subscribe([this](const int64_t&) {
        if (BannerIsActive.Value()) {
            _bannerActivationDisposable.Clear();
            return;
        }
        AskForBanner();
    });
    // Held twice on purpose: the first holder lets the poll stop itself or be replaced, the second
    // ends it with the manager, whose bare pointer the callback uses.
    _bannerActivationDisposable.Add(poll);
    LifetimeDisposables.Add(poll);
}

} // namespace game
