/*
 * Checks cost formulas, car speed, levels, boosters, keys, completion and away income against
 * worked numbers. Start comes first in each test, because the record, the managers and the configs
 * it uses are ready only then. Many tests write straight into the continent record and then step
 * frames, so that the economy manager notices the change, mirrors it into its observable values
 * and acts on it. Direct calls such as AddIncome change the record at once, without a frame.
 */
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/world/EconomyFixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DateTime.h"
#include "game/map/CPairedRoad.h"

#include <nlohmann/json.hpp>

namespace game::test {
namespace {

using engine::LogLevel;

// Both times are taken in UTC before subtracting, so the kind of the stored time does not matter.
// The division drops the fraction: 29.9 seconds ahead gives 29, which the callers' tolerance of
// one second covers.
int64_t SecondsAhead(const tessmark::DateTime& end) {
    return (end.ToUniversalTime().Ticks() - tessmark::DateTime::UtcNow().Ticks()) / tessmark::DateTime::TicksPerSecond;
}

TEST_F(EconomyFixture, FormulasMatchTheWorkedValues) {
    Start();
    Continent->ObjectsScale = 2.0f;
    struct Case {
        const char* what;
        float costExponent;
        std::function<double()> formula;
        double expected;
    };
    // The formulas are lambdas so that each runs only after its case has set the exponent. The
    // rounded base explains the level 2 rows: 2 x 1.11 = 2.22 rounds to 2, and 2 x 1850 - 1400 =
    // 2300, while base 3 gives 4150 and base 6 gives 9700. The trip pays 0.04 of the road's 6400
    // plus 10, about 266.
    const Case cases[] = {
        {"area opened second", 2.0f, [&] { return Meta->CalculateAreaUnlockCost(2); }, 300.0},
        {"area opened third", 2.0f, [&] { return Meta->CalculateAreaUnlockCost(3); }, 600.0},
        {"experience to level 1", 2.0f, [&] { return Meta->CalculateExpToLevel(1); }, 450.0},
        {"experience to level 2", 2.0f, [&] { return Meta->CalculateExpToLevel(2); }, 2300.0},
        {"experience to level 3", 2.0f, [&] { return Meta->CalculateExpToLevel(3); }, 6000.0},
        // 3 x 1.11 = 3.33 rounds to 3; 5 x 1.11 = 5.55 rounds to 6.
        {"experience base 3", 3.0f, [&] { return Meta->CalculateExpToLevel(2); }, 3.0 * 1850 - 1400},
        {"experience base 6", 5.0f, [&] { return Meta->CalculateExpToLevel(2); }, 6.0 * 1850 - 1400},
        {"start-area city to grade 2", 2.0f, [&] { Cities[0]->Grade.SetValue(1); return Meta->CalculateCityUpgradeCost(*Cities[0]); }, 150.0},
        // Areas opened first and fifth: n = 5, 2^4 = 16; 20 units at scale 2: 40 / 2 x 20 = 400.
        {"road first to fifth", 2.0f, [&] { return Meta->CalculateRoadCost(*Cities[1], *Cities[5]); }, 16.0 * 400.0},
        {"trip on that road", 2.0f, [&] { return Meta->CalculateTripMoney(*Cities[1], *Cities[5]); },
         16.0 * 400.0 * static_cast<double>(0.04f) + 10.0},
        {"global upgrade 3", 2.0f, [&] { return Meta->CalculateUpgradeButtonCost(3); }, 4.0 * 120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Core->CostExponent = c.costExponent;
        EXPECT_DOUBLE_EQ(c.formula(), c.expected);
    }
}

TEST_F(EconomyFixture, CarSpeedFollowsRoadGradeAndSpeedUpgrades) {
    Start();
    Continent->ObjectsScale = 2.0f;
    Record().SpeedUpgradeLevel = 2;
    CPairedRoad& road = *engine::GameObject::Create("Road")->AddComponent<CPairedRoad>();
    road.Grade.SetValue(1);
    // The base of 0.5 at scale 2 is 1.0, and two speed upgrades of 0.05 each raise it to 1.1.
    // Grade 1 adds nothing.
    EXPECT_FLOAT_EQ(Meta->GetCarVelocity(road), (0.5f * 2.0f) * (0.05f * 2.0f + 1.0f));
    road.Grade.SetValue(3);
    // Grade 3 is two steps above the first, so the factor is 0.25 x 2 + 1 = 1.5 and the speed 1.5
    // x 1.1 = 1.65.
    EXPECT_FLOAT_EQ(Meta->GetCarVelocity(road), (0.25f * 2.0f + 1.0f) * ((0.5f * 2.0f) * (0.05f * 2.0f + 1.0f)));
}

TEST_F(EconomyFixture, ALevelIsGainedOnlyAboveItsNeedAndTheRestIsDropped) {
    Start();
    ASSERT_DOUBLE_EQ(Meta->CCPointsToCompleteLevel, 450.0);
    // Exactly the needed 450 points is not enough: the level and the progress must both stay as
    // they are.
    Record().CurrentLevelProgress = 450.0;
    App.StepFrames(2);
    EXPECT_EQ(Record().Level, 0);
    EXPECT_DOUBLE_EQ(Record().CurrentLevelProgress, 450.0);

    // Twice the need still gains a single level. The surplus of 450 is lost instead of counting
    // towards the 2300 of the next level.
    Record().CurrentLevelProgress = 900.0;
    App.StepFrames(2);
    EXPECT_EQ(Record().Level, 1);
    EXPECT_DOUBLE_EQ(Record().CurrentLevelProgress, 0.0);
    EXPECT_EQ(Meta->CCLevelRx.Value(), 1);
    EXPECT_DOUBLE_EQ(Meta->CCPointsToCompleteLevel, 2300.0);
    // The level gained was saved with the record.
    const auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(MData::ContinentKey(0)));
    EXPECT_EQ(stored["Level"], 1);
}

TEST_F(EconomyFixture, MirrorsFollowTheRecordInOrderAndPastTheirThresholds) {
    Start();
    std::vector<std::string> order;
    engine::CompositeDisposable subscriptions;
    // Skip(1) drops the value delivered on subscribing, so the list records later changes only.
    subscriptions.Add(Meta->CCMoneyRx.Skip(1).Subscribe([&] { order.push_back("money"); }));
    subscriptions.Add(Meta->CCLevelRx.Skip(1).Subscribe([&] { order.push_back("level"); }));
    subscriptions.Add(Meta->CCKeysRx.Skip(1).Subscribe([&] { order.push_back("keys"); }));
    subscriptions.Add(Meta->CCCurrentLevelProgressRx.Skip(1).Subscribe([&] { order.push_back("progress"); }));
    const double money = Meta->CCMoneyRx.Value();
    // A gain of 0.05 is too small to be mirrored. The next 0.06 brings the gap to 0.11, measured
    // from the last mirrored value and not from the last frame, and that is enough.
    Record().Money += 0.05;
    Record().CurrentLevelProgress += 0.05;
    App.Step();
    EXPECT_TRUE(order.empty());
    Record().Money += 0.06;
    Record().CurrentLevelProgress += 0.06;
    Record().Level = 2;
    Record().Keys = 3;
    App.Step();
    // The order is that of the mirrors, not of the writes above, which set the progress before the
    // level and the keys.
    EXPECT_EQ(order, (std::vector<std::string>{"money", "level", "keys", "progress"}));
    EXPECT_DOUBLE_EQ(Meta->CCMoneyRx.Value(), money + 0.11);
}

TEST_F(EconomyFixture, EarlyGameBoostRaisesTripsOnlyBelowItsEndLevel) {
    Start();
    // The shipped curve is 1 at the start: the factor is 1 + 0.5 x 1.
    EXPECT_DOUBLE_EQ(Meta->AddIncomeWithExp(100.0), 150.0);
    EXPECT_DOUBLE_EQ(Record().CurrentLevelProgress, 150.0);

    // One level below the end the boost no longer adds anything. What remains is the income
    // upgrade, 0.05 x 2 + 1 = 1.1, so 100 pays 110. Experience gets the plain 100, because income
    // upgrades do not raise it, whereas the boost above raised both.
    Record().Level = Core->EarlyGameBoostEndLevel - 1;
    Record().IncomeUpgradeLevel = 2;
    Record().CurrentLevelProgress = 0.0;
    const double money = Record().Money;
    EXPECT_DOUBLE_EQ(Meta->AddIncomeWithExp(100.0), static_cast<double>(0.05f * 2.0f + 1.0f) * 100.0);
    EXPECT_DOUBLE_EQ(Record().Money - money, static_cast<double>(0.05f * 2.0f + 1.0f) * 100.0);
    EXPECT_DOUBLE_EQ(Record().CurrentLevelProgress, 100.0);
}

TEST_F(EconomyFixture, BoosterLengthensOrStartsAndDoublesGainsWhileItRuns) {
    Start();
    Meta->AddBoosterTime(30);
    EXPECT_NEAR(static_cast<double>(SecondsAhead(Data->TimeBoosterEnds.Value())), 30.0, 1.0);
    // A booster is still running, so the time is added to its end: 30 + 60 = 90 seconds.
    Meta->AddBoosterTime(60);
    EXPECT_NEAR(static_cast<double>(SecondsAhead(Data->TimeBoosterEnds.Value())), 90.0, 1.0);
    App.StepFrames(2);
    EXPECT_FLOAT_EQ(Meta->CurrentBoosterMultiplier(), 2.0f);
    EXPECT_GT(Meta->TimeTillBoosterEnds.Value(), MMeta::TimeSpan::zero());
    const double before = Record().Money;
    Meta->AddIncome(10.0);
    EXPECT_DOUBLE_EQ(Record().Money - before, 20.0);

    // Less than a whole second left counts as ended.
    Data->TimeBoosterEnds.SetValue(tessmark::DateTime(tessmark::DateTime::Now().Ticks() + tessmark::DateTime::TicksPerSecond * 6 / 10,
                                                      tessmark::DateTimeKind::Local));
    App.Step();
    EXPECT_FLOAT_EQ(Meta->CurrentBoosterMultiplier(), 1.0f);
    EXPECT_EQ(Meta->TimeTillBoosterEnds.Value(), MMeta::TimeSpan::zero());

    // After it ended, a new booster runs from now.
    App.AdvanceRealTime(5.0);
    Meta->AddBoosterTime(60);
    EXPECT_NEAR(static_cast<double>(SecondsAhead(Data->TimeBoosterEnds.Value())), 60.0, 1.0);
}

TEST_F(EconomyFixture, KeysFlyToTheTopBarWhenItIsThereAndCountForMissions) {
    Start();
    // KeyGained fires once per key, so the count must match the number of keys and not the number
    // of calls.
    int gained = 0;
    engine::Disposable counter = Missions->KeyGained.Subscribe([&] { ++gained; });
    Meta->AddKeys(2, nullptr);
    EXPECT_EQ(Record().Keys, 2);
    EXPECT_EQ(gained, 2);

    engine::GameObject* icon = engine::GameObject::Create("KeyIcon");
    // Without a target the keys were added at once. With one they are added only when the effect
    // arrives, here between 0.5 and 0.9 seconds after the call.
    tessmark::Managers::Resolve<MGiftFxSpawn>()->KeysTarget = icon->GetTransform();
    Meta->AddKeys(3, nullptr);
    App.StepFor(0.5);
    EXPECT_EQ(Record().Keys, 2);
    App.StepFor(0.4);
    EXPECT_EQ(Record().Keys, 5);
    EXPECT_EQ(gained, 5);
    // No keys: the effect still plays, nothing is added or counted.
    Meta->AddKeys(0, nullptr);
    App.StepFor(1.0);
    EXPECT_EQ(Record().Keys, 5);
    EXPECT_EQ(gained, 5);
    // The handler refers to a local variable, so the subscription must end before the test
    // returns.
    counter.Dispose();
    engine::Object::Destroy(icon);
}

TEST_F(EconomyFixture, ACompletedContinentIsMarkedAndReportedOnce) {
    Start();
    // Five connected cities are one short of completing this continent.
    Record().ConnectedCitiesCount = 5;
    Meta->CheckForContinentCompletion();
    EXPECT_FALSE(Record().Completed);
    Record().ConnectedCitiesCount = 6;
    Meta->CheckForContinentCompletion();
    // The second call finds the continent already completed and must not report it again.
    Meta->CheckForContinentCompletion();
    EXPECT_TRUE(Record().Completed);
    const std::vector<nlohmann::ordered_json> reported = AnalyticsLines("continent_completed", "buffered", "product");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["params"].begin().key(), Continent->Name);
}

TEST_F(EconomyFixture, LevelsGainedCountOverAllContinentsWhilePlaying) {
    Start();
    Record().Level = 3;
    App.Step();
    // Set below the level already in the record. Entering play must lift the total from 1 to 3.
    Data->TotalLevelsGained.SetValue(1);
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    App.StepFor(0.6);
    EXPECT_EQ(Data->TotalLevelsGained.Value(), 3);
    Record().Level = 4;
    App.Step();
    Record().Level = 2; // any change counts one
    App.Step();
    // The rise to 4 and the drop to 2 count one each: 3 + 1 + 1 = 5.
    EXPECT_EQ(Data->TotalLevelsGained.Value(), 5);
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentSelection);
    App.StepFor(0.6);
    // Back in the selection, a level change no longer counts.
    Record().Level = 3;
    App.Step();
    EXPECT_EQ(Data->TotalLevelsGained.Value(), 5);
}

TEST_F(EconomyFixture, AwayIncomeNeedsTheLastOpenedAreaAmongTheActiveOnes) {
    Start();
    Record().LastUnlockedArea = 1;
    Record().Level = 1;
    // 0.3 x 10 s x 2 cities x 2^(2-1).
    EXPECT_DOUBLE_EQ(Meta->CalculateOfflineIncome(10.0), static_cast<double>(0.3f) * 10.0 * 2.0 * 2.0);
    // No active area has this id, so the income is zero and an error is logged. With area 1 the
    // same ten seconds gave about 12.
    Record().LastUnlockedArea = 7;
    EXPECT_DOUBLE_EQ(Meta->CalculateOfflineIncome(10.0), 0.0);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "lastUnlockedArea[allAreas.FirstOrDefault(area => area.UniqueID == lastUnlockedAreaId)] is null!"));
}

} // namespace
} // namespace game::test
