#pragma once
// Stand-in for the ad-mediation SDK. It behaves as the real one does towards the game, with every
// outcome switchable through its settings (AdMediationSettings: the settings file, the
// TESSMARK_ADS variable of the playable game, or Config() in tests):
// - device queries: the screen density (pixels per density-independent unit) and whether the
//   device is a tablet; by default both follow the engine's screen, settings may pin either;
// - initialisation: InitializeSdk reports through OnSdkInitializedEvent after InitDelaySeconds of
//   real time (negative: never), with the configuration's consent-dialog state; a second call
//   while it runs or after it finished changes nothing;
// - interstitial and rewarded ads per unit id: a load answers after LoadDelaySeconds with loaded
//   or, under NoFill, load failed with NoFillErrorCode; a show answers on a later frame with
//   displayed (and a paid impression), or display failed when nothing is loaded or under
//   DisplayFails; a displayed ad is a full-screen view that takes all input for AdSeconds of real
//   time, after which a rewarded ad grants its reward and then both report hidden;
//   CloseBeforeReward closes a rewarded ad without the reward, NeverCloses leaves the ad up;
// - the banner: created on a unit at a position, it loads by itself and refreshes every
//   "ad_refresh_seconds" once automatic refresh is started; shown, it is a strip at its position;
// - the mediation debugger, a full-screen view of the SDK's state with a close button.
// Every callback comes on a later frame than the call that caused it, on the main thread. Each call
// and each callback is a line of ads.log in the data folder (AdsLog); the SDK key never is.
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Task.h"
#include "platform/ads/AdMediationSettings.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace platform {

// The consent-dialog state the SDK's configuration carries.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct SdkConfiguration {
    ConsentDialogState ConsentDialog = ConsentDialogState::Unknown;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// What the SDK tells about an advertisement it served.
struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    std::string Format; // "INTER", "REWARDED" or "BANNER"
    double Revenue = 0.0;
};

struct AdLoadFailure {
    std::string AdUnitId;
    AdError Error;
};

struct AdDisplayFailure {
    AdError Error;
    AdInfo Info;
};

// The callbacks of one ad format. Banners use Loaded, LoadFailed and RevenuePaid only.
struct AdCallbacks {
    engine::Subject<AdInfo> Loaded;
    engine::Subject<AdLoadFailure> LoadFailed;
    engine::Subject<AdDisplayFailure> DisplayFailed;
    engine::Subject<AdInfo> Displayed;
    engine::Subject<AdInfo> Hidden;
    engine::Subject<AdInfo> RevenuePaid;
    engine::Subject<AdInfo> ReceivedReward;
};

using AdMediationSdkInitSettings = AdMediationSettings;

class AdMediationSdk {
public:
    using InitSettings = AdMediationSettings;
    static constexpr int kNotReadyErrorCode = -24;
    static constexpr int kDisplayFailedErrorCode = -23;

    static float GetScreenDensity();
    static bool IsTablet();
    // Pins the answers; a density of 0 or less, or ClearOverrides, follows the screen again.
    static void SetScreenDensity(float density) { _densityOverride = density; }
    static void SetTablet(bool tablet) {
        _tabletOverride = tablet;
        _hasTabletOverride = true;
    }
    static void ClearOverrides() {
        _densityOverride = 0.0f;
        _hasTabletOverride = false;
    }

    static AdMediationSettings& Config() { return _settings; }
    static AdMediationSettings& InitConfig() { return _settings; }
    // Reads the settings file, then the TESSMARK_ADS variable, over Config(), once after each
    // ResetInitialisation: later calls change nothing, so values set before the game starts stay.
    static void LoadSettingsOnce(const std::filesystem::path& file);

    static void SetSdkKey(const std::string& key);
    static bool HasSdkKey() { return !_sdkKey.empty(); }
    static void InitializeSdk();
    static bool IsInitialized() { return _initialized; }
    // Fires once per initialisation; subscribers added later hear nothing.
    static engine::Observable<SdkConfiguration> OnSdkInitializedEvent() { return _sdkInitialized; }

