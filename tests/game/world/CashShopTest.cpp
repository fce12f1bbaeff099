/*
 * Drives the cash shop through clicks at screen positions and checks what the player would see,
 * what the progress data holds and which analytics lines were written. Each test first gets into
 * the game with PlayAndOpen, which also fills the Top and Shop pointers that the tab and item
 * helpers rely on. Items are then looked up by type, clicked, and compared with crystals or money
 * read beforehand. Several tests end by starting a new run over the same stored preferences, to
 * prove that a purchase or an ad reward was saved at the time it was made.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/screens/UIECashShopBaseItem.h"
#include "game/screens/UIECashShopTabCrystals.h"
#include "engine/render/SpriteCatalogue.h"
#include "game/config/SkinsConfig.h"
#include "game/screens/UIECashShopSkinItem.h"
#include "game/screens/UIECashShopTabMoney.h"
#include "game/screens/UIECashShopTabSkins.h"
#include "game/screens/UIPCashShop.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

// Continent 0 at level 2, where the top bar's shop buttons show.
std::string Record(double money) {
    // Doubled braces come out as single JSON braces, so the one real placeholder is the money.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Money":{},"Level":2,"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}}],"RoadsData":[{{"Grade":1,"City1":0,"City2":1}}]}})",
                       money);
}

class CashShop : public PlayFixture {
protected:
    // Stores a fresh record, starts play and opens the shop by clicking the crystals or the money
    // button of the top bar. Any step that fails returns false, so callers wrap it in ASSERT_TRUE
    // and stop before they touch a null Shop. Call it again after NewRun, so that both pointers
    // are resolved for that run.
    bool PlayAndOpen(bool crystals) {
        StoreRecord(0, Record(1000.0));
        if (!Play()) return false;
        Top = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
        Shop = tessmark::UIM::ResolveUIEntity<UIPCashShop>();
        if (Top == nullptr || Shop == nullptr) return false;
        engine::Button* button = crystals ? Top->AddCrystalsButton() : Top->AddMoneyButton();
        // The click needs a position on screen, so the button must be active first; after 3
        // seconds without it the opening counts as failed.
        if (!StepUntil([button] { return button->GetGameObject()->IsActiveInHierarchy(); }, 3.0)) return false;
        App.StepFor(0.5);
        ClickOn(button);
        App.StepFor(0.5);
        return Shop->IsOpen.Value();
    }
    // The position is worked out at the moment of the call, so a button that has moved since the
    // last click is still hit where it stands now.
    void ClickOn(engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    // The casts in these two helpers are unchecked: the enum value and the class must be changed
    // together.
    UIECashShopTabCrystals* CrystalsTab() const { return static_cast<UIECashShopTabCrystals*>(Shop->Tab(CashShopTabs::Crystals)); }
    UIECashShopTabMoney* MoneyTab() const { return static_cast<UIECashShopTabMoney*>(Shop->Tab(CashShopTabs::Money)); }
    // Gives nullptr when the tab holds no item of that type. The tests use the result without a
    // check, so ask for types that the tab really has.
    UIECashShopBaseItem* CrystalItem(CashShopItemType type) const {
        for (const auto& [key, item] : CrystalsTab()->CrystalItems)
            if (key == type) return item;
        return nullptr;
    }
    UIECashShopBaseItem* MoneyItem(CashShopItemType type) const {
        // Packs are searched before boosters. Both lists must keep the same type, or the braced
        // list of their addresses no longer compiles.
        for (const auto* group : {&MoneyTab()->MoneyItems, &MoneyTab()->BoosterItems})
            for (const auto& [key, item] : *group)
                if (key == type) return item;
        return nullptr;
    }
    // A failed ASSERT leaves just this helper: the calling test is marked as failed but carries
    // on.
    void Shot(const char* name) {
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(Device.SaveScreenshot(std::string("screenshots/") + name + ".png"));
    }
    // Read from the ad configuration, so the waits in the tests follow a changed ad length.
    static double AdSeconds() { return platform::AdMediationSdk::Config().AdSeconds; }

    UIPInGameTopPanel* Top = nullptr;
    UIPCashShop* Shop = nullptr;
};

// Takes the free crystals once, taps the used-up item again, then restarts to see that neither the
// crystals nor the used state is lost.
TEST_F(CashShop, TheAdItemGivesCrystalsOnceThenCountsDownAndAKillCannotGiveItAgain) {
    ASSERT_TRUE(PlayAndOpen(true));
    EXPECT_EQ(Shop->LastOpenedTab(), CashShopTabs::Crystals);
    ASSERT_TRUE(CrystalsTab()->IsShown());
    EXPECT_FALSE(MoneyTab()->IsShown());
    const auto opened = AnalyticsLines("shop_opened", "sent");
    ASSERT_EQ(opened.size(), 1u);
    // The number counts the openings before this one, hence 0 for the first.
    EXPECT_EQ(ParamsText(opened[0]), R"({"open_number_in_session":0})");
    UIECashShopBaseItem* ad = CrystalItem(CashShopItemType::CrystalAds);
    ASSERT_TRUE(ad->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(ad->ForAdAvailableGo->IsActiveSelf());
    EXPECT_EQ(ad->MiddleLabel->GetText(), "15");
    App.StepFor(1.0);
    Shot("shop-crystals-ad-available");

    // Rewards are checked as a difference from this reading, so the test does not depend on how
    // many crystals a new player has.
    const int crystals = Data->Crystals.Value();
    ClickOn(ad->ForAdButton);
    App.StepFor(AdSeconds() + 1.2); // the ad, then the crystals' flight
    EXPECT_EQ(Data->Crystals.Value(), crystals + 15);
    EXPECT_EQ(CrystalsTab()->AdItemCount(), 0);
    EXPECT_TRUE(ad->ForAdNotAvailableGo->IsActiveSelf());
    // Just the hours are compared: the countdown is already running, so minutes and seconds depend
    // on the frames stepped since the grant.
    EXPECT_EQ(ad->ForAdTimerText->GetText().substr(0, 3), "23:");
    // The default of -1 tells a missing key apart from a stored count of 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shopItemAvailableCount[101]", -1), 0);
    const auto earned = AnalyticsLines("soft_currency", "sent");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(ParamsText(earned[0]), R"({"category":"shop","item_id":"CrystalAds","value":15})");
    Shot("shop-crystals-ad-used");
    ClickOn(ad->ForAdButton);
    // As long as the wait for the first ad, so a second reward would have had time to arrive.
    App.StepFor(AdSeconds() + 1.2);
    EXPECT_EQ(Data->Crystals.Value(), crystals + 15) << "a used-up item takes no tap";

    // Killed right after the frame of the grant: the crystals and the used-up item are both stored.
    App.Step();
    NewRun();
    // This stores the starting record again, which puts the money back to 1000. The crystals and
    // the item's count lie outside that record, so they still show what the first run saved.
    ASSERT_TRUE(PlayAndOpen(true));
    EXPECT_EQ(Data->Crystals.Value(), crystals + 15);
    EXPECT_TRUE(CrystalItem(CashShopItemType::CrystalAds)->ForAdNotAvailableGo->IsActiveSelf());
}

// Tries the 90-crystal pack with 40 crystals, then with exactly 90, and follows the payment into
// the next run.
TEST_F(CashShop, AMoneyPackBoughtForCrystalsPaysAtTheLevelAndReachesTheRecordWithThePayment) {
    ASSERT_TRUE(PlayAndOpen(false));
    ASSERT_TRUE(MoneyTab()->IsShown()) << "the add-money button opens the money tab";
    // rfind with position 0 is a starts-with check; what follows the prefix is left open.
    EXPECT_EQ(MoneyTab()->MoneyContinentLabel->GetText().rfind("Money - ", 0), 0u);
    UIECashShopBaseItem* medium = MoneyItem(CashShopItemType::MoneyMedium); // 90 crystals
    UIECashShopBaseItem* booster = MoneyItem(CashShopItemType::BoosterSmall);
    EXPECT_EQ(booster->MiddleLabel->GetText(), "5 m");
    Data->Crystals.SetValue(40);
    App.Step();
    EXPECT_TRUE(medium->ForCrystalsNotEnoughGo->IsActiveSelf());
    EXPECT_FALSE(medium->ForCrystalsEnoughGo->IsActiveSelf());
    EXPECT_TRUE(booster->ForCrystalsEnoughGo->IsActiveSelf());
    App.StepFor(1.0);
    Shot("shop-money-not-enough");
    const double money = Money();
    ClickOn(medium->ForCrystalsButton);
    EXPECT_EQ(Data->Crystals.Value(), 40) << "not enough crystals buy nothing";
    EXPECT_DOUBLE_EQ(Money(), money);

    // Exactly the price, so this also pins the boundary: having 90 for a price of 90 is enough and
    // leaves 0.
    Data->Crystals.SetValue(90);
    EXPECT_TRUE(medium->ForCrystalsEnoughGo->IsActiveSelf()) << "the look follows the crystals at once";
    App.StepFor(0.6);
    Shot("shop-money-enough");
    // The pack pays what 100 crystals are worth although it costs 90, so do not expect the two
    // numbers to match.
    const double pack = Meta->CalculateMoneyForCrystals(100);
    EXPECT_EQ(medium->MiddleLabel->GetText(), UtilityCalculations::FormatDoubleLong(pack));
    ClickOn(medium->ForCrystalsButton);
    EXPECT_EQ(Data->Crystals.Value(), 0);
    EXPECT_NEAR(Money(), money + pack, 1e-6);
    const auto spent = AnalyticsLines("soft_currency", "sent");
    ASSERT_FALSE(spent.empty());
    // Spending is reported under the same event as earning, with a negative value.
    EXPECT_EQ(ParamsText(spent.back()), R"({"category":"shop","item_id":"MoneyMedium","value":-90})");

    App.Step();
    NewRun();
    // Hands the record the game itself saved back to the fixture. PlayAndOpen would not do here,
    // as it would overwrite that record with 1000 money.
    StoreRecord(0, engine::PlayerPrefs::GetString(MData::ContinentKey(0)));
    ASSERT_TRUE(Play());
    EXPECT_EQ(Data->Crystals.Value(), 0);
    EXPECT_NEAR(Money(), money + pack, 1.0) << "the record was saved with the payment";
}

TEST_F(CashShop, ADirectPackShowsTheSuccessPopupAndTabTimeIsReportedOnASwitch) {
    ASSERT_TRUE(PlayAndOpen(true));
    // Together with the half second after the opening click this makes about 8.4 seconds on the
    // crystals tab, inside the 5-10 range expected below.
    App.StepFor(7.9);
    ClickOn(Shop->TabButton(CashShopTabs::Money));
    const auto tabTime = AnalyticsLines("shop_tab_opened_for", "sent");
    ASSERT_EQ(tabTime.size(), 1u);
    EXPECT_EQ(ParamsText(tabTime[0]), R"({"crystals":"5-10"})");
    ClickOn(Shop->TabButton(CashShopTabs::Crystals));
    UIECashShopBaseItem* small = CrystalItem(CashShopItemType::CrystalsSmall);
    const int crystals = Data->Crystals.Value();
    ClickOn(small->DirectButton);
    // The crystals are there right after the click; the success popup is checked 1.2 seconds
    // later, so the payment does not wait for it.
    EXPECT_EQ(Data->Crystals.Value(), crystals + 80);
    App.StepFor(1.2);
    auto* success = tessmark::UIM::ResolveUIEntity<UIPCashShopSuccess>();
    ASSERT_TRUE(success->IsOpen.Value());
    Shot("shop-success-popup");
    ClickOn(success->CloseButton());
    App.StepFor(0.5);
    EXPECT_FALSE(success->IsOpen.Value());
    EXPECT_TRUE(Shop->IsOpen.Value());
    ClickOn(Shop->CloseButton());
    App.StepFor(0.5);
    EXPECT_FALSE(Shop->IsOpen.Value());
    // The next opening counts the first and shows the tab shown last.
    tessmark::TaskExtension::RunParallel(Shop->Show(CashShopTabs::LastOpened));
    EXPECT_TRUE(CrystalsTab()->IsShown());
    const auto opened = AnalyticsLines("shop_opened", "sent");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(ParamsText(opened[1]), R"({"open_number_in_session":1})");
}

TEST_F(CashShop, ASkinBoughtForCrystalsIsSelectedAndTheMapFollows) {
    ASSERT_TRUE(PlayAndOpen(true));
    ClickOn(Shop->TabButton(CashShopTabs::Skins));
    auto* tab = static_cast<UIECashShopTabSkins*>(Shop->Tab(CashShopTabs::Skins));
    ASSERT_TRUE(tab->IsShown());
    // One default skin of each kind is selected and unlocked from the start.
    for (CashShopItemType type : {CashShopItemType::CitySkinDefault, CashShopItemType::CarSkinDefault, CashShopItemType::ColorSchemeDefault}) {
        EXPECT_TRUE(tab->Item(type)->SelectedPartGo->IsActiveSelf()) << static_cast<int>(type);
        EXPECT_FALSE(tab->Item(type)->LockSpriteGO->IsActiveSelf());
    }
    UIECashShopSkinItem* one = tab->Item(CashShopItemType::CitySkinOne);   // 150 crystals
    UIECashShopSkinItem* two = tab->Item(CashShopItemType::CitySkinTwo);   // 400 crystals
    EXPECT_TRUE(one->LockSpriteGO->IsActiveSelf());
    EXPECT_TRUE(tab->Item(CashShopItemType::CitySkinThree)->CantPurchaseDescriptionGo->IsActiveSelf());
    // Lies between the two prices, so one skin is affordable and the other is not; buying the
    // first leaves 200 - 150 = 50.
    Data->Crystals.SetValue(200);
    App.Step();
    EXPECT_TRUE(one->ForCrystalsEnoughGo->IsActiveSelf());
    EXPECT_TRUE(two->ForCrystalsNotEnoughGo->IsActiveSelf());
    App.StepFor(0.6);
    Shot("shop-skins-locked");

    ClickOn(one->ForCrystalsButton);
    EXPECT_EQ(Data->Crystals.Value(), 50);
    EXPECT_EQ(Data->CurrentCitySkinId.Value(), 1001) << "a bought skin is selected";
    EXPECT_TRUE(Data->CashShopUnlockData.CitySkins.IsUnlocked(CashShopItemType::CitySkinOne));
    EXPECT_TRUE(one->SelectedPartGo->IsActiveSelf());
    EXPECT_FALSE(one->LockSpriteGO->IsActiveSelf());
    UIECashShopSkinItem* standard = tab->Item(CashShopItemType::CitySkinDefault);
    EXPECT_TRUE(standard->CanSelectPartGo->IsActiveSelf());
    // This event is looked up among the buffered lines, while the currency event below is among
    // the sent ones.
    const auto unlocked = AnalyticsLines("skin_unlock", "buffered");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(ParamsText(unlocked[0]),
              R"({"skin_type":"Skins","skin_name":"CitySkinOne","skin_rarity":"common","unlock_type":"specific_currency"})");
    EXPECT_EQ(ParamsText(AnalyticsLines("soft_currency", "sent").back()), R"({"category":"shop","item_id":"CitySkinOne","value":-150})");
    // The map wears the new skin.
    const SkinsConfig* skins = tessmark::Managers::Resolve<MConfig>()->Skins();
    CCity* city = City(0);
    App.StepFor(0.3);
    // The last argument is a zero-based grade index: the city is at grade 1, so its picture is
    // number 0.
    EXPECT_EQ(city->BuildingRenderer.Get()->GetSprite(),
              engine::SpriteCatalogue::Get(skins->FindCitySkin(1001)->GetCityGradeSprite(city->SetColor, city->SpriteSetNum, 0)));
    App.StepFor(0.6);
    Shot("shop-skins-selected");

    // Going back to an owned skin is a selection, not a purchase: the crystals are still 50 at the
    // end.
    ClickOn(standard->SelectButton);
    EXPECT_EQ(Data->CurrentCitySkinId.Value(), 1000);
    EXPECT_TRUE(one->CanSelectPartGo->IsActiveSelf());
    App.Step();
    NewRun();
    // No record is stored again here, so the checks below read what the previous run saved.
    ASSERT_TRUE(Play());
    EXPECT_EQ(Data->CurrentCitySkinId.Value(), 1000);
    EXPECT_TRUE(Data->CashShopUnlockData.CitySkins.IsUnlocked(CashShopItemType::CitySkinOne)) << "the unlock was saved";
    EXPECT_EQ(Data->Crystals.Value(), 50);
}

TEST_F(CashShop, AnUnreadableLastUseIsReportedByKeyAndTheAdItemStartsFull) {
    // Must be written before play starts, since the item's state is read from the preferences. The
    // key carries the same 101 as the ad item's count in the first test.
    engine::PlayerPrefs::SetString("shopItemLastUsed[101]", "not a date");
    engine::PlayerPrefs::SetInt("Crystals", 33);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayAndOpen(true));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "shopItemLastUsed[101]"));
    EXPECT_TRUE(CrystalItem(CashShopItemType::CrystalAds)->ForAdAvailableGo->IsActiveSelf());
    EXPECT_EQ(Data->Crystals.Value(), 33) << "the rest of the progress is kept";
}

} // namespace
} // namespace game::test
