#pragma once
// The offer bubbles' templates by the names FeaturesConfig gives them: "MoneyBubble",
// "BoosterBubbleIncome" and "BoosterBubbleSpeedUp". A bubble stands above its city: a white disc
// with its reward's emoji, a countdown ring around it and, on a money bubble, a green plate with the
// amount, drawn on a small world-space canvas; its tap collider lies on the map-buttons layer.
// Find answers nullptr for a name without a template.
#include "framework/core/ObjectTemplate.h"
#include "game/map/CBoosterBubble.h"

#include <optional>

#include <string_view>

namespace game {

class OfferBubbleTemplates {
public:
    static constexpr const char* kMoneyBubble = "MoneyBubble";
    static constexpr const char* kBoosterBubbleIncome = "BoosterBubbleIncome";
    static constexpr const char* kBoosterBubbleSpeedUp = "BoosterBubbleSpeedUp";

    static const tessmark::ObjectTemplate* Find(std::string_view name);
    // The booster kind a template's bubble carries; none for the money bubble or an unknown name.
    static std::optional<CBoosterBubble::BoosterType> BoosterKindOf(std::string_view name);
};

} // namespace game
