#pragma once
// Marks an offer bubble as a money offer, with the label that shows the reward.
#include "engine/core/Handle.h"
#include "framework/core/EntityComponent.h"

namespace engine {
class Text;
}

namespace game {

class CMoneyBubble : public tessmark::EntityComponent<CMoneyBubble> {
public:
    engine::Handle<engine::Text> RewardAmountText;

protected:
    void OnComponentCreation() override {}
    void OnComponentEnable() override {}
    void OnComponentDisable() override {}
};

} // namespace game
