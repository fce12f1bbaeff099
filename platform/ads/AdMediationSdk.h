#pragma once
// Stand-in for the ad-mediation SDK's device queries the game makes: the screen density (pixels
// per density-independent unit) and whether the device counts as a tablet. By default both follow
// the engine's screen (density = dpi / 160; a tablet has a shorter side of at least 600 dp);
// settings may pin either, so tests and the debug panel can drive every banner layout.
namespace platform {

class AdMediationSdk {
public:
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

private:
    static inline float _densityOverride = 0.0f;
    static inline bool _tabletOverride = false;
    static inline bool _hasTabletOverride = false;
};

} // namespace platform
