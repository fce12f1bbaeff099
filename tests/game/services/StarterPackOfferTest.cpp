/*
 * Plays the game from a prepared save and follows the starter pack offer from its start through
 * its countdown to its being taken or running out. A test that needs a running or ended offer
 * writes its status and start time to PlayerPrefs first and only then starts play, since the state
 * expected right after the start comes from those keys. From there taps and stepped time drive the
 * shop, the popup and the button. The checks compare three places that must agree: the panels, the
 * live values in Data and the stored keys.
 */
#include "game/services/SStarterPackOffer.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopItemType.h"
#include "game/config/MConfig.h"
#include "game/progression/MCashShop.h"
#include "game/screens/UIPCashShop.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPStarterPackOfferButton.h"
#include "game/screens/UIPStarterPackOfferPopup.h"
#include "game/services/MAds.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

constexpr int64_t kDay = 86'400;
// This is 604,800 seconds. The helpers below subtract it from the wanted time left to get a start
// time, so it has to equal the duration the game counts with, or the expected labels shift.
constexpr int64_t kDuration = 7 * kDay; // the shipped offer runs seven days

// Continent 0 at level 2, where the top bar's shop buttons show, with its two cities connected.
std::string Record(double money) {
    // In a fmt string doubled braces come out as single ones, so the lone {} after "Money" is the
    // only place an argument goes. A brace added to this JSON must be doubled too.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Money":{},"Level":2,"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}}],"RoadsData":[{{"Grade":1,"City1":0,"City2":1}}]}})",
                       money);
}

// Works in ticks so that fractions of a second survive, and keeps the Kind of the current time. A
// negative argument gives a moment in the past.
tessmark::DateTime SecondsFromNow(double seconds) {
    const tessmark::DateTime now = tessmark::DateTime::Now();
    return tessmark::DateTime(now.Ticks() + static_cast<int64_t>(seconds * tessmark::DateTime::TicksPerSecond), now.Kind());
}

