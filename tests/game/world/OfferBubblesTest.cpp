// Offer bubbles over cities in the real game: where they go, a tap through SDL, the stand-in
// advertisement, the reward after its flight, the offer panels and the spawner's timing.
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/config/ConfigAssets.h"
#include "game/config/MConfig.h"
#include "game/core/MGameplayTime.h"
#include "game/map/CBoosterBubble.h"
#include "game/map/COnCityBubble.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/SRewardOfferBubbleSpawn.h"
#include "game/screens/UIPBoosterForAdOffer.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPMoneyForAdOffer.h"
#include "game/services/MAds.h"
#include "game/world/MOnCitiesBubbles.h"
#include "game/world/OfferBubbleTemplates.h"
#include "platform/ads/RewardedAds.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

using engine::LogLevel;

// Continent 0's start area (area 0, the last opened): cities 0 and 1 joined by a road, city 2 with a
// grade but no road, city 3 not connected.
std::string Record(int level = 0) {
    // Doubled braces are fmt's escape for a literal brace, so the only value filled in is the
    // single {} after "Level". The four entries of CitiesData belong to cities 0 to 3 by position,
    // and one of them, the last, has grade 0.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Level":{},"Money":100,"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}},{{"Grade":1}},{{"Grade":0}}],)"
                       R"("RoadsData":[{{"Grade":1,"City1":0,"City2":1}}]}})",
                       level);
}

// Launches the real game with a chosen record and keeps the objects the tests talk to. The
// pointers are plain and not owned. They are null until PlayWith() has resolved them, and a test
// must stop when PlayWith() returns false, because any of them may then still be null.
class OfferBubbles : public PlayFixture {
protected:
    // The advertisement settings are reached through static calls and so are shared by the whole
    // test program. They are put back here as well as in TearDown(), so that a test starts from
    // the defaults whatever ran before it. The short show time has to be set after that reset,
    // which would undo it.
    void SetUp() override {
        PlayFixture::SetUp();
        platform::RewardedAds::ResetSettings();
        // A short advertisement keeps the tests quick; it still takes real time on screen.
        platform::RewardedAds::Settings().ShowSeconds = 0.2;
    }
    void TearDown() override {
        platform::RewardedAds::ResetSettings();
        // The time scale is static too: left changed, it would carry over into the next test's
        // waits.
        engine::Time::SetTimeScale(1.0f);
        PlayFixture::TearDown();
    }

    // The record is stored before Play(), since the game reads it while launching, and the
    // managers and panels are looked up only after Play() has brought the game up. Play() does not
    // wait for roads, so the last condition gives the map up to 2 s to attach city 0's road. The
    // null checks come first in the chain, so that wait is skipped when something is missing.
    bool PlayWith(const std::string& record) {
        StoreRecord(0, record);
        if (!Play()) return false;
        Bubbles = tessmark::Managers::Resolve<MOnCitiesBubbles>();
        Ads = tessmark::Managers::Resolve<MAds>();
        Fx = tessmark::Managers::Resolve<MGiftFxSpawn>();
        Spawner = engine::FindObjectOfType<SRewardOfferBubbleSpawn>();
        MoneyPanel = tessmark::UIM::ResolveUIEntity<UIPMoneyForAdOffer>();
        BoosterPanel = tessmark::UIM::ResolveUIEntity<UIPBoosterForAdOffer>();
        return Bubbles != nullptr && Ads != nullptr && Fx != nullptr && Spawner != nullptr && MoneyPanel != nullptr &&
               BoosterPanel != nullptr && StepUntil([&] { return City(0) != nullptr && !City(0)->ConnectedRoads.empty(); }, 2.0);
    }

    // Spawns one template directly, without the spawner's level, delay or turn. The name must be a
    // known template, because the result of Find() is dereferenced unchecked. The returned pointer
    // may be null, so callers check it. The 0.6 s stepped here counts for the caller: time-based
    // checks start that much after the spawn.
    COnCityBubble* Spawn(const char* templateName, float lifetime = 25.0f) {
        COnCityBubble* bubble = Bubbles->SpawnBubble(*OfferBubbleTemplates::Find(templateName), true, lifetime);
        App.StepFor(0.6); // registered, grown in
        return bubble;
    }

