/*
 * Plays continent 0 from a prepared save and checks the three upgrade buttons: their look by
 * money, purchases for money or for a rewarded advertisement, and the levels that result. Record
 * builds the save as JSON, PlayWith stores it, starts the game and waits for the panel, and the
 * test then presses buttons or writes money and steps the game before it reads the states. The
 * offer tests are timelines in game seconds, so an added step shifts all later checks. The last
 * test counts allocations; this define has to stay above the include to affect it.
 */
#define TESSMARK_READ_ALLOCATION_COUNT_ONLY
#include "tests/support/CountAllocations.h"

#include "engine/core/Transform.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "engine/ui/Text.h"
#include "framework/modules/MNetwork.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/MMissions.h"
#include "game/screens/UIEUpgradeButton.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "platform/ads/RewardedAds.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

// Continent 0 at level 1 (so the buttons show), with the given money and upgrade levels; one road
// whose cars pay, or none, so that the money stays where the test puts it.
std::string Record(double money, bool road = true, int speed = 0, int income = 0, int exp = 0) {
    // Doubled braces are fmt's escape for a literal brace, and the single pairs take the arguments
    // in order: money, speed, income, exp, road. Without a road RoadsData becomes an empty array.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Level":1,"Money":{},"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("SpeedUpgradeLevel":{},"IncomeUpgradeLevel":{},"ExpUpgradeLevel":{},)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}},{{"Grade":0}},{{"Grade":0}}],)"
                       R"("RoadsData":[{}]}})",
                       money, speed, income, exp, road ? R"({"Grade":1,"City1":0,"City2":1})" : "");
}

// The purchase test pairs its counters with these by index, so a change of order here has to be
// made there too.
constexpr UpgradeButtonType kTypes[] = {UpgradeButtonType::Speed, UpgradeButtonType::Income, UpgradeButtonType::Exp};

