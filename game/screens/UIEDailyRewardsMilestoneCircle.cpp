/*
 * Draws a milestone as a ring, a fill and one of two inner parts, a tick or the day number. Create
 * builds the layers and stores both colour pairs, and SetState later switches between them as a
 * whole.
 */
#include "game/screens/UIEDailyRewardsMilestoneCircle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

#include <fmt/format.h>

namespace game {

UIEDailyRewardsMilestoneCircle* UIEDailyRewardsMilestoneCircle::Create(engine::GameObject* parent, const char* name,
                                                                       engine::Vector2 position, float side) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {side, side});
    auto* circle = rect->GetGameObject()->AddComponent<UIEDailyRewardsMilestoneCircle>();
    circle->_completedOutlineColor = ScreenPalette::Go();
    circle->_completedFillColor = ScreenPalette::Go();
    circle->_notCompletedOutlineColor = ScreenPalette::Header();
    circle->_notCompletedFillColor = ScreenPalette::LightText();
    circle->_outlinePI = ScreenLayout::Fill(rect, circle->_notCompletedOutlineColor, side / 2.0f);
    engine::RectTransform* inner = ScreenLayout::Stretch(rect->GetGameObject(), "Fill");
    // The offsets pull each edge in by 8, leaving the outer image visible as a ring. At side 100
    // the inner square is 84 wide, and its half, 42, is the 100 / 2 - 8 passed below.
    inner->SetOffsetMin({8.0f, 8.0f});
    inner->SetOffsetMax({-8.0f, -8.0f});
    circle->_fillPI = ScreenLayout::Fill(inner, circle->_notCompletedFillColor, side / 2.0f - 8.0f);
    engine::RectTransform* done = ScreenLayout::Stretch(inner->GetGameObject(), "Completed");
    // Measured from the full side: at 100 the tick loses 20 on each edge of the 84 wide fill and
    // ends up 44 wide.
    done->SetOffsetMin({side * 0.2f, side * 0.2f});
    done->SetOffsetMax({-side * 0.2f, -side * 0.2f});
    ScreenLayout::Fill(done, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(engine::SymbolGlyph::Check));
    circle->_completedPartGo = done->GetGameObject();
    engine::RectTransform* waiting = ScreenLayout::Stretch(inner->GetGameObject(), "NotCompleted");
    circle->_notCompletedPartGo = waiting->GetGameObject();
    circle->_dayText = ScreenLayout::Label(waiting, "", ScreenPalette::kSmallSize, ScreenPalette::BodyText(), true);
    // Gives a new circle a consistent look; it reads 0 until the caller sets the real day.
    circle->SetState(false, 0);
    return circle;
}

// Parts that no longer exist are skipped one by one. A completed circle ignores day, because its
// number is hidden.
void UIEDailyRewardsMilestoneCircle::SetState(bool completed, int day) {
    if (engine::GameObject* part = _completedPartGo.Get()) part->SetActive(completed);
    if (engine::GameObject* part = _notCompletedPartGo.Get()) part->SetActive(!completed);
    if (engine::Image* outline = _outlinePI.Get()) outline->SetColor(completed ? _completedOutlineColor : _notCompletedOutlineColor);
    if (engine::Image* fill = _fillPI.Get()) fill->SetColor(completed ? _completedFillColor : _notCompletedFillColor);
    if (!completed)
        if (engine::Text* text = _dayText.Get()) text->SetText(fmt::format("{}", day));
}

// The tick's own active flag is the stored state; without a tick the answer is false.
bool UIEDailyRewardsMilestoneCircle::Completed() const {
    const engine::GameObject* part = _completedPartGo.Get();
    return part != nullptr && part->IsActiveSelf();
}

} // namespace game