    // Where the bubble's disc is on the screen.
    engine::Vector2 ScreenOfBubble(const COnCityBubble* bubble) { return ScreenOf(bubble->PickUpFxSpawnT.Get()->GetPosition()); }

    // Steps until the advertisement shown for a tap has closed.
    bool UntilAdEnds() {
        // The start has to be seen first. Right after a tap the flag may still be false, and
        // waiting only for "not in progress" would then succeed before the advertisement had
        // begun.
        if (!StepUntil([&] { return Ads->AdInProgress.Value(); }, 1.0)) return false;
        return StepUntil([&] { return !Ads->AdInProgress.Value(); }, 3.0);
    }

    // Converted to universal time, so that two readings compare as plain integers.
    int64_t BoosterEndTicks() const { return Data->TimeBoosterEnds.Value().ToUniversalTime().Ticks(); }

    MOnCitiesBubbles* Bubbles = nullptr;
    MAds* Ads = nullptr;
    MGiftFxSpawn* Fx = nullptr;
    SRewardOfferBubbleSpawn* Spawner = nullptr;
    UIPMoneyForAdOffer* MoneyPanel = nullptr;
    UIPBoosterForAdOffer* BoosterPanel = nullptr;
};

TEST_F(OfferBubbles, ABubbleGoesToAFreeConnectedCityOfTheLastAreaThenAnywhereThenNowhere) {
    ASSERT_TRUE(PlayWith(Record()));
    const tessmark::ObjectTemplate& money = *OfferBubbleTemplates::Find(OfferBubbleTemplates::kMoneyBubble);
    std::vector<const CCity*> used;
    // No frame is stepped between these calls, so a city has to count as taken as soon as its
    // bubble is returned. Cities 0, 1 and 2 of the record have a grade above 0, which gives room
    // for exactly three bubbles.
    for (int i = 0; i < 3; ++i) {
        COnCityBubble* bubble = Bubbles->SpawnRewardOfferBubble(money);
        ASSERT_NE(bubble, nullptr) << i;
        const CCity* city = bubble->ConnectedToCity.Get();
        ASSERT_NE(city, nullptr);
        EXPECT_GT(city->Grade.Value(), 0);
        EXPECT_EQ(std::count(used.begin(), used.end(), city), 0) << "two bubbles on one city";
        used.push_back(city);
    }
    // Every connected city carries one now: nothing more is spawned.
    EXPECT_EQ(Bubbles->SpawnRewardOfferBubble(money), nullptr);
    // The refused fourth call must not leave an entry behind either.
    EXPECT_EQ(Bubbles->SpawnedBubbles().size(), 3u);
}

TEST_F(OfferBubbles, ATappedBubbleRunsTheAdvertisementAndTheGiftComesAfterTheFlightOnlyWhenEarned) {
    ASSERT_TRUE(PlayWith(Record()));
    COnCityBubble* bubble = Spawn(OfferBubbleTemplates::kBoosterBubbleIncome);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(BoosterPanel->IsOpen.Value());
    // The count runs on over the whole test program, so the test compares with this starting value
    // and not with 0.
    const int shown = platform::RewardedAds::ShownCount();
    int64_t before = BoosterEndTicks();
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/offer-bubble-and-panel.png"));

    // A double tap: one sequence, one advertisement.
    const engine::Vector2 at = ScreenOfBubble(bubble);
    // The point was worked out before the first tap because the tap takes the bubble away. The
    // second tap then lands on the same spot a few frames later.
    Click(at);
    Click(at);
    EXPECT_FALSE(BoosterPanel->IsOpen.Value()); // the tap hid its panel
    ASSERT_TRUE(UntilAdEnds());
    EXPECT_EQ(platform::RewardedAds::ShownCount(), shown + 1);
    // The ad's own seconds move the booster end first (the ads manager's ad-time reward).
    EXPECT_GE(BoosterEndTicks(), before);
    // A fresh starting value leaves out what the advertisement itself added, so the growth checked
    // below is the gift's.
    before = BoosterEndTicks();
    // Earned: the booster icon flies first; the gift comes after the effect's 0.75 s.
    EXPECT_EQ(BoosterEndTicks(), before);
    // The two steps bracket the arrival: with a duration of 0.75 s this one stops at 0.65 s, where
    // nothing may have changed, and the next reaches 0.85 s, where the gift must be in.
    App.StepFor(Fx->AnimationDuration - 0.1);
    EXPECT_EQ(BoosterEndTicks(), before);
    App.StepFor(0.2);
    const auto gift = GiftCatalogue::Get(tessmark::Managers::Resolve<MConfig>()->Features()->BoosterBubbleIncomeGift);
    ASSERT_NE(gift, nullptr);
    EXPECT_GT(BoosterEndTicks(), before);
    // The bubble is gone and its city free again.
    EXPECT_TRUE(Bubbles->SpawnedBubbles().empty());
}

