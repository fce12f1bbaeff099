#pragma once
// The banner as the ad-mediation layer reports it. One state for the whole app: the advertising
// manager's mediation wrapper writes it, the advertising manager exposes it, and the safe-area
// fitters of the UI read it from here (the UI framework sits below the game's managers).
// BannerIsActive notifies on every assignment, also of an unchanged value, so fitters recompute.
// BannerPosition is the SDK's position code: 0-2 the top row (left, centre, right), 3-5 the middle
// (centred, centre left, centre right), 6-8 the bottom row. Main thread only.
#include "engine/reactive/ReactiveProperty.h"

namespace platform {

class AdBanner {
public:
    // 7: bottom centre, the mediation wrapper's default.
    static constexpr int DEFAULT_BANNER_POSITION = 7;

    static engine::ReactiveProperty<bool>& BannerIsActive() { return _bannerIsActive; }
    static void SetBannerIsActive(bool active) { _bannerIsActive.SetValueAndForceNotify(active); }

    static int BannerPosition() { return _bannerPosition; }
    static void SetBannerPosition(int position) { _bannerPosition = position; }

    // Back to no banner at the default position (tests, between runs).
    static void Reset() {
        _bannerIsActive.SetValue(false);
        _bannerPosition = DEFAULT_BANNER_POSITION;
    }

private:
    static inline engine::ReactiveProperty<bool> _bannerIsActive{false};
    static inline int _bannerPosition = DEFAULT_BANNER_POSITION;
};

} // namespace platform
