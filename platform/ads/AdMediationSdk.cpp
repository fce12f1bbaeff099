#include "platform/ads/AdMediationSdk.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace platform {

namespace {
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

} // namespace platform