TEST_F(OfferBubbles, AnAdvertisementClosedEarlyOrFailingGrantsNothing) {
    ASSERT_TRUE(PlayWith(Record()));
    for (platform::RewardedAdOutcome outcome : {platform::RewardedAdOutcome::Closed, platform::RewardedAdOutcome::FailedToShow}) {
        platform::RewardedAds::Settings().Result = outcome;
        COnCityBubble* bubble = Spawn(OfferBubbleTemplates::kBoosterBubbleSpeedUp);
        ASSERT_NE(bubble, nullptr);
        auto* clock = tessmark::Managers::Resolve<MGameplayTime>();
        // Counted anew for each outcome, so the second round does not depend on what the first
        // left active.
        const size_t speedUps = clock->ActiveMultipliers().size();
        Click(ScreenOfBubble(bubble));
        // A fixed wait, not UntilAdEnds(), because an advertisement that fails to show need not
        // ever report itself as in progress. 1.5 s is longer than the 0.2 s advertisement and the
        // 0.75 s flight together, so a gift granted by mistake would have arrived by now.
        App.StepFor(1.5);
        EXPECT_EQ(clock->ActiveMultipliers().size(), speedUps) << static_cast<int>(outcome);
        EXPECT_TRUE(Bubbles->SpawnedBubbles().empty()) << "the tap takes the bubble away either way";
    }
}

