/*
 * Builds roads between the cities of an activated continent and checks that saved records, road
 * objects, the cities' road lists and mission events agree. New roads go through BuildNewRoad;
 * stored ones are rebuilt from a record put in place before the scene starts. A road is known by
 * its pair of cities in either order, so a second road between the same two is refused.
 */
#include "game/world/MRoadBuilder.h"

#include "game/core/MPool.h"
#include "game/progression/MMissions.h"
#include "tests/game/world/MainSceneFixture.h"

#include <vector>

namespace game::test {
namespace {

using engine::LogLevel;

class RoadBuilder : public MainSceneFixture {
protected:
    // Returns null when the scene does not start, and then Builder and Missions stay null too.
    // Callers must check the result before using either.
    CContinent* StartOn(int id) {
        if (!Start()) return nullptr;
        CContinent* c = Activate(id);
        // Stored roads are rebuilt one frame after activation, so two frames leave that work
        // behind.
        App.StepFrames(2);
        Builder = tessmark::Managers::Resolve<MRoadBuilder>();
        Missions = tessmark::Managers::Resolve<MMissions>();
        return c;
    }
    CCity* City(CContinent* c, int id) { return c->CitiesById.TryGet(id); }

    MRoadBuilder* Builder = nullptr;
    MMissions* Missions = nullptr;
};

TEST_F(RoadBuilder, ANewRoadGetsItsRecordItsCitiesAndThenTheMissionsInOrder) {
    CContinent* c = StartOn(0);
    ASSERT_NE(c, nullptr);
    CCity* a = City(c, 0);
    CCity* b = City(c, 1);
    // Built before the journal listens. It gives the two ends of the next road different totals, 2
    // for a and 1 for b, so the order of the last two entries can be told.
    ASSERT_TRUE(Builder->BuildNewRoad(a, City(c, 2)));
    std::vector<std::string> journal;
    engine::CompositeDisposable watch;
    // The size is read while the event fires, so the entry also shows that the road is already in
    // the city's list by then.
    watch.Add(a->ConnectedNewRoad.Subscribe([&] { journal.push_back("A road " + std::to_string(a->ConnectedRoads.size())); }));
    watch.Add(b->ConnectedNewRoad.Subscribe([&] { journal.push_back("B road " + std::to_string(b->ConnectedRoads.size())); }));
    watch.Add(Missions->RoadBuilt.Subscribe([&] { journal.push_back("RoadBuilt"); }));
    watch.Add(Missions->CityWithTotalRoadsCreated.Subscribe([&](int n) { journal.push_back("Total " + std::to_string(n)); }));

    ASSERT_TRUE(Builder->BuildNewRoad(a, b));
    EXPECT_EQ(journal, (std::vector<std::string>{"A road 2", "B road 1", "RoadBuilt", "Total 2", "Total 1"}));
    ASSERT_EQ(Data->CCData->RoadsData.size(), 2u);
    EXPECT_EQ(Data->CCData->RoadsData[1], RoadSaveData(1, 0, 1));
    CPairedRoad* road = a->ConnectedRoads.back().Get();
    EXPECT_EQ(road->ConnectedCities.Value().first.Get(), a);
    EXPECT_EQ(road->ConnectedCities.Value().second.Get(), b);
    EXPECT_TRUE(road->AnimateBuilding);
    EXPECT_EQ(road->Grade.Value(), 1);
    // RecordOf returns the address of the stored element, not a copy, so writing through it
    // changes the saved data.
    EXPECT_EQ(Builder->RecordOf(*road), &Data->CCData->RoadsData[1]);
}

TEST_F(RoadBuilder, ARecordedPairIsRefusedInEitherOrderWithBothLines) {
    CContinent* c = StartOn(0);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Builder->BuildNewRoad(City(c, 1), City(c, 0)));
    int built = 0;
    engine::Disposable counter = Missions->RoadBuilt.Subscribe([&] { ++built; });
    for (auto [first, second] : {std::pair{0, 1}, std::pair{1, 0}}) {
        App.ClearLogs();
        EXPECT_FALSE(Builder->BuildNewRoad(City(c, first), City(c, second)));
        // Prints the stored record, grade 1 and then cities 1 and 0 as first built, so it is the
        // same for both attempts. The error line names the cities in the order asked for.
        EXPECT_TRUE(App.HasLog(LogLevel::Info, "roadData: 1-1-0"));
        EXPECT_TRUE(App.HasLog(LogLevel::Error, "Failed to build new road! RoadSaveData data for 'City " + std::to_string(first) +
                                                    " -> City " + std::to_string(second) + "' already exist!"));
    }
    EXPECT_EQ(Data->CCData->RoadsData.size(), 1u);
    EXPECT_EQ(City(c, 0)->ConnectedRoads.size(), 1u);
    EXPECT_EQ(built, 0);
    counter.Dispose();
}

TEST_F(RoadBuilder, ARoadThatCannotBeMadeLeavesNoRecordAndFiresNothing) {
    CContinent* c = StartOn(0);
    ASSERT_NE(c, nullptr);
    // A "Road" template without its road component.
    tessmark::Managers::Resolve<MPool>()->AddTemplate({"Road", [](engine::GameObject&) {}});
    int fired = 0;
    engine::CompositeDisposable watch;
    watch.Add(Missions->RoadBuilt.Subscribe([&] { ++fired; }));
    watch.Add(Missions->CityWithTotalRoadsCreated.Subscribe([&](int) { ++fired; }));
    EXPECT_FALSE(Builder->BuildNewRoad(City(c, 0), City(c, 1)));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Failed to build new road! Failed to get CPairedRoad component!"));
    // The failed attempt must not leave a record behind, or the pair would be refused as existing
    // from then on.
    EXPECT_TRUE(Data->CCData->RoadsData.empty());
    EXPECT_TRUE(City(c, 0)->ConnectedRoads.empty());
    EXPECT_EQ(fired, 0);
}

TEST_F(RoadBuilder, ARoadFindsItsRecordAfterRecordsAreAddedAndRemovedAroundIt) {
    CContinent* c = StartOn(0);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Builder->BuildNewRoad(City(c, 0), City(c, 1)));
    ASSERT_TRUE(Builder->BuildNewRoad(City(c, 1), City(c, 2)));
    CPairedRoad* road = City(c, 2)->ConnectedRoads.back().Get();
    // Nine more records make the list grow, and removing road 0-1 from its front shifts the rest.
    // An index or address remembered from the time of building would no longer lead to this road's
    // record.
    for (int i = 3; i < 12; ++i) ASSERT_TRUE(Builder->BuildNewRoad(City(c, 2), City(c, i)));
    ASSERT_TRUE(Data->CCData->RemoveRoad(0, 1));
    RoadSaveData* record = Builder->RecordOf(*road);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->City1, 1);
    EXPECT_EQ(record->City2, 2);
    record->Grade = 2;
    // Looking the pair up in reverse order shows that the grade was written to the stored record
    // itself.
    EXPECT_EQ(Data->CCData->FindRoad(2, 1)->Grade, 2);
}