    static void SetHasUserConsent(bool hasConsent);
    static bool HasUserConsent() { return _hasUserConsent; }
    static void SetIsAgeRestrictedUser(bool restricted);
    static bool IsAgeRestrictedUser() { return _isAgeRestrictedUser; }

    static void ShowMediationDebugger();
    static bool IsMediationDebuggerShown();

    static AdCallbacks& Interstitial() { return _interstitial; }
    static AdCallbacks& Rewarded() { return _rewarded; }
    static AdCallbacks& Banner() { return _banner; }

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit);

    static void CreateBanner(const std::string& unit, int position);
    static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    static void StartBannerAutoRefresh(const std::string& unit);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static bool IsBannerOnScreen();
    // The strip's height: 50 dp on a phone, 90 dp on a tablet.
    static int BannerHeightPixels();
    static std::string BannerExtraParameter(const std::string& key);

    // Whether a full-screen ad is on screen now (tests, the debug panel).
    static bool IsFullScreenAdShown();
    // How many full-screen ads reached the screen since the last reset.
    static int ShownCount() { return _shownCount; }
    // Takes a full-screen ad off the screen without any callback, as when the app is killed.
    static void DropFullScreenAd();

    // Back to an SDK that was never started: every setting, state and view gone. Pending work of the
    // previous run ends without calling anyone. Tests call it between runs.
    static void ResetInitialisation();

private:
    enum class UnitState { Idle, Loading, Loaded, Showing };
    struct FullScreenKind {
        const char* Name;   // "Interstitial" or "Rewarded", for the log and the view
        const char* Format; // the AdInfo format
        AdCallbacks* Callbacks;
        std::map<std::string, UnitState>* Units;
    };

    static engine::Task<void> RunInitialisation(unsigned serial);
    static void Load(const FullScreenKind& kind, const std::string& unit);
    static engine::Task<void> RunLoad(FullScreenKind kind, std::string unit, unsigned serial);
    static void Show(const FullScreenKind& kind, const std::string& unit);
    static engine::Task<void> RunShow(FullScreenKind kind, std::string unit, unsigned serial);
    static engine::Task<void> RunBannerLoad(std::string unit, unsigned serial);
    static engine::Task<void> RunBannerRefresh(std::string unit, unsigned serial);
    static void UpdateBannerView();
    static AdInfo Info(const std::string& unit, const char* format);
    static FullScreenKind InterstitialKind() { return {"Interstitial", "INTER", &_interstitial, &_interstitialUnits}; }
    static FullScreenKind RewardedKind() { return {"Rewarded", "REWARDED", &_rewarded, &_rewardedUnits}; }

    static inline AdMediationSettings _settings{};
    static inline bool _settingsLoaded = false;
    static inline std::string _sdkKey;
    static inline engine::Subject<SdkConfiguration> _sdkInitialized;
    static inline bool _initialized = false;
    static inline bool _initializing = false;
    static inline bool _hasUserConsent = false;
    static inline bool _isAgeRestrictedUser = false;
    static inline unsigned _serial = 0;
    static inline int _shownCount = 0;

    static inline AdCallbacks _interstitial;
    static inline AdCallbacks _rewarded;
    static inline AdCallbacks _banner;
    static inline std::map<std::string, UnitState> _interstitialUnits;
    static inline std::map<std::string, UnitState> _rewardedUnits;

    static inline std::string _bannerUnit;
    static inline int _bannerPosition = 7;
    static inline bool _bannerLoaded = false;
    static inline bool _bannerShown = false;
    static inline bool _bannerRefreshing = false;
    static inline std::map<std::string, std::string> _bannerExtras;

    static inline engine::Handle<engine::GameObject> _fullScreenView;
    static inline engine::Handle<engine::GameObject> _bannerView;
    static inline engine::Handle<engine::GameObject> _debuggerView;

    static inline float _densityOverride = 0.0f;
    static inline bool _tabletOverride = false;
    static inline bool _hasTabletOverride = false;
};

} // namespace platform
