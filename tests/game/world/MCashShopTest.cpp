/*
 * Applies purchases directly to the shop manager and checks what reaches the crystal balance, the
 * continent record, the booster end time, the skin unlocks and the analytics lines. StartShop must
 * run before any purchase, since it adds the shop to the managers and resolves it once the scene
 * has started. Purchases within a test build on each other, so their order matters.
 */
#include "framework/modules/DateTime.h"
#include "game/progression/MCashShop.h"
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/world/EconomyFixture.h"

namespace game::test {
namespace {

class ShopGrants : public EconomyFixture {
protected:
    void StartShop() {
        // The hook must be set before Start, which runs it to add the shop. A test that changes
        // the shop's config does so before calling StartShop.
        AddManagers = [](engine::GameObject* managers) { engine::GameObject::Create("MCashShop", managers)->AddComponent<MCashShop>(); };
        Start();
        Shop = tessmark::Managers::Resolve<MCashShop>();
        ASSERT_NE(Shop, nullptr);
    }
    // The integer division drops the fraction of a second, so callers that expect an exact length
    // allow one second either way.
    int64_t BoosterEndSeconds() const {
        return (Data->TimeBoosterEnds.Value().Ticks() - tessmark::DateTime::Now().Ticks()) / tessmark::DateTime::TicksPerSecond;
    }
    MCashShop* Shop = nullptr;
};

TEST_F(ShopGrants, EachGroupGrantsItsKind) {
    StartShop();
    const int crystals = Data->Crystals.Value();
    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::CrystalAds));
    EXPECT_EQ(Data->Crystals.Value(), crystals + 15);
    EXPECT_EQ(ParamsText(AnalyticsLines("soft_currency").front()), R"({"category":"shop","item_id":"CrystalAds","value":15})");

    Record().Level = 3;
    // Lets the economy take up level 3 before the pack's worth is calculated, so that the expected
    // sum belongs to the level at which the pack is paid.
    App.Step();
    const double money = Record().Money;
    const double big = Meta->CalculateMoneyForCrystals(480);
    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::MoneyBig));
    EXPECT_NEAR(Record().Money, money + big, 1e-6) << "paid at the old level";
    EXPECT_EQ(Record().Level, 4) << "the big pack adds a level";
    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::MoneySmall));
    EXPECT_EQ(Record().Level, 4);

    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::BoosterSmall));
    EXPECT_NEAR(static_cast<double>(BoosterEndSeconds()), 300.0, 1.0);
    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::BoosterMedium));
    EXPECT_NEAR(static_cast<double>(BoosterEndSeconds()), 300.0 + 900.0, 1.0) << "a running booster is extended";

    EXPECT_TRUE(Shop->ApplyPurchase(CashShopItemType::CarSkinTwo));
    EXPECT_TRUE(Data->CashShopUnlockData.CarSkins.IsUnlocked(CashShopItemType::CarSkinTwo));
    EXPECT_EQ(Data->CurrentCarsSkinId.Value(), 1100) << "unlocking does not select";
    EXPECT_NE(engine::PlayerPrefs::GetString(MData::CASH_SHOP_DATA_KEY).find("1102"), std::string::npos);
}

TEST_F(ShopGrants, AnItemThatIsNoShopItemOrHasNoPriceGrantsNothingAndIsNamed) {
    // Edits a copy, so the original config keeps its entry. CrystalsBig then is a known item
    // without a price, unlike 999 further down, which is no item at all; each has its own error
    // line.
    auto shop = std::make_shared<CashShopConfig>(*Assets.CashShop);
    shop->ItemDictionary.erase(std::remove_if(shop->ItemDictionary.begin(), shop->ItemDictionary.end(),
                                              [](const auto& entry) { return entry.Key == CashShopItemType::CrystalsBig; }),
                               shop->ItemDictionary.end());
    Assets.CashShop = shop;
    StartShop();
    const int crystals = Data->Crystals.Value();
    EXPECT_FALSE(Shop->ApplyPurchase(CashShopItemType::CrystalsBig));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "CashShopConfig.json: ItemDictionary has no entry for CrystalsBig (104)"));
    EXPECT_FALSE(Shop->ApplyPurchase(static_cast<CashShopItemType>(999)));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "purchaseItem: 999 is no shop item"));
    // Neither refusal may touch the balance or write an analytics line.
    EXPECT_EQ(Data->Crystals.Value(), crystals);
    EXPECT_TRUE(AnalyticsLines("soft_currency").empty());
}

TEST_F(ShopGrants, TheStarterPackGrantsItsThreeGiftsAndIsPurchased) {
    StartShop();
    const int crystals = Data->Crystals.Value();
    const double money = Record().Money;
    Shop->ApplyStarterPackPurchase();
    EXPECT_GT(Data->Crystals.Value(), crystals);
    EXPECT_GT(Record().Money, money);
    EXPECT_GT(BoosterEndSeconds(), 0);
    EXPECT_EQ(Data->StarterPackOfferStatus.Value(), StarterPackOfferStatusEnum::Purchased);
    // Crystals from the pack are reported under its own category, not under the "shop" of a single
    // purchase.
    EXPECT_EQ(AnalyticsLines("soft_currency").front()["params"]["category"], "starter_pack");
}

} // namespace
} // namespace game::test
