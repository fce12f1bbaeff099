#pragma once
// The cash shop's tabs; LastOpened only asks for the tab shown last. The skin-unlock analytics
// event takes them too.
namespace game {

enum class CashShopTabs { Crystals = 0, Money = 1, Skins = 2, LastOpened = 3 };

} // namespace game
