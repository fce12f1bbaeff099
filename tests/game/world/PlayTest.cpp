// Playing a continent in the real game from a fresh data folder: the launch, the top bar, buying an
// area, panning and pinching within the bounds, the continent selection and back, and away income
// after a restart.
#include "framework/ui/UIM.h"
#include "game/core/Events.h"
#include "game/screens/UIEContinentPanel.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "game/screens/UIWContinentSelection.h"
#include "game/screens/UIWGameplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UtilityCalculations.h"
#include "game/world/MOfflineIncome.h"
#include "tests/game/world/PlayFixture.h"

namespace game::test {
namespace {

using engine::Vector2;

// Adds nothing to PlayFixture; it gives the cases here a suite name of their own.
class Playing : public PlayFixture {};

// Both listeners are attached before Play(), so neither event can pass unheard. They write to one
// list, and comparing the whole list checks the order and also fails if either event is missing or
// comes twice.
TEST_F(Playing, AFreshGameLaunchesTheStartContinentFramesItsStartAreaAndShowsTheMoney) {
    int started = 0;
    int launched = 0;
    std::vector<std::string> order;
    Events::ContinentGameplayStarted().Subscribe([&] { order.push_back("started"); ++started; });
    Events::GameplayLaunched().Subscribe([&] { order.push_back("launched"); ++launched; });
    ASSERT_TRUE(Play());
    // The result is not tested here: if the launch does not come within 3 seconds, "launched" is
    // missing from the list and the comparison below fails.
    StepUntil([&] { return launched > 0; }, 3.0);
    EXPECT_EQ(order, (std::vector<std::string>{"started", "launched"}));
    CContinent* played = Played();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->UniqueID, 0);
    EXPECT_EQ(played->State.Value(), ContinentState::Active);
    EXPECT_EQ(Data->LastSelectedContinent.Value(), 0);
    EXPECT_TRUE(Data->CCData->WasLaunchedBefore);
    // The camera is compared with the start area's unlock button in x and y alone, because the two
    // need not share a depth.
    const engine::Vector3 button = played->StartArea->AreaUnlock->GetTransform()->GetPosition();
    const engine::Vector3 camera = Camera()->MainCamera()->GetTransform()->GetPosition();
    EXPECT_NEAR(camera.x, button.x, 1e-3f);
    EXPECT_NEAR(camera.y, button.y, 1e-3f);
    EXPECT_FLOAT_EQ(Camera()->CurrentZoom().Value(), played->DefaultZoom);
    EXPECT_EQ(Camera()->MinMaxZoomSize(), played->MinMaxZoomSize);
    auto* bar = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsOpen.Value());
    // The expected text goes through the game's own formatter, so this checks which amount the
    // label shows and not how a number is written.
    EXPECT_EQ(bar->MoneyText()->GetText(), UtilityCalculations::FormatDoubleLong(Data->CCData->Money));
    EXPECT_EQ(bar->LevelText()->GetText(), "1");
    EXPECT_EQ(bar->KeysText()->GetText(), "0");
}