// Panel and Network are borrowed from the running game. Panel is set only by PlayWith, so a test
// that calls Play itself has to resolve the panel on its own.
class UpgradeButtons : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // These settings are static and outlive a test. Without the resets here and in TearDown, a
        // test that sets Loaded to false would leave the next one without advertisements.
        platform::RewardedAds::ResetSettings();
        std::filesystem::create_directories("screenshots");
    }
    void TearDown() override {
        platform::RewardedAds::ResetSettings();
        PlayFixture::TearDown();
    }
    // Returns false when the game does not start, or when the panel (2 s) or the first
    // advertisement (10 s) does not come in time. With rework false the offer cycle runs; with
    // true each button short of money is an offer while online.
    bool PlayWith(const std::string& record, bool rework = false) {
        StoreRecord(0, record);
        if (!Play()) return false;
        Panel = tessmark::UIM::ResolveUIEntity<UIPUpgradeButtons>();
        if (Panel == nullptr || !StepUntil([&] { return Panel->IsOpen.Value(); }, 2.0)) return false;
        // The mediation stand-in loads its first rewarded advertisement a moment after start-up.
        if (!StepUntil([] { return RewardedSettled(); }, 10.0)) return false;
        // The shipped features turn the rework on; the offer cycle runs without it.
        const FeaturesConfig* features = tessmark::Managers::Resolve<MConfig>()->Features();
        if (features->EnableUpgradesForAdRework != rework) {
            // The switch as the features asset would set it (each start reads its own copy), then
            // the panel shown again, as a change of window would.
            const_cast<FeaturesConfig*>(features)->EnableUpgradesForAdRework = rework;
            // The panel takes up the changed switch when it is shown again, and the 10 s to the
            // first offer count from this show, not from the start of the game. The tests'
            // timelines therefore begin about where PlayWith returns.
            tessmark::TaskExtension::RunParallel(Panel->Hide(false));
            tessmark::TaskExtension::RunParallel(Panel->Show(false));
            App.Step();
        }
        return Panel->IsOpen.Value();
    }
    // Clicks at the button's place on the screen instead of calling the purchase, so what the
    // current look does with a press is tested as well.
    void Press(UpgradeButtonType type) {
        Click(ScreenOf(Panel->Button(type)->MainButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    }
    int Level(UpgradeButtonType type) const {
        switch (type) {
        case UpgradeButtonType::Speed: return Data->CCData->SpeedUpgradeLevel;
        case UpgradeButtonType::Income: return Data->CCData->IncomeUpgradeLevel;
        case UpgradeButtonType::Exp: return Data->CCData->ExpUpgradeLevel;
        }
        // Reached only for a value outside the three types; no expected level is -1, so the
        // comparison fails.
        return -1;
    }
    // The price of the step up from the given level: Price(0) is the cost of reaching level 1,
    // Price(1) of reaching level 2.
    double Price(int level) const { return Meta->CalculateUpgradeButtonCost(level + 1); }
    UpgradeButtonState State(UpgradeButtonType type) const { return Panel->Button(type)->State; }
    int CountIn(UpgradeButtonState state) const {
        int n = 0;
        for (UpgradeButtonType t : kTypes) n += State(t) == state;
        return n;
    }
    // The module is resolved once and kept, as a later Resolve would not find it disabled. It
    // stays disabled for the rest of the test, so going back online is also just a value set here.
    void GoOffline(bool offline) {
        // Disabled (it leaves the registry then), it keeps the status set here.
        if (Network == nullptr) Network = tessmark::Managers::Resolve<tessmark::MNetwork>();
        ASSERT_NE(Network, nullptr);
        Network->SetEnabled(false);
        Network->Status.SetValue(offline ? tessmark::MNetwork::InternetStatus::NotReachable : tessmark::MNetwork::InternetStatus::Reachable);
    }

    UIPUpgradeButtons* Panel = nullptr;
    tessmark::MNetwork* Network = nullptr;
};

TEST_F(UpgradeButtons, BuyingForMoneyTakesThePriceRaisesTheLevelOnceAndTellsTheMissions) {
    // 1000 has to pay for all three first purchases and still cover a second price afterwards,
    // because each button is expected to be Enough after its purchase.
    ASSERT_TRUE(PlayWith(Record(1000.0)));
    for (UpgradeButtonType t : kTypes) {
        EXPECT_EQ(State(t), UpgradeButtonState::Enough);
        EXPECT_EQ(Panel->Button(t)->ProgressText()->GetText(), "100%");
        EXPECT_EQ(Panel->Button(t)->CostText()->GetText(), UtilityCalculations::FormatDoubleShort(Price(0)));
    }
    App.StepFor(0.6); // the show's pings have ended
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/upgrade-buttons-enough.png"));

    auto* missions = tessmark::Managers::Resolve<MMissions>();
    int speed = 0, income = 0, exp = 0;
    // Declared after the counters and so destroyed before them, which keeps the captured ints
    // alive for as long as the bag.
    engine::CompositeDisposable bag;
    bag.Add(missions->SpeedUpgraded.Subscribe([&] { ++speed; }));
    bag.Add(missions->IncomeUpgraded.Subscribe([&] { ++income; }));
    bag.Add(missions->ExperienceUpgraded.Subscribe([&] { ++exp; }));
    const int* counters[] = {&speed, &income, &exp};
    for (size_t i = 0; i < 3; ++i) {
        const UpgradeButtonType t = kTypes[i];
        SCOPED_TRACE(UpgradeButtonTypeName(t));
        const double before = Money();
        Press(t);
        EXPECT_EQ(Level(t), 1);
        EXPECT_NEAR(Money(), before - Price(0), 1e-9);
        EXPECT_EQ(*counters[i], 1);
        // Each level adds five points: 100% at level 0, 105% at level 1, 110% at level 2.
        EXPECT_EQ(Panel->Button(t)->ProgressText()->GetText(), "105%");
        EXPECT_EQ(Panel->Button(t)->CostText()->GetText(), UtilityCalculations::FormatDoubleShort(Price(1)));
        // Still affordable: bought again, it pings again, to 1.1 and back to exactly 1.
        EXPECT_EQ(State(t), UpgradeButtonState::Enough);
        // 0.12 s falls inside the ping, when the scale is clearly above 1. The exact 1 checked
        // after another 0.5 s shows that repeated pings leave no growth behind.
        App.StepFor(0.12);
        EXPECT_GT(Panel->Button(t)->GetTransform()->GetLocalScale().x, 1.03f);
        App.StepFor(0.5);
        EXPECT_FLOAT_EQ(Panel->Button(t)->GetTransform()->GetLocalScale().x, 1.0f);
    }
    // The check in the loop looks only at the button's own counter; the sum also catches a
    // purchase that was reported to a second one.
    EXPECT_EQ(speed + income + exp, 3);
    // Money exactly at a price is enough (the cars' income only adds to it); well short is not.
    Data->CCData->Money = 0.0;
    // Lets the buttons see the empty purse first, so that the Enough below comes from the new
    // amount and is not left over from before.
    App.StepFor(0.1);
    // All three buttons are at level 1 by now, so the same price applies to each.
    Data->CCData->Money = Price(1);
    App.Step();
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::Enough);
    Data->CCData->Money = 10.0;
    App.Step();
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::NotEnough);
    Press(UpgradeButtonType::Speed);
    EXPECT_EQ(Level(UpgradeButtonType::Speed), 1) << "a grey button buys nothing";
}

