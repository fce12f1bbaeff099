#pragma once
// The skins record, stored as JSON under "CashShopData": which city skins, car skins and colour
// schemes are unlocked. A new record has three empty maps.
#include "game/save/CashShopUnlockDictionary.h"

#include <string>
#include <vector>

namespace game {

struct CashShopUnlockData {
    // First skin id of each family.
    static constexpr int CITY_SKINS_FIRST_ID = 1000;
    static constexpr int CAR_SKINS_FIRST_ID = 1100;
    static constexpr int COLOR_SCHEMES_FIRST_ID = 1200;

    CashShopUnlockDictionary CitySkins;
    CashShopUnlockDictionary CarSkins;
    CashShopUnlockDictionary ColorSchemes;

    // Repairs the three maps after a read (see CashShopUnlockDictionary::Repair).
    bool Repair(std::vector<std::string>& errors) {
        bool changed = CitySkins.Repair(CITY_SKINS_FIRST_ID, "CitySkins", errors);
        changed = CarSkins.Repair(CAR_SKINS_FIRST_ID, "CarSkins", errors) || changed;
        changed = ColorSchemes.Repair(COLOR_SCHEMES_FIRST_ID, "ColorSchemes", errors) || changed;
        return changed;
    }

    bool operator==(const CashShopUnlockData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("CitySkins", CitySkins);
        v("CarSkins", CarSkins);
        v("ColorSchemes", ColorSchemes);
    }
};

} // namespace game
