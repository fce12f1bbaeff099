/*
 * Builds and runs one reward card: Create assembles the objects, Setup shows a gift on them,
 * SetHighlighted switches the frame and background, and Claim grants the gift. Setup must come
 * before Claim, which otherwise only logs an error. Claiming runs as a detached task that holds
 * its own share of the gift, so it can finish after the card is gone.
 */
#include "game/screens/UIEAdRewardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "game/progression/GiftBase.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kFrame = 10.0f;
constexpr float kRadius = 22.0f;

} // namespace

UIEAdRewardEntry* UIEAdRewardEntry::Create(engine::GameObject* parent, const char* name, engine::Vector2 position,
                                           engine::Vector2 size) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    engine::GameObject* object = rect->GetGameObject();
    auto* entry = object->AddComponent<UIEAdRewardEntry>();
    entry->_highlightedBackgroundColor = engine::Color::FromBytes(255, 236, 204);

    // The frame sits behind the card and shows only while highlighted.
    engine::RectTransform* frame = ScreenLayout::Stretch(object, "Highlighted");
    frame->SetOffsetMin({-kFrame, -kFrame});
    frame->SetOffsetMax({kFrame, kFrame});
    // The outer radius is the card's plus the frame's width, 22 + 10 = 32, which keeps the border
    // equally thick around the corners.
    ScreenLayout::Fill(frame, ScreenPalette::Accent(), kRadius + kFrame);
    frame->GetGameObject()->SetActive(false);
    entry->_highlightedGo = frame->GetGameObject();
    entry->_mainPI = ScreenLayout::Fill(ScreenLayout::Stretch(object, "Main"), engine::Color::FromBytes(238, 243, 248), kRadius);

    // Taken from the shorter side so the icon fits either way: a 300 x 400 card gets an icon of
    // 150, raised by 48 to leave room for the description.
    const float iconSide = std::min(size.x, size.y) * 0.5f;
    engine::Image* icon = ScreenLayout::Icon(object, "RewardIcon", {0.5f, 0.5f}, {0.0f, size.y * 0.12f}, iconSide, nullptr);
    entry->_rewardIcon = icon;
    entry->_rewardIconRt = icon->GetRectTransform();
    entry->_rewardDescriptionText = ScreenLayout::Label(object, "Description", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 14.0f},
                                                        {size.x - 24.0f, 60.0f}, "", ScreenPalette::kSmallSize + 4,
                                                        ScreenPalette::BodyText(), true);
    return entry;
}

// If the main image is not set yet, the flag stays down and SetHighlighted tries again later.
void UIEAdRewardEntry::Awake() {
    if (_backgroundColorTaken) return;
    // The background as built is the colour the entry goes back to when the highlight leaves it.
    if (engine::Image* main = _mainPI.Get()) {
        _notHighlightedBackgroundColor = main->GetColor();
        _backgroundColorTaken = true;
    }
}

// A null gift leaves the previous icon and text in place, but still clears the highlight.
void UIEAdRewardEntry::Setup(std::shared_ptr<GiftBase> giftData) {
    _giftData = std::move(giftData);
    if (_giftData != nullptr) {
        if (engine::Image* icon = _rewardIcon.Get()) icon->SetSprite(_giftData->Icon());
        if (engine::Text* text = _rewardDescriptionText.Get()) {
            text->SetText(_giftData->Description());
            text->SetColor(_giftData->DescriptionColor());
        }
    }
    SetHighlighted(false);
}

void UIEAdRewardEntry::SetHighlighted(bool highlighted) {
    if (engine::GameObject* go = _highlightedGo.Get()) go->SetActive(highlighted);
    engine::Image* main = _mainPI.Get();
    if (main == nullptr) return;
    // The normal colour must be read before the first tint, or the highlight colour would be
    // stored in its place.
    if (!_backgroundColorTaken) Awake();
    main->SetColor(highlighted ? _highlightedBackgroundColor : _notHighlightedBackgroundColor);
}

bool UIEAdRewardEntry::IsHighlighted() const { return _highlightedGo && _highlightedGo.Get()->IsActiveSelf(); }

void UIEAdRewardEntry::Claim() {
    if (_giftData == nullptr) {
        LogError("Claim without a gift; nothing is granted.");
        return;
    }
    ClaimFlow(_giftData).Forget();
}

engine::Task<void> UIEAdRewardEntry::ClaimFlow(std::shared_ptr<GiftBase> gift) {
    // Taken before the first wait, since the entry may be destroyed during it; members are read
    // afterwards only if this handle still holds.
    engine::Handle<UIEAdRewardEntry> self(this);
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    // The gift is granted even when the entry went away meanwhile: the player has earned it.
    if (fx != nullptr) {
        const engine::RectTransform* from = self ? _rewardIconRt.Get() : nullptr;
        fx->SpawnGiftFx(gift->Type(), from).Forget();
        co_await engine::Tasks::Delay(fx->AnimationDuration);
    }
    // Runs after the effect's duration, or at once when there is no effect manager.
    gift->Grant("");
}

} // namespace game
