/*
 * Lays a rounded track and a left-anchored fill over it, then turns a fraction into the fill's
 * width. Create stores the fill and its full width on the component, and SetProgress works from
 * those two, so a bar that did not come from Create only remembers the number.
 */
#include "game/screens/UIEDailyRewardsWeekProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

#include <algorithm>

namespace game {

UIEDailyRewardsWeekProgressBar* UIEDailyRewardsWeekProgressBar::Create(engine::GameObject* parent, const char* name,
                                                                       engine::Vector2 position, engine::Vector2 size,
                                                                       float maxWidthExtraSize) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    ScreenLayout::Fill(rect, ScreenPalette::Disabled(), size.y / 2.0f);
    auto* bar = rect->GetGameObject()->AddComponent<UIEDailyRewardsWeekProgressBar>();
    // The fill starts half the extra size left of the track and, when full, ends as far past its
    // right edge: with size.x 200 and an extra 20 it is 220 wide and runs from -10 to 210.
    engine::RectTransform* fill = ScreenLayout::Rect(rect->GetGameObject(), "Fill", {0.0f, 0.5f}, {0.0f, 0.5f},
                                                     {-maxWidthExtraSize / 2.0f, 0.0f}, {0.0f, size.y});
    ScreenLayout::Fill(fill, ScreenPalette::Go(), size.y / 2.0f);
    bar->_fillRT = fill;
    bar->_maxWidthExtraSize = maxWidthExtraSize;
    bar->_maxWidth = size.x + maxWidthExtraSize;
    return bar;
}

void UIEDailyRewardsWeekProgressBar::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (engine::RectTransform* fill = _fillRT.Get()) {
        fill->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, _maxWidth * _progress);
        // An empty bar shows no sliver of its rounded fill.
        fill->GetGameObject()->SetActive(_progress > 0.0f);
    }
}

} // namespace game
