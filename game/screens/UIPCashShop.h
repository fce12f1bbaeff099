#pragma once
// The cash shop panel, opened on one of its tabs. For now it only opens; its tabs and items grow
// where the shop is built.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/services/MAnalytics.h"

namespace game {

class UIPCashShop : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCashShop";

    void Show(CashShopTabs openWithTab);
    CashShopTabs LastOpenedTab() const { return _lastOpenedTab; }

private:
    CashShopTabs _lastOpenedTab = CashShopTabs::Money;
};

} // namespace game
