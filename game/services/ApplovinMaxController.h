#pragma once
// The wrapper of the ad-mediation SDK in the main scene. For now it starts the SDK when its object
// starts and raises MAds::MaxSdkInitialised once the SDK reports its initialisation. The consent
// popup that comes before that flag when consent is needed, the banner and the ad calls belong to
// the advertising work still to come.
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
