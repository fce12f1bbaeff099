/*
 * Follows car trips from departure to pay on the playing main scene, by stepping frames and
 * reading the light world's components. A city sends a car along the lane that starts there; the
 * car pays at the far end, turns, waits and drives back, while the city, the road and the world
 * have to agree on which cars exist. All tests but the last call Play first, because the fixture's
 * helpers depend on what it resolves. The last one runs the systems in a bare scene without that
 * fixture.
 */
#include "game/world/ESCarSpawn.h"
#include "game/world/LSCarMovement.h"

#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/MGameplayTime.h"
#include "tests/game/world/CarWorldFixture.h"

#include <nlohmann/json.hpp>

namespace game::test {
namespace {

using engine::LogLevel;
using engine::Vector3;

using CarTrips = CarWorldFixture;

// Leaves out z, because cars and popups stand at another depth than the roads and cities they
// belong to.
float DistanceXY(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

TEST_F(CarTrips, StoredRoadsStandCarsLeaveEachArrivalPaysWithAPopupAndALevelSavesTheRecord) {
    ASSERT_TRUE(Play());
    ASSERT_EQ(City(1)->ConnectedRoads.size(), 2u);
    EXPECT_EQ(RoadBetween(0, 1)->Grade.Value(), 1);
    ASSERT_TRUE(StepUntil([&] { return !Cars().empty(); }, 2.0));
    const int trips = static_cast<int>(Cars().size());
    EXPECT_GE(trips, 1);

    int tripsDone = 0;
    engine::Disposable counter = Missions->CarTripDone.Subscribe([&] { ++tripsDone; });
    ASSERT_TRUE(StepUntil([&] { return tripsDone > 0; }, 10.0));
    EXPECT_GT(Data->CCData->Money, 100.0);
    // The popup stands over the city the car reached, 7 nearer the camera.
    ASSERT_FALSE(Popups().empty());
    const LCIncomeText& popup = World().Get<LCIncomeText>(Popups()[0]);
    bool overACity = false;
    for (int id : {0, 1, 2}) {
        const Vector3 at = City(id)->GetTransform()->GetPosition();
        if (DistanceXY(popup.StartPos, at) < 0.001f && std::abs(popup.StartPos.z - (at.z - 7.0f)) < 0.001f) overACity = true;
    }
    EXPECT_TRUE(overACity);

    // 440 of 450 and one boosted trip: a level, saved with the record.
    App.StepFrames(2);
    ASSERT_EQ(Data->CCData->Level, 1);
    // Read from the stored text and not from Data, because the live money can rise again after the
    // save.
    const double savedMoney = nlohmann::json::parse(engine::PlayerPrefs::GetString("CD[0]"))["Money"].get<double>();
    EXPECT_GT(savedMoney, 100.0);
    // Ends the subscription before the next run begins; its callback also refers to a local of
    // this test.
    counter.Dispose();

    // No record is stored by hand for the second run, so level, money and roads have to come from
    // what the first one saved.
    NewRun();
    ASSERT_TRUE(Start());
    Activate(0);
    EXPECT_EQ(Data->CCData->Level, 1);
    EXPECT_DOUBLE_EQ(Data->CCData->Money, savedMoney);
    EXPECT_EQ(Data->CCData->RoadsData.size(), 2u);
}

TEST_F(CarTrips, AtTheFarCityACarIsPaidTurnsAndStopsWithItsLegTimeKept) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([&] { return !Cars().empty(); }, 2.0));
    const int car = Cars()[0];
    // A copy, since the turn overwrites the start, the finish and the flag in the component
    // itself.
    const LCCarMovement start = World().Get<LCCarMovement>(car);
    EXPECT_FALSE(start.BackTrip);
    ASSERT_TRUE(StepUntil([&] { return World().Get<LCCarMovement>(car).BackTrip; }, 10.0));
    const LCCarMovement& m = World().Get<LCCarMovement>(car);
    EXPECT_EQ(m.Position, start.FinishPos); // clamped onto the end of the leg
    EXPECT_EQ(m.StartPos, start.BackTripStartPos);
    EXPECT_EQ(m.FinishPos, start.BackTripFinishPos);
    EXPECT_FLOAT_EQ(m.TravelTime, start.TravelTime);
    ASSERT_TRUE(World().Has<LCCarDelay>(car));
    // StepUntil returned as soon as the car had turned, so the stop still has its full length
    // here.
    EXPECT_FLOAT_EQ(World().Get<LCCarDelay>(car).Delay, start.BackTripDelay);
    // The stop ends, and the car drives home.
    ASSERT_TRUE(StepUntil([&] { return !World().Has<LCCarDelay>(car); }, 5.0));
    App.Step();
    EXPECT_GT(World().Get<LCCarMovement>(car).CurrentTravelTime, 0.0f);
}

TEST_F(CarTrips, WhileAnAdvertisementRunsNoCarLeavesMovesOrIsPaid) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([&] { return !Cars().empty(); }, 2.0));
    App.StepFor(0.5);
    const int car = Cars()[0];
    const LCCarMovement before = World().Get<LCCarMovement>(car);
    const size_t cars = Cars().size();
    const double money = Data->CCData->Money;
    const float timer = City(2)->CarDelayTimer;
    Ads->AdInProgress.SetValue(true);
    // 12 s is longer than the 10 s in which other tests expect an arrival, so a car that kept
    // moving would show in the money as well.
    App.StepFor(12.0);
    EXPECT_EQ(World().Get<LCCarMovement>(car).Position, before.Position);
    EXPECT_FLOAT_EQ(World().Get<LCCarMovement>(car).CurrentTravelTime, before.CurrentTravelTime);
    EXPECT_EQ(Cars().size(), cars);
    EXPECT_DOUBLE_EQ(Data->CCData->Money, money);
    EXPECT_FLOAT_EQ(City(2)->CarDelayTimer, timer);
    Ads->AdInProgress.SetValue(false);
    App.StepFor(0.2);
    EXPECT_GT(World().Get<LCCarMovement>(car).CurrentTravelTime, before.CurrentTravelTime);
}

