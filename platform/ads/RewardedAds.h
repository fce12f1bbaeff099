#pragma once
// One-line switches for the rewarded ads of the ad-mediation stand-in (AdMediationSdk), for tests and
// the debug panel that force a rewarded outcome without touching the ad settings: Loaded false makes
// every rewarded unit answer not ready (a loaded ad stays loaded, and is ready again once Loaded is
// back); ShowSeconds, when 0 or more, is how long a rewarded ad stays on screen (else the settings'
// AdSeconds); Result Closed closes it before its reward, FailedToShow makes its display fail.
// ShownCount counts the shows asked of a loaded rewarded ad (one whose display fails included). ResetSettings, and the SDK's
// ResetInitialisation, give the defaults. Main thread only.
namespace platform {

enum class RewardedAdOutcome { Earned, Closed, FailedToShow };

struct RewardedAdOptions {
    bool Loaded = true;
    double ShowSeconds = -1.0;
    RewardedAdOutcome Result = RewardedAdOutcome::Earned;
};

class RewardedAds {
public:
    using Outcome = RewardedAdOutcome;
    using Options = RewardedAdOptions;

    static Options& Settings() { return _settings; }
    static void ResetSettings() { _settings = Options{}; }
    static int ShownCount() { return _shownCount; }

private:
    friend class AdMediationSdk;
    static inline Options _settings{};
    static inline int _shownCount = 0;
};

} // namespace platform
