/*
 * Builds a mission card and shows the state of one mission at a time on it. Init puts a mission on
 * the card, after which UpdateView moves the bar and switches between the completed and
 * not-completed looks. The pulse and the claim click that Init starts belong to the caller's
 * disposables, not to the card. Each Init adds new ones, so before a card takes another mission
 * the former mission's disposables have to be disposed, or both missions would answer the same
 * press.
 */
#include "game/screens/UIEMissionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/GiftBase.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
constexpr float kOutline = 5.0f;
constexpr float kBubble = 128.0f;

// The ping-pong pulse, stepped frame by frame on scaled time in one loop for as long as it lives,
// so a card that pulses for minutes makes nothing new per pulse.
engine::Task<void> PulseSteps(engine::Transform* t, float duration, float scale, engine::CancellationToken token) {
    float phase = 0.0f;
    while (true) {
        // The loop has no exit of its own, so the token passed to this wait is what ends it.
        co_await engine::Tasks::NextFrame(token);
        // phase runs from 0 to 2 over one duration, up during the first half and down during the
        // second. With a duration of 1 and a frame of 0.25 it grows by 0.5. A duration of zero or
        // less adds 2, which the loop below turns back into 0, so the scale rests at 1 and nothing
        // is divided by zero. That loop also absorbs a frame longer than a whole pulse.
        phase += duration > 0.0f ? engine::Time::DeltaTime() / (duration / 2.0f) : 2.0f;
        while (phase >= 2.0f) phase -= 2.0f;
        // v is 0 at phase 0, 1 at phase 1 and falls back towards 0 at phase 2. At phase 0.5 it is
        // 0.5, so a scale of 1.2 gives 1.1.
        const float v = 1.0f - std::abs(phase - 1.0f);
        const float s = 1.0f + (scale - 1.0f) * v;
        t->SetLocalScale({s, s, s});
    }
}
} // namespace

UIEMissionPanel* UIEMissionPanel::Create(engine::GameObject* parent, const char* name, engine::Vector2 position) {
    engine::RectTransform* holder = ScreenLayout::Rect(parent, name, {0.0f, 1.0f}, {0.0f, 1.0f}, position, {WIDTH, HEIGHT});
    engine::GameObject* root = holder->GetGameObject();
    auto* card = root->AddComponent<UIEMissionPanel>();
    // The colours come first because the parts made below are painted from them, and
    // UpdateIsCompletedView later picks from the same pairs.
    card->_outlineNotCompletedColor = ScreenPalette::Header();
    card->_outlineCompletedColor = engine::Color::FromBytes(36, 120, 48);
    card->_backgroundNotCompletedColor = ScreenPalette::Panel();
    card->_backgroundCompletedColor = engine::Color::FromBytes(227, 245, 229);
    card->_descriptionNotCompletedColor = ScreenPalette::BodyText();
    card->_descriptionCompletedColor = engine::Color::FromBytes(28, 92, 38);
    card->_progressBarBackgroundNotCompletedColor = engine::Color::FromBytes(214, 218, 224);
    card->_progressBarBackgroundCompletedColor = engine::Color::FromBytes(170, 220, 176);

    card->_outlinePI = ScreenLayout::Fill(ScreenLayout::Stretch(root, "Outline"), card->_outlineNotCompletedColor, ScreenPalette::kCornerRadius);
    // Inset by 5 on each side with a corner radius smaller by the same 5, so the outline shows as
    // a ring of even width, also around the corners.
    engine::RectTransform* back = ScreenLayout::Stretch(root, "Background");
    back->SetOffsetMin({kOutline, kOutline});
    back->SetOffsetMax({-kOutline, -kOutline});
    card->_backgroundPI = ScreenLayout::Fill(back, card->_backgroundNotCompletedColor, ScreenPalette::kCornerRadius - kOutline);
    card->_backgroundPI->RaycastTarget = true; // a press on the card never reaches the map

    card->_descriptionText = ScreenLayout::Label(root, "Description", {0.0f, 1.0f}, {0.0f, 1.0f}, {26.0f, -18.0f}, {WIDTH - 200.0f, 100.0f}, "",
                                                 ScreenPalette::kSmallSize, card->_descriptionNotCompletedColor, true,
                                                 engine::TextAnchor::MiddleLeft);
    card->_descriptionText->SetWrap(true);
    card->_descriptionText->SetAutoSize(true, 22, ScreenPalette::kSmallSize);

    engine::RectTransform* bar = ScreenLayout::Rect(root, "ProgressBar", {0.0f, 0.0f}, {0.0f, 0.0f}, {26.0f, 28.0f}, {WIDTH - 200.0f, 24.0f});
    card->_progressBarGo = bar->GetGameObject();
    card->_progressBarBackgroundPI = ScreenLayout::Fill(bar, card->_progressBarBackgroundNotCompletedColor, 12.0f);
    card->_progressFillImage = ScreenLayout::Fill(ScreenLayout::Stretch(card->_progressBarGo, "Fill"), ScreenPalette::Accent(), 12.0f);
    // A filled image keeps its full size and draws only the share given by FillAmount, so progress
    // never changes the rect: 0.4 shows two fifths of the bar.
    card->_progressFillImage->Type = engine::ImageType::Filled;
    card->_progressFillImage->Method = engine::FillMethod::Horizontal;
    card->_progressFillImage->FillAmount = 0.0f;

    card->_rewardPartGo = ScreenLayout::Rect(root, "Reward", {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {150.0f, HEIGHT - 16.0f})->GetGameObject();
    // The pulse scales this holder, and the button with its icon lies inside it, so they grow
    // together. The middle pivot makes the growth even on all sides.
    card->_bubbleParentRt = ScreenLayout::Rect(card->_rewardPartGo, "Bubble", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -kBubble / 2.0f}, {kBubble, kBubble});
    card->_claimButton = ScreenLayout::Button(card->_bubbleParentRt->GetGameObject(), "ClaimButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                              {kBubble, kBubble}, ScreenPalette::Go());
    // Half the side as corner radius, 64 of 128, makes the button a circle.
    card->_claimButton->SetButtonRoundness(kBubble / 2.0f);
    card->_rewardIconImage = ScreenLayout::Icon(card->_claimButton->MainPartPI.Get()->GetGameObject(), "RewardIcon", {0.5f, 0.5f}, {0.0f, 0.0f},
                                                84.0f, ScreenLayout::Emoji("🎁"));
    card->_rewardText = ScreenLayout::Label(card->_rewardPartGo, "RewardText", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -2.0f}, {150.0f, 40.0f}, "",
                                            ScreenPalette::kSmallSize, ScreenPalette::BodyText(), true);
    card->_rewardText->SetAutoSize(true, 18, ScreenPalette::kSmallSize);
    // Hidden until the mission is completed; UpdateIsCompletedView is what shows it, and the claim
    // button with it.
    card->_rewardPartGo->SetActive(false);
    return card;
}

