#pragma once
// Stand-in for the ad-mediation SDK's device queries the game makes: the screen density (pixels
// per density-independent unit) and whether the device counts as a tablet. By default both follow
// the engine's screen (density = dpi / 160; a tablet has a shorter side of at least 600 dp);
// settings may pin either, so tests and the debug panel can drive every banner layout.
// Start-up: InitializeSdk begins the SDK's initialisation, which reports itself through
// OnSdkInitializedEvent after InitDelaySeconds of real time (negative: never, to test waiting);
// a second call while it runs or after it finished changes nothing. The consent and age flags
// are only stored for the ad calls to come. Main thread only.
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"

namespace platform {

struct AdMediationSdkInitSettings {
    double InitDelaySeconds = 0.3; // how long the SDK takes to initialise, real time
};

class AdMediationSdk {
public:
    using InitSettings = AdMediationSdkInitSettings;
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

    static InitSettings& InitConfig() { return _initSettings; }

    static void InitializeSdk();
    static bool IsInitialized() { return _initialized; }
    // Fires once per initialisation, on the main thread; subscribers added later hear nothing.
    static engine::Observable<engine::Unit> OnSdkInitializedEvent() { return _sdkInitialized; }

    static void SetHasUserConsent(bool hasConsent) { _hasUserConsent = hasConsent; }
    static bool HasUserConsent() { return _hasUserConsent; }
    static void SetIsAgeRestrictedUser(bool restricted) { _isAgeRestrictedUser = restricted; }
    static bool IsAgeRestrictedUser() { return _isAgeRestrictedUser; }

    // Back to an SDK that was never started: not initialised, flags cleared, default delay. A
    // pending initialisation of the previous run is dropped. Tests call it between runs.
    static void ResetInitialisation();

private:
    static engine::Task<void> RunInitialisation(unsigned serial);

    static inline InitSettings _initSettings{};
    static inline engine::Subject<engine::Unit> _sdkInitialized;
    static inline bool _initialized = false;
    static inline bool _initializing = false;
    static inline bool _hasUserConsent = false;
    static inline bool _isAgeRestrictedUser = false;
    static inline unsigned _initSerial = 0;

    static inline float _densityOverride = 0.0f;
    static inline bool _tabletOverride = false;
    static inline bool _hasTabletOverride = false;
};

} // namespace platform
