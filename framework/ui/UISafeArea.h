#pragma once
// Fits its own rectangle to the part of the screen the device leaves free (notches, corners,
// system bars) and, while a banner advertisement shows in the top or the bottom row, keeps the
// rectangle clear of the banner too. Put it on a full-screen rectangle of a window or panel
// template; its contents then stay in the usable area. The fit is made when the object is
// created, when it is enabled and at every banner notification (repeats included); a rotation on
// its own does not refit. The banner state is the ad-mediation layer's (platform::AdBanner), the
// banner height follows the SDK's density and tablet flag, and the reference height of the UI
// manager's main canvas scaler turns pixels into canvas units.
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine

namespace tessmark {

class UISafeArea : public MBWithLog {
public:
    using Base = MBWithLog;

    // Anchors the rectangle to r, in screen pixels (origin bottom-left).
    void ApplySafeArea(engine::Rect r);
    // Re-fits to the safe area and, for an active top or bottom banner, reserves its height.
    void UpdateOffset(bool bannerIsActive, int bannerPos);
    // Pixels to reference units of the main canvas scaler (toward zero).
    int PixelToReferenceResolution(int pixel) const;
    // The banner height in pixels as the SDK reports the device: 90 dp on a tablet, 50 otherwise.
    static int BannerHeightPixels();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> BindBanner(uint64_t enableSerial);
    float ReferenceHeight() const;

    engine::Handle<engine::RectTransform> _panel;
    engine::Handle<engine::CanvasScaler> _mainCanvasScaler;
    engine::CompositeDisposable _lifetimeDisposables;
    uint64_t _enableSerial = 0;
};

} // namespace tessmark
