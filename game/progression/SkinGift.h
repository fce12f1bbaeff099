#pragma once
// A skin: a city skin, car skin or colour scheme by SkinType, unlocked (not selected) in the skins
// record, which is written under "CashShopData" at once. Owned only once: AlreadyGranted answers
// the record's flag. It reads the translation of LocSkinName. A SkinType that is none of the three
// answers AlreadyGranted false and its grant logs the field and changes nothing.
#include "game/config/CashShopItemType.h"
#include "game/config/SkinType.h"
#include "game/progression/GiftBase.h"

#include <optional>

namespace game {

class CashShopUnlockDictionary;
struct CashShopUnlockData;

class SkinGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Skin; }
    bool OneTimeGift() const override { return true; }
    std::string Description() const override;
    bool AlreadyGranted() const override;
    void Grant(const std::string& source) override;

    // The skin id by SkinType; none for another SkinType.
    std::optional<CashShopItemType> SkinId() const;
    SkinType Kind() const { return _skinType; }

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("SkinType", _skinType);
        v("CitySkinId", _citySkinId);
        v("CarSkinId", _carSkinId);
        v("ColorSchemeSkinId", _colorSchemeSkinId);
        v("LocSkinName", _locSkinName);
    }

private:
    CashShopUnlockDictionary* Dictionary(CashShopUnlockData& record) const;

    SkinType _skinType = SkinType::Cities;
    CitiesSkinId _citySkinId = CitiesSkinId::CitySkinDefault;
    CarsSkinId _carSkinId = CarsSkinId::CarSkinDefault;
    ColorSchemeId _colorSchemeSkinId = ColorSchemeId::ColorSchemeDefault;
    std::string _locSkinName;
};

} // namespace game
