#pragma once
// The booster-for-ad offer beside a booster bubble: the gift by the bubble's kind (FeaturesConfig's
// BoosterBubbleIncomeGift for IncomeX2, BoosterBubbleSpeedUpGift for SpeedUp) with its icon,
// "BoosterForAd" + the gift's kind name, one icon to the booster timer's icon.
#include "framework/core/ObjectTemplate.h"
#include "game/map/CBoosterBubble.h"
#include "game/screens/UIPBubbleOfferPanel.h"

namespace engine {
class Text;
}

namespace game {

class UIPBoosterForAdOffer : public UIPBubbleOfferPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPBoosterForAdOffer";
    static constexpr const char* PLACEMENT_PREFIX = "BoosterForAd";
    static tessmark::ObjectTemplate MakeTemplate();

    void ShowForBubble(tessmark::Entity* bubbleEntity);
    engine::Image* BoosterIconImage() const { return _boosterIconImage; }
    CBoosterBubble::BoosterType CurrentBoosterType() const { return _currentBoosterType; }

protected:
    bool PrepareReward() override;
    std::string Placement() const override;
    void SpawnFx(const engine::RectTransform* from) override;

private:
    engine::Image* _boosterIconImage = nullptr;
    engine::Text* _rewardText = nullptr;
    CBoosterBubble::BoosterType _currentBoosterType = CBoosterBubble::BoosterType::IncomeX2;
};

} // namespace game