class StarterPack : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Shot asserts that the file was written, so the folder is made before any test body runs.
        // An existing folder is left as it is.
        std::filesystem::create_directories("screenshots");
    }

    // Stores the record, starts play and resolves the panels and managers the tests use. Offer
    // keys have to be stored before this call. It answers with a bool so that the caller can wrap
    // it in ASSERT_TRUE and stop there; the pointers below are usable only after it returned true.
    bool PlayAtLevel2() {
        StoreRecord(0, Record(1000.0));
        if (!Play()) return false;
        Top = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
        Shop = tessmark::UIM::ResolveUIEntity<UIPCashShop>();
        Popup = tessmark::UIM::ResolveUIEntity<UIPStarterPackOfferPopup>();
        Button = tessmark::UIM::ResolveUIEntity<UIPStarterPackOfferButton>();
        CashShop = tessmark::Managers::Resolve<MCashShop>();
        Ads = tessmark::Managers::Resolve<MAds>();
        if (Top == nullptr || Shop == nullptr || Popup == nullptr || Button == nullptr || CashShop == nullptr || Ads == nullptr)
            return false;
        // The gameplay window's cross-fade and the delayed HUD panels.
        return StepUntil([this] { return Top->AddCrystalsButton()->GetGameObject()->IsActiveInHierarchy(); }, 3.0);
    }
    // A stored offer that runs with remaining seconds left.
    static void StoreRunningOffer(double remaining) {
        engine::PlayerPrefs::SetInt("StarterPackOfferStatus", static_cast<int>(StarterPackOfferStatusEnum::InProgress));
        // With 3600 seconds left the start lies 601,200 seconds in the past. With -3600 it lies
        // 608,400 seconds back, so the offer ended an hour ago although its stored status still
        // says InProgress.
        tessmark::DataManagerStore::WriteDateTime("StarterPackOfferStartTime", SecondsFromNow(remaining - static_cast<double>(kDuration)));
        engine::PlayerPrefs::Save();
    }
    // Goes through the button's place on the screen instead of running its handler, so the tap
    // takes the same way as a player's.
    void Tap(const engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    // A failed ASSERT in a void helper like this marks the test as failed but leaves only the
    // helper; the caller goes on with its next line.
    void OpenAndCloseTheShop() {
        Tap(Top->AddCrystalsButton());
        App.StepFor(0.5);
        ASSERT_TRUE(Shop->IsOpen.Value());
        Tap(Shop->CloseButton());
        App.StepFor(0.4);
        ASSERT_FALSE(Shop->IsOpen.Value());
    }
    // Lets a countdown tick pass, then places the start so the next tick finds remaining + 0.5 s
    // left: a whole second is shown whatever the frame the tick lands in.
    void LeaveAtNextTick(int64_t remaining) {
        // Waiting for the value to change puts the code just behind a tick, which leaves about a
        // whole second until the next one.
        const MCashShop::TimeSpan before = CashShop->TimeTillStarterPackOfferEnds.Value();
        ASSERT_TRUE(StepUntil([&] { return CashShop->TimeTillStarterPackOfferEnds.Value() != before; }, 1.5));
        // The end falls at now + remaining + 1.5 s. For 59 that is 60.5 s ahead, so the tick one
        // second later finds 59.5 s and shows 59.
        Data->StarterPackOfferStartTime.SetValue(SecondsFromNow(1.0 + static_cast<double>(remaining) + 0.5 - static_cast<double>(kDuration)));
        // Long enough to reach the next tick and too short for the one after it, which would
        // already show a second less.
        App.StepFor(1.05);
    }
    // The live value; StoredStatus reads what a later run would find. The two are checked
    // separately because a change could reach one and not the other.
    StarterPackOfferStatusEnum Status() const { return Data->StarterPackOfferStatus.Value(); }
    // The fallback -1 is no valid status, so a missing key cannot pass for one.
    static int StoredStatus() { return engine::PlayerPrefs::GetInt("StarterPackOfferStatus", -1); }
    void Shot(const char* name) { ASSERT_TRUE(Device.SaveScreenshot(std::string("screenshots/") + name + ".png")); }
    engine::Rect ButtonRect() const { return Button->Button()->GetGameObject()->GetComponent<engine::RectTransform>()->GetScreenRect(); }

    UIPInGameTopPanel* Top = nullptr;
    UIPCashShop* Shop = nullptr;
    UIPStarterPackOfferPopup* Popup = nullptr;
    UIPStarterPackOfferButton* Button = nullptr;
    MCashShop* CashShop = nullptr;
    MAds* Ads = nullptr;
};

TEST_F(StarterPack, TheFirstCloseOfTheShopStartsTheOfferASecondLaterWithItsPopup) {
    ASSERT_TRUE(PlayAtLevel2());
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Pending);
    EXPECT_FALSE(Button->IsOpen.Value());
    OpenAndCloseTheShop();
    // Together with the 0.4 s stepped after the closing tap this makes 0.8 s, still short of the
    // second.
    App.StepFor(0.4);
    EXPECT_FALSE(Popup->IsOpen.Value()) << "a second after the close, not before";
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Pending);
    App.StepFor(0.3);
    // Taken at about 1.1 s after the closing tap, in the middle between the check that found the
    // popup closed (0.8 s) and the one that finds it open (1.4 s). The activation is therefore
    // about 0.3 s away at most, which the tolerance of 0.4 s covers.
    const tessmark::DateTime started = tessmark::DateTime::Now();
    App.StepFor(0.3);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::InProgress);
    EXPECT_EQ(StoredStatus(), static_cast<int>(StarterPackOfferStatusEnum::InProgress));
    const int64_t storedStart =
        tessmark::DataManagerStore::ReadDateTime("StarterPackOfferStartTime", tessmark::DateTime()).Ticks();
    EXPECT_NEAR(static_cast<double>(storedStart - started.Ticks()) / tessmark::DateTime::TicksPerSecond, 0.0, 0.4)
        << "the start is the moment of activation";
    EXPECT_FALSE(Button->IsOpen.Value()) << "the button comes when the popup closes";

    // A second close of the shop in the same run starts nothing new.
    Tap(Popup->CloseButton());
    App.StepFor(0.5);
    // Compared tick for tick further down: a second activation would write a new start time even
    // if its popup were missed.
    const int64_t start = Data->StarterPackOfferStartTime.Value().Ticks();
    OpenAndCloseTheShop();
    App.StepFor(1.5);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_EQ(Data->StarterPackOfferStartTime.Value().Ticks(), start);
}