TEST_F(CarTrips, ACarLeavesOnTheLaneThatStartsAtItsCity) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([&] { return !City(2)->AssignedCarsEntities.empty(); }, 3.0));
    // City 2 is the second city of road 1-2: its car starts on lane 2 and comes back on lane 1.
    const CPairedRoad* road = RoadBetween(1, 2);
    const LCCarMovement& m = World().Get<LCCarMovement>(City(2)->AssignedCarsEntities[0]);
    EXPECT_EQ(m.StartPos, road->Lane2.StartPos - Vector3(0.0f, 0.0f, 0.25f));
    EXPECT_EQ(m.BackTripStartPos, road->Lane1.StartPos - Vector3(0.0f, 0.0f, 0.25f));
    EXPECT_EQ(m.TripCity.Get(), City(1));
    EXPECT_EQ(City(2)->AvailableCarsCount, 0);
    EXPECT_EQ(City(2)->CarsInTransitionCount, 1);
    // Cars drive 0.5 units a second, so a lane 3 units long takes 6 s.
    EXPECT_NEAR(m.TravelTime, DistanceXY(m.StartPos, m.FinishPos) / 0.5f, 1e-4);
    EXPECT_DOUBLE_EQ(m.TripIncome, road->TripIncome);
}

TEST_F(CarTrips, ACityThatLeavesTakesItsCarsOffItsRoadsToo) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([&] { return !City(0)->AssignedCarsEntities.empty(); }, 3.0));
    const int car = City(0)->AssignedCarsEntities[0];
    CPairedRoad* road = RoadBetween(0, 1);
    ASSERT_EQ(std::count(road->AssignedCarsEntities.begin(), road->AssignedCarsEntities.end(), car), 1);
    // No frame is stepped after this, so the car has to leave the world and the road's list during
    // the deactivation itself.
    City(0)->GetGameObject()->SetActive(false);
    EXPECT_FALSE(World().IsAlive(car));
    EXPECT_EQ(std::count(road->AssignedCarsEntities.begin(), road->AssignedCarsEntities.end(), car), 0);
    EXPECT_EQ(City(0)->CarsInTransitionCount, 0);
}

