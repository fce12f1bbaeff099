/*
 * Taps roads in the running game and checks the popup that shows, upgrades and removes them. Each
 * case writes a record with two joined roads, launches from it through PlayWith, and then works by
 * taps and button presses. Results are checked in three places that must agree: the road on the
 * map, the saved record and the popup's labels. Expected sums are exact, so the speed-up by
 * tapping is switched off before the launch.
 */
#include "engine/core/Find.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/core/UtilityCalculations.h"
#include "game/screens/UIPRoadManagePopup.h"
#include "game/world/ESRoadClick.h"
#include "game/world/MMeta.h"
#include "game/world/MRoadBuilder.h"
#include "game/config/ConfigAssets.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

// Continent 0's start area with cities 0, 1 and 2 joined by the roads 0-1 and 1-2.
std::string Record(double money, int grade01, int grade12 = 1) {
    // Doubled braces are literal ones in the format string; the three single pairs take money,
    // grade01 and grade12 in that order. Record(40.0, 1) gives Money 40 and both roads grade 1, as
    // grade12 defaults to 1.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Money":{},"CurrentLevelProgress":0,"ConnectedCitiesCount":3,)"
                       R"("CitiesData":[{{"Grade":1}},{{"Grade":1}},{{"Grade":1}}],)"
                       R"("RoadsData":[{{"Grade":{},"City1":0,"City2":1}},{{"Grade":{},"City1":1,"City2":2}}]}})",
                       money, grade01, grade12);
}

class RoadManage : public PlayFixture {
protected:
    // The record and the options must be in place before Play(), which launches from them. Returns
    // false if the launch, the popup or either wait fails, so cases assert on it before they use
    // Popup.
    bool PlayWith(const std::string& record) {
        StoreRecord(0, record);
        // A road tap is a tap on the map, which also speeds the game up; these cases count money
        // to the cent, with no car arriving sooner.
        auto features = std::make_shared<FeaturesConfig>(*ConfigAssets::Load<FeaturesConfig>("FeaturesConfig"));
        // Changes a copy, so the loaded config stays as it was for other users of it.
        features->EnableOnTapSpeedUp = false;
        Options.Features = features;
        if (!Play()) return false;
        Popup = tessmark::UIM::ResolveUIEntity<UIPRoadManagePopup>();
        // Waits first for both roads to exist, then for the click collider of 0-1 to be active,
        // since a tap before that would not meet the road.
        return Popup != nullptr && StepUntil([&] { return Road(0, 1) != nullptr && Road(1, 2) != nullptr; }, 2.0) &&
               StepUntil([&] { return Road(0, 1)->ClickColliderT.Get()->GetGameObject()->IsActiveInHierarchy(); }, 3.0);
    }
    // Finds the road whichever way round its ends are stored, and passes over one with a missing
    // end. Returns nullptr when there is none, which the removal case relies on.
    static CPairedRoad* Road(int a, int b) {
        for (CPairedRoad* road : engine::FindObjectsOfType<CPairedRoad>()) {
            const CCity* x = road->ConnectedCities.Value().first.Get();
            const CCity* y = road->ConnectedCities.Value().second.Get();
            if (x != nullptr && y != nullptr && ((x->UniqueID == a && y->UniqueID == b) || (x->UniqueID == b && y->UniqueID == a))) return road;
        }
        return nullptr;
    }
    void Tap(CPairedRoad* road) {
        Click(ScreenOf(road->ClickColliderT.Get()->GetPosition()));
        App.StepFor(0.6); // the camera's move to bring the popup into view
    }
    void Press(tessmark::PIButton* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }

    UIPRoadManagePopup* Popup = nullptr;
};

