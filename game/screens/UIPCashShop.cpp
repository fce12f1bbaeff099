#include "game/screens/UIPCashShop.h"

#include "framework/utilities/TaskExtension.h"

namespace game {

void UIPCashShop::Show(CashShopTabs openWithTab) {
    _lastOpenedTab = openWithTab;
    tessmark::TaskExtension::RunParallel(UIEntity::Show(true));
}

} // namespace game