TEST_F(CarTrips, AboveTheCapAnArrivalPaysWithoutAPopupAndOnlyIncomePopupsLowerTheCount) {
    ASSERT_TRUE(Play());
    Ads->AdInProgress.SetValue(true); // no cars of their own meanwhile
    IncomeText->MaxSpawnedTextCount = 2;
    LSCarMovement* movement = FastWorld->CarMovement();
    const Vector3 at = City(1)->GetTransform()->GetPosition();
    // Three payments against a cap of 2: the third makes no popup, yet the money has to pass 120,
    // which is what two payments of 10 would give.
    for (int i = 0; i < 3; ++i) movement->EnrollIncome(at, 10.0);
    EXPECT_EQ(Popups().size(), 2u);
    EXPECT_EQ(IncomeText->CurrentSpawnedTextCount, 2);
    EXPECT_GT(Data->CCData->Money, 100.0 + 2 * 10.0);

    // A popup that did not raise the count (as the emoji popups are made) does not lower it.
    const int emoji = World().NewEntity();
    LCIncomeText& text = World().Add<LCIncomeText>(emoji);
    text.TravelTime = 0.5f;
    App.StepFor(0.6);
    EXPECT_FALSE(World().IsAlive(emoji));
    EXPECT_EQ(IncomeText->CurrentSpawnedTextCount, 2);
    // After 1.2 s in all, both income popups have ended and the count is back from 2 to 0, which
    // makes room for the next one.
    App.StepFor(0.6);
    EXPECT_EQ(IncomeText->CurrentSpawnedTextCount, 0);
    movement->EnrollIncome(at, 10.0);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(CarTrips, PopupsRunOnScaledTimeNotOnTheGameplayClock) {
    ASSERT_TRUE(Play());
    const Vector3 at = City(1)->GetTransform()->GetPosition();
    IncomeText->SpawnIncomeText(at, 1.0);
    const int popup = Popups().back();
    // The time scale is global, so it has to return to 1. The check in between is an EXPECT, which
    // lets the test go on to that line even when it fails.
    engine::Time::SetTimeScale(0.0f);
    App.StepFor(2.0);
    EXPECT_TRUE(World().IsAlive(popup));
    engine::Time::SetTimeScale(1.0f);
    tessmark::Managers::Resolve<MGameplayTime>()->PauseTime();
    App.StepFor(1.2);
    EXPECT_FALSE(World().IsAlive(popup));
    tessmark::Managers::Resolve<MGameplayTime>()->ResumeTime();
}

TEST(CarSystemsAlone, WithoutTheirManagersDispatchAndTripsStayIdleAndSaySoOnce) {
    engine::test::TestApp app;
    engine::SceneManager::RegisterScene("Bare", [](engine::Scene& scene) {
        engine::GameObject* root = engine::GameObject::Create("Systems", &scene);
        root->AddComponent<ESCarSpawn>();
        root->AddComponent<MFastWorld>();
    });
    engine::SceneManager::LoadScene("Bare");
    // Real time moves 186 s in only six frames, so that waits measured on the real clock can run
    // out quickly.
    for (int i = 0; i < 6; ++i) {
        app.AdvanceRealTime(31.0);
        app.Step();
    }
    app.StepFor(1.0);
    EXPECT_EQ(app.CountLogs(LogLevel::Error) > 0, true);
    size_t dispatch = 0, trips = 0;
    for (const auto& line : app.Logs()) {
        if (line.Message.find("no car is sent") != std::string::npos) ++dispatch;
        if (line.Message.find("cars do not move") != std::string::npos) ++trips;
    }
    // Exactly one of each, although the systems were stepped through many frames: the message must
    // not repeat.
    EXPECT_EQ(dispatch, 1u);
    EXPECT_EQ(trips, 1u);
    engine::SceneManager::UnloadScene("Bare");
    app.Step();
}

} // namespace
} // namespace game::test
