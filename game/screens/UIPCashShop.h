#pragma once
// The cash shop: a crystals and a money tab (a skins tab joins them when built), one shown at a time,
// their buttons and a close button. Show(tab) opens the shop (a run's first opening shows Money) and
// switches to the tab in the same call; LastOpened asks for the tab shown last in this run. Each
// showing reports the earlier openings of the run ("shop_opened" 0 first); the time a tab was looked
// at is reported when the player switches tabs or closes the shop. Opened by the top bar and the
// shop button of the gameplay window.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/services/MAnalytics.h"

#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class MAds;
class UIEBaseCashShopTab;

class UIPCashShop : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCashShop";
    static tessmark::ObjectTemplate MakeTemplate();

    void Show(CashShopTabs openWithTab);
    void SetTabActive(CashShopTabs tab, bool onShopOpen);
    void TrackCurrentTabClose();

    CashShopTabs LastOpenedTab() const { return _lastOpenedTab; }
    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* TabButton(CashShopTabs tab) const;
    UIEBaseCashShopTab* Tab(CashShopTabs tab) const;
    // The shop button of the gameplay window opens the shop on the tab shown last.
    static void OpenFromShopButton();

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

private:
    static const char* TabAnalyticsName(CashShopTabs tab);

    engine::Button* _closeButton = nullptr;
    std::vector<std::pair<CashShopTabs, engine::Button*>> _tabButtonsDictionary;
    std::vector<std::pair<CashShopTabs, UIEBaseCashShopTab*>> _tabDictionary;
    std::vector<std::pair<CashShopTabs, engine::GameObject*>> _tabSelectedLooks;
    CashShopTabs _lastOpenedTab = CashShopTabs::Money;
    engine::Handle<MAds> _mAds;
    int _openNumberCounter = 0;
    double _tabOpenedTime = 0.0;
};

} // namespace game