TEST_F(UpgradeButtons, ShortMoneyOffersOneButtonForAnAdEveryCycleAndAWatchedAdKeepsItsLevelAfterAKill) {
    ASSERT_TRUE(PlayWith(Record(0.0)));
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::NotEnough);
    App.StepFor(0.6);
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/upgrade-buttons-not-enough.png"));
    // With the 0.6 s above this makes 10.2 s since the show, just past the 10 s at which the first
    // offer comes.
    App.StepFor(9.6);
    ASSERT_EQ(CountIn(UpgradeButtonState::Ads), 1) << "one offer, 10 s after the show";
    // The cycle may pick any of the three, so the offered one is looked up. The starting value is
    // only a placeholder, as the ASSERT above has made sure that one matches.
    UpgradeButtonType offered = UpgradeButtonType::Speed;
    for (UpgradeButtonType t : kTypes)
        if (State(t) == UpgradeButtonState::Ads) offered = t;
    EXPECT_TRUE(Panel->Button(offered)->ForAdPart()->IsActiveInHierarchy());
    EXPECT_FALSE(Panel->Button(offered)->ForMoneyPart()->IsActiveInHierarchy());
    App.StepFor(0.6);
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/upgrade-buttons-ad.png"));
    // Money that now covers the price leaves the offer alone.
    Data->CCData->Money = Price(0);
    App.StepFor(0.1);
    EXPECT_EQ(State(offered), UpgradeButtonState::Ads);
    // Back to no money, so that the button turns grey after the purchase; with the price still in
    // hand it would be Enough.
    Data->CCData->Money = 0.0;
    App.StepFor(0.1);

    // The count runs on from earlier advertisements, so only the difference is compared.
    const int shown = platform::RewardedAds::ShownCount();
    const double money = Money();
    Press(offered);
    // A second press must neither show another advertisement nor raise the level twice, hence
    // exactly one more shown and level 1 below.
    Press(offered); // while the advertisement plays
    App.StepFor(2.5);
    EXPECT_EQ(platform::RewardedAds::ShownCount(), shown + 1);
    EXPECT_EQ(Level(offered), 1);
    EXPECT_GE(Money(), money) << "an advertisement takes no money (the cars still pay)";
    EXPECT_EQ(State(offered), UpgradeButtonState::NotEnough) << "the purchase ends the offer";

    NewRun();
    // Starts from what the first run left in storage. Storing a record again here would hide a
    // lost purchase.
    ASSERT_TRUE(Play());
    EXPECT_EQ(Level(offered), 1) << "the level bought for the advertisement was saved with it";
}

TEST_F(UpgradeButtons, AnOfferNotTakenEndsAfterItsTimeAndTheNextComesAfterTheCooldown) {
    ASSERT_TRUE(PlayWith(Record(0.0, false)));
    // Stops on the frame in which the offer appears, and the times below count from there: still
    // up at 14.8 s, gone at 15.2 s, none at 24.6 s, the next one up at 25.4 s.
    ASSERT_TRUE(StepUntil([&] { return CountIn(UpgradeButtonState::Ads) == 1; }, 10.5));
    App.StepFor(14.8);
    EXPECT_EQ(CountIn(UpgradeButtonState::Ads), 1) << "the offer lasts 15 s";
    App.StepFor(0.4);
    EXPECT_EQ(CountIn(UpgradeButtonState::Ads), 0);
    App.StepFor(9.4);
    EXPECT_EQ(CountIn(UpgradeButtonState::Ads), 0);
    App.StepFor(0.8);
    EXPECT_EQ(CountIn(UpgradeButtonState::Ads), 1) << "the next one 10 s after";
    // Without a loaded advertisement a pass offers nothing.
    platform::RewardedAds::Settings().Loaded = false;
    // The second offer is still up here. 25.4 s cover the rest of its 15 s and the 10 s cooldown,
    // so the next pass has come and gone without an offer.
    App.StepFor(15.2 + 10.2);
    EXPECT_EQ(CountIn(UpgradeButtonState::Ads), 0);
}

