// The first-steps tutorials in the real game, driven by SDL mouse events: the road finger and the
// road built by a drag, the city upgrade's money, click and push stages, the road upgrade, the
// development skip, leaving gameplay, a restart, and stored flags that cannot be read.
#include "engine/core/Find.h"
#include "framework/core/Operations.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "tests/game/progression/TutorialFixture.h"

namespace game::test {
namespace {

using engine::Vector2;

class Tutorials : public TutorialFixture {};

float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

TEST_F(Tutorials, TheRoadFingerLoopsBetweenTwoCitiesAndARealDragCompletesItForGood) {
    ASSERT_TRUE(Play());
    // 1.5 s after the start the tutorials bind, and 2 s later the road finger starts.
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 5.0));
    CCity* a = City(0);
    CCity* b = City(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // It grows on the first city, slides to the second and shrinks there.
    App.StepFor(0.2);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(a)), 3.0f);
    EXPECT_GT(Finger()->CurrentScale(), 0.0f);
    App.StepFor(0.7);
    const float mid = Distance(Finger()->ScreenPoint(), ScreenOf(a));
    EXPECT_GT(mid, 5.0f);
    EXPECT_LT(mid, Distance(ScreenOf(a), ScreenOf(b)));
    ASSERT_TRUE(Device.SaveScreenshot(Shot("tutorial_road_finger")));
    App.StepFor(0.9);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(b)), 3.0f);

    ASSERT_TRUE(DragFirstRoad());
    ASSERT_TRUE(StepUntil([&] { return Data->RoadTutorialCompleted.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !FingerShown(); }, 1.0));
    EXPECT_FALSE(Data->UpgradeTutorialCompleted.Value());

    // The flag is stored at once: a new run does not point at the road again.
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_TRUE(Data->RoadTutorialCompleted.Value());
    for (int i = 0; i < 6 * 60; ++i) {
        App.Step();
        ASSERT_FALSE(FingerShown()) << "frame " << i;
    }
}

TEST_F(Tutorials, AContinentWithARoadAlreadyCompletesTheRoadTutorialAfterItsWait) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(DragFirstRoad());
    ASSERT_TRUE(StepUntil([&] { return Data->RoadTutorialCompleted.Value(); }, 5.0));
    EXPECT_FALSE(FingerShown());
}

TEST_F(Tutorials, LeavingGameplayHidesTheFingerAndComingBackStartsTheTutorialAgain) {
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 5.0));
    Events::ContinentGameplayFinished().Execute();
    ASSERT_TRUE(StepUntil([] { return !FingerShown(); }, 1.0));
    App.StepFor(5.0);
    EXPECT_FALSE(FingerShown()) << "nothing runs until gameplay starts again";
    Events::ContinentGameplayStarted().Execute();
    App.StepFor(3.0);
    EXPECT_FALSE(FingerShown()) << "1.5 s to bind and 2 s to start";
    EXPECT_TRUE(StepUntil([] { return FingerShown(); }, 1.0));
}

TEST_F(Tutorials, TheDevelopmentSkipSetsEveryFlagAndNoFingerEverShows) {
    auto dev = std::make_shared<DevConfig>(*Options.Dev);
    dev->SkipTutorial = true;
    Options.Dev = dev;
    ASSERT_TRUE(Play());
    EXPECT_TRUE(Data->RoadTutorialCompleted.Value());
    EXPECT_TRUE(Data->OnTapSpeedUpTutorialCompleted.Value());
    EXPECT_TRUE(Data->UpgradeTutorialCompleted.Value());
    EXPECT_TRUE(Data->RoadsUpgradeTutorialCompleted.Value());
    Data->CCData->Money = 10000.0;
    for (int i = 0; i < 8 * 60; ++i) {
        App.Step();
        ASSERT_FALSE(FingerShown()) << "frame " << i;
    }
}

