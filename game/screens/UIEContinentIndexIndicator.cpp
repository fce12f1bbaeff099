/*
 * Builds a page dot from two layers, a plain base and an accent overlay; selecting switches the
 * overlay while the base stays visible beneath it.
 */
#include "game/screens/UIEContinentIndexIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {
constexpr float kDotSide = 32.0f;
}

UIEContinentIndexIndicator* UIEContinentIndexIndicator::Create(engine::GameObject* parent, float x) {
    engine::RectTransform* dot = ScreenLayout::Rect(parent, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {kDotSide, kDotSide});
    ScreenLayout::Fill(dot, ScreenPalette::SecondaryText(), kDotSide / 2.0f);
    engine::RectTransform* selected = ScreenLayout::Stretch(dot->GetGameObject(), "Selected");
    ScreenLayout::Fill(selected, ScreenPalette::Accent(), kDotSide / 2.0f);
    // The overlay is handed over here, and SetSelected and IsSelected use it unchecked, so a dot
    // has to come from Create. No starting state is chosen, so the caller sets one.
    auto* indicator = dot->GetGameObject()->AddComponent<UIEContinentIndexIndicator>();
    indicator->_selectedPart = selected->GetGameObject();
    return indicator;
}

void UIEContinentIndexIndicator::SetSelected(bool selected) { _selectedPart->SetActive(selected); }

bool UIEContinentIndexIndicator::IsSelected() const { return _selectedPart->IsActiveSelf(); }

} // namespace game
