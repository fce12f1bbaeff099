/*
 * Plays the part of an ad SDK on static state: a request writes a log line, changes the state and
 * starts a detached task, which later publishes the outcome through the subjects. Tasks carry the
 * serial they were started with and compare it after their waits, so ResetInitialisation, which
 * raises it, silences the old ones. Interstitial and rewarded ads share one load path and one show
 * path, told apart by a FullScreenKind, and a unit has to be loaded before it can be shown. The
 * banner has its own load and refresh tasks, and its strip follows from two flags, loaded and
 * shown.
 */
#include "platform/ads/AdMediationSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdScreens.h"
#include "platform/ads/AdsLog.h"
#include "platform/ads/RewardedAds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"AdMediationSdk"};
// 160 dpi is one pixel per density-independent unit.
constexpr float kBaselineDpi = 160.0f;
// A shorter side of 600 dp or more is a tablet, as the mobile platforms count it.
constexpr float kTabletShortestSideDp = 600.0f;
constexpr float kPhoneBannerDp = 50.0f;
constexpr float kTabletBannerDp = 90.0f;
// Without "ad_refresh_seconds" the banner refreshes as the real networks do by default.
constexpr double kDefaultBannerRefreshSeconds = 30.0;

std::string Flag(bool value) { return value ? "true" : "false"; }

// Empties the handle as well, so a test of it reads false right after this call. An empty handle
// is accepted, which lets callers skip the check.
void Destroy(engine::Handle<engine::GameObject>& view) {
    if (engine::GameObject* object = view.Get()) engine::Object::Destroy(object);
    view = nullptr;
}

} // namespace

float AdMediationSdk::GetScreenDensity() {
    if (_densityOverride > 0.0f) return _densityOverride;
    // 320 dpi gives a density of 2.
    return engine::Screen::Dpi() / kBaselineDpi;
}

bool AdMediationSdk::IsTablet() {
    if (_hasTabletOverride) return _tabletOverride;
    const float density = GetScreenDensity();
    const float shortest = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    // The shorter side keeps the answer the same when the screen turns: 1536 x 2048 at density 2
    // is 768 dp, a tablet, while 1080 x 1920 at density 3 is 360 dp, a phone. Density is tested
    // first so that a zero never divides.
    return density > 0.0f && shortest / density >= kTabletShortestSideDp;
}

int AdMediationSdk::BannerHeightPixels() {
    const float dp = IsTablet() ? kTabletBannerDp : kPhoneBannerDp;
    // Rounds to a whole pixel, by default with halves going to the even neighbour: 50 dp at
    // density 2.625 is 131.25 and gives 131, at density 1.25 it is 62.5 and gives 62.
    return static_cast<int>(std::nearbyint(dp * GetScreenDensity()));
}

void AdMediationSdk::LoadSettingsOnce(const std::filesystem::path& file) {
    if (_settingsLoaded) return;
    // Set before the file is read, so the read is tried once whatever its result.
    _settingsLoaded = true;
    _settings.ReadFile(file);
    // Applied after the file so that the variable has the last word; an empty variable counts as
    // unset.
    if (const char* switches = std::getenv("TESSMARK_ADS"); switches != nullptr && *switches != '\0') {
        engine::Log::Info(kLog, std::string("forced by TESSMARK_ADS: ") + switches);
        _settings.ApplySwitches(switches);
    }
}

void AdMediationSdk::SetSdkKey(const std::string& key) {
    // The key is a secret of the build: the log says only whether one was given.
    AdsLog::Call("SetSdkKey", {{"keyGiven", Flag(!key.empty())}});
    _sdkKey = key;
}

void AdMediationSdk::InitializeSdk() {
    AdsLog::Call("InitializeSdk");
    if (_initialized || _initializing) return;
    // Raised before the task is started, so a second call in the same frame already returns above.
    _initializing = true;
    RunInitialisation(_serial).Forget();
}

engine::Task<void> AdMediationSdk::RunInitialisation(unsigned serial) {
    // Even an instant SDK reports on a later frame, as the real one does.
    co_await engine::Tasks::NextFrame();
    // Leaves _initializing set: with a negative delay further InitializeSdk calls change nothing
    // until a reset.
    if (_settings.InitDelaySeconds < 0.0) co_return;
    if (_settings.InitDelaySeconds > 0.0) co_await engine::Tasks::Delay(_settings.InitDelaySeconds, engine::DelayType::Realtime);
    // Checked after the last wait and before the first write, because a reset has cleared these
    // flags and an old task must not raise them again.
    if (serial != _serial) co_return;
    _initializing = false;
    // The flags change before the event goes out, so a subscriber asking IsInitialized gets true.
    _initialized = true;
    SdkConfiguration configuration;
    configuration.ConsentDialog = static_cast<ConsentDialogState>(_settings.ConsentDialogState);
    engine::Log::Info(kLog, "SDK initialized");
    AdsLog::Callback("OnSdkInitializedEvent", {{"consentDialogState", std::to_string(_settings.ConsentDialogState)}});
    _sdkInitialized.OnNext(configuration);
}