TEST_F(Tutorials, TheCityFingerWaitsForMoneyPointsAtACityThenAtTheBuyButtonUntilGradeTwo) {
    StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted"});
    ASSERT_TRUE(Play());
    ASSERT_TRUE(DragFirstRoad());
    CCity* city = City(0);
    ASSERT_NE(city, nullptr);
    // The threshold is two upgrades' worth at the configured base cost: 150.
    Data->CCData->Money = 149.0;
    App.StepFor(4.0);
    EXPECT_FALSE(FingerShown()) << "no finger below 150";
    Data->CCData->Money = 150.0;
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 1.0));
    App.StepFor(0.6);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(city)), 3.0f);
    EXPECT_GT(Finger()->CurrentScale(), 0.7f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("tutorial_city_finger")));
    // Money falling below again before a popup is opened: the finger shrinks and hides.
    Data->CCData->Money = 100.0;
    ASSERT_TRUE(StepUntil([] { return !FingerShown(); }, 1.5));
    Data->CCData->Money = 400.0;
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 1.0));

    Click(ScreenOf(city));
    ASSERT_TRUE(StepUntil([] { return CityPopup()->IsOpen.Value(); }, 1.0));
    // The push stage shows the finger 0.7 s later, on the buy button.
    ASSERT_TRUE(StepUntil([] { return FingerShown() && Finger()->CurrentScale() > 0.9f; }, 2.0));
    const Vector2 buy = ScreenOfButton(CityPopup()->BuyButton());
    EXPECT_LT(Distance(Finger()->ScreenPoint(), buy), 3.0f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("tutorial_buy_button_finger")));
    Click(buy);
    ASSERT_TRUE(StepUntil([&] { return Data->UpgradeTutorialCompleted.Value(); }, 1.0));
    EXPECT_GE(city->Grade.Value(), 2);
    // The road upgrade comes next, at once: the finger leaves the button for the road.
    CPairedRoad* road = CPairedRoad::GetAllComponents()[0];
    App.StepFor(1.0);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(road->SelectionT->GetPosition())), 3.0f);
}

TEST_F(Tutorials, ClosingTheCityPopupWithoutBuyingStartsTheCityTutorialAgain) {
    StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted"});
    ASSERT_TRUE(Play());
    ASSERT_TRUE(DragFirstRoad());
    Data->CCData->Money = 1000.0;
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 5.0));
    Click(ScreenOf(City(1)));
    ASSERT_TRUE(StepUntil([] { return CityPopup()->IsOpen.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return FingerShown() && Finger()->CurrentScale() > 0.9f; }, 2.0));
    // A tap on open map closes the popup.
    Click({60.0f, 300.0f});
    ASSERT_TRUE(StepUntil([] { return !CityPopup()->IsOpen.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !FingerShown(); }, 0.5));
    EXPECT_FALSE(Data->UpgradeTutorialCompleted.Value());
    // 1 s later (the tap feature is on) it points at a city again.
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 2.0));
    App.StepFor(0.6);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(City(0))), 3.0f);
}

TEST_F(Tutorials, TheRoadUpgradeFingerPointsAtTheRoadThenItsUpgradeButtonUntilGradeTwo) {
    StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted"});
    ASSERT_TRUE(Play());
    ASSERT_TRUE(DragFirstRoad());
    CPairedRoad* road = CPairedRoad::GetAllComponents()[0];
    Data->CCData->Money = 119.0;
    App.StepFor(3.0);
    EXPECT_FALSE(FingerShown()) << "no finger below 120";
    Data->CCData->Money = 2000.0;
    ASSERT_TRUE(StepUntil([] { return FingerShown(); }, 1.0));
    App.StepFor(0.6);
    EXPECT_LT(Distance(Finger()->ScreenPoint(), ScreenOf(road->SelectionT->GetPosition())), 3.0f);
    Click(ScreenOf(road->SelectionT->GetPosition()));
    ASSERT_TRUE(StepUntil([] { return RoadPopup()->IsOpen.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return FingerShown() && Finger()->CurrentScale() > 0.9f; }, 2.0));
    const Vector2 upgrade = ScreenOfButton(RoadPopup()->UpgradeButtonEnough());
    EXPECT_LT(Distance(Finger()->ScreenPoint(), upgrade), 3.0f);
    Click(upgrade);
    ASSERT_TRUE(StepUntil([&] { return Data->RoadsUpgradeTutorialCompleted.Value(); }, 1.0));
    EXPECT_EQ(road->Grade.Value(), 2);
}

TEST_F(Tutorials, AStoredFlagThatIsNotANumberIsLoggedByItsKeyAndEveryOtherProgressIsKept) {
    engine::PlayerPrefs::SetString("RoadTutorialCompleted", "done");
    engine::PlayerPrefs::SetInt("UpgradeTutorialCompleted", 1);
    engine::PlayerPrefs::SetInt("Crystals", 42);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(Play());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "RoadTutorialCompleted"));
    EXPECT_FALSE(Data->RoadTutorialCompleted.Value()) << "unreadable: the tutorial runs again";
    EXPECT_TRUE(Data->UpgradeTutorialCompleted.Value());
    EXPECT_EQ(Data->Crystals.Value(), 42);
    EXPECT_EQ(engine::PlayerPrefs::GetString("RoadTutorialCompleted", ""), "done") << "kept until the flag really changes";
    // The tutorial runs, and completing it replaces the bad value with a good one.
    ASSERT_TRUE(DragFirstRoad());
    ASSERT_TRUE(StepUntil([&] { return Data->RoadTutorialCompleted.Value(); }, 5.0));
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_TRUE(Data->RoadTutorialCompleted.Value());
    EXPECT_EQ(Data->Crystals.Value(), 42);
}

} // namespace
} // namespace game::test
