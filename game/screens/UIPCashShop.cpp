#include "game/screens/UIPCashShop.h"

namespace game {

engine::Task<void> UIPCashShop::Show(CashShopTabs openWithTab) {
    _openedTab = openWithTab;
    co_await UIEntity::Show(true);
}

} // namespace game