void AdMediationSdk::SetHasUserConsent(bool hasConsent) {
    AdsLog::Call("SetHasUserConsent", {{"value", Flag(hasConsent)}});
    _hasUserConsent = hasConsent;
}

void AdMediationSdk::SetIsAgeRestrictedUser(bool restricted) {
    AdsLog::Call("SetIsAgeRestrictedUser", {{"value", Flag(restricted)}});
    _isAgeRestrictedUser = restricted;
}

void AdMediationSdk::ShowMediationDebugger() {
    AdsLog::Call("ShowMediationDebugger");
    if (_debuggerView) return;
    // Describes just the first unit in the map's key order: with units "a" and "b" loaded, the
    // line reads "a: loaded".
    auto state = [](const std::map<std::string, UnitState>& units) {
        if (units.empty()) return std::string("no unit");
        const UnitState s = units.begin()->second;
        return units.begin()->first + ": " +
               (s == UnitState::Loaded ? "loaded" : s == UnitState::Loading ? "loading" : s == UnitState::Showing ? "showing" : "idle");
    };
    // The lines are built once, on opening; later state changes do not reach a debugger that is
    // already up.
    std::vector<std::string> lines = {
        std::string("SDK initialized: ") + (_initialized ? "yes" : "no"),
        std::string("SDK key: ") + (HasSdkKey() ? "set" : "missing"),
        std::string("User consent: ") + (_hasUserConsent ? "yes" : "no"),
        std::string("Age restricted: ") + (_isAgeRestrictedUser ? "yes" : "no"),
        "Network: " + _settings.NetworkName,
        "Interstitial " + state(_interstitialUnits),
        "Rewarded " + state(_rewardedUnits),
        "Banner " + (_bannerUnit.empty() ? std::string("none") : _bannerUnit + (_bannerLoaded ? ": loaded" : ": loading")),
    };
    AdScreens::Debugger debugger = AdScreens::BuildDebugger(lines);
    _debuggerView = debugger.Root;
    debugger.Close->OnClick.Add([] {
        AdsLog::Callback("OnMediationDebuggerClosed");
        // Emptying the handle is also what allows the debugger to be opened again.
        Destroy(_debuggerView);
    });
}

bool AdMediationSdk::IsMediationDebuggerShown() { return static_cast<bool>(_debuggerView); }

AdInfo AdMediationSdk::Info(const std::string& unit, const char* format) {
    AdInfo info;
    info.AdUnitId = unit;
    info.NetworkName = _settings.NetworkName;
    info.Format = format;
    info.Revenue = _settings.Revenue;
    return info;
}

void AdMediationSdk::LoadInterstitial(const std::string& unit) { Load(InterstitialKind(), unit); }
void AdMediationSdk::LoadRewardedAd(const std::string& unit) { Load(RewardedKind(), unit); }
void AdMediationSdk::ShowInterstitial(const std::string& unit) { Show(InterstitialKind(), unit); }
void AdMediationSdk::ShowRewardedAd(const std::string& unit) { Show(RewardedKind(), unit); }

bool AdMediationSdk::IsInterstitialReady(const std::string& unit) {
    // A lookup with find adds no entry for an unknown unit, as the index operator would; such an
    // entry could show up in the debugger.
    auto it = _interstitialUnits.find(unit);
    return it != _interstitialUnits.end() && it->second == UnitState::Loaded;
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& unit) {
    // RunShow applies this same switch, so a rewarded unit reported as not ready here also fails
    // to show.
    if (!RewardedAds::Settings().Loaded) return false;
    auto it = _rewardedUnits.find(unit);
    return it != _rewardedUnits.end() && it->second == UnitState::Loaded;
}

void AdMediationSdk::Load(const FullScreenKind& kind, const std::string& unit) {
    AdsLog::Call(std::string("Load") + kind.Name, {{"unit", unit}});
    // A unit seen for the first time gets an entry here, and its value-initialised state is Idle,
    // the enum's zero.
    UnitState& state = (*kind.Units)[unit];
    // A unit that is loading, loaded or on screen keeps what it has, as the real SDK does.
    if (state != UnitState::Idle) return;
    state = UnitState::Loading;
    RunLoad(kind, unit, _serial).Forget();
}

