#pragma once
// The advertising manager: it holds the advertising state the UI reads. BannerIsActive tells whether the
// banner is requested and loaded; it is the one banner state of the ad-mediation layer
// (platform::AdBanner), shared with the mediation wrapper, and every assignment notifies
// (SetBannerIsActive), also of an unchanged value, so fitters recompute. BannerPosition is the
// SDK's position code (0-2 top row, 3-5 middle, 6-8 bottom row; 7 bottom centre by default).
// MaxSdkInitialised turns true once the ad-mediation start-up (consent included) has finished.
// AdInProgress is true while an interstitial or rewarded advertisement covers the game (the map
// stands still then); AdStarted fires as one begins to show. ShowRewarded shows a rewarded one and
// answers whether the reward was earned: at once yes when the development switch turns ads off,
// at once no when none is loaded; otherwise after the advertisement has closed or failed.
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"
#include "game/services/AdType.h"
#include "platform/ads/AdBanner.h"

#include <string>

namespace game {

class MAds : public tessmark::Manager<MAds> {
public:
    static constexpr int DEFAULT_BANNER_POSITION = platform::AdBanner::DEFAULT_BANNER_POSITION;

    static inline engine::ReactiveProperty<bool> MaxSdkInitialised{false};

    engine::ReactiveProperty<bool> AdInProgress{false};
    engine::ReactiveCommand<AdType> AdStarted;

    engine::ReactiveProperty<bool>& BannerIsActive = platform::AdBanner::BannerIsActive();
    int BannerPosition() const { return platform::AdBanner::BannerPosition(); }

    void SetBannerIsActive(bool active) { platform::AdBanner::SetBannerIsActive(active); }

    bool RewardedAvailable() const;
    engine::Task<bool> ShowRewarded(std::string placement);
};

} // namespace game