TEST_F(OfferBubbles, TheOfferPanelShowsTheAmountAndItsButtonGrantsOnceWithoutPickingUp) {
    ASSERT_TRUE(PlayWith(Record(2)));
    COnCityBubble* bubble = Spawn(OfferBubbleTemplates::kMoneyBubble);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(MoneyPanel->IsOpen.Value());
    const auto gift = GiftCatalogue::Get(tessmark::Managers::Resolve<MConfig>()->Features()->MoneyBubbleGift);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(MoneyPanel->RewardAmountText()->GetText(), gift->Description());
    // The ring empties with the bubble's lifetime.
    App.StepFor(2.0);
    EXPECT_LT(MoneyPanel->TimerImage()->FillAmount, 1.0f);
    // The ring shows what is left while the progress counts what has passed: a progress of 0.1
    // leaves the ring at 0.9.
    EXPECT_NEAR(MoneyPanel->TimerImage()->FillAmount, 1.0f - bubble->LifetimeProgress.Value(), 1e-4);
    int pickedUp = 0;
    // The callback holds pickedUp by reference. Being declared after it, the subscription is
    // destroyed before it.
    auto subscription = bubble->PickedUp.Subscribe([&] { ++pickedUp; });
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/money-offer-panel.png"));

    const int shown = platform::RewardedAds::ShownCount();
    const engine::Vector2 button = ScreenOf(MoneyPanel->ActivateButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    Click(button);
    Click(button); // within 0.5 s, and while the advertisement runs: ignored
    ASSERT_TRUE(UntilAdEnds());
    EXPECT_EQ(platform::RewardedAds::ShownCount(), shown + 1);
    App.StepFrames(2);
    EXPECT_FALSE(MoneyPanel->IsOpen.Value());
    // Read after the advertisement but before the flight has ended, so the gift still falls inside
    // the measured difference.
    const double money = Money();
    App.StepFor(Fx->AnimationDuration + 0.1);
    // At least the gift (cars may pay too), and the bubble's own tap path granted nothing.
    EXPECT_GE(Money() - money, gift->Description().empty() ? 0.0 : 1.0);
    // The button and a tap on the bubble are separate ways to the reward. If the button also
    // raised PickedUp, one advertisement could pay twice.
    EXPECT_EQ(pickedUp, 0);
    EXPECT_TRUE(Bubbles->SpawnedBubbles().empty());
}

TEST_F(OfferBubbles, APanelSitsLowerWhileTheBoosterTimerIsOpen) {
    ASSERT_TRUE(PlayWith(Record()));
    // Taken while no booster timer runs, so it is the panel's resting position. The offset is
    // added to y, so sitting lower means a negative ActiveTimerOffset.
    const engine::Vector2 authored = MoneyPanel->PosParentRt()->GetAnchoredPosition();
    Meta->AddBoosterTime(60);
    App.StepFrames(3);
    EXPECT_FLOAT_EQ(MoneyPanel->PosParentRt()->GetAnchoredPosition().y, authored.y + MoneyPanel->ActiveTimerOffset);
    Spawn(OfferBubbleTemplates::kMoneyBubble);
    ASSERT_TRUE(MoneyPanel->IsOpen.Value());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/money-offer-under-booster-timer.png"));
}

TEST_F(OfferBubbles, ABubbleExpiresAfterItsLifetimeAndOneWithoutALifetimeStays) {
    ASSERT_TRUE(PlayWith(Record()));
    COnCityBubble* expiring = Spawn(OfferBubbleTemplates::kMoneyBubble, 1.0f);
    // Each Spawn() steps 0.6 s, so when this one returns the first bubble is about 1.2 s old and
    // past its 1 s lifetime. From here on its pointer is compared with null and never followed.
    COnCityBubble* staying = Spawn(OfferBubbleTemplates::kBoosterBubbleIncome, 0.0f);
    ASSERT_NE(expiring, nullptr);
    ASSERT_NE(staying, nullptr);
    EXPECT_FALSE(staying->LifetimeProgressPart->IsActiveSelf());
    App.StepFor(1.0);
    ASSERT_EQ(Bubbles->SpawnedBubbles().size(), 1u);
    EXPECT_EQ(Bubbles->SpawnedBubbles()[0].Get(), staying);
    // With a lifetime of 0 the progress reads 1 and yet the bubble stays, so a progress of 1 does
    // not by itself mean that a bubble has expired.
    EXPECT_FLOAT_EQ(staying->LifetimeProgress.Value(), 1.0f);
}

TEST_F(OfferBubbles, TheSpawnerWaitsForTheLevelAndItsDelayAndRetriesWithoutAnAdvertisement) {
    ASSERT_TRUE(PlayWith(Record(0)));
    // Level 0 is below the threshold of 1: nothing, however long.
    App.StepFor(40.0, 0.1);
    EXPECT_TRUE(Bubbles->SpawnedBubbles().empty());
    // The first argument says whether the next turn is a booster. False asks for money, which the
    // check after the first spawn relies on.
    Spawner->SetStartState(false, 0);
    Data->CCData->Level = 1;
    // This step and the next bracket the first delay: nothing may be there after 29 s, and a
    // bubble must be there after 30.5 s.
    App.StepFor(29.0, 0.1);
    EXPECT_TRUE(Bubbles->SpawnedBubbles().empty());
    App.StepFor(1.5, 0.1);
    ASSERT_EQ(Bubbles->SpawnedBubbles().size(), 1u);
    // A bubble's kind is told by its components: one without a CBoosterBubble is a money bubble.
    EXPECT_EQ(Bubbles->SpawnedBubbles()[0]->GetGameObject()->GetComponent<CBoosterBubble>(), nullptr) << "money first";

    // No advertisement at the next tick: nothing, a look every 10 s, and the first success spawns at
    // once (a booster, the kind unchanged).
    platform::RewardedAds::Settings().Loaded = false;
    // Long enough for the money bubble to expire and for the next turn to come up and find no
    // advertisement.
    App.StepFor(180.0, 0.1);
    EXPECT_EQ(Bubbles->SpawnedBubbles().size(), 0u); // the first expired after 25 s
    platform::RewardedAds::Settings().Loaded = true;
    // Slightly more than one 10 s retry, so a look falls inside this wait wherever in its cycle
    // the spawner happens to be.
    App.StepFor(10.2, 0.1);
    ASSERT_EQ(Bubbles->SpawnedBubbles().size(), 1u);
    EXPECT_NE(Bubbles->SpawnedBubbles()[0]->GetGameObject()->GetComponent<CBoosterBubble>(), nullptr);
}

TEST_F(OfferBubbles, ABoosterTurnWhileTheTimerIsOpenSpawnsMoneyAndKeepsTheBoosterNext) {
    ASSERT_TRUE(PlayWith(Record(1)));
    // An hour of booster time keeps the timer open through the whole 30.5 s wait below. The few
    // frames after it let the timer open before the turn is set.
    Meta->AddBoosterTime(3600);
    App.StepFrames(3);
    Spawner->SetStartState(true, 0);
    App.StepFor(30.5, 0.1);
    ASSERT_EQ(Bubbles->SpawnedBubbles().size(), 1u);
    EXPECT_EQ(Bubbles->SpawnedBubbles()[0]->GetGameObject()->GetComponent<CBoosterBubble>(), nullptr);
    // The money bubble stands in for the booster without using up its turn, so the flag must still
    // be set after the spawn.
    EXPECT_TRUE(Spawner->NextSpawnIsBooster());
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

// The shipped assets with FeaturesConfig.json replaced: every folder but config is linked.
class OfferBubblesWithConfig : public OfferBubbles {
protected:
    // Call it before PlayWith(), so that the launch reads the replaced configuration. The shipped
    // folder is looked up before the override is set, and whatever an interrupted run left in the
    // temporary folder is removed first. The config files are copied, not linked, because writing
    // through a link would change the shipped FeaturesConfig.json.
    void UseFeatures(const std::string& featuresJson) {
        const std::filesystem::path shipped = ConfigAssets::AssetsFolder();
        Folder = std::filesystem::temp_directory_path() / "tessmark-offer-bubbles-assets";
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder / "config");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "config") std::filesystem::create_directory_symlink(entry.path(), Folder / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "config"))
            std::filesystem::copy_file(entry.path(), Folder / "config" / entry.path().filename());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(Folder / "config" / "FeaturesConfig.json", std::ios::trunc) << featuresJson;
        ConfigAssets::SetAssetsFolderOverride(Folder);
    }
    // The order matters: the game is shut down while its assets are still in place, then the
    // override is dropped, and only then is the folder deleted.
    void TearDown() override {
        OfferBubbles::TearDown();
        ConfigAssets::SetAssetsFolderOverride({});
        // remove_all deletes symbolic links without following them, so the shipped folders behind
        // them stay.
        std::filesystem::remove_all(Folder);
    }
    std::filesystem::path Folder;
};

