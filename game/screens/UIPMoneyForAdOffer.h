#pragma once
// The money-for-ad offer beside a money bubble: FeaturesConfig's MoneyBubbleGift and its amount
// (written when the bubble is served), "MoneyForAd", nine coins to the top bar's money icon.
#include "framework/core/ObjectTemplate.h"
#include "game/screens/UIPBubbleOfferPanel.h"

namespace engine {
class Text;
}

namespace game {

class UIPMoneyForAdOffer : public UIPBubbleOfferPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPMoneyForAdOffer";
    static constexpr const char* PLACEMENT = "MoneyForAd";
    static tessmark::ObjectTemplate MakeTemplate();

    void ShowForBubble(tessmark::Entity* bubbleEntity);
    engine::Text* RewardAmountText() const { return _rewardAmountText; }

protected:
    bool PrepareReward() override;
    std::string Placement() const override { return PLACEMENT; }
    void SpawnFx(const engine::RectTransform* from) override;

private:
    engine::Text* _rewardAmountText = nullptr;
};

} // namespace game
