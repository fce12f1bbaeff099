#pragma once
// The starter-pack offer: three gifts (money, crystals, booster time) with the offer's remaining
// time. Taking it grants the pack at once through MCashShop (which ends the offer), flies the three
// rewards' icons to the HUD and closes the popup when they have landed; the close button just
// closes it. Nothing is paid for the pack: the game has no store payment. Interstitials are held
// back from its show to the end of its hide; when it closes on a running offer it brings up the
// HUD button that reopens it. Its showing closes the popups over the map.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class MAds;
class MCashShop;
class MConfig;
class MData;
class MGiftFxSpawn;

class UIPStarterPackOfferPopup : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPStarterPackOfferPopup";
    // After the effects' own duration, so the last icons have landed before the popup goes.
    static constexpr float kHideAfterFxSeconds = 0.15f;
    static tessmark::ObjectTemplate MakeTemplate();

    void SetupRewards();

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* BuyButton() const { return _buyButton; }
    engine::Text* TimerText() const { return _timerText; }
    engine::Image* RewardIcon(int row) const { return _rewardIcons[row]; }
    engine::Text* RewardDescriptionText(int row) const { return _rewardDescriptionTexts[row]; }
    int AdsDisableId() const { return _adsDisableId; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

private:
    static constexpr int kRows = 3;

    engine::Task<void> TakeOffer();

    engine::Button* _closeButton = nullptr;
    engine::Text* _timerText = nullptr;
    engine::Button* _buyButton = nullptr;
    // Row 0 the money gift, row 1 the crystals, row 2 the booster.
    engine::Image* _rewardIcons[kRows] = {};
    engine::Text* _rewardDescriptionTexts[kRows] = {};
    engine::Handle<MData> _mData;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MAds> _mAds;
    engine::Handle<MCashShop> _mCashShop;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    int _adsDisableId = 0;
    std::string _timerBuffer;
};

} // namespace game