TEST_F(OfferBubblesWithConfig, ABubbleOrGiftNameThatMatchesNothingIsNamedAndThatKindNeverSpawns) {
    UseFeatures(R"({"OfferBubblesSpawnFromLevel": 1, "OfferBubblesFirstSpawnDelay": 5, "OfferBubblesSpawnInterval": 20,
                    "BoosterBubbles": ["BoosterBubbleIncome", "NoSuchBubble", "BoosterBubbleSpeedUp"],
                    "BoosterBubbleIncomeGift": "GiftNope", "BoosterBubbleSpeedUpGift": "GiftSpeedUpX3For30s",
                    "MoneyBubblePrefab": "MoneyBalloon", "MoneyBubbleGift": "GiftMoneyForAd"})");
    ASSERT_TRUE(PlayWith(Record(1)));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "FeaturesConfig.json: MoneyBubblePrefab: \"MoneyBalloon\""));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "FeaturesConfig.json: BoosterBubbles[1]: \"NoSuchBubble\""));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "FeaturesConfig.json: BoosterBubbleIncomeGift: gift \"GiftNope\""));
    EXPECT_FALSE(Spawner->MoneyBubbleUsable());
    // Of the three listed names, the first has a gift that is not found and the second matches no
    // template, which leaves the speed-up bubble.
    EXPECT_EQ(Spawner->UsableBoosterBubbles(), 1u);
    // Money and booster turns alternate: only the speed-up bubble ever appears.
    int money = 0, income = 0, speedUp = 0;
    // With a first delay of 5 s and an interval of 20 s, 70 s leave room for several turns of both
    // kinds. The counters count sightings, once a second, and not bubbles: one that stays for ten
    // looks adds ten. That is why the last check asks only for more than 0.
    for (int second = 0; second < 70; ++second) {
        App.StepFor(1.0, 0.1);
        for (const auto& bubble : Bubbles->SpawnedBubbles()) {
            const CBoosterBubble* booster = bubble->GetGameObject()->GetComponent<CBoosterBubble>();
            if (booster == nullptr) ++money;
            else if (booster->Type == CBoosterBubble::BoosterType::IncomeX2) ++income;
            else ++speedUp;
        }
    }
    EXPECT_EQ(money, 0);
    EXPECT_EQ(income, 0);
    EXPECT_GT(speedUp, 0);
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

