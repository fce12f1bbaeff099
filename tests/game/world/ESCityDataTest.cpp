/*
 * Checks how a city's grade is tied to the saved record of its continent. When the city goes
 * active it takes the grade of the entry at its UniqueID, and later changes go back to that entry.
 * A city whose id lies outside the record logs an error and keeps its own grade.
 */
#include "game/world/ESCityData.h"

#include "tests/game/world/MainSceneFixture.h"

namespace game::test {
namespace {

using CityData = MainSceneFixture;

TEST_F(CityData, ACityTakesItsStoredGradeAndWritesEveryChangeBack) {
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],)"
                   R"("CitiesData":[{"Grade":2},{"Grade":1}]})");
    ASSERT_TRUE(Start());
    CContinent* c = Activate(0);
    App.StepFrames(2);
    CCity* city0 = c->CitiesById.TryGet(0);
    CCity* city2 = c->CitiesById.TryGet(2);
    EXPECT_EQ(city0->Grade.Value(), 2);
    EXPECT_EQ(c->CitiesById.TryGet(1)->Grade.Value(), 1);
    // The stored record names only two cities; the others get entries with grade 0, which is why
    // entry 2 exists for the write below.
    EXPECT_EQ(city2->Grade.Value(), 0);
    city2->Grade.SetValue(1);
    EXPECT_EQ(Data->CCData->CitiesData[2].Grade, 1);
}

TEST_F(CityData, ACityWithoutARecordEntryIsLoggedAndLeftUnbound) {
    ASSERT_TRUE(Start());
    CContinent* c = Activate(0);
    CCity* city = c->CitiesById.TryGet(3);
    // A city the record does not know, as a map edited after the save would give.
    city->GetGameObject()->SetActive(false);
    // Changed while the city is off, so that the new id is the one looked up when it goes active
    // again. The 40 entries end at index 39.
    city->UniqueID = 400;
    city->Grade.SetValue(2);
    city->GetGameObject()->SetActive(true);
    App.StepFrames(2);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "has UniqueID 400, outside the record's 40 cities (CitiesData)"));
    EXPECT_EQ(city->Grade.Value(), 2);
    city->Grade.SetValue(3);
    // Grade 3 is used nowhere else here, so its absence from the record shows that the unbound
    // city wrote to no entry.
    for (const CitySaveData& entry : Data->CCData->CitiesData) EXPECT_NE(entry.Grade, 3);
}

} // namespace
} // namespace game::test
