#pragma once
// Marks an offer bubble as a booster offer, and which booster it gives.
#include "framework/core/EntityComponent.h"

namespace game {

class CBoosterBubble : public tessmark::EntityComponent<CBoosterBubble> {
public:
    enum class BoosterType { IncomeX2 = 0, SpeedUp = 1 };

    BoosterType Type = BoosterType::IncomeX2;

protected:
    void OnComponentCreation() override {}
    void OnComponentEnable() override {}
    void OnComponentDisable() override {}
};

} // namespace game