TEST_F(UpgradeButtons, WithTheReworkEveryShortButtonIsAnAdOfferWhileOnlineAndOnlyAnEarnedAdRaisesTheLevel) {
    ASSERT_TRUE(PlayWith(Record(0.0), true));
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::Ads);
    struct Case {
        const char* Name;
        bool Loaded;
        platform::RewardedAdOutcome Outcome;
        int Level;
    };
    // The cases share one run and levels add up, so the earned one has to stay last. The first has
    // Earned as its outcome to show that without a loaded advertisement the outcome does not
    // count.
    const Case cases[] = {{"no fill", false, platform::RewardedAdOutcome::Earned, 0},
                          {"closed early", true, platform::RewardedAdOutcome::Closed, 0},
                          {"failed to show", true, platform::RewardedAdOutcome::FailedToShow, 0},
                          {"earned", true, platform::RewardedAdOutcome::Earned, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        platform::RewardedAds::Settings().Loaded = c.Loaded;
        platform::RewardedAds::Settings().Result = c.Outcome;
        Press(UpgradeButtonType::Income);
        App.StepFor(2.5);
        EXPECT_EQ(Level(UpgradeButtonType::Income), c.Level);
        EXPECT_EQ(State(UpgradeButtonType::Income), UpgradeButtonState::Ads) << "short money stays an offer";
    }
    // Offline the short buttons are grey; back online, the next money change offers them again.
    GoOffline(true);
    // The buttons look at the connection when the money changes, so the amount is moved to have
    // them read the new status. It must differ from the last one and stay below the price.
    Data->CCData->Money = 1.0;
    App.StepFor(0.1);
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::NotEnough);
    GoOffline(false);
    App.StepFor(0.1);
    EXPECT_EQ(State(UpgradeButtonType::Speed), UpgradeButtonState::NotEnough) << "the status alone changes nothing";
    Data->CCData->Money = 2.0;
    App.StepFor(0.1);
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::Ads);
}

TEST_F(UpgradeButtons, BelowTheLevelThePanelWaitsAndTheFirstLevelGainedOpensIt) {
    // Written out by hand because Record fixes the level at 1 and PlayWith would fail waiting for
    // a panel that stays closed at level 0.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Level":0,"Money":5})");
    ASSERT_TRUE(Play());
    auto* panel = tessmark::UIM::ResolveUIEntity<UIPUpgradeButtons>();
    ASSERT_NE(panel, nullptr);
    App.StepFor(0.2);
    EXPECT_FALSE(panel->IsOpen.Value());
    // Far more than one level needs, so the check below asks for at least one level gained and not
    // for an exact number.
    Data->CCData->CurrentLevelProgress = 1e12; // a level gained
    ASSERT_TRUE(StepUntil([&] { return panel->IsOpen.Value(); }, 2.0));
    EXPECT_GE(Data->TotalLevelsGained.Value(), 1);
}

TEST_F(UpgradeButtons, AMalformedStoredUpgradeLevelIsNamedAndTheRestOfTheRecordIsKept) {
    std::string record = Record(500.0, true, 0, 2, 1);
    // This text has to match Record's output to the letter, with the speed level 0 passed above.
    // If it is not found, replace throws std::out_of_range.
    const std::string speed = R"("SpeedUpgradeLevel":0)";
    record.replace(record.find(speed), speed.size(), R"("SpeedUpgradeLevel":"fast")");
    ASSERT_TRUE(PlayWith(record));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "SpeedUpgradeLevel"));
    // The unreadable level falls back to 0 while the fields after it in the same record are still
    // read.
    EXPECT_EQ(Level(UpgradeButtonType::Speed), 0);
    EXPECT_EQ(Level(UpgradeButtonType::Income), 2);
    EXPECT_EQ(Level(UpgradeButtonType::Exp), 1);
    EXPECT_GE(Money(), 500.0);
    EXPECT_EQ(Panel->Button(UpgradeButtonType::Income)->ProgressText()->GetText(), "110%");
}

TEST_F(UpgradeButtons, AMoneyChangeThatChangesNoLookAndThePopupFollowingItsCityAllocateNothing) {
    ASSERT_TRUE(PlayWith(Record(1e9)));
    App.StepFor(0.6);
    // Taken after the show's pings, and only the difference counts, since the counter runs on
    // through the whole program.
    const long before = engine::test::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        Data->CCData->Money += 1.0;
        // Called directly and without stepping a frame, so that only the panel's own work is
        // counted. 1e9 plus 100 stays above every price, so no button has a reason to rewrite its
        // texts.
        Panel->UpdateAllUpgradeButtons(false);
    }
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    for (UpgradeButtonType t : kTypes) EXPECT_EQ(State(t), UpgradeButtonState::Enough);

    auto* popup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
    popup->ShowPopupForCity(*City(1));
    // Opening the popup may allocate; the new baseline is taken once that is over, so only
    // following the city is measured.
    App.StepFor(0.6);
    const long following = engine::test::AllocationCount();
    for (int i = 0; i < 100; ++i) popup->FollowCity();
    EXPECT_EQ(engine::test::AllocationCount() - following, 0);
}

} // namespace
} // namespace game::test