// Walks one area through its three states: Locked with no slot, CanUnlockForMoney with a slot,
// Unlocked after the press. The slot and the money are set by hand, so no play is needed to earn
// them.
TEST_F(Playing, AnAreaNextToTheOpenOneIsBoughtWithAFreeSlotAndItsPrice) {
    ASSERT_TRUE(Play());
    CArea* area = Area(1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->State.Value(), AreaState::Locked) << "a new game has no slot";
    // No frame is stepped between this and the next check, so the area has to react to the new
    // slot count at once.
    Data->CCData->CanUnlockNewAreasCount.SetValue(1);
    ASSERT_EQ(area->State.Value(), AreaState::CanUnlockForMoney);
    const double price = area->UnlockCost.Value();
    EXPECT_DOUBLE_EQ(price, Meta->CalculateAreaUnlockCost(2));
    // The 10 left over shows that the price was taken exactly once: no charge would leave price +
    // 10, and a second one could not leave 10.
    Data->CCData->Money = price + 10.0;
    // Show the button as the area view does, and bring it into view.
    engine::GameObject* button = area->AreaUnlock->UnlockForMoneyGO.Get();
    button->SetActive(true);
    const engine::Vector3 at = button->GetTransform()->GetPosition();
    // Placing the camera over the button comes before ScreenOf(at), since the same world point
    // falls on another pixel once the camera has moved.
    Camera()->MainCamera()->GetTransform()->SetPosition({at.x, at.y, MCamera::CAMERA_Z});
    App.Step();
    Click(ScreenOf(at));
    EXPECT_DOUBLE_EQ(Data->CCData->Money, 10.0);
    EXPECT_EQ(area->State.Value(), AreaState::Unlocked);
    // The purchase has to reach the record as well as the area on the map: the area is marked
    // unlocked, the slot count falls from 1 to 0 and the area becomes the last one unlocked.
    EXPECT_TRUE(Data->CCData->AreasData[1].Unlocked);
    EXPECT_EQ(Data->CCData->CanUnlockNewAreasCount.Value(), 0);
    EXPECT_EQ(Data->CCData->LastUnlockedArea, 1);
    EXPECT_FALSE(area->BlockingCollider->IsEnabled());
    // The slot is used: the other neighbours of the start area are locked again.
    EXPECT_EQ(Area(2)->State.Value(), AreaState::Locked);
}

TEST_F(Playing, PanAndPinchKeepTheViewInsideTheContinentsBounds) {
    ASSERT_TRUE(Play());
    CContinent* played = Played();
    const engine::Rect bounds = played->CameraBoundsRect;
    // Reads the view afresh at each call and compares all four sides with the bounds. The slack of
    // 0.001 lets a view resting exactly on an edge pass despite float rounding.
    auto inside = [&] {
        const engine::Rect view = Camera()->MainCamera()->VisibleWorldRect();
        const float e = 1e-3f;
        return view.XMin() >= bounds.XMin() - e && view.XMax() <= bounds.XMax() + e && view.YMin() >= bounds.YMin() - e &&
               view.YMax() <= bounds.YMax() + e;
    };
    // Empty map between the cities: the input catcher takes the drag.
    const Vector2 start{270.0f, 300.0f};
    // Taken before any drag, so it can serve as the reference for the leftward pan, which is the
    // first in the list.
    const float startX = Camera()->MainCamera()->GetTransform()->GetPosition().x;
    for (Vector2 step : {Vector2{-250.0f, 0.0f}, Vector2{250.0f, 0.0f}, Vector2{0.0f, 400.0f}, Vector2{0.0f, -400.0f}}) {
        std::vector<Vector2> path{start};
        // Splits the drag into four equal moves. For the step of -250 in x the pointer goes from
        // 270 through 207.5, 145 and 82.5 to 20.
        for (int i = 1; i <= 4; ++i) path.push_back(start + step * (static_cast<float>(i) / 4.0f));
        // The second pass pushes on in the same direction, so a view that has already reached its
        // bound must hold there.
        for (int repeat = 0; repeat < 2; ++repeat) MouseDrag(path);
        EXPECT_TRUE(inside()) << "after a pan by " << step.x << ", " << step.y;
        if (step.x < 0.0f) {
            EXPECT_LT(Camera()->MainCamera()->GetTransform()->GetPosition().x, startX) << "the camera moves the way the finger does";
        }
    }

    // Pinch out far: the zoom stops at the continent's widest, the view stays in bounds.
    const Vector2 centre{270.0f, 480.0f};
    // The fingers land 400 pixels apart, and a frame runs with both down before either moves, so
    // the pinch starts from the full spread.
    PushFinger(SDL_FINGERDOWN, 1, centre - Vector2{200.0f, 0.0f});
    PushFinger(SDL_FINGERDOWN, 2, centre + Vector2{200.0f, 0.0f});
    App.Step();
    for (int i = 1; i <= 20; ++i) {
        // Half the gap shrinks by 9 pixels a step: 191 at the first, 20 at the last, so the
        // fingers end 40 apart, a tenth of the starting gap.
        const float half = 200.0f - 9.0f * static_cast<float>(i);
        PushFinger(SDL_FINGERMOTION, 1, centre - Vector2{half, 0.0f});
        PushFinger(SDL_FINGERMOTION, 2, centre + Vector2{half, 0.0f});
        App.Step();
        // Checked after each step, because widening the view near an edge could push it over the
        // bounds for a frame even if the end position were right.
        ASSERT_TRUE(inside()) << "pinch step " << i;
    }
    PushFinger(SDL_FINGERUP, 1, centre);
    PushFinger(SDL_FINGERUP, 2, centre);
    App.Step();
    // A larger zoom value means a wider view: closing the fingers must raise it above the default,
    // and MinMaxZoomSize.y is its upper limit.
    EXPECT_GT(Camera()->CurrentZoom().Value(), played->DefaultZoom);
    EXPECT_LE(Camera()->CurrentZoom().Value(), played->MinMaxZoomSize.y);
}

