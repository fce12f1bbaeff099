#pragma once
// The short countdown before a paced interstitial: a card on top of everything saying an ad is
// coming, with a bar that fills over CoreConfig.InterstitialAdsTimerShowDuration seconds of real
// time. From show begin to hide begin MAds::InterstitialWithTimerIsInProgress is true (a rewarded
// ad asked for then answers no); a rewarded ad starting while it is shown hides it.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopOfEverythingPanel.h"

namespace engine {
class Image;
}

namespace game {

class MAds;
class MConfig;

class UIPAdTimer : public tessmark::UIOnTopOfEverythingPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPAdTimer";
    static tessmark::ObjectTemplate MakeTemplate();

    float Fill() const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    engine::Task<void> ShowAnimation(engine::CancellationToken ct) override;
    void OnShowEnd() override {}
    void OnHideBegin() override;
    engine::Task<void> HideAnimation(engine::CancellationToken ct) override;
    void OnHideEnd() override {}

private:
    engine::Image* _timerFillPI = nullptr;
    engine::Handle<MAds> _mAds;
    engine::Handle<MConfig> _mConfig;
};

} // namespace game
