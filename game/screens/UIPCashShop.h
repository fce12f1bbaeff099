#pragma once
// The cash shop panel, opened on one of its tabs. For now it only opens; its tabs and items grow
// where the shop is built.
#include "engine/tasks/Task.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/core/CashShopTabs.h"

namespace game {

class UIPCashShop : public tessmark::UIPopUpPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPCashShop";

    engine::Task<void> Show(CashShopTabs openWithTab);
    CashShopTabs OpenedTab() const { return _openedTab; }

private:
    CashShopTabs _openedTab = CashShopTabs::Crystals;
};

} // namespace game
