#pragma once
// A skin of the skins tab: its preview on a card, a lock while locked, and below it the price
// (locked), a select button (unlocked) or the selected mark with a green outline (selected).
#include "game/screens/UIECashShopBaseItem.h"

namespace game {

class UIECashShopSkinItem : public UIECashShopBaseItem {
public:
    // The card; the preview is added into PreviewRoot by the tab.
    static UIECashShopSkinItem* Create(engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size, CashShopItemType type,
                                       PurchaseOptions options);

    engine::GameObject* SelectedOutlineGo = nullptr;
    engine::GameObject* SelectedPartGo = nullptr;
    engine::GameObject* CanSelectPartGo = nullptr;
    engine::Button* SelectButton = nullptr;
    engine::GameObject* LockSpriteGO = nullptr;
    engine::GameObject* PreviewRoot = nullptr;
};

} // namespace game
