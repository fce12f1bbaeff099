#pragma once
// Marks a booster offer bubble and its kind: the income doubler or the speed-up.
#include "framework/core/EntityComponent.h"

namespace game {

class CBoosterBubble : public tessmark::EntityComponent<CBoosterBubble> {
public:
    enum class BoosterType { IncomeX2 = 0, SpeedUp = 1 };

    BoosterType Type = BoosterType::IncomeX2;
};

} // namespace game