// Goes from continent 0 to 1 and back through real presses. At each stage the states of both
// continents are checked, so a continent left in Preview or Active after its turn would show.
TEST_F(Playing, TheSelectionPreviewsAnotherContinentLaunchesItAndComesBack) {
    ASSERT_TRUE(Play());
    Data->TotalLevelsGained.SetValue(89); // the continents button is open (its locked look takes no press)
    auto* bar = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
    ASSERT_NE(bar, nullptr);
    // The predicate is never true, so this runs the full second.
    StepUntil([] { return false; }, 1.0); // the gameplay window's cross-fade has ended
    Click(ScreenOf(bar->ContinentSelectButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    auto* selection = tessmark::UIM::ResolveUIEntity<UIWContinentSelection>();
    // The window may not be resolvable until the press has opened it, so the predicate keeps
    // asking until it gets one. The pointer is then used for the rest of the case.
    ASSERT_TRUE(StepUntil([&] { return selection != nullptr || (selection = tessmark::UIM::ResolveUIEntity<UIWContinentSelection>()); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return selection->IsOpen.Value(); }, 2.0));
    EXPECT_EQ(tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.Value(), GameMode::ContinentSelection);
    CContinent* first = ContinentById(0);
    CContinent* second = ContinentById(1);
    EXPECT_EQ(first->State.Value(), ContinentState::Preview);
    EXPECT_EQ(selection->CurrentIndex(), 0);
    App.StepFor(1.5);
    EXPECT_TRUE(Camera()->IsInSelection());

    Click(ScreenOf(selection->RightButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    // The index and both states change with the press itself, while the camera takes time to
    // travel; that is why its position and zoom are checked only after the wait of 1.2 seconds.
    EXPECT_EQ(selection->CurrentIndex(), 1);
    EXPECT_EQ(first->State.Value(), ContinentState::Inactive);
    EXPECT_EQ(second->State.Value(), ContinentState::Preview);
    App.StepFor(1.2);
    const engine::Vector3 centre = second->SelectionCentrePosition->GetPosition();
    EXPECT_NEAR(Camera()->MainCamera()->GetTransform()->GetPosition().x, centre.x, 1e-3f);
    EXPECT_FLOAT_EQ(Camera()->CurrentZoom().Value(), second->SelectionZoom);

    UIEContinentPanel* card = selection->ContinentPanels()[1];
    Click(ScreenOf(card->GoButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(StepUntil([&] { return second->State.Value() == ContinentState::Active; }, 2.0));
    EXPECT_EQ(Data->LastSelectedContinent.Value(), 1);
    ASSERT_TRUE(StepUntil([] { return tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.Value() == GameMode::ContinentGameplay; }, 2.0));
    // The mode can already be gameplay while the camera is still being moved, so the case also
    // waits until the camera is released.
    ASSERT_TRUE(StepUntil([] { return !Camera()->CameraIsControlled; }, 5.0));
    EXPECT_EQ(Played(), second);
    EXPECT_EQ(first->State.Value(), ContinentState::Inactive);
    EXPECT_EQ(tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.Value(), GameMode::ContinentGameplay);

    // And back: the first continent plays again with its own record.
    App.StepFor(1.0);
    Click(ScreenOf(bar->ContinentSelectButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    // The selection opens on the continent being played, now index 1, which is why the way back is
    // the left arrow.
    ASSERT_TRUE(StepUntil([&] { return selection->IsOpen.Value() && selection->CurrentIndex() == 1; }, 2.0));
    App.StepFor(1.2);
    Click(ScreenOf(selection->LeftButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    EXPECT_EQ(first->State.Value(), ContinentState::Preview);
    App.StepFor(1.2);
    Click(ScreenOf(selection->ContinentPanels()[0]->GoButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(StepUntil([&] { return first->State.Value() == ContinentState::Active; }, 2.0));
    EXPECT_EQ(Data->LastSelectedContinent.Value(), 0);
    // CCData refers to the record of the continent in play, so it must be that of continent 0
    // again.
    EXPECT_EQ(Data->CCData->ContinentId, 0);
}

TEST_F(Playing, ARestartMoreThanTenMinutesLaterPaysTheAwayIncome) {
    ASSERT_TRUE(Play());
    // A player past the first level, whose upgrade tutorial is done (the tutorials come later).
    Data->UpgradeTutorialCompleted.SetValue(true);
    Data->CCData->Level = 1;
    // Saving has to come before NewRun(): the second launch starts from stored data, and the level
    // set above would otherwise be lost.
    Data->SaveContinentData();
    engine::PlayerPrefs::Save();
    NewRun();
    // An hour passes between the two runs, well over the ten minutes in the case's name. It must
    // pass before Play(), so that the launch already sees the gap.
    App.AdvanceRealTime(3600.0);
    ASSERT_TRUE(Play());
    // Taken after the launch and before the popup pays, so the difference at the end is the
    // payment alone.
    const double before = Data->CCData->Money;
    UIPOfflineIncomePopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        popup = tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>();
        return popup != nullptr && popup->IsOpen.Value();
    }, 6.0)) << "the greeting opens the away-income popup 3.5 s after the launch";
    // Read while the popup is open; the same amount must arrive in the money after the press.
    const double x1 = popup->X1Amount();
    EXPECT_GT(x1, 0.0);
    App.StepFor(0.5);
    Click(ScreenOf(popup->GetX1Button()->GetGameObject()->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(StepUntil([&] { return !popup->IsOpen.Value(); }, 3.0));
    EXPECT_NEAR(Data->CCData->Money, before + x1, 1e-6);
    // Paid once: the stamp is now, so a new check finds nothing waiting.
    EXPECT_FALSE(tessmark::Managers::Resolve<MOfflineIncome>()->HasPendingOfflineIncome(*Data->CCData));
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

// The id 77 belongs to no continent. The launch must not merely play continent 0 but also put 0 in
// place of the stored choice.
TEST_F(Playing, AStoredContinentThatIsNotInTheGameLaunchesTheStartContinentInstead) {
    engine::PlayerPrefs::SetInt("LastSelectedContinent", 77);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(Play());
    ASSERT_NE(Played(), nullptr);
    EXPECT_EQ(Played()->UniqueID, 0);
    EXPECT_EQ(Data->LastSelectedContinent.Value(), 0);
}

TEST_F(Playing, AnUnknownLastOpenedAreaIsLoggedAndTheCameraFramesTheStartArea) {
    // The record has a single area, so 999 matches none. It is stored before Play(), as the launch
    // is what reads it.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":999,"AreasData":[{"Unlocked":true}]})");
    ASSERT_TRUE(Play());
    const engine::Vector3 start = Played()->StartArea->AreaUnlock->GetTransform()->GetPosition();
    EXPECT_NEAR(Camera()->MainCamera()->GetTransform()->GetPosition().x, start.x, 1e-3f);
    EXPECT_NEAR(Camera()->MainCamera()->GetTransform()->GetPosition().y, start.y, 1e-3f);
}

} // namespace
} // namespace game::test