// The kind and the unit are taken by value because the coroutine outlives its caller: references
// to the caller's arguments, such as the temporary kind, would dangle after the first wait.
engine::Task<void> AdMediationSdk::RunLoad(FullScreenKind kind, std::string unit, unsigned serial) {
    co_await engine::Tasks::NextFrame();
    if (_settings.LoadDelaySeconds > 0.0) co_await engine::Tasks::Delay(_settings.LoadDelaySeconds, engine::DelayType::Realtime);
    if (serial != _serial) co_return;
    const std::string prefix = std::string("On") + kind.Name;
    // Read after the delay, so switching NoFill while a load is pending still decides its result.
    if (_settings.NoFill) {
        (*kind.Units)[unit] = UnitState::Idle;
        AdLoadFailure failure{unit, {_settings.NoFillErrorCode, "No Fill"}};
        AdsLog::Callback(prefix + "AdLoadFailedEvent",
                         {{"unit", unit}, {"errorCode", std::to_string(failure.Error.Code)}, {"errorMessage", failure.Error.Message}});
        // The unit is Idle again by now, so a handler may ask for another load straight away.
        kind.Callbacks->LoadFailed.OnNext(failure);
        co_return;
    }
    (*kind.Units)[unit] = UnitState::Loaded;
    AdsLog::Callback(prefix + "AdLoadedEvent", {{"unit", unit}, {"network", _settings.NetworkName}});
    // The unit already counts as Loaded here, so a handler may show it at once.
    kind.Callbacks->Loaded.OnNext(Info(unit, kind.Format));
}

void AdMediationSdk::Show(const FullScreenKind& kind, const std::string& unit) {
    AdsLog::Call(std::string("Show") + kind.Name, {{"unit", unit}});
    RunShow(kind, unit, _serial).Forget();
}

engine::Task<void> AdMediationSdk::RunShow(FullScreenKind kind, std::string unit, unsigned serial) {
    const std::string prefix = std::string("On") + kind.Name;
    // The kind is recognised by the address of its callbacks.
    const bool rewarded = kind.Callbacks == &_rewarded;
    const RewardedAdOptions& forced = RewardedAds::Settings();
    // A show is refused while another full-screen ad is up. The refused unit keeps its Loaded
    // state, since only a ready show that fails uses it up.
    const bool ready = (*kind.Units)[unit] == UnitState::Loaded && !_fullScreenView && (!rewarded || forced.Loaded);
    const bool fails = !ready || _settings.DisplayFails || (rewarded && forced.Result == RewardedAdOutcome::FailedToShow);
    // Every show of a loaded rewarded ad counts, also one whose display then fails.
    if (rewarded && ready) ++RewardedAds::_shownCount;
    // A failed show uses up what was loaded.
    if (ready && fails) (*kind.Units)[unit] = UnitState::Idle;
    // Leaving Loaded before the wait makes a second show of this unit fail as not ready, and makes
    // Load ignore the unit while its ad is up.
    if (ready && !fails) (*kind.Units)[unit] = UnitState::Showing;
    co_await engine::Tasks::NextFrame();
    if (serial != _serial) co_return;
    if (fails) {
        // Not ready takes precedence: an unloaded unit reports -24 even under DisplayFails, and
        // -23 is kept for a loaded ad whose display failed.
        AdDisplayFailure failure{ready ? AdError{kDisplayFailedErrorCode, "Failed to display ad"}
                                       : AdError{kNotReadyErrorCode, "Ad not ready"},
                                 Info(unit, kind.Format)};
        AdsLog::Callback(prefix + "AdFailedToDisplayEvent",
                         {{"unit", unit}, {"errorCode", std::to_string(failure.Error.Code)}, {"errorMessage", failure.Error.Message}});
        kind.Callbacks->DisplayFailed.OnNext(failure);
        co_return;
    }
    AdScreens::FullScreenAd view = AdScreens::BuildFullScreenAd(kind.Name, _settings.NetworkName);
    _fullScreenView = view.Root;
    // Counts views of both kinds that were really built, unlike the rewarded counter above, which
    // also takes in failed displays.
    ++_shownCount;
    // Held through a handle because the text can vanish with its view while this task waits.
    engine::Handle<engine::Text> countdown(view.Countdown);
    // Taken once, so all the events of this show carry the same network and revenue even if the
    // settings change meanwhile.
    const AdInfo info = Info(unit, kind.Format);
    AdsLog::Callback(prefix + "AdDisplayedEvent", {{"unit", unit}, {"network", info.NetworkName}});
    kind.Callbacks->Displayed.OnNext(info);
    AdsLog::Callback(prefix + "AdRevenuePaidEvent",
                     {{"unit", unit}, {"network", info.NetworkName}, {"revenue", fmt::format("{}", info.Revenue)}});
    kind.Callbacks->RevenuePaid.OnNext(info);

    const bool closesEarly = rewarded && (_settings.CloseBeforeReward || forced.Result == RewardedAdOutcome::Closed);
    // A negative ShowSeconds means not forced and falls back to AdSeconds; zero is a valid value
    // and ends the ad on the first pass.
    const double adSeconds = rewarded && forced.ShowSeconds >= 0.0 ? forced.ShowSeconds : _settings.AdSeconds;
    // The player closes an ad early at half its time.
    const double onScreen = closesEarly ? adSeconds * 0.5 : adSeconds;
    const double start = engine::Time::RealtimeSinceStartup();
    // No clamped count equals -1, so the first pass always writes the text.
    int shownSeconds = -1;
    for (;;) {
        if (serial != _serial || !_fullScreenView) co_return; // reset, or the app was killed
        const double left = onScreen - (engine::Time::RealtimeSinceStartup() - start);
        if (left <= 0.0 && !_settings.NeverCloses) break;
        // Rounding up makes 2.5 seconds count 3, 2, 1. Zero comes up only once the time has run
        // out, which the loop lives to see just under NeverCloses; the clamp then holds it at zero
        // and the text is written a single time.
        const int seconds = std::max(0, static_cast<int>(std::ceil(left)));
        if (seconds != shownSeconds) {
            shownSeconds = seconds;
            if (engine::Text* text = countdown.Get()) {
                if (_settings.NeverCloses && left <= 0.0)
                    text->SetText("Closing...");
                else
                    text->SetText(rewarded && !closesEarly ? fmt::format("Reward in {} s", seconds) : fmt::format("Closes in {} s", seconds));
            }
        }
        co_await engine::Tasks::NextFrame();
    }
    // The reward goes out before the hidden event, so a listener to Hidden can already know
    // whether it was earned.
    if (rewarded && !closesEarly) {
        AdsLog::Callback("OnRewardedAdReceivedRewardEvent", {{"unit", unit}, {"network", info.NetworkName}});
        kind.Callbacks->ReceivedReward.OnNext(info);
    }
    // The view is gone and the unit Idle before Hidden is sent, so a handler can load the next ad
    // at once.
    Destroy(_fullScreenView);
    (*kind.Units)[unit] = UnitState::Idle;
    AdsLog::Callback(prefix + "AdHiddenEvent", {{"unit", unit}, {"network", info.NetworkName}});
    kind.Callbacks->Hidden.OnNext(info);
}