// reward may be null: the icon and reward text then stay as they were, no icon flies, and a press
// still runs onClaimAction. onClaimAction may be empty too.
void UIEMissionPanel::Init(const std::string& description, std::shared_ptr<GiftBase> reward, bool withProgressBar,
                           engine::CompositeDisposable& missionDisposables, std::function<void()> onClaimAction) {
    // Forced: the look is applied even when the card shows it already.
    _currentIsCompletedState = true;
    UpdateIsCompletedView(false);
    _progressBarGo->SetActive(withProgressBar);

    if (reward != nullptr) {
        // A gift without an icon leaves the present sprite in place, which on a new card is the
        // present emoji from Create.
        if (std::shared_ptr<engine::Sprite> icon = reward->Icon()) _rewardIconImage->SetSprite(icon);
        _rewardText->SetText(reward->Description());
        _rewardText->SetColor(reward->DescriptionColor());
    }
    engine::Transform* bubble = _bubbleParentRt->GetTransform();
    // A pulse that was stopped halfway leaves the bubble at whatever scale it had reached, so each
    // mission starts again from 1.
    bubble->SetLocalScale({1.0f, 1.0f, 1.0f});
    const float duration = _rewardBubbleAnimationDuration;
    const float scale = _rewardBubbleAnimationScale;
    // Duration and scale are copied into the routine, so a later change of the two fields reaches
    // the pulse only with the next Init.
    tessmark::Routine pulse([bubble, duration, scale](engine::CancellationToken token) { return PulseSteps(bubble, duration, scale, token); });
    missionDisposables.Add(pulse.StartOn(this));

    _descriptionText->SetText(description);

    const engine::RectTransform* iconRt = _rewardIconImage->GetRectTransform();
    // Only the first click counts, so pressing repeatedly cannot claim the mission twice. The
    // handler holds its own reference to the reward, which keeps it alive for as long as the
    // subscription lasts.
    missionDisposables.Add(tessmark::IObservableExtension::OnFirstClickAsObservable(_claimButton).Subscribe(
        [reward, iconRt, onClaimAction](const engine::Unit&) {
            MGiftFxSpawn* fx = tessmark::Managers::Resolve<MGiftFxSpawn>();
            // The flight is started before onClaimAction, while the card is still as the player
            // saw it, and is not waited for. Nothing here grants the reward; the handler only
            // starts the effect and calls the action.
            if (reward != nullptr && fx != nullptr && MGiftFxSpawn::HasAnimationForGiftType(reward->Type()))
                tessmark::TaskExtension::RunParallel(fx->SpawnGiftFx(reward->Type(), iconRt, 1));
            if (onClaimAction) onClaimAction();
        }));
}

// The look follows isCompleted alone: a progress of 1 with isCompleted false still shows the
// not-completed card. Progress outside the range is clamped, so 1.3 fills the bar and no more.
void UIEMissionPanel::UpdateView(float progress, bool isCompleted) {
    UpdateIsCompletedView(isCompleted);
    _progressFillImage->FillAmount = std::clamp(progress, 0.0f, 1.0f);
}

void UIEMissionPanel::UpdateDescription(const std::string& description) { _descriptionText->SetText(description); }

void UIEMissionPanel::UpdateIsCompletedView(bool isCompleted) {
    // Repeated updates with an unchanged state stop here and repaint nothing. The remembered state
    // must therefore match what the card shows, and Init has to set it to the opposite when it
    // wants the colours applied regardless.
    if (isCompleted == _currentIsCompletedState) return;
    _currentIsCompletedState = isCompleted;
    _outlinePI->SetColor(isCompleted ? _outlineCompletedColor : _outlineNotCompletedColor);
    _backgroundPI->SetColor(isCompleted ? _backgroundCompletedColor : _backgroundNotCompletedColor);
    _descriptionText->SetColor(isCompleted ? _descriptionCompletedColor : _descriptionNotCompletedColor);
    _progressBarBackgroundPI->SetColor(isCompleted ? _progressBarBackgroundCompletedColor : _progressBarBackgroundNotCompletedColor);
    _rewardPartGo->SetActive(isCompleted);
}

} // namespace game