TEST_F(RoadBuilder, StoredRoadsStandOneFrameAfterActivationAtTheirGradeWithoutAnimation) {
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],)"
                   R"("CitiesData":[{"Grade":1},{"Grade":1},{"Grade":1}],)"
                   R"("RoadsData":[{"Grade":2,"City1":0,"City2":1},{"Grade":1,"City1":2,"City2":1}]})");
    ASSERT_TRUE(Start());
    CContinent* c = Activate(0);
    // The record is loaded, but no road stands until the next frame.
    EXPECT_TRUE(City(c, 1)->ConnectedRoads.empty());
    App.Step();
    ASSERT_EQ(City(c, 1)->ConnectedRoads.size(), 2u);
    const CPairedRoad* first = City(c, 0)->ConnectedRoads[0].Get();
    EXPECT_EQ(first->Grade.Value(), 2);
    EXPECT_FALSE(first->AnimateBuilding);
    // The second record names city 2 first, and the rebuilt road keeps that order.
    EXPECT_EQ(City(c, 2)->ConnectedRoads[0].Get()->ConnectedCities.Value().first.Get(), City(c, 2));
}

TEST_F(RoadBuilder, LeavingActiveInTheFrameOfActivationRebuildsNothing) {
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],)"
                   R"("CitiesData":[{"Grade":1},{"Grade":1}],"RoadsData":[{"Grade":1,"City1":0,"City2":1}]})");
    ASSERT_TRUE(Start());
    CContinent* c = Activate(0);
    // The continent turns inactive before the frame in which its roads would be rebuilt. The three
    // frames that follow would show a rebuild that was still pending.
    c->State.SetValue(ContinentState::Inactive);
    App.StepFrames(3);
    EXPECT_TRUE(City(c, 0)->ConnectedRoads.empty());
}

} // namespace
} // namespace game::test
