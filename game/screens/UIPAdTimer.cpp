/*
 * Builds a small card with a filling bar and keeps the ads manager told that a timed interstitial
 * is in progress. The show raises that flag and starts the bar, and the beginning of the hide
 * lowers it again. Both managers are looked up at creation, and the show copes with either one
 * being absent.
 */
#include "game/screens/UIPAdTimer.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"

namespace game {

tessmark::ObjectTemplate UIPAdTimer::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPAdTimer>();
        // The game waits: the dim takes the touches for the two seconds.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::RectTransform* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {760.0f, 360.0f},
                                                         ScreenPalette::Panel());
        ScreenLayout::Icon(card->GetGameObject(), "Tv", {0.5f, 1.0f}, {0.0f, -90.0f}, 110.0f, ScreenLayout::Emoji("📺"));
        ScreenLayout::Label(card->GetGameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {700.0f, 80.0f},
                            platform::Localization::Get("AdComing"), ScreenPalette::kBodySize + 4, ScreenPalette::BodyText(), true);
        engine::RectTransform* track = ScreenLayout::Rect(card->GetGameObject(), "Track", {0.5f, 0.0f}, {0.5f, 0.0f},
                                                          {0.0f, 70.0f}, {620.0f, 44.0f});
        ScreenLayout::Fill(track, ScreenPalette::SecondaryText(), 22.0f);
        engine::Image* fill = ScreenLayout::Fill(ScreenLayout::Stretch(track->GetGameObject(), "Fill"), ScreenPalette::Accent(), 22.0f);
        // As a horizontally filled image, the bar is driven by FillAmount alone, from 0 for empty
        // to 1 for full, without resizing its rectangle.
        fill->Type = engine::ImageType::Filled;
        fill->Method = engine::FillMethod::Horizontal;
        fill->FillAmount = 0.0f;
        panel->_timerFillPI = fill;
    };
    return result;
}

// Reads as empty while no bar has been attached by the template.
float UIPAdTimer::Fill() const { return _timerFillPI != nullptr ? _timerFillPI->FillAmount : 0.0f; }

// Both managers are stored only after the last wait, once the handle shows that the panel still
// exists.
engine::Task<void> UIPAdTimer::OnCreation() {
    engine::Handle<UIPAdTimer> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mAds = ads;
    _mConfig = config;
}

void UIPAdTimer::OnShowBegin() {
    if (_mAds) _mAds->InterstitialWithTimerIsInProgress.SetValue(true);
    _timerFillPI->FillAmount = 0.0f;
    // Two seconds apply when the config manager or its core section is absent.
    const float duration = _mConfig && _mConfig->Core() ? _mConfig->Core()->InterstitialAdsTimerShowDuration : 2.0f;
    // Unscaled time keeps the bar moving even when the game's time scale is zero. The value is
    // capped at 1, so the bar cannot go past full.
    ShowtimeDisposables().Add(tessmark::CorCol::LerpValue01(duration, tessmark::TimeScaleType::UNSCALED, [this](float v) {
                                  _timerFillPI->FillAmount = std::min(v, 1.0f);
                              }).StartOn(this));
    if (_mAds)
        _mAds->AdStarted
            .Subscribe([this](const AdType& type) {
                // Only a rewarded ad closes the card from here; other ad types pass through this
                // handler without effect.
                if (type == AdType::Rewarded) tessmark::TaskExtension::RunParallel(Hide(true));
            })
            .AddTo(ShowtimeDisposables());
}

// An already completed task means there is no opening animation to wait for; the hide below does
// the same.
engine::Task<void> UIPAdTimer::ShowAnimation(engine::CancellationToken) { return engine::Tasks::CompletedTask(); }

engine::Task<void> UIPAdTimer::HideAnimation(engine::CancellationToken) { return engine::Tasks::CompletedTask(); }

// Lowered as the hide begins, to match the flag raised at the start of the show.
void UIPAdTimer::OnHideBegin() {
    if (_mAds) _mAds->InterstitialWithTimerIsInProgress.SetValue(false);
}

} // namespace game