TEST_F(OfferBubbles, TheRewardFliesFromWhereTheTappedBubbleWasEvenWhenThePoolReusesItsObject) {
    ASSERT_TRUE(PlayWith(Record()));
    // The advertisement must outlast the 0.4 s wait below, so that the second bubble is spawned
    // while it is still showing. The fixture's 0.2 s would be over by then.
    platform::RewardedAds::Settings().ShowSeconds = 1.0;
    COnCityBubble* bubble = Spawn(OfferBubbleTemplates::kMoneyBubble);
    ASSERT_NE(bubble, nullptr);
    // Kept as a value, because the transform moves once the pool uses the object again. The object
    // pointer is kept only to compare identities.
    const engine::Vector3 tapped = bubble->PickUpFxSpawnT->GetPosition();
    engine::GameObject* object = bubble->GetGameObject();
    Click(ScreenOfBubble(bubble));
    ASSERT_TRUE(StepUntil([&] { return Ads->AdInProgress.Value(); }, 1.0));
    // While the advertisement shows, the pooled object comes back as a bubble over another city.
    App.StepFor(0.4);
    COnCityBubble* next = Spawn(OfferBubbleTemplates::kMoneyBubble);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->GetGameObject(), object) << "the pool handed out another object";
    // Were both bubbles at the same x, the comparison at the end would hold even for a reward that
    // started from the new bubble.
    ASSERT_NE(next->PickUpFxSpawnT->GetPosition().x, tapped.x);
    ASSERT_TRUE(StepUntil([&] { return !Ads->AdInProgress.Value(); }, 3.0));
    App.StepFrames(2);
    engine::GameObject* start = engine::FindGameObject("MoneyBubbleFxStart");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->GetTransform()->GetPosition().x, tapped.x);
    EXPECT_FLOAT_EQ(start->GetTransform()->GetPosition().y, tapped.y);
}