TEST_F(RoadManage, ATappedGradeOneRoadShowsItsGradeAndBonusAndMoneyEqualToThePriceUpgradesIt) {
    ASSERT_TRUE(PlayWith(Record(0.0, 1)));
    CPairedRoad* road = Road(0, 1);
    const double cost = tessmark::Managers::Resolve<MMeta>()->CalculateRoadUpgradeCost(*road);
    // Exactly the price, so the upgrade must accept equality and leave zero.
    Data->CCData->Money = cost;
    Tap(road);
    ASSERT_TRUE(Popup->IsOpen.Value());
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/road-manage-popup.png"));
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "1/3");
    EXPECT_EQ(Popup->BonusLabel()->GetText(), "+0%");
    EXPECT_EQ(Popup->CostLabel()->GetText(), UtilityCalculations::FormatDoubleShort(cost));
    EXPECT_TRUE(road->Selected.Value());
    EXPECT_TRUE(road->ConnectedCities.Value().first.Get()->Selected.Value());
    ASSERT_TRUE(Popup->UpgradeButtonEnough()->GetGameObject()->IsActiveInHierarchy());
    Press(Popup->UpgradeButtonEnough());
    EXPECT_EQ(road->Grade.Value(), 2);
    EXPECT_NEAR(Money(), 0.0, 1e-9);
    // The new grade must be in the record too, or a restart would bring back grade 1.
    EXPECT_EQ(Data->CCData->FindRoad(0, 1)->Grade, 2);
    App.StepFor(0.3);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_FALSE(road->Selected.Value());

    // Every tap pops it up anew, with the next grade's look and price.
    Tap(road);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "2/3");
    // The bonus grows by 25 points a grade: +0% at 1, +25% at 2 and +50% at 3.
    EXPECT_EQ(Popup->BonusLabel()->GetText(), "+25%");
    EXPECT_TRUE(Popup->UpgradeButtonNotEnough()->GetGameObject()->IsActiveInHierarchy()) << "no money is left";
    // The button shown when money is short can be pressed, but the grade must stay at 2.
    Press(Popup->UpgradeButtonNotEnough());
    EXPECT_EQ(road->Grade.Value(), 2);
}

TEST_F(RoadManage, AGradeThreeRoadShowsMaxAndIsNeverRaisedAndTappingAnotherRoadMovesThePopup) {
    ASSERT_TRUE(PlayWith(Record(1e6, 3)));
    CPairedRoad* road = Road(0, 1);
    Tap(road);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "3/3");
    EXPECT_EQ(Popup->BonusLabel()->GetText(), "+50%");
    EXPECT_TRUE(Popup->MaxGradeParent()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->UpgradeButtonEnough()->GetGameObject()->IsActiveInHierarchy());
    // An upgrade reaching a grade-3 road (a stale popup, say) leaves it drawable.
    App.ClearLogs();
    // Calls the upgrade directly, since the popup hides its button at grade 3. The cost of 1.0
    // passed in must not be taken: the money stays at 1e6.
    engine::FindObjectOfType<ESRoadClick>()->Upgrade(*road, 1.0);
    EXPECT_EQ(road->Grade.Value(), 3);
    EXPECT_NEAR(Money(), 1e6, 1e-6);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "grade 3 already"));

    CPairedRoad* other = Road(1, 2);
    Tap(other);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Popup->CurrentRoad(), other);
    // Tapping the other road without closing the popup must clear the first road's selection as
    // well as set the new one.
    EXPECT_FALSE(road->Selected.Value());
    EXPECT_TRUE(other->Selected.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "1/3");
}

TEST_F(RoadManage, RemovingARoadTopsTheMoneyUpToAHundredAndKeepsMoreAsItIs) {
    ASSERT_TRUE(PlayWith(Record(40.0, 1)));
    // Pairs of cities, then money before and after. Removal lifts 40 to 100 and leaves 5000 alone.
    // The two cases take different roads because they share one launch.
    const std::pair<std::pair<int, int>, std::pair<double, double>> cases[] = {{{1, 2}, {40.0, 100.0}}, {{0, 1}, {5000.0, 5000.0}}};
    for (const auto& [cities, money] : cases) {
        Data->CCData->Money = money.first;
        Tap(Road(cities.first, cities.second));
        ASSERT_TRUE(Popup->IsOpen.Value());
        Press(Popup->DeleteButton());
        EXPECT_NEAR(Money(), money.second, 1e-9) << money.first;
        EXPECT_EQ(Data->CCData->FindRoad(cities.first, cities.second), nullptr) << money.first;
        // The record loses the road at the press, while the road on the map takes a moment longer
        // to go.
        App.StepFor(0.7);
        EXPECT_EQ(Road(cities.first, cities.second), nullptr) << "the road shrank away and went back to its pool";
        EXPECT_FALSE(Popup->IsOpen.Value());
    }
}

} // namespace
} // namespace game::test
