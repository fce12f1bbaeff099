#include "game/services/ApplovinMaxController.h"

#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"

namespace game {

void ApplovinMaxController::Start() {
    platform::AdMediationSdk::OnSdkInitializedEvent()
        .Subscribe([](const engine::Unit&) { MAds::MaxSdkInitialised.SetValue(true); })
        .AddTo(_lifetime);
    if (platform::AdMediationSdk::IsInitialized()) MAds::MaxSdkInitialised.SetValue(true);
    platform::AdMediationSdk::InitializeSdk();
}

void ApplovinMaxController::OnDestroy() { _lifetime.Clear(); }

} // namespace game
