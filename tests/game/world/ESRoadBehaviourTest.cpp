/*
 * Checks how the road between two cities is laid out, grown, regraded and removed, and what
 * becomes of its cars meanwhile. Each of its two lanes is a scene object whose scale gives length
 * and width, paired with a view entity in the car world, and the tests read both. Setting
 * AdInProgress holds the cars still, so that only the change to the road acts on them.
 */
#include "game/world/ESRoadBehaviour.h"

#include "engine/core/Find.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCRoadView.h"
#include "tests/game/world/CarWorldFixture.h"

namespace game::test {
namespace {

using engine::Vector3;

class RoadBehaviour : public CarWorldFixture {
protected:
    ESRoadBehaviour* System() { return engine::FindObjectOfType<ESRoadBehaviour>(); }
    // A lane lies along its own x axis, so the x scale is its length and the y scale its width.
    static float Width(const RoadLane& lane) { return lane.SquareT.Get()->GetLocalScale().y; }
};

TEST_F(RoadBehaviour, EachLaneLiesOnTheRightOfItsDirectionShortenedAtBothCities) {
    ASSERT_TRUE(Play());
    RoadLane east, west;
    east.SquareT = engine::GameObject::Create("East")->GetTransform();
    west.SquareT = engine::GameObject::Create("West")->GetTransform();
    // Due east from (0, 0) to (10, 0): lane 1 lies below the line, lane 2 (back west) above it.
    System()->SetUpLane(east, {0.0f, 0.0f, -0.5f}, {10.0f, 0.0f, -0.5f}, 0.09f, 0.08f, 0.08f);
    System()->SetUpLane(west, {10.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -0.5f}, 0.09f, 0.08f, 0.08f);
    // Each lane is moved 0.09 to the right of its direction and cut by 0.08 at both ends: going
    // east, x runs from 0.08 to 10 - 0.08 = 9.92 at y -0.09. Going back west, the right-hand side
    // is y +0.09. The z of the two points is not kept.
    EXPECT_EQ(east.StartPos, Vector3(0.08f, -0.09f, 0.15f));
    EXPECT_EQ(east.EndPos, Vector3(9.92f, -0.09f, 0.15f));
    EXPECT_EQ(west.StartPos, Vector3(9.92f, 0.09f, 0.15f));
    EXPECT_EQ(west.EndPos, Vector3(0.08f, 0.09f, 0.15f));
    // The length is 9.92 - 0.08 = 9.84, and the object stands at the middle, (0.08 + 9.92) / 2 =
    // 5.
    EXPECT_NEAR(east.SquareT.Get()->GetLocalScale().x, 9.84f, 1e-5);
    EXPECT_NEAR(east.SquareT.Get()->GetPosition().x, 5.0f, 1e-5);
}

TEST_F(RoadBehaviour, ARebuiltRoadStandsAtItsWidthAndItsLaneViewsAreDrawn) {
    ASSERT_TRUE(Play());
    CPairedRoad* road = RoadBetween(0, 1);
    EXPECT_FLOAT_EQ(Width(road->Lane1), 0.08f);
    EXPECT_FLOAT_EQ(Width(road->Lane2), 0.08f);
    ASSERT_TRUE(World().Has<LCRoadView>(road->Lane1.ViewEntity));
    EXPECT_TRUE(World().Get<LCRoadView>(road->Lane1.ViewEntity).ShouldDraw);
    EXPECT_EQ(World().Get<LCRoadView>(road->Lane2.ViewEntity).Grade, 1);
    EXPECT_GT(road->TripIncome, 10.0);
}

TEST_F(RoadBehaviour, ANewRoadGrowsFromEachCityOverASecondAndNarrowsToItsGrade) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(tessmark::Managers::Resolve<MRoadBuilder>()->BuildNewRoad(City(0), City(2)));
    App.Step();
    CPairedRoad* road = RoadBetween(0, 2);
    ASSERT_NE(road, nullptr);
    App.Step();
    // Just after the start the lane is still wider than its final 0.08 and has hardly grown in
    // length.
    EXPECT_GT(Width(road->Lane1), 0.15f);
    EXPECT_LT(road->Lane1.SquareT.Get()->GetLocalScale().x, 0.5f);
    App.StepFor(1.1);
    EXPECT_FLOAT_EQ(Width(road->Lane1), 0.08f);
    EXPECT_NEAR(road->Lane1.SquareT.Get()->GetLocalScale().x, Vector3::Distance(road->Lane1.StartPos, road->Lane1.EndPos), 1e-5);
}

TEST_F(RoadBehaviour, AGradeChangeKeepsEachCarsShareOfItsLegAtTheNewSpeed) {
    ASSERT_TRUE(Play());
    CPairedRoad* road = RoadBetween(0, 1);
    ASSERT_TRUE(StepUntil([&] { return !road->AssignedCarsEntities.empty(); }, 3.0));
    const int car = road->AssignedCarsEntities[0];
    LCCarMovement& m = World().Get<LCCarMovement>(car);
    // m refers to the car's data in the world, so this puts the car itself half way along its leg.
    // The old travel time is copied below, because the change of grade replaces it.
    m.CurrentTravelTime = m.TravelTime * 0.5f;
    const float before = m.TravelTime;
    Ads->AdInProgress.SetValue(true); // the car holds still while the lanes change
    road->Grade.SetValue(2);
    App.StepFor(0.5);
    const LCCarMovement& after = World().Get<LCCarMovement>(car);
    // Grade 2 is driven 1.25 times as fast. A leg of 10 s would take 8 s, and a car 5 s into it
    // would then be 4 s in, still half way.
    EXPECT_NEAR(after.TravelTime, before / 1.25f, 1e-3);
    EXPECT_NEAR(after.CurrentTravelTime / after.TravelTime, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(Width(road->Lane1), 0.11f);
    EXPECT_EQ(World().Get<LCRoadView>(road->Lane1.ViewEntity).Grade, 2);
}

TEST_F(RoadBehaviour, ARemovedRoadShrinksWithItsCarsAndGivesEachCarBackOnlyToTheCityThatHoldsIt) {
    ASSERT_TRUE(Play());
    CPairedRoad* road = RoadBetween(0, 1);
    City(0)->Grade.SetValue(2); // two cars, and road 0-1 is city 0's only road
    ASSERT_TRUE(StepUntil([&] { return road->AssignedCarsEntities.size() >= 2; }, 6.0));
    Ads->AdInProgress.SetValue(true);
    // One car that no city of the road holds any more, as a car whose home let go of it.
    const int stray = road->AssignedCarsEntities[0];
    CCity* home = World().Get<LCCarMovement>(stray).ParentCity.Get();
    // The car leaves only its home's list. The road still lists it and its ParentCity still names
    // the home, so ParentCity alone does not tell whether a city holds the car.
    home->AssignedCarsEntities.erase(std::find(home->AssignedCarsEntities.begin(), home->AssignedCarsEntities.end(), stray));
    const int homeAvailable = home->AvailableCarsCount;
    CCity* other = home == City(0) ? City(1) : City(0);
    const int otherAvailable = other->AvailableCarsCount;
    // A copy, so that the ids can still be checked after the removal, whatever happens to the
    // road's own list.
    const std::vector<int> cars = road->AssignedCarsEntities;
    const int kept = cars[1];
    CCity* keptHome = World().Get<LCCarMovement>(kept).ParentCity.Get();

    road->Delete.Execute();
    // The record and the lookup lose the road at once, while its object and cars remain for the
    // shrinking. That is why the road pointer can still be used below.
    EXPECT_EQ(Data->CCData->FindRoad(0, 1), nullptr);
    EXPECT_EQ(RoadBetween(0, 1), nullptr);
    App.StepFor(0.25);
    ASSERT_TRUE(World().Has<LCCarDeletion>(kept));
    EXPECT_LT(World().Get<LCCarDeletion>(kept).OnDeletionScale, 1.0f);
    App.StepFor(0.4);
    for (int car : cars) EXPECT_FALSE(World().IsAlive(car));
    EXPECT_FALSE(road->GetGameObject()->IsActiveSelf());
    // The kept car went home; the stray one to nobody.
    const int keptBack = keptHome == home ? 1 : 0;
    // The kept car may come from either city, so the one car expected back is added to whichever
    // of the two is its home.
    EXPECT_EQ(home->AvailableCarsCount, homeAvailable + keptBack);
    EXPECT_EQ(other->AvailableCarsCount, otherAvailable + (keptHome == other ? 1 : 0));
}

} // namespace
} // namespace game::test