bool AdMediationSdk::IsFullScreenAdShown() { return static_cast<bool>(_fullScreenView); }

// The emptied handle is what RunShow notices on its next pass, ending there without reward or
// hidden event.
void AdMediationSdk::DropFullScreenAd() { Destroy(_fullScreenView); }

void AdMediationSdk::CreateBanner(const std::string& unit, int position) {
    AdsLog::Call("CreateBanner", {{"unit", unit}, {"position", std::to_string(position)}});
    _bannerUnit = unit;
    _bannerPosition = position;
    _bannerLoaded = false;
    RunBannerLoad(unit, _serial).Forget();
}

engine::Task<void> AdMediationSdk::RunBannerLoad(std::string unit, unsigned serial) {
    co_await engine::Tasks::NextFrame();
    if (_settings.LoadDelaySeconds > 0.0) co_await engine::Tasks::Delay(_settings.LoadDelaySeconds, engine::DelayType::Realtime);
    // The unit is compared too, so a load started for an earlier banner unit ends quietly once
    // CreateBanner has named another.
    if (serial != _serial || unit != _bannerUnit) co_return;
    if (_settings.NoFill) {
        AdLoadFailure failure{unit, {_settings.NoFillErrorCode, "No Fill"}};
        AdsLog::Callback("OnBannerAdLoadFailedEvent",
                         {{"unit", unit}, {"errorCode", std::to_string(failure.Error.Code)}, {"errorMessage", failure.Error.Message}});
        _banner.LoadFailed.OnNext(failure);
        // _bannerLoaded is left as it was: a refresh that finds no ad keeps the strip already on
        // screen.
        co_return;
    }
    _bannerLoaded = true;
    // Runs before the events so that, if ShowBanner came first, the strip is up when subscribers
    // hear of the load. Each successful refresh passes here too and reports loaded and revenue
    // again.
    UpdateBannerView();
    const AdInfo info = Info(unit, "BANNER");
    AdsLog::Callback("OnBannerAdLoadedEvent", {{"unit", unit}, {"network", info.NetworkName}});
    _banner.Loaded.OnNext(info);
    AdsLog::Callback("OnBannerAdRevenuePaidEvent",
                     {{"unit", unit}, {"network", info.NetworkName}, {"revenue", fmt::format("{}", info.Revenue)}});
    _banner.RevenuePaid.OnNext(info);
}

void AdMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    AdsLog::Call("SetBannerExtraParameter", {{"unit", unit}, {"key", key}, {"value", value}});
    // Kept by key alone, the unit going to the log only; a later value replaces the earlier one.
    _bannerExtras[key] = value;
}

std::string AdMediationSdk::BannerExtraParameter(const std::string& key) {
    auto it = _bannerExtras.find(key);
    return it != _bannerExtras.end() ? it->second : std::string();
}

void AdMediationSdk::StartBannerAutoRefresh(const std::string& unit) {
    AdsLog::Call("StartBannerAutoRefresh", {{"unit", unit}});
    if (_bannerRefreshing) return;
    _bannerRefreshing = true;
    RunBannerRefresh(unit, _serial).Forget();
}

engine::Task<void> AdMediationSdk::RunBannerRefresh(std::string unit, unsigned serial) {
    // The interval is read afresh each round, so a changed parameter takes effect from the next
    // wait.
    while (_settings.BannerRefreshes) {
        double seconds = kDefaultBannerRefreshSeconds;
        const std::string text = BannerExtraParameter("ad_refresh_seconds");
        if (!text.empty()) {
            char* end = nullptr;
            const double parsed = std::strtod(text.c_str(), &end);
            // Text without a leading number, and values of zero or less, keep the default: "15"
            // waits 15 seconds, "abc" and "0" wait 30.
            if (end != text.c_str() && parsed > 0.0) seconds = parsed;
        }
        co_await engine::Tasks::Delay(seconds, engine::DelayType::Realtime);
        if (serial != _serial || unit != _bannerUnit) co_return;
        // Asked again because the switch may have gone off during the wait. The load runs
        // detached, so its own delay does not lengthen the interval.
        if (_settings.BannerRefreshes) RunBannerLoad(unit, serial).Forget();
    }
    // Lets StartBannerAutoRefresh start a new loop after refreshing was switched off.
    _bannerRefreshing = false;
}

void AdMediationSdk::ShowBanner(const std::string& unit) {
    AdsLog::Call("ShowBanner", {{"unit", unit}});
    // The wish is remembered even before the banner has loaded; RunBannerLoad then brings up the
    // strip. A call for another unit leaves the flag alone.
    if (unit == _bannerUnit) _bannerShown = true;
    UpdateBannerView();
}

void AdMediationSdk::HideBanner(const std::string& unit) {
    AdsLog::Call("HideBanner", {{"unit", unit}});
    if (unit == _bannerUnit) _bannerShown = false;
    UpdateBannerView();
}

bool AdMediationSdk::IsBannerOnScreen() { return static_cast<bool>(_bannerView); }

// Brings the strip in line with the two flags and may be called at any time: it builds only when
// none stands. Position, height and network name are read at that moment, and a standing strip
// keeps them.
void AdMediationSdk::UpdateBannerView() {
    const bool wanted = _bannerShown && _bannerLoaded;
    if (wanted && !_bannerView)
        _bannerView = AdScreens::BuildBanner(_bannerPosition, static_cast<float>(BannerHeightPixels()), _settings.NetworkName);
    if (!wanted) Destroy(_bannerView);
}

void AdMediationSdk::ResetInitialisation() {
    // Makes each pending task stale, so that none writes into the state cleared below.
    // Subscriptions to the subjects are not touched here, and pinned density and tablet answers
    // are released by ClearOverrides instead.
    ++_serial;
    _settings = AdMediationSettings{};
    _settingsLoaded = false;
    _sdkKey.clear();
    _initialized = false;
    _initializing = false;
    _hasUserConsent = false;
    _isAgeRestrictedUser = false;
    _shownCount = 0;
    RewardedAds::ResetSettings();
    RewardedAds::_shownCount = 0;
    _interstitialUnits.clear();
    _rewardedUnits.clear();
    _bannerUnit.clear();
    _bannerPosition = 7;
    _bannerLoaded = false;
    _bannerShown = false;
    _bannerRefreshing = false;
    _bannerExtras.clear();
    Destroy(_fullScreenView);
    Destroy(_bannerView);
    Destroy(_debuggerView);
}

} // namespace platform
