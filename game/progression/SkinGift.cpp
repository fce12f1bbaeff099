/*
 * Unlocks one skin in the player's skins record. SkinId() and Dictionary() switch on the same
 * _skinType, one choosing the id and the other the map that holds it. AlreadyGranted() and Grant()
 * test the id first and then use the map without a null check, which holds as long as both
 * switches have the same cases.
 */
#include "game/progression/SkinGift.h"

#include "framework/core/Managers.h"
#include "game/save/MData.h"
#include "platform/localization/Localization.h"

namespace game {

std::optional<CashShopItemType> SkinGift::SkinId() const {
    switch (_skinType) {
    case SkinType::Cities: return static_cast<CashShopItemType>(_citySkinId);
    case SkinType::Cars: return static_cast<CashShopItemType>(_carSkinId);
    case SkinType::ColorScheme: return static_cast<CashShopItemType>(_colorSchemeSkinId);
    }
    return std::nullopt;
}

CashShopUnlockDictionary* SkinGift::Dictionary(CashShopUnlockData& record) const {
    switch (_skinType) {
    case SkinType::Cities: return &record.CitySkins;
    case SkinType::Cars: return &record.CarSkins;
    case SkinType::ColorScheme: return &record.ColorSchemes;
    }
    // A new SkinType needs its case in both switches: with one in SkinId() alone, the callers
    // would dereference this null.
    return nullptr;
}

std::string SkinGift::Description() const { return platform::Localization::Get(_locSkinName); }

bool SkinGift::AlreadyGranted() const {
    MData* data = tessmark::Managers::Resolve<MData>();
    const std::optional<CashShopItemType> id = SkinId();
    if (data == nullptr || !id) return false;
    // A record without the skin's key has not unlocked it.
    return Dictionary(data->CashShopUnlockData)->IsUnlocked(*id);
}

void SkinGift::Grant(const std::string&) {
    const std::optional<CashShopItemType> id = SkinId();
    if (!id) {
        LogError("SkinGift", "SkinType " + std::to_string(static_cast<int>(_skinType)) +
                                 " is none of Cities (1), Cars (2), ColorScheme (3); nothing is granted");
        return;
    }
    MData* data = tessmark::Managers::Resolve<MData>();
    if (data == nullptr) {
        LogError("SkinGift", "no player state; nothing is granted");
        return;
    }
    Dictionary(data->CashShopUnlockData)->Set(*id, true);
    // Set() changes only the record in memory; this call hands it to the store.
    data->SaveCashShopUnlockData();
}

} // namespace game
