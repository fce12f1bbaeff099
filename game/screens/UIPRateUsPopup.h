#pragma once
// Asks the player to rate the game with one to five stars. The schedule opens it with
// OpenedFromManager set; the settings' rate-us button opens it with it clear. The rate button is
// half transparent until a star is chosen, and pressing it then only shows a hint. Five stars store
// Rated5 and open the game's page in the app store (UrlsConfig.RateUsUrl with "?id=" + AppId, through
// the URL opener); fewer store RatedLessThan5. Closing stores Closed, the time and one more close
// only when the schedule opened it. Results go to analytics when it is there. Interstitials are
// held back from its show to the end of its hide.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class MAds;
class MConfig;
class MData;
class UIEStar;

class UIPRateUsPopup : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPRateUsPopup";
    static constexpr float DISABLED_RATE_ALPHA = 0.5f;
    static tessmark::ObjectTemplate MakeTemplate();

    bool OpenedFromManager = false;

    // The store page for this game, or empty (logged) when the configuration lacks it.
    static std::string StorePageUrl(const MConfig* config);
    void ShowRealRateUs();

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* RateButton() const { return _rateButton; }
    engine::CanvasGroup* RateButtonCG() const { return _rateButtonCG; }
    engine::GameObject* Tooltip() const { return _tooltipGO; }
    const std::vector<UIEStar*>& Stars() const { return _rateStars; }
    int Rated() const { return _rated; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideEnd() override;

public:
    int AdsDisableId() const { return _adsDisableId; }

private:
    void OnStar(int index);
    void OnRate();
    void OnClose();

    engine::Button* _closeButton = nullptr;
    engine::Button* _rateButton = nullptr;
    engine::CanvasGroup* _rateButtonCG = nullptr;
    engine::GameObject* _tooltipGO = nullptr;
    std::vector<UIEStar*> _rateStars;
    float _starsAnimationStartInterval = 0.12f;
    float _starsAnimationDuration = 0.45f;
    float _starsAnimationInterval = 1.6f;
    int _rated = 0;
    engine::Handle<MData> _mData;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MAds> _mAds;
    int _adsDisableId = 0;
};

} // namespace game
