/*
 * Runs mini missions in the real main scene and follows a slot from its stored keys to its
 * handler, its card and the claimed reward. The tests first store a continent record, and where
 * needed the slots, and then start the scene, because loading reads what is already stored. From
 * there events reach the handlers through pointer clicks, through changes to the game's data or by
 * executing the manager's events directly. Results are read back from three places that have to
 * agree: the handler's progress, the card's look and the PlayerPrefs keys.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/progression/CarTripDoneMission.h"
#include "game/progression/CityWithTotalRoadsCreatedMission.h"
#include "game/progression/MMissions.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MissionBase.h"
#include "game/progression/MissionHandler.h"
#include "game/progression/MoneyMission.h"
#include "game/screens/UIEMissionPanel.h"
#include "game/screens/UIEUpgradeButton.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "platform/ads/RewardedAds.h"
#include "framework/core/Operations.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/LaunchContinentGameplayOperation.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

// Continent 0 at level 3, where the missions unlock: cities 0 and 1 joined by a road.
std::string Record(double money) {
    // Doubled braces come out as single ones in the JSON, and the one plain pair takes the money.
    // A new field with a brace of its own has to double it too, or the format string breaks.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Level":3,"Money":{},"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}},{{"Grade":0}},{{"Grade":0}}],)"
                       R"("RoadsData":[{{"Grade":1,"City1":0,"City2":1}}]}})",
                       money);
}

// Key("MiniMissionIndex", 2) gives "MiniMissionIndex[2]". The error log names a bad slot in the
// same form, which the malformed-slot test relies on.
std::string Key(const char* name, int slot) { return fmt::format("{}[{}]", name, slot); }

// The shipped missions' places in MiniMissionsConfig.json.
constexpr int kCityUpgraded = 0;
// A stored slot and MissionIndex both hold this position in the list, so reordering the
// configuration changes what these tests store and expect.
constexpr int kRoadBuilt = 2;
constexpr int kSpeedUpgraded = 4;

// Missions and Panel belong to the running game and are filled by PlayAndLoad. A test that calls
// NewRun has to call PlayAndLoad again before it uses them or Card.
class MiniMissions : public PlayFixture {
protected:
    // The ad settings are reached through static calls rather than through the fixture, so they
    // are reset for each test. The screenshot folder has to exist before a test saves into it;
    // creating it again does no harm.
    void SetUp() override {
        PlayFixture::SetUp();
        platform::RewardedAds::ResetSettings();
        std::filesystem::create_directories("screenshots");
    }
    // Call this before the game starts. The reward is a position in the mission's own list of
    // possible rewards, not a global id. The count is written as an integer, which suits missions
    // that count events; money missions keep a float under the same key.
    static void StoreSlot(int slot, int mission, int reward, int count) {
        engine::PlayerPrefs::SetInt(Key("MiniMissionIndex", slot), mission);
        engine::PlayerPrefs::SetInt(Key("MiniMissionRewardIndex", slot), reward);
        engine::PlayerPrefs::SetInt(Key("MiniMissionData", slot), count);
        engine::PlayerPrefs::Save();
    }
    // Succeeds once there are three slots, slot 0 has a handler and the panel is open, within
    // three seconds. The null checks come first because the waiting condition dereferences both
    // pointers. The record must have reached the unlock level; a test that starts below it calls
    // Play directly, since this wait would run out.
    bool PlayAndLoad() {
        if (!Play()) return false;
        Missions = tessmark::Managers::Resolve<MMissions>();
        Panel = tessmark::UIM::ResolveUIEntity<UIPMiniMissions>();
        return Missions != nullptr && Panel != nullptr &&
               StepUntil([&] { return Missions->SlotCount() == 3 && Missions->Handler(0) != nullptr && Panel->IsOpen.Value(); }, 3.0);
    }
    // Cards 0 to 2 belong to the mission slots; card 3 is a surplus one that stays off unless a
    // test sets it up itself.
    UIEMissionPanel* Card(int slot) const { return Panel->MiniMissionsPanels[static_cast<size_t>(slot)]; }
    // The screen position is worked out at the moment of the click, so the control must already be
    // in place.
    void ClickRect(engine::RectTransform* rect) { Click(ScreenOf(rect)); }

    MMissions* Missions = nullptr;
    UIPMiniMissions* Panel = nullptr;
};

// The three slots cover different displays: a bar that starts empty, a mission without a bar and a
// bar that is half full. The large sum in the record pays for both the city grade and the speed
// upgrade bought below.
TEST_F(MiniMissions, MissionsCountTheWorldsEventsKeepTheirProgressAcrossARestartAndAreClaimedOnce) {
    StoreRecord(0, Record(1e6));
    StoreSlot(0, kRoadBuilt, 0, 0);
    StoreSlot(1, kSpeedUpgraded, 0, 0);
    StoreSlot(2, kCityUpgraded, 1, 1); // 1 of 2, for 10 crystals
    ASSERT_TRUE(PlayAndLoad());
    EXPECT_EQ(Missions->MissionIndex(0), kRoadBuilt);
    EXPECT_EQ(Card(0)->DescriptionText()->GetText(), "Build 5 roads");
    EXPECT_TRUE(Card(0)->ProgressBar()->IsActiveInHierarchy());
    EXPECT_FALSE(Card(1)->ProgressBar()->IsActiveInHierarchy()) << "a target of 1 has no bar";
    EXPECT_FLOAT_EQ(Card(2)->ProgressFill()->FillAmount, 0.5f);
    EXPECT_FALSE(Card(3)->GetGameObject()->IsActiveInHierarchy()) << "the surplus card is off";

    // A city grade bought with the pointer completes slot 2; the speed upgrade slot 1.
    Click(ScreenOf(City(1))); // city 0 stands under the cards
    // The popup gets time to open before its state is read and its button is clicked.
    App.StepFor(0.6);
    auto* popup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
    ASSERT_TRUE(popup->IsOpen.Value());
    // This purchase moves the stored count from 1 to the target of 2, so the card completes and
    // the key is expected to hold 2 without a further step.
    ClickRect(popup->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(Missions->Handler(2)->IsCompleted.Value());
    EXPECT_TRUE(Card(2)->IsCompletedLook());
    EXPECT_TRUE(Card(2)->RewardPart()->IsActiveInHierarchy());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Key("MiniMissionData", 2)), 2);
    auto* upgrades = tessmark::UIM::ResolveUIEntity<UIPUpgradeButtons>();
    ClickRect(upgrades->Button(UpgradeButtonType::Speed)->MainButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(Missions->Handler(1)->IsCompleted.Value());
    // The event is executed directly instead of building roads. Two of the five roads give 0.4,
    // which leaves the card uncompleted and gives the restart below a partial progress to bring
    // back.
    Missions->RoadBuilt.Execute();
    Missions->RoadBuilt.Execute();
    EXPECT_FLOAT_EQ(Card(0)->ProgressFill()->FillAmount, 0.4f);
    EXPECT_FALSE(Card(0)->IsCompletedLook());
    App.StepFor(0.7);
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/mission-cards.png"));

    // Quit and start again in the same data folder.
    engine::PlayerPrefs::Save();
    // The popup and the upgrade buttons looked up above belong to the run that ends here, so
    // nothing below uses them.
    NewRun();
    ASSERT_TRUE(PlayAndLoad());
    EXPECT_EQ(Missions->MissionIndex(0), kRoadBuilt);
    EXPECT_EQ(Missions->MissionIndex(1), kSpeedUpgraded);
    EXPECT_EQ(Missions->MissionIndex(2), kCityUpgraded);
    EXPECT_FLOAT_EQ(Missions->Handler(0)->Progress.Value(), 0.4f);
    EXPECT_TRUE(Missions->Handler(2)->IsCompleted.Value()) << "completion is stored";
    EXPECT_TRUE(Card(2)->IsCompletedLook());

    // Claimed with the pointer, twice: granted once, the slot's keys rewritten, its data gone.
    const int crystals = Data->Crystals.Value();
    App.StepFor(0.3);
    engine::RectTransform* claim = Card(2)->ClaimButton()->GetGameObject()->GetComponent<engine::RectTransform>();
    // The point is kept rather than worked out again, because the first click replaces the mission
    // on the card and the second tap has to land on the same spot.
    const engine::Vector2 at = ScreenOf(claim);
    Click(at);
    EXPECT_EQ(Data->Crystals.Value(), crystals + 10);
    Click(at);
    EXPECT_EQ(Data->Crystals.Value(), crystals + 10) << "a second tap claims nothing";
    const int drawn = engine::PlayerPrefs::GetInt(Key("MiniMissionIndex", 2), -1);
    const MissionType kind = Missions->Missions()[static_cast<size_t>(drawn)].Mission->Type();
    // The new mission is drawn, so either outcome is accepted. A money mission writes 0 as soon as
    // its handler exists, while a counting mission has no data key until it progresses. The
    // defaults of -1 tell a missing key from a stored 0.
    if (kind == MissionType::MoneyGained || kind == MissionType::MoneySpent)
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(Key("MiniMissionData", 2), -1.0f), 0.0f) << "a money mission stores from its creation";
    else
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key("MiniMissionData", 2))) << "the old progress is deleted";
    EXPECT_EQ(drawn, Missions->MissionIndex(2));
    // The new mission must differ from those in the two other slots. Drawing the city upgrade
    // again is not ruled out here.
    EXPECT_NE(drawn, kRoadBuilt);
    EXPECT_NE(drawn, kSpeedUpgraded);
    EXPECT_FALSE(Card(2)->IsCompletedLook());

    // Killed right after the claim: the crystals and the new slot are on disk, nothing repeats.
    NewRun();
    // Unlike before the first restart, the test does not call Save itself, so this passes on what
    // the claim has stored. If the old completion came back, the same reward could be claimed
    // twice.
    ASSERT_TRUE(PlayAndLoad());
    EXPECT_EQ(Data->Crystals.Value(), crystals + 10);
    EXPECT_FALSE(Missions->Handler(2)->IsCompleted.Value());
}

TEST_F(MiniMissions, MalformedStoredSlotsAreReportedByKeyAndTheOtherSlotsKeepTheirProgress) {
    StoreRecord(0, Record(0.0));
    StoreSlot(0, kRoadBuilt, 0, 3);
    // This has to follow StoreSlot, as it replaces the integer just written with a string. Each
    // slot gets a different fault: text as the mission index, a fraction as the count, and a
    // reward position beyond the list.
    engine::PlayerPrefs::SetString(Key("MiniMissionIndex", 0), "roads");
    StoreSlot(1, kSpeedUpgraded, 0, 0);
    engine::PlayerPrefs::SetFloat(Key("MiniMissionData", 1), 0.5f);
    StoreSlot(2, kCityUpgraded, 99, 1);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayAndLoad());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "MiniMissionIndex[0]"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "MiniMissionData[1]"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "MiniMissionRewardIndex[2]"));
    // Slot 2 keeps its mission and its progress, with a reward that exists.
    EXPECT_EQ(Missions->MissionIndex(2), kCityUpgraded);
    // The stored count of 1 out of 2 survives although the reward had to be replaced.
    EXPECT_FLOAT_EQ(Missions->Handler(2)->Progress.Value(), 0.5f);
    ASSERT_NE(Missions->Reward(2), nullptr);
    // The replacement must also be written back: a missing key would read as -1 and the stored 99
    // would fail the upper limit.
    const int reward = engine::PlayerPrefs::GetInt(Key("MiniMissionRewardIndex", 2), -1);
    EXPECT_GE(reward, 0);
    EXPECT_LT(reward, static_cast<int>(Missions->Missions()[kCityUpgraded].PossibleRewards.size()));
    // The three slots hold three different missions.
    EXPECT_NE(Missions->MissionIndex(0), Missions->MissionIndex(1));
    EXPECT_NE(Missions->MissionIndex(0), Missions->MissionIndex(2));
    EXPECT_NE(Missions->MissionIndex(1), Missions->MissionIndex(2));
    EXPECT_EQ(Data->CCData->Level, 3) << "the continent's progress is untouched";
}

TEST_F(MiniMissions, BelowTheUnlockLevelNoSlotIsWrittenAndReachingItDrawsThreeDistinctOnes) {
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Level":1})");
    ASSERT_TRUE(Play());
    // Half a second gives the manager the chance to write slots; without it the missing keys would
    // prove little.
    App.StepFor(0.5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key("MiniMissionIndex", i)));
    auto* panel = tessmark::UIM::ResolveUIEntity<UIPMiniMissions>();
    EXPECT_FALSE(panel->IsOpen.Value());
    // The level rises while the continent is being played, so the slots have to appear without a
    // restart.
    Data->TotalLevelsGained.SetValue(3);
    // The current continent is the one played: its slots load as the manager takes it.
    ASSERT_TRUE(StepUntil([&] { return engine::PlayerPrefs::HasKey(Key("MiniMissionIndex", 2)); }, 2.0));
    EXPECT_TRUE(panel->IsOpen.Value());
    const int a = engine::PlayerPrefs::GetInt(Key("MiniMissionIndex", 0));
    const int b = engine::PlayerPrefs::GetInt(Key("MiniMissionIndex", 1));
    const int c = engine::PlayerPrefs::GetInt(Key("MiniMissionIndex", 2));
    EXPECT_TRUE(a != b && a != c && b != c);
}

TEST_F(MiniMissions, KindsCountOnlyTheirEventsAndATargetOfZeroIsDoneWithoutANaN) {
    StoreRecord(0, Record(100.0));
    ASSERT_TRUE(PlayAndLoad());
    MissionAssetData roads;
    roads.Kind = "CityWithTotalRoadsCreatedMission";
    roads.TargetCount = 2;
    roads.TotalRoadsTarget = 3;
    CityWithTotalRoadsCreatedMission roadsMission(roads);
    // The handler is created by hand under its own key, which leaves the stored slots untouched
    // while it listens to the same events as they do.
    std::shared_ptr<MissionHandler> h = roadsMission.CreateHandler("TestRoads");
    // Of 4, 2 and 3 just the last one matches, so one of two cities is counted and the progress is
    // 0.5.
    for (int value : {4, 2, 3}) Missions->CityWithTotalRoadsCreated.Execute(value);
    EXPECT_FLOAT_EQ(h->Progress.Value(), 0.5f) << "only a city reaching exactly 3 roads counts";
    Missions->CityWithTotalRoadsCreated.Execute(3);
    EXPECT_TRUE(h->IsCompleted.Value());

    MissionAssetData money;
    money.RawAmount = 100;
    MoneyGainedMission gained(money);
    std::shared_ptr<MissionHandler> g = gained.CreateHandler("TestGained");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("TestGained")) << "stored from its creation";
    const double target = Meta->CalculateMoneyForCrystals(100);
    // The record starts with 100, so 50 can be spent. The step lets the change reach the handler
    // before the progress is read.
    Data->CCData->Money -= 50.0;
    App.Step();
    EXPECT_FLOAT_EQ(g->Progress.Value(), 0.0f) << "spending never lowers money gained";
    // Half the target is earned after the spending. The 50 spent is not subtracted from it, so
    // about 0.5 is expected.
    Data->CCData->Money += target * 0.5;
    App.Step();
    EXPECT_NEAR(g->Progress.Value(), 0.5f, 0.05f);

    // With a target of zero, dividing the count by the target would be 0/0, which is NaN. The
    // handler is instead complete with a progress of 1 from its creation, and a trip mission
    // writes no key for it.
    MissionAssetData trips;
    trips.TripsRawAmount = 0.0f;
    CarTripDoneMission none(trips);
    std::shared_ptr<MissionHandler> t = none.CreateHandler("TestTrips");
    EXPECT_TRUE(t->IsCompleted.Value());
    EXPECT_FLOAT_EQ(t->Progress.Value(), 1.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TestTrips"));
    // The braces matter: with MissionAssetData() in their place this line would declare a
    // function. Unlike the trip mission, a money mission does store its finished state, as 1.
    MoneyGainedMission zero(MissionAssetData{});
    std::shared_ptr<MissionHandler> z = zero.CreateHandler("TestZero");
    EXPECT_TRUE(z->IsCompleted.Value());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("TestZero", -1.0f), 1.0f);
}

TEST_F(MiniMissions, AConfigWithTooFewUsableMissionsFillsWhatItCanAndABadForcedIndexIsIgnored) {
    // The change goes into a copy, so whatever else shares the original configuration keeps its
    // values. It has to be in Options before Play.
    auto dev = std::make_shared<DevConfig>(*Options.Dev);
    dev->EnableDevPanel = true;
    Options.Dev = dev;
    // Level 1 keeps the missions locked during start-up, which leaves time to replace the
    // configuration before the first draw.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Level":1})");
    ASSERT_TRUE(Play());
    // The configuration as an edited asset would have it, before the missions unlock.
    auto* config = const_cast<MiniMissionsConfig*>(tessmark::Managers::Resolve<MConfig>()->MiniMissions());
    ASSERT_NE(config, nullptr);
    MiniMissionsConfig edited;
    edited.MinMissionsCount = 3;
    // The entries share one text key, so they differ just in their kind and rewards, the two
    // things under test.
    auto mission = [](const char* kind, std::vector<std::string> rewards) {
        MissionData d;
        d.Mission.Kind = kind;
        d.Mission.SingleCountDescriptionLoc = "MissionRoadBuiltOne";
        d.PossibleRewards = std::move(rewards);
        return d;
    };
    // Entry 1 fails on its reward and entry 2 on its kind, which leaves 0 and 3 for three slots.
    // Of the forced indices, 3 goes to slot 0 and 1 is refused; slot 1 then takes entry 0, and
    // slot 2 stays empty with index -1 and no handler.
    edited.Missions = {mission("RoadBuiltMission", {"GiftMoneySmall"}), mission("CityUpgradedMission", {"NoSuchGift"}),
                       mission("NoSuchMission", {"GiftMoneySmall"}), mission("SpeedUpgradedMission", {"GiftCrystalsSmall"})};
    edited.ForceSpecificMissions = true;
    edited.ForcedMissions = {3, 1};
    *config = edited;
    Data->TotalLevelsGained.SetValue(3);
    // PlayAndLoad is not used here, so the fields that Card needs are filled by hand.
    Missions = tessmark::Managers::Resolve<MMissions>();
    Panel = tessmark::UIM::ResolveUIEntity<UIPMiniMissions>();
    ASSERT_TRUE(StepUntil([&] { return Missions->Handler(0) != nullptr; }, 2.0)) << "drawing ends instead of hanging";
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Missions[1].PossibleRewards"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Missions[2].Mission.Kind"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "2 usable missions for 3 slots"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "ForcedMissions[1] = 1"));
    EXPECT_EQ(Missions->MissionIndex(0), 3) << "forced";
    EXPECT_EQ(Missions->MissionIndex(1), 0) << "the bad forced index is ignored: the one left is drawn";
    EXPECT_EQ(Missions->MissionIndex(2), -1);
    EXPECT_EQ(Missions->Handler(2), nullptr);
    EXPECT_FALSE(Card(2)->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(Card(1)->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(MiniMissions, LeavingForTheSelectionDropsTheSlotsAndComingBackToTheSameContinentLoadsThem) {
    StoreRecord(0, Record(0.0));
    StoreSlot(0, kRoadBuilt, 0, 2);
    ASSERT_TRUE(PlayAndLoad());
    ASSERT_EQ(Missions->MissionIndex(0), kRoadBuilt);
    // The operation is started without waiting for it, so the frames stepped below carry it
    // through.
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OpenContinentSelectionModeOperation>());
    ASSERT_TRUE(StepUntil([&] { return Missions->Handler(0) == nullptr; }, 2.0));
    App.StepFor(1.5);
    // The continent is the same one as before. A manager that reloaded just on a change to a
    // different continent would leave the slots empty here.
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<LaunchContinentGameplayOperation>(LaunchContinentGameplayOperationArgs{Played()}));
    ASSERT_TRUE(StepUntil([&] { return Missions->Handler(0) != nullptr; }, 6.0)) << "the continent just left loads its slots again";
    EXPECT_EQ(Missions->MissionIndex(0), kRoadBuilt);
    EXPECT_FLOAT_EQ(Missions->Handler(0)->Progress.Value(), 0.4f);
}

TEST_F(MiniMissions, ACardClaimsOnceComesBackUncompletedOnInitAndALevelGainedCounts) {
    StoreRecord(0, Record(0.0));
    ASSERT_TRUE(PlayAndLoad());
    int levels = 0;
    engine::CompositeDisposable bag;
    bag.Add(Missions->LevelGained.Subscribe([&] { ++levels; }));
    // The count is checked without a step in between, so the event has to fire within this
    // assignment.
    Data->TotalLevelsGained.SetValue(Data->TotalLevelsGained.Value() + 1);
    EXPECT_EQ(levels, 1);

    // The surplus card, set up by hand for a skin: no flight, the claim at once, and only once.
    UIEMissionPanel* card = Card(3);
    card->GetGameObject()->SetActive(true);
    std::shared_ptr<GiftBase> skin = GiftCatalogue::Get("GiftSkinCarDailyReward");
    ASSERT_NE(skin, nullptr);
    // A condition for the rest of the test: with a flight animation the claim could come later
    // than the check right after the clicks.
    EXPECT_FALSE(MGiftFxSpawn::HasAnimationForGiftType(skin->Type()));
    engine::CompositeDisposable group;
    int claims = 0;
    card->Init("Test", skin, true, group, [&] { ++claims; });
    card->UpdateView(0.3f, true);
    ASSERT_TRUE(card->RewardPart()->IsActiveInHierarchy());
    card->UpdateView(0.6f, true);
    EXPECT_FLOAT_EQ(card->ProgressFill()->FillAmount, 0.6f) << "the same state again changes only the fill";
    EXPECT_TRUE(card->IsCompletedLook());
    App.StepFor(0.3);
    const engine::Vector2 at = ScreenOf(card->ClaimButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    Click(at);
    Click(at);
    EXPECT_EQ(claims, 1);
    const engine::Color completed = card->Background()->GetColor();
    // The first setup's subscriptions are dropped before the card is set up again, so the old
    // claim callback does not stay connected beside the new one.
    group.Clear();
    card->Init("Again", skin, false, group, [&] { ++claims; });
    EXPECT_FALSE(card->IsCompletedLook());
    EXPECT_FALSE(card->RewardPart()->IsActiveInHierarchy());
    EXPECT_FALSE(card->ProgressBar()->IsActiveInHierarchy());
    EXPECT_NE(card->Background()->GetColor().g, completed.g) << "the not-completed colours are back";
    EXPECT_EQ(card->DescriptionText()->GetText(), "Again");
    // The claim callback refers to a local counter, so the group is cleared while that counter
    // still exists.
    group.Clear();
}

} // namespace
} // namespace game::test