TEST_F(StarterPack, TheCountdownShowsHoursMinutesAndSecondsButNeverDays) {
    // An offer that began a minute ago, so its button is expected without a visit to the shop.
    StoreRunningOffer(static_cast<double>(kDuration) - 60.0);
    ASSERT_TRUE(PlayAtLevel2());
    ASSERT_TRUE(Button->IsOpen.Value()) << "a running offer's button comes with the gameplay window";
    struct Case {
        int64_t Remaining;
        const char* Shown;
    };
    // The first two rows have whole days in them, which must vanish from the label: 2 days, 3
    // hours, 4 minutes and 5 seconds read 03:04:05, not 51:04:05.
    const Case cases[] = {
        {6 * kDay + 23 * 3600 + 59 * 60 + 59, "23:59:59"},
        {2 * kDay + 3 * 3600 + 4 * 60 + 5, "03:04:05"},
        {59, "00:00:59"},
    };
    for (const Case& c : cases) {
        LeaveAtNextTick(c.Remaining);
        EXPECT_EQ(Button->TimerLabel()->GetText(), c.Shown) << c.Remaining;
    }
    Tap(Button->Button());
    App.StepFor(0.4);
    ASSERT_TRUE(Popup->IsOpen.Value()) << "the button reopens the popup";
    // Less than a second has been stepped since the last tick, so the popup cannot have got this
    // text from a tick of its own; it must fill the label when it opens.
    EXPECT_EQ(Popup->TimerText()->GetText(), "00:00:59") << "the popup shows the current time at once";
    // Moves the start while the popup is open, which shows that its label follows the ticks and is
    // not only set on opening.
    LeaveAtNextTick(6 * kDay + 23 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(Popup->TimerText()->GetText(), "23:59:59");
}

TEST_F(StarterPack, ClosingThePopupBringsTheButtonAndInterstitialsBackAtTheEndOfItsHide) {
    StoreRunningOffer(3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    EXPECT_FALSE(Ads->IsInterstitialAdsTemporaryDisabled().Value());
    Tap(Button->Button());
    App.StepFor(0.4);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_TRUE(Ads->IsInterstitialAdsTemporaryDisabled().Value()) << "no interstitial over the offer";
    // The rows show the three gifts as the catalogue describes them.
    EXPECT_FALSE(Popup->RewardDescriptionText(0)->GetText().empty());
    EXPECT_EQ(Popup->RewardDescriptionText(1)->GetText(), "100");
    EXPECT_FALSE(Popup->RewardDescriptionText(2)->GetText().empty());
    Shot("starter-pack-popup");

    Tap(Popup->CloseButton());
    // Steps past the whole hide, because the hold on interstitials and the return of the button
    // are both tied to its end.
    App.StepFor(0.6);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_FALSE(Ads->IsInterstitialAdsTemporaryDisabled().Value());
    EXPECT_TRUE(Button->IsOpen.Value());
    EXPECT_TRUE(Button->MainGo()->IsActiveSelf());
}

TEST_F(StarterPack, TakingTheOfferGrantsThePackAtOnceThenFliesItAndCloses) {
    StoreRunningOffer(3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    Tap(Button->Button());
    App.StepFor(0.4);
    ASSERT_TRUE(Popup->IsOpen.Value());
    // Both amounts are read before the tap, so the checks measure only what the pack adds.
    const int crystals = Data->Crystals.Value();
    const double money = Money();
    Tap(Popup->BuyButton());
    // Granted at once, before the icons fly; nothing is paid for it.
    EXPECT_EQ(Data->Crystals.Value(), crystals + 100);
    EXPECT_GT(Money(), money);
    EXPECT_GT(Meta->TimeTillBoosterEnds.Value().count(), 0);
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Purchased);
    EXPECT_FALSE(Button->MainGo()->IsActiveSelf()) << "the button goes with the offer";
    EXPECT_TRUE(Popup->IsOpen.Value()) << "the popup waits for the icons";
    Tap(Popup->BuyButton());
    EXPECT_EQ(Data->Crystals.Value(), crystals + 100) << "a second tap takes nothing more";
    App.StepFor(0.6);
    EXPECT_TRUE(Popup->IsOpen.Value()) << "the icons take 0.75 s and 0.15 s more";
    // In all 1.3 s since the first tap: 0.9 s for the icons and the rest for the popup's hide.
    App.StepFor(0.7);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_FALSE(Button->IsOpen.Value()) << "a taken offer shows no button";
}

TEST_F(StarterPack, ATakenOfferKeepsItsMoneyWhenTheGameIsKilledRightAfter) {
    StoreRunningOffer(3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    Tap(Button->Button());
    App.StepFor(0.4);
    const int crystals = Data->Crystals.Value();
    Tap(Popup->BuyButton());
    // Read with no step of the game in between, so it is the amount right after the grant.
    const double granted = Money();
    // No time is stepped between the tap and the new run. Only what was written during the tap
    // itself can be found again.
    NewRun();
    EXPECT_EQ(StoredStatus(), static_cast<int>(StarterPackOfferStatusEnum::Purchased));
    // Plain Play and not PlayAtLevel2, which would store the 1000-money record over the one this
    // test wants to read back. The button is resolved anew at the end because the member pointer
    // was set in the earlier run.
    ASSERT_TRUE(Play());
    EXPECT_NEAR(Money(), granted, 1.0) << "the record was written with the status";
    EXPECT_EQ(Data->Crystals.Value(), crystals + 100);
    EXPECT_FALSE(tessmark::UIM::ResolveUIEntity<UIPStarterPackOfferButton>()->IsOpen.Value());
}

TEST_F(StarterPack, AnOfferThatRanOutWhileAwayIsExpiredAtTheNextStartAndShowsNothing) {
    StoreRunningOffer(-3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Expired);
    EXPECT_EQ(StoredStatus(), static_cast<int>(StarterPackOfferStatusEnum::Expired));
    EXPECT_FALSE(Button->IsOpen.Value());
    OpenAndCloseTheShop();
    App.StepFor(1.5);
    EXPECT_FALSE(Popup->IsOpen.Value()) << "an ended offer never starts again";
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Expired);
}

TEST_F(StarterPack, AnOfferThatExpiresUnderItsOpenPopupCanStillBeTaken) {
    StoreRunningOffer(3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    Tap(Button->Button());
    App.StepFor(0.4);
    ASSERT_TRUE(Popup->IsOpen.Value());
    LeaveAtNextTick(0); // half a second left at this tick, past the end at the next
    EXPECT_EQ(Popup->TimerText()->GetText(), "00:00:00");
    // The tick before found half a second left, so the one inside this step finds the offer half a
    // second past its end.
    App.StepFor(1.0);
    ASSERT_EQ(Status(), StarterPackOfferStatusEnum::Expired);
    EXPECT_EQ(StoredStatus(), static_cast<int>(StarterPackOfferStatusEnum::Expired));
    ASSERT_TRUE(Popup->IsOpen.Value()) << "an open popup stays open";
    EXPECT_EQ(Popup->TimerText()->GetText(), "00:00:00") << "with its last time";
    const int crystals = Data->Crystals.Value();
    Tap(Popup->BuyButton());
    EXPECT_EQ(Data->Crystals.Value(), crystals + 100);
    EXPECT_EQ(Status(), StarterPackOfferStatusEnum::Purchased);
    App.StepFor(1.3);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_FALSE(Button->IsOpen.Value());
}

TEST_F(StarterPack, TheButtonStandsInTheRightColumnAndMovesLeftAtOnceWithNoAds) {
    StoreRunningOffer(2 * kDay + 3 * 3600.0 + 4 * 60.0 + 5.5);
    ASSERT_TRUE(PlayAtLevel2());
    ASSERT_TRUE(Button->IsOpen.Value());
    Meta->AddBoosterTime(600); // the right column with the booster timer over the offers' place
    App.StepFor(0.5);
    const float width = static_cast<float>(ScreenWidth);
    // Copied before the flag changes, as the place after it is judged against this one.
    const engine::Rect right = ButtonRect();
    EXPECT_GT(right.x, width / 2.0f) << "without no-ads it stands in the right column";
    Shot("starter-pack-button");

    Data->NoAdsPurchased.SetValue(true);
    // Read without stepping a frame: the move has to happen inside the SetValue call.
    const engine::Rect left = ButtonRect();
    EXPECT_LT(left.x + left.width, width / 2.0f) << "it moves as the flag changes";
    // Distances are given for a screen 1080 wide and scaled to the real one. The 330 units between
    // the two places become 165 pixels at a width of 540.
    EXPECT_NEAR(left.y, right.y + (840.0f - 510.0f) * width / 1080.0f, 2.0f) << "into the daily-rewards button's old place";
    App.StepFor(0.5);
    Shot("starter-pack-button-no-ads");
}

TEST_F(StarterPack, TheOfferPopupClosesTheCityPopupUnderIt) {
    StoreRunningOffer(3600.0);
    ASSERT_TRUE(PlayAtLevel2());
    auto* cityPopup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
    ASSERT_NE(cityPopup, nullptr);
    // The null check comes first because the city may not exist in the first frames polled.
    ASSERT_TRUE(StepUntil([this] { return City(1) != nullptr && !City(1)->ConnectedRoads.empty(); }, 2.0));
    Click(ScreenOf(City(1)));
    App.StepFor(0.6);
    ASSERT_TRUE(cityPopup->IsOpen.Value());
    // Starts the show without waiting for it; the steps that follow carry it to its end.
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPStarterPackOfferPopup>(true));
    App.StepFor(0.5);
    EXPECT_TRUE(Popup->IsOpen.Value());
    EXPECT_FALSE(cityPopup->IsOpen.Value());
}

TEST_F(StarterPack, UnreadableStoredOfferKeysAreLoggedByNameAndKeptAsTheyAre) {
    struct Case {
        const char* Key;
        const char* Text; // stored as text unless it is a number
        int Status;       // stored with it
        const char* Logged;
        bool ButtonShown;
    };
    const Case cases[] = {
        {"StarterPackOfferStatus", "7", 7, "the stored \"StarterPackOfferStatus\" 7 is none of 0 to 3", false},
        {"StarterPackOfferStatus", "soon", 0, "couldn't get correct data for int from key \"StarterPackOfferStatus\"", false},
        // An unreadable start counts from now: the offer still runs.
        {"StarterPackOfferStartTime", "yesterday", 1, "couldn't get correct data for date-time from key \"StarterPackOfferStartTime\"", true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Logged);
        // The first row uses the run that SetUp prepared. Later rows need a fresh one, since the
        // keys are read at the start of play.
        if (!first) NewRun();
        first = false;
        // Clears what the row before stored, so that each row has only its own keys.
        engine::PlayerPrefs::DeleteAll();
        // The Status column is written only for a row about another key. In the status rows Text
        // goes into that key, and Status is not used.
        if (std::string(c.Key) != "StarterPackOfferStatus")
            engine::PlayerPrefs::SetInt("StarterPackOfferStatus", c.Status);
        // The number is stored as an int, so it can be read but is out of range; the other texts
        // are strings where an int or a date-time is expected.
        if (std::string(c.Text) == "7")
            engine::PlayerPrefs::SetInt(c.Key, 7);
        else
            engine::PlayerPrefs::SetString(c.Key, c.Text);
        engine::PlayerPrefs::Save();
        ASSERT_TRUE(PlayAtLevel2());
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, c.Logged));
        EXPECT_EQ(Button->IsOpen.Value(), c.ButtonShown);
        // Lets at least one countdown tick pass, in which a running offer could overwrite the
        // unreadable text.
        App.StepFor(1.5);
        if (std::string(c.Text) == "7")
            EXPECT_EQ(engine::PlayerPrefs::GetInt(c.Key, -1), 7);
        else
            EXPECT_EQ(engine::PlayerPrefs::GetString(c.Key, ""), c.Text) << "the stored text survives until the offer changes";
    }
}

} // namespace
} // namespace game::test
