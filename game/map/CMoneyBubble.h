#pragma once
// Marks a money offer bubble; its label shows the money gift's amount.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/core/EntityComponent.h"

namespace game {

class CMoneyBubble : public tessmark::EntityComponent<CMoneyBubble> {
public:
    engine::Handle<engine::Text> RewardAmountText;
};

} // namespace game