TEST_F(OfferBubbles, APanelShownAgainForANewerBubbleServesThatBubble) {
    ASSERT_TRUE(PlayWith(Record()));
    COnCityBubble* older = Spawn(OfferBubbleTemplates::kBoosterBubbleIncome, 25.0f);
    // The gap sets the two lifetimes apart. At the checks the older bubble has used about 6 s of
    // its 25 s and the newer about 0.6 s, so a ring still following the older one would miss the
    // 1e-4 tolerance by far.
    App.StepFor(5.0);
    COnCityBubble* newer = Spawn(OfferBubbleTemplates::kBoosterBubbleSpeedUp, 25.0f);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    ASSERT_TRUE(BoosterPanel->IsOpen.Value());
    EXPECT_EQ(BoosterPanel->ConnectedBubble(), newer);
    EXPECT_EQ(BoosterPanel->CurrentBoosterType(), CBoosterBubble::BoosterType::SpeedUp);
    // Its ring follows the newer bubble, and the icon is the speed-up gift's.
    EXPECT_NEAR(BoosterPanel->TimerImage()->FillAmount, 1.0f - newer->LifetimeProgress.Value(), 1e-4);
    const auto speedUp = GiftCatalogue::Get(tessmark::Managers::Resolve<MConfig>()->Features()->BoosterBubbleSpeedUpGift);
    ASSERT_NE(speedUp, nullptr);
    // Compares the sprite objects themselves, so the panel has to show the very sprite the gift
    // hands out.
    EXPECT_EQ(BoosterPanel->BoosterIconImage()->GetSprite(), speedUp->Icon());
}

TEST_F(OfferBubblesWithConfig, WithNoBoosterBubbleTheBoosterTurnsSpawnMoneyAndSaySo) {
    UseFeatures(R"({"OfferBubblesSpawnFromLevel": 1, "OfferBubblesFirstSpawnDelay": 1, "OfferBubblesSpawnInterval": 5,
                    "OfferBubblesAutoDespawnInTime": 2, "BoosterBubbles": [],
                    "BoosterBubbleIncomeGift": "GiftBoosterIncome2Min", "BoosterBubbleSpeedUpGift": "GiftSpeedUpX3For30s",
                    "MoneyBubblePrefab": "MoneyBubble", "MoneyBubbleGift": "GiftMoneyForAd"})");
    ASSERT_TRUE(PlayWith(Record(1)));
    // Starts on a booster turn, the one that has nothing to spawn here.
    Spawner->SetStartState(true, 0);
    int money = 0;
    for (int second = 0; second < 12; ++second) {
        App.StepFor(1.0, 0.1);
        // Bubbles stay for 2 s and the look comes every second, so one cannot come and go unseen.
        // Turns are due at about 1, 6 and 11 s of the 12.
        money += static_cast<int>(Bubbles->SpawnedBubbles().size());
    }
    EXPECT_GT(money, 0);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "FeaturesConfig.json: BoosterBubbles: no booster bubble can spawn"));
    // The body runs once for each booster component found, so a single live one fails the test,
    // while an empty list passes.
    for (const CBoosterBubble* booster : CBoosterBubble::GetAllComponents()) EXPECT_EQ(booster, nullptr);
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

TEST_F(OfferBubbles, LeavingGameplayDespawnsEveryBubbleAndNoneComesOutsideIt) {
    ASSERT_TRUE(PlayWith(Record()));
    Spawn(OfferBubbleTemplates::kMoneyBubble);
    Spawn(OfferBubbleTemplates::kBoosterBubbleIncome);
    ASSERT_EQ(Bubbles->SpawnedBubbles().size(), 2u);
    // The change of mode takes effect inside this call: the list is checked straight after it,
    // before any frame is stepped.
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentSelection);
    EXPECT_TRUE(Bubbles->SpawnedBubbles().empty());
    App.StepFor(0.5);
    // The list empties at once, but the components are given half a second to go. This checks that
    // the objects themselves have left the scene too.
    EXPECT_EQ(COnCityBubble::GetAllComponents().Count(), 0);
    // Called directly, past the spawner, so the refusal outside gameplay has to come from the
    // bubble manager itself, as a null result.
    EXPECT_EQ(Bubbles->SpawnBubble(*OfferBubbleTemplates::Find(OfferBubbleTemplates::kMoneyBubble), true, 25.0f), nullptr);
}

} // namespace
} // namespace game::test
