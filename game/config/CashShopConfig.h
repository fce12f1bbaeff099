#pragma once
// The cash shop (assets/config/CashShopConfig.json): the skins owned from the start, each item's
// price and yield, the booster's strength and the starter pack. Gifts are named by their asset.
#include "game/config/CashShopItemType.h"
#include "game/config/ConfigMapEntry.h"

#include <string>

namespace game {

// Cost: the item's price. Gain: crystals for a crystal pack, a crystal amount the economy turns into
// money for a money pack, minutes of booster for a booster pack.
struct CashShopItemInfo {
    int Cost = 0;
    int Gain = 0;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Cost", Cost);
        v("Gain", Gain);
    }
};

struct CashShopConfig {
    CashShopItemType CitiesDefaultItem = CashShopItemType::CitySkinDefault;
    CashShopItemType CarsDefaultItem = CashShopItemType::CarSkinDefault;
    CashShopItemType ColorSchemesDefaultItem = CashShopItemType::ColorSchemeDefault;
    ConfigMap<CashShopItemType, CashShopItemInfo> ItemDictionary;
    float BoosterMultiplier = 2.0f;
    std::string StarterPackCrystals;
    std::string StarterPackMoney;
    std::string StarterPackBooster;
    int StarterPackOfferDurationInSeconds = 604800; // 7 days

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("CitiesDefaultItem", CitiesDefaultItem);
        v("CarsDefaultItem", CarsDefaultItem);
        v("ColorSchemesDefaultItem", ColorSchemesDefaultItem);
        v("ItemDictionary", ItemDictionary);
        v("BoosterMultiplier", BoosterMultiplier);
        v("StarterPackCrystals", StarterPackCrystals);
        v("StarterPackMoney", StarterPackMoney);
        v("StarterPackBooster", StarterPackBooster);
        v("StarterPackOfferDurationInSeconds", StarterPackOfferDurationInSeconds);
    }
};

} // namespace game
