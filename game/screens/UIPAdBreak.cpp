/*
 * Builds the ad-break panel in code and runs it from the first tap to the roulette. The template
 * wires the button, chest and rays into the component, and creation then looks up the ads manager
 * and the roulette panel. While shown, a per-frame subscription advances one clock from which both
 * the chest's scale and the rays' angle are computed. The button is bound only when the opening
 * has ended, and its tap runs the flow that awaits the ad, hides this panel and may show the
 * roulette.
 */
#include "game/screens/UIPAdBreak.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIAFade.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/RaysGraphic.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPAdRewards.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace game {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which
// bytes above 127 can be in a plain char. It works byte by byte, so in the default "C" locale
// letters stored as several bytes stay unchanged.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

tessmark::ObjectTemplate UIPAdBreak::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPAdBreak>();
        engine::Color shade = ScreenPalette::Background();
        shade.a = 0.9f;
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Shade"), shade)->RaycastTarget = true;

        ScreenLayout::Label(&root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 560.0f}, {900.0f, 110.0f},
                            Upper(platform::Localization::Get("AdBreak")), 84, ScreenPalette::LightText(), true);
        // The rays and the chest share the same anchor and offset, so the light turns around the
        // chest's middle.
        engine::RectTransform* rays = ScreenLayout::Rect(&root, "Rays", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {1000.0f, 1000.0f});
        auto* light = rays->GetGameObject()->AddComponent<RaysGraphic>();
        light->SetColor(engine::Color{1.0f, 0.86f, 0.55f, 0.55f});
        panel->_raysImageRT = rays;
        engine::Image* chest = ScreenLayout::Icon(&root, "Chest", {0.5f, 0.5f}, {0.0f, 60.0f}, 440.0f, ScreenLayout::Emoji("🎁"));
        panel->_chestImageRT = chest->GetRectTransform();

        ScreenLayout::Label(&root, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -470.0f}, {900.0f, 70.0f},
                            platform::Localization::Get("AdBreakHint"), ScreenPalette::kBodySize + 4, ScreenPalette::SecondaryText());
        tessmark::PIButton* open = ScreenLayout::Button(&root, "Open", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -640.0f}, {560.0f, 170.0f},
                                                        ScreenPalette::Go());
        ScreenLayout::Icon(open->GetGameObject(), "AdIcon", {0.0f, 0.5f}, {100.0f, 0.0f}, 90.0f, ScreenLayout::Emoji("📺"));
        ScreenLayout::Label(open->GetGameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 0.0f}, {360.0f, 120.0f},
                            Upper(platform::Localization::Get("OpenChest")), ScreenPalette::kTitleSize, ScreenPalette::LightText(),
                            true);
        panel->_openButton = open;

        // GetComponent adds nothing, so the root must already carry a CanvasGroup here. Both fades
        // drive that one group.
        auto* group = root.GetComponent<engine::CanvasGroup>();
        auto* fadeIn = engine::GameObject::Create("FadeIn", &root)->AddComponent<tessmark::UIAFade>();
        fadeIn->Setup(group, 0.0f, 1.0f, kOpenSeconds);
        auto* fadeOut = engine::GameObject::Create("FadeOut", &root)->AddComponent<tessmark::UIAFade>();
        fadeOut->Setup(group, 1.0f, 0.0f, kCloseSeconds);
        panel->AddOpenAnimation(fadeIn);
        panel->AddCloseAnimation(fadeOut);
    };
    return result;
}

// The panel may be destroyed while a lookup is awaited, so the handle is tested after each one,
// before a member is written.
engine::Task<void> UIPAdBreak::OnCreation() {
    engine::Handle<UIPAdBreak> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mAds = ads;
    // The id is taken once and kept, because the hold set at show and the release at hide must
    // name the same one.
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();
    UIPAdRewards* roulette = co_await tessmark::UIM::ResolveUIEntityAsync<UIPAdRewards>(30.0f);
    if (!self) co_return;
    _uipAdRewards = roulette;
    if (roulette == nullptr) LogError("UIPAdRewards is not registered; an ad break opens no roulette.");
}

// A triangle wave over one pulse. With 1.2 s and scales 0.94 to 1.08, 0.3 s gives phase 0.25, v
// 0.5 and scale 1.01; 0.6 s gives the peak, 1.08. A duration of zero or less returns the smallest
// scale, which avoids dividing by zero, and a negative time counts as zero.
float UIPAdBreak::PulseScale(float seconds) const {
    if (_chestPulseDuration <= 0.0f) return _chestPulseMinScale;
    const float phase = std::fmod(std::max(seconds, 0.0f), _chestPulseDuration) / _chestPulseDuration;
    const float v = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
    return _chestPulseMinScale + v * (_chestPulseMaxScale - _chestPulseMinScale);
}

void UIPAdBreak::OnShowBegin() {
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    _pulseTime = 0.0f;
    // Poses the chest and rays at time zero at once, so the panel does not open with the pose the
    // last showing ended on.
    Animate();
    // Each showing adds its own subscription, so it has to end with that showing: two at once
    // would add the frame time twice and double the speed.
    ShowtimeDisposables().Add(engine::Observable<int64_t>::EveryUpdate().Subscribe([this](const int64_t&) {
        _pulseTime += engine::Time::DeltaTime();
        Animate();
    }));
}

// Both poses follow from the total time, not from small steps. At 24 degrees a second a turn takes
// 15 s, so 20 s gives 480, wrapped to 120.
void UIPAdBreak::Animate() {
    const float scale = PulseScale(_pulseTime);
    _chestImageRT->GetTransform()->SetLocalScale({scale, scale, scale});
    // The rays' own angle is kept below a turn, so long shows keep their precision.
    const float angle = std::fmod(_raysRotationVelocity * _pulseTime, 360.0f);
    _raysImageRT->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void UIPAdBreak::OnShowEnd() {
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnFirstClickAsObservable(_openButton).Subscribe(
        [this](const engine::Unit&) { OpenFlow().Forget(); }));
}

engine::Task<void> UIPAdBreak::OpenFlow() {
    engine::Handle<UIPAdBreak> self(this);
    MAds* ads = _mAds.Get();
    // Without the ads manager there is no ad to watch, so there is nothing to earn either.
    bool shown = false;
    // The result stays false without a manager, so the tap then only closes the panel.
    if (ads != nullptr) shown = co_await ads->ShowInterstitialWithResult("");
    if (!self) co_return;
    // The hide is started but not awaited, so the roulette can begin to open while this panel is
    // still fading out.
    tessmark::TaskExtension::RunParallel(Hide(true));
    if (!shown) co_return;
    if (UIPAdRewards* roulette = _uipAdRewards.Get()) tessmark::TaskExtension::RunParallel(roulette->Show(true));
}

void UIPAdBreak::OnHideEnd() {
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
}

} // namespace game
