#include "framework/ui/UISafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/TaskExtension.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdMediationSdk.h"

#include <cmath>

namespace tessmark {

namespace {
// Banner heights in density-independent units, as the mediation SDK sizes its banners.
constexpr float kPhoneBannerDp = 50.0f;
constexpr float kTabletBannerDp = 90.0f;
// Position codes whose banner takes a row of the screen: the top row 0-2 and the bottom row 6-8.
constexpr uint32_t kEdgeRowPositions = 0x1C7;

bool IsTopRow(int position) { return position >= 0 && position <= 2; }
bool IsBottomRow(int position) { return position >= 6 && position <= 8; }
} // namespace

void UISafeArea::Awake() {
    _panel = GetComponent<engine::RectTransform>();
    if (!_panel) {
        LogError("Cannot apply safe area - no RectTransform found.");
        Destroy(GetGameObject());
        return;
    }
    ApplySafeArea(engine::Screen::SafeArea());
}

void UISafeArea::OnEnable() {
    if (!_panel) return;
    TaskExtension::RunParallel(BindBanner(++_enableSerial));
}

void UISafeArea::OnDisable() {
    ++_enableSerial;
    _lifetimeDisposables.Clear();
}

engine::Task<void> UISafeArea::BindBanner(uint64_t enableSerial) {
    engine::Handle<UISafeArea> self(this);
    UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
    // Disabled (or gone) while it waited: that enable has nothing more to do.
    if (!self || self->_enableSerial != enableSerial) co_return;
    if (manager != nullptr) _mainCanvasScaler = manager->MainCanvasScaler();
    UpdateOffset(platform::AdBanner::BannerIsActive().Value(), platform::AdBanner::BannerPosition());
    // The current value at once, then every assignment; the position is read anew each time.
    platform::AdBanner::BannerIsActive()
        .Subscribe([this](bool active) { UpdateOffset(active, platform::AdBanner::BannerPosition()); })
        .AddTo(_lifetimeDisposables);
}

void UISafeArea::ApplySafeArea(engine::Rect r) {
    engine::RectTransform* panel = _panel.Get();
    if (panel == nullptr) return;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    if (width <= 0.0f || height <= 0.0f) return;
    panel->SetAnchors({r.x / width, r.y / height}, {(r.x + r.width) / width, (r.y + r.height) / height});
}

int UISafeArea::BannerHeightPixels() {
    const float dp = platform::AdMediationSdk::IsTablet() ? kTabletBannerDp : kPhoneBannerDp;
    // Halves go to the even neighbour (the default rounding mode), as the SDK rounds.
    return static_cast<int>(std::nearbyint(dp * platform::AdMediationSdk::GetScreenDensity()));
}

float UISafeArea::ReferenceHeight() const {
    if (const engine::CanvasScaler* scaler = _mainCanvasScaler.Get()) return scaler->ReferenceResolution.y;
    // Without the UI manager's scaler, reference units are pixels.
    return static_cast<float>(engine::Screen::Height());
}

int UISafeArea::PixelToReferenceResolution(int pixel) const {
    const float height = static_cast<float>(engine::Screen::Height());
    if (height <= 0.0f) return 0;
    return static_cast<int>(ReferenceHeight() * static_cast<float>(pixel) / height);
}

void UISafeArea::UpdateOffset(bool bannerIsActive, int bannerPos) {
    ApplySafeArea(engine::Screen::SafeArea());
    if (!bannerIsActive || bannerPos < 0 || bannerPos > 8 || ((kEdgeRowPositions >> bannerPos) & 1u) == 0) return;
    engine::RectTransform* panel = _panel.Get();
    const float reference = ReferenceHeight();
    if (panel == nullptr || reference <= 0.0f) return;
    const int units = PixelToReferenceResolution(BannerHeightPixels());
    float top = 1.0f;
    float bottom = 0.0f;
    if (IsTopRow(bannerPos)) top = 1.0f - static_cast<float>(units) / reference;
    if (IsBottomRow(bannerPos)) bottom = static_cast<float>(units) / reference;
    // A safe area that already leaves more room than the banner needs stays as it is.
    engine::Vector2 max = panel->GetAnchorMax();
    if (max.y > top) panel->SetAnchorMax({max.x, top});
    engine::Vector2 min = panel->GetAnchorMin();
    if (min.y < bottom) panel->SetAnchorMin({min.x, bottom});
}

} // namespace tessmark
