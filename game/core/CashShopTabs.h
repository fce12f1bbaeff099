#pragma once
// The cash shop's tabs; LastOpened reopens the tab shown last.
namespace game {

enum class CashShopTabs { Crystals = 0, Money = 1, Skins = 2, LastOpened = 3 };

} // namespace game
