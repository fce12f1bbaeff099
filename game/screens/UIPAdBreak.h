#pragma once
// The ad break: a gift chest pulsing in front of slowly turning light rays, with an open button.
// Its first tap asks for an interstitial (no placement); when the ad is over the break closes, and
// when the ad was shown (ads switched off count as shown) the roulette opens. An ad that was not
// shown closes the break without a roulette. The rays turn and the chest pulses on the engine's
// scaled clock while the break is shown. Interstitials are held back from its show to the end of
// its hide. Opened by the gameplay screen's ad-break button. Main thread only.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopPanel.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace game {

class MAds;
class UIPAdRewards;

class UIPAdBreak : public tessmark::UIOnTopPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPAdBreak";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* OpenButton() const { return _openButton; }
    engine::RectTransform* ChestImageRT() const { return _chestImageRT; }
    engine::RectTransform* RaysImageRT() const { return _raysImageRT; }
    float RaysRotationVelocity() const { return _raysRotationVelocity; }
    float ChestPulseDuration() const { return _chestPulseDuration; }
    float ChestPulseMinScale() const { return _chestPulseMinScale; }
    float ChestPulseMaxScale() const { return _chestPulseMaxScale; }
    int AdsDisableId() const { return _adsDisableId; }
    // The chest's scale a given time into a pulse (a triangle from the smallest to the largest).
    float PulseScale(float secondsIntoShow) const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideEnd() override;

private:
    engine::Task<void> OpenFlow();
    void Animate();

    engine::Button* _openButton = nullptr;
    engine::RectTransform* _chestImageRT = nullptr;
    engine::RectTransform* _raysImageRT = nullptr;
    float _raysRotationVelocity = 24.0f;
    float _chestPulseDuration = 1.2f;
    float _chestPulseMaxScale = 1.08f;
    float _chestPulseMinScale = 0.94f;
    engine::Handle<MAds> _mAds;
    engine::Handle<UIPAdRewards> _uipAdRewards;
    int _adsDisableId = 0;
    float _pulseTime = 0.0f;
};

} // namespace game
