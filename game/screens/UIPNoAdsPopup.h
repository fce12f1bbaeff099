#pragma once
// The no-ads offer: a title, a subtitle with a coloured highlight, a close button and a take-offer
// button. Taking the offer sets MData::NoAdsPurchased (stored at once; every forced advert stands
// down and the no-ads button hides itself), hides the popup and opens the shop's success popup
// 0.25 s later. Its subtitle is composed at every show from two terms of the string tables: the
// main text's "{theAds}" markers become the second term wrapped in a colour tag, so a language
// change shows at the next show. Interstitials are held back from its show to the end of its hide.
// Opened only by the no-ads button and by SNoAdsShow. Showing it closes the popups over the map.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class MAds;
class MData;

class UIPNoAdsPopup : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPNoAdsPopup";
    static constexpr const char* MARKER = "{theAds}";
    static constexpr const char* HIGHLIGHT_FORMAT = "<color={0}>{1}</color>";
    // Between the start of the popup's hide and the success popup.
    static constexpr double SUCCESS_DELAY = 0.25;
    static tessmark::ObjectTemplate MakeTemplate();

    // The main text with every marker replaced by the highlight of the secondary words.
    static std::string ComposeSubTitle(std::string_view mainText, std::string_view secondaryText, std::string_view colour);
    void ManageSubTitle();

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* BuyButton() const { return _buyButton; }
    engine::Text* SubTitleText() const { return _subTitleText; }
    const std::string& SubtitleColorString() const { return _subtitleColorString; }
    int AdsDisableId() const { return _adsDisableId; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

private:
    engine::Task<void> TakeOffer();

    engine::Button* _closeButton = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Text* _subTitleText = nullptr;
    std::string _subTitleLocalizationMain = "NoAdsSubtitle";
    std::string _subTitleLocalizationSecondary = "NoAdsHighlight";
    // The accent orange of the palette.
    std::string _subtitleColorString = "#F5A442";
    engine::Handle<MData> _mData;
    engine::Handle<MAds> _mAds;
    int _adsDisableId = 0;
};

} // namespace game
