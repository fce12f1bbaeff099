/*
 * Builds a small countdown panel and keeps its label in step with the booster's remaining time.
 * MakeTemplate creates the shadow, body, icon and label and stores the latter two in the panel.
 * Each show subscribes to the observable in MMeta, whose values go through SetTimer. SetTimer
 * formats into one string and compares it with the text last written, so the label is touched only
 * when the visible text differs.
 */
#include "game/screens/UIPBoosterTimer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "game/core/CountdownFormat.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/world/MMeta.h"

namespace game {

tessmark::ObjectTemplate UIPBoosterTimer::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPBoosterTimer>();

        // In the right column under the keys and the settings cog, clear of the safe area's edge.
        const engine::Vector2 size{340.0f, 96.0f};
        // Measured from the top right corner: 32 units in from the edge and 480 down, so the
        // body's 96 units of height end at 576.
        const engine::Vector2 at{-32.0f, -480.0f};
        ScreenLayout::Fill(ScreenLayout::Rect(&root, "Shadow", {1.0f, 1.0f}, {1.0f, 1.0f}, {at.x, at.y - ScreenPalette::kShadowOffset}, size),
                           ScreenPalette::Shadow(), ScreenPalette::kCornerRadius);
        engine::RectTransform* body = ScreenLayout::Rect(&root, "Body", {1.0f, 1.0f}, {1.0f, 1.0f}, at, size);
        ScreenLayout::Fill(body, ScreenPalette::Panel(), ScreenPalette::kCornerRadius);
        // The booster's mark: the high-voltage emoji, rendered once into the icon atlas.
        engine::RectTransform* badge = ScreenLayout::Rect(body->GetGameObject(), "Badge", {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {72.0f, 72.0f});
        engine::Image* icon = ScreenLayout::Fill(badge, engine::Color::White(), 0.0f);
        icon->SetSprite(engine::IconAtlas::Emoji("\xE2\x9A\xA1"));
        // Kept for IconRt, which gives other code a place to aim flying icons at.
        panel->_iconRT = badge;
        // The badge ends at 16 + 72 = 88, so the label starts 12 units after it and ends at 328
        // inside the 340 wide body.
        auto* label = ScreenLayout::Rect(body->GetGameObject(), "Time", {0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 0.0f}, {228.0f, 80.0f})
                          ->GetGameObject()
                          ->AddComponent<engine::Text>();
        label->SetFont(ScreenPalette::kBoldFont);
        label->SetFontSize(ScreenPalette::kButtonSize);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
        label->SetColor(ScreenPalette::BodyText());
        label->RaycastTarget = false;
        // A placeholder until the first value arrives. It is not copied to _shownText, which stays
        // empty, so the first formatted time is written even if it reads the same.
        label->SetText("00:00:00");
        panel->_timeLabel = label;
    };
    return result;
}

// A TimeSpan tick is 100 ns, so many different spans share one text: 61.2 s and 61.9 s both lie
// within the same second. Comparing the formatted strings drops such repeats before they reach the
// label.
void UIPBoosterTimer::SetTimer(TimeSpan span) {
    if (_timeLabel == nullptr) return;
    CountdownFormat::HoursMinutesSeconds(span, _formatBuffer);
    if (_formatBuffer == _shownText) return;
    _shownText = _formatBuffer;
    _timeLabel->SetText(_shownText);
}

void UIPBoosterTimer::OnShowBegin() {
    MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    // Without MMeta the panel still shows, with the text it had before.
    if (meta == nullptr) return;
    ShowtimeDisposables().Add(meta->TimeTillBoosterEnds.Subscribe([this](MMeta::TimeSpan span) { SetTimer(span); }));
}

} // namespace game
