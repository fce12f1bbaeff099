#pragma once
// The advertising manager: for now only the state the UI reads. BannerIsActive tells whether the
// banner is requested and loaded; every assignment notifies (SetBannerIsActive), also of an
// unchanged value, so fitters recompute. BannerPosition is the SDK's position code (0-2 top row,
// 3-5 middle, 6-8 bottom row; 7 bottom centre by default). MaxSdkInitialised turns true once the
// ad-mediation start-up (consent included) has finished.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"

namespace game {

class MAds : public tessmark::Manager<MAds> {
public:
    // 7: bottom centre, the mediation wrapper's default.
    static constexpr int DEFAULT_BANNER_POSITION = 7;

    static inline engine::ReactiveProperty<bool> MaxSdkInitialised{false};

    engine::ReactiveProperty<bool> BannerIsActive{false};
    int BannerPosition = DEFAULT_BANNER_POSITION;

    void SetBannerIsActive(bool active) { BannerIsActive.SetValueAndForceNotify(active); }
};

} // namespace game
