#pragma once
// The money tab: money packs (worth more at a higher continent level) and income boosters, paid with
// crystals. A pack the crystals do not reach shows its grey not-enough look and takes no tap; the
// looks follow the crystal count at once. The crystals paid and what they buy reach the store in
// the same frame.
#include "game/config/CashShopItemType.h"
#include "game/screens/UIEBaseCashShopTab.h"

#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class UIECashShopBaseItem;

class UIECashShopTabMoney : public UIEBaseCashShopTab {
public:
    std::vector<std::pair<CashShopItemType, UIECashShopBaseItem*>> MoneyItems;
    std::vector<std::pair<CashShopItemType, UIECashShopBaseItem*>> BoosterItems;
    engine::Text* MoneyContinentLabel = nullptr;

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void SetButtons(std::vector<std::pair<CashShopItemType, UIECashShopBaseItem*>>& items, int crystals, bool booster);
    void CrystalsFlow(UIECashShopBaseItem* item, bool booster);
    void DirectFlow(UIECashShopBaseItem* item);
    void SetBoosterLabels();
    int Cost(CashShopItemType type) const;
    int Gain(CashShopItemType type) const;
};

} // namespace game
