/*
 * Turns a shop item number into a change of the stored player state. ApplyPurchase picks a handler
 * by the item's number; the handler reads the yield from the configuration where it needs one,
 * changes MData or MMeta, and returns whether it granted. All of this depends on managers found at
 * initialization, so a purchase before that is refused. The starter pack takes a separate path: it
 * grants named gifts from the catalogue and then marks the offer as purchased.
 */
#include "game/progression/MCashShop.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/save/MData.h"
#include "game/services/AppMetricaHelper.h"
#include "game/services/MAnalytics.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {

// The results wait in locals until the handle shows that this object still exists; writing a
// member after an await without that check could touch a destroyed manager.
engine::Task<void> MCashShop::ManagerInitialization() {
    engine::Handle<MCashShop> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
}

void MCashShop::OnManagerDisable() {
    _mConfig = nullptr;
    _mData = nullptr;
    _mMeta = nullptr;
}

const CashShopItemInfo* MCashShop::Info(CashShopItemType item) const {
    const CashShopConfig* shop = _mConfig != nullptr ? _mConfig->CashShop() : nullptr;
    const CashShopItemInfo* info = shop != nullptr ? FindConfigEntry(shop->ItemDictionary, item) : nullptr;
    if (info == nullptr)
        LogError(fmt::format("CashShopConfig.json: ItemDictionary has no entry for {} ({}); nothing is granted",
                             CashShopItemTypeName(item), static_cast<int>(item)));
    return info;
}

// Both managers are checked once here, so the handlers below use _mData and _mMeta without a test
// of their own. Numbers between the groups match nothing: 302 is a money pack, while 303 falls
// through to the error and returns false.
bool MCashShop::ApplyPurchase(CashShopItemType purchaseItem) {
    if (_mData == nullptr || _mMeta == nullptr) {
        LogError("the player state is not there yet; nothing is granted");
        return false;
    }
    const int value = static_cast<int>(purchaseItem);
    if (value >= 101 && value <= 104) return ApplyCrystalsPurchase(purchaseItem);
    if (value == 201 || value == 302 || value == 403) return ApplyMoneyPurchase(purchaseItem);
    if (value >= 451 && value <= 453) return ApplyBoosterPurchase(purchaseItem);
    if (value >= 1000 && value <= 1003) return ApplyCitySkinPurchase(purchaseItem);
    if (value >= 1100 && value <= 1103) return ApplyCarSkinPurchase(purchaseItem);
    if (value >= 1200 && value <= 1203) return ApplyColorSchemePurchase(purchaseItem);
    LogError(fmt::format("purchaseItem: {} is no shop item; nothing is granted", value));
    return false;
}

bool MCashShop::ApplyCrystalsPurchase(CashShopItemType item) {
    const CashShopItemInfo* info = Info(item);
    if (info == nullptr) return false;
    _mData->Crystals.SetValue(_mData->Crystals.Value() + info->Gain);
    if (Manager<MAnalytics>::Resolve() != nullptr) AppMetricaHelper::Track::CrystalsEarned("shop", CashShopItemTypeName(item), info->Gain);
    return true;
}

// CCData is tested before anything changes, so false means that no money was added. The payout is
// worked out before the level goes up, so the big pack pays by the level held when buying.
bool MCashShop::ApplyMoneyPurchase(CashShopItemType item) {
    const CashShopItemInfo* info = Info(item);
    if (info == nullptr || _mData->CCData == nullptr) return false;
    _mMeta->AddIncomeRaw(_mMeta->CalculateMoneyForCrystals(info->Gain));
    if (item == CashShopItemType::MoneyBig) _mData->CCData->Level += 1;
    // The record itself is written with the crystals paid for it: a flush alone would leave the
    // money for the next continent save, and a kill before it would keep the payment only.
    _mData->SaveContinentData();
    engine::PlayerPrefs::SaveAtEndOfFrame();
    return true;
}

bool MCashShop::ApplyBoosterPurchase(CashShopItemType item) {
    const CashShopItemInfo* info = Info(item);
    if (info == nullptr) return false;
    // Gain is scaled by 60 on the way: an entry of 30 passes 1800 to AddBoosterTime.
    _mMeta->AddBoosterTime(info->Gain * 60);
    engine::PlayerPrefs::SaveAtEndOfFrame();
    return true;
}

// The configuration is not consulted for skins and colour schemes: the item itself is the key that
// is set to true.
bool MCashShop::ApplyCitySkinPurchase(CashShopItemType item) {
    _mData->CashShopUnlockData.CitySkins.Set(item, true);
    _mData->SaveCashShopUnlockData();
    return true;
}

bool MCashShop::ApplyCarSkinPurchase(CashShopItemType item) {
    _mData->CashShopUnlockData.CarSkins.Set(item, true);
    _mData->SaveCashShopUnlockData();
    return true;
}

bool MCashShop::ApplyColorSchemePurchase(CashShopItemType item) {
    _mData->CashShopUnlockData.ColorSchemes.Set(item, true);
    _mData->SaveCashShopUnlockData();
    return true;
}

void MCashShop::ApplyStarterPackPurchase() {
    const CashShopConfig* shop = _mConfig != nullptr ? _mConfig->CashShop() : nullptr;
    if (shop == nullptr || _mData == nullptr) return;
    // Each name is looked up on its own, and one without a gift is skipped while the rest are
    // still granted.
    for (const std::string* name : {&shop->StarterPackCrystals, &shop->StarterPackMoney, &shop->StarterPackBooster})
        if (const std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(*name)) gift->Grant("starter_pack");
    _mData->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::Purchased);
    // The status goes to storage at once; the money lives in the continent record, which is written
    // in the same end-of-frame save, so a kill cannot keep the taken offer and lose its money.
    _mData->SaveContinentData();
}

} // namespace game
