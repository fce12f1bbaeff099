#pragma once
// Hands out what the cash shop sells, by item: crystals, money packs (worth more at a higher
// continent level; the big one also raises the level), booster time, and city skins, car skins and
// colour schemes (unlocked, not selected). Paying is the caller's: ApplyPurchase answers whether it
// granted, so a caller takes the price only then, in the same frame (the store writes both in one
// end-of-frame save). An item the configuration does not price, or one that is no shop item, is
// reported and grants nothing. Also the starter pack, and the offer's remaining time that the
// starter-pack system writes. Main thread only.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"
#include "game/config/CashShopItemType.h"

#include <chrono>
#include <cstdint>

namespace game {

class MConfig;
class MData;
class MMeta;

class MCashShop : public tessmark::Manager<MCashShop> {
public:
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    engine::ReactiveProperty<TimeSpan> TimeTillStarterPackOfferEnds{TimeSpan::zero()};

    bool ApplyPurchase(CashShopItemType purchaseItem);
    void ApplyStarterPackPurchase();

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    bool ApplyCrystalsPurchase(CashShopItemType item);
    bool ApplyMoneyPurchase(CashShopItemType item);
    bool ApplyBoosterPurchase(CashShopItemType item);
    bool ApplyCitySkinPurchase(CashShopItemType item);
    bool ApplyCarSkinPurchase(CashShopItemType item);
    bool ApplyColorSchemePurchase(CashShopItemType item);
    // The item's price and yield, or nullptr (reported) when the configuration lacks it.
    const struct CashShopItemInfo* Info(CashShopItemType item) const;

    MConfig* _mConfig = nullptr;
    MData* _mData = nullptr;
    MMeta* _mMeta = nullptr;
};

} // namespace game
