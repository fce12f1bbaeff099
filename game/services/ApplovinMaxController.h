#pragma once
// The wrapper of the ad-mediation SDK in the main scene. It starts the SDK when its object starts
// and raises MAds::MaxSdkInitialised once the SDK reports its initialisation. It shows no consent
// popup, banner or ad.
#include "engine/reactive/CompositeDisposable.h"
#include "framework/utilities/MBWithLog.h"

namespace game {

class ApplovinMaxController : public tessmark::MBWithLog {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _lifetime;
};

} // namespace game
