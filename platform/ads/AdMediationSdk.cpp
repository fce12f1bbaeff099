#include "platform/ads/AdMediationSdk.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"AdMediationSdk"};
// 160 dpi is one pixel per density-independent unit.
constexpr float kBaselineDpi = 160.0f;
// A shorter side of 600 dp or more is a tablet, as the mobile platforms count it.
constexpr float kTabletShortestSideDp = 600.0f;
} // namespace

float AdMediationSdk::GetScreenDensity() {
    if (_densityOverride > 0.0f) return _densityOverride;
    return engine::Screen::Dpi() / kBaselineDpi;
}

bool AdMediationSdk::IsTablet() {
    if (_hasTabletOverride) return _tabletOverride;
    const float density = GetScreenDensity();
    const float shortest = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    return density > 0.0f && shortest / density >= kTabletShortestSideDp;
}

void AdMediationSdk::InitializeSdk() {
    if (_initialized || _initializing) return;
    _initializing = true;
    RunInitialisation(_initSerial).Forget();
}

void AdMediationSdk::ResetInitialisation() {
    ++_initSerial;
    _initSettings = InitSettings{};
    _initialized = false;
    _initializing = false;
    _hasUserConsent = false;
    _isAgeRestrictedUser = false;
}

engine::Task<void> AdMediationSdk::RunInitialisation(unsigned serial) {
    // Even an instant SDK reports on a later frame, as the real one does.
    co_await engine::Tasks::NextFrame();
    if (_initSettings.InitDelaySeconds < 0.0) co_return;
    if (_initSettings.InitDelaySeconds > 0.0)
        co_await engine::Tasks::Delay(_initSettings.InitDelaySeconds, engine::DelayType::Realtime);
    if (serial != _initSerial) co_return;
    _initializing = false;
    _initialized = true;
    engine::Log::Info(kLog, "SDK initialized");
    _sdkInitialized.OnNext();
}

} // namespace platform
