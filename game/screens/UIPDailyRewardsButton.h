#pragma once
// The gameplay button that opens the daily rewards screen, with a badge while a reward waits. It
// stands higher when the no-ads offer is bought (its button's place is free then).
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class MData;
class MDailyReward;

class UIPDailyRewardsButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPDailyRewardsButton";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* Button() const { return _button; }
    engine::GameObject* Badge() const { return _hasAvailableRewardGO; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::GameObject* _hasAvailableRewardGO = nullptr;
    engine::Button* _button = nullptr;
    engine::RectTransform* _buttonRt = nullptr;
    engine::RectTransform* _noAdsPurchasedPositionRt = nullptr;
    engine::RectTransform* _noAdsNotPurchasedPositionRt = nullptr;
    engine::Handle<MDailyReward> _mDailyReward;
    engine::Handle<MData> _mData;
};

} // namespace game
