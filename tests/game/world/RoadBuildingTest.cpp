// Road building by drag in the real game: the start continent launched by the game, the player's
// drags as SDL mouse and finger events.
#include "engine/input/PointerEventData.h"
#include "engine/core/Object.h"
#include "framework/ui/UIM.h"
#include "game/save/RoadSaveData.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPCostPopup.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/world/PlayFixture.h"
// The counting allocator is installed by another file of this test program.
#define TESSMARK_READ_ALLOCATION_COUNT_ONLY
#include "tests/support/CountAllocations.h"

namespace game::test {
namespace {

// Starts each case on the launched start continent with three unjoined cities at hand and ample
// money. Cases drag with MouseDrag, whose last argument false keeps the button down, so the state
// before the release can be checked; MouseUp then ends the drag.
class RoadDrag : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(Play());
        // Keeps an advertisement to 2 seconds, which the advertisement case outlasts by advancing
        // 3.
        platform::AdMediationSdk::Config().AdSeconds = 2.0;
        A = City(0);
        B = City(1);
        C = City(2);
        ASSERT_NE(A, nullptr);
        ASSERT_NE(B, nullptr);
        ASSERT_NE(C, nullptr);
        // Enough that a price stands in the way only where a case lowers the money itself. It is
        // set after Play(), on the record of the continent now in play.
        Data->CCData->Money = 100000.0;
        App.Step();
    }

    static UIPCostPopup* CostPopup() { return tessmark::UIM::ResolveUIEntity<UIPCostPopup>(); }
    int RoadCount(const CCity* city) const { return static_cast<int>(city->ConnectedRoads.size()); }
    double Price(const CCity* a, const CCity* b) const { return Meta->CalculateRoadCost(*a, *b); }

    // Borrowed from the map, not owned, and looked up again for each case by SetUp.
    CCity* A = nullptr;
    CCity* B = nullptr;
    CCity* C = nullptr;
};

TEST_F(RoadDrag, ADragFromOneCityToAnotherBuildsTheRoadAndTakesItsPrice) {
    const double price = Price(A, B);
    const double before = Money();
    // The button stays down over B, so the popup and the cost can be read before anything is paid;
    // the charge comes with the release.
    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    ASSERT_NE(CostPopup(), nullptr);
    EXPECT_TRUE(CostPopup()->IsOpen.Value()) << "the finger rests on the target: its price shows";
    EXPECT_DOUBLE_EQ(Roads()->CurrentCost(), price);
    MouseUp(ScreenOf(B));
    EXPECT_DOUBLE_EQ(Money(), before - price);
    EXPECT_EQ(RoadCount(A), 1);
    EXPECT_EQ(RoadCount(B), 1);
    EXPECT_EQ(A->Grade.Value(), 1);
    EXPECT_EQ(B->Grade.Value(), 1);
    // This counts cities, not roads: one road gives 2, and the chain of two roads in the next case
    // gives 3.
    EXPECT_EQ(Data->CCData->ConnectedCitiesCount, 2);
    EXPECT_EQ(Data->CCData->RoadsData.size(), 1u);
    EXPECT_FALSE(CostPopup()->IsOpen.Value());

    // The same drag again: already joined, it costs and builds nothing.
    MouseDrag({ScreenOf(A), ScreenOf(B)});
    EXPECT_DOUBLE_EQ(Money(), before - price);
    EXPECT_EQ(RoadCount(A), 1);
}

TEST_F(RoadDrag, AChainOfThreeCitiesBuildsBothRoadsForTheSumOfTheirPrices) {
    // B stands on the way from A to C.
    B->GetTransform()->SetPosition((A->GetTransform()->GetPosition() + C->GetTransform()->GetPosition()) * 0.5f);
    App.Step();
    // Priced after B has moved, so the expected sum and the game's own charge see the cities in
    // the same places.
    const double price = Price(A, B) + Price(B, C);
    const double before = Money();
    // The drag names only A and C; B is joined because it lies on the line between them. B
    // therefore ends with two roads and the outer cities with one each.
    MouseDrag({ScreenOf(A), ScreenOf(C)});
    EXPECT_NEAR(Money(), before - price, 1e-9);
    EXPECT_EQ(RoadCount(A), 1);
    EXPECT_EQ(RoadCount(B), 2);
    EXPECT_EQ(RoadCount(C), 1);
    EXPECT_EQ(Data->CCData->ConnectedCitiesCount, 3);
}

TEST_F(RoadDrag, WaterOnTheWayBlocksTheChainRule) {
    WaterBetween(A->GetTransform()->GetPosition(), B->GetTransform()->GetPosition());
    App.Step();
    const double before = Money();
    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    EXPECT_TRUE(Roads()->RoadIsBlocked());
    EXPECT_FALSE(CostPopup()->IsOpen.Value()) << "a blocked path shows no price";
    // The release on a blocked path must leave money, roads and grades untouched, so the money is
    // compared exactly.
    MouseUp(ScreenOf(B));
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(RoadCount(A), 0);
    EXPECT_EQ(A->Grade.Value(), 0);
}

TEST_F(RoadDrag, ASecondFingerOnTheScreenBuildsNothing) {
    const double before = Money();
    PushFinger(SDL_FINGERDOWN, 1, ScreenOf(A));
    App.Step();
    PushFinger(SDL_FINGERMOTION, 1, (ScreenOf(A) + ScreenOf(B)) * 0.5f);
    App.Step();
    PushFinger(SDL_FINGERMOTION, 1, ScreenOf(B));
    App.Step();
    // The second finger lands when the first already rests on B, the point at which a release
    // alone would build the road.
    PushFinger(SDL_FINGERDOWN, 2, {60.0f, 500.0f});
    App.Step();
    // Two more pixels of movement give the drag an event while both fingers are down.
    PushFinger(SDL_FINGERMOTION, 1, ScreenOf(B) + engine::Vector2{2.0f, 0.0f});
    App.Step();
    PushFinger(SDL_FINGERUP, 1, ScreenOf(B));
    App.Step();
    PushFinger(SDL_FINGERUP, 2, {60.0f, 500.0f});
    App.Step();
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(RoadCount(A), 0);

    // The same finger alone builds the road.
    PushFinger(SDL_FINGERDOWN, 1, ScreenOf(A));
    App.Step();
    PushFinger(SDL_FINGERMOTION, 1, (ScreenOf(A) + ScreenOf(B)) * 0.5f);
    App.Step();
    PushFinger(SDL_FINGERMOTION, 1, ScreenOf(B));
    App.Step();
    PushFinger(SDL_FINGERUP, 1, ScreenOf(B));
    App.Step();
    // The same path with one finger does build, so the refusal above came from the second finger
    // and not from the path.
    EXPECT_EQ(RoadCount(A), 1);
}

TEST_F(RoadDrag, MoneyEqualToThePriceBuildsAndLeavesNothing) {
    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    const double price = Roads()->CurrentCost();
    ASSERT_GT(price, 0.0);
    // The money changes while the button is held, so this also shows that it is judged at the
    // release and not when the drag starts.
    Data->CCData->Money = price - 0.01;
    MouseUp(ScreenOf(B));
    EXPECT_EQ(RoadCount(A), 0) << "a cent short builds nothing";

    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    // The refused attempt changed nothing, so the price read in the first drag still holds. Price
    // minus the same price is exactly 0.0, which allows the exact comparison below.
    Data->CCData->Money = price;
    MouseUp(ScreenOf(B));
    EXPECT_EQ(Money(), 0.0);
    EXPECT_EQ(RoadCount(A), 1);
}

TEST_F(RoadDrag, AnAdvertisementThatStartsDuringADragEndsItAndChargesNothing) {
    const double before = Money();
    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    ASSERT_TRUE(CostPopup()->IsOpen.Value());
    MAds* ads = tessmark::Managers::Resolve<MAds>();
    ASSERT_NE(ads, nullptr);
    // Starts the advertisement without waiting for it to finish. The drag must be over at once,
    // with no frame stepped before the checks.
    tessmark::TaskExtension::RunParallel(ads->ShowRewarded("MoneyForAd"));
    EXPECT_TRUE(ads->AdInProgress.Value());
    EXPECT_EQ(Roads()->CityDraggedFrom(), nullptr);
    // The player's release still arrives after the drag was ended and must neither charge nor
    // build.
    MouseUp(ScreenOf(B));
    App.Step();
    EXPECT_FALSE(CostPopup()->IsOpen.Value());
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(RoadCount(A), 0);
    EXPECT_EQ(RoadCount(B), 0) << "no other city's release built anything either";
    App.AdvanceRealTime(3.0);
    App.StepFrames(4); // the SDK's closing report, and the wrapper's frame after it
    EXPECT_FALSE(ads->AdInProgress.Value());
}

TEST_F(RoadDrag, ADragEventAllocatesNothingOnceWarm) {
    MouseDrag({ScreenOf(A), ScreenOf(B)}, false);
    engine::PointerEventData pointer;
    pointer.Position = ScreenOf(B);
    ESRoadBuilding* roads = Roads();
    // The handler is called directly, which keeps event handling and the rest of the frame out of
    // the count. Two uncounted calls come first so that buffers can reach their size; the ten that
    // follow must allocate nothing.
    roads->BindDrag(pointer, *A);
    roads->BindDrag(pointer, *A);
    const long before = engine::test::AllocationCount();
    for (int i = 0; i < 10; ++i) roads->BindDrag(pointer, *A);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    MouseUp(ScreenOf(B));
}

TEST_F(RoadDrag, APairTheBuilderRefusesIsGivenBackAndItsCitiesKeepTheirGrades) {
    // B and C stand in a line with A; the record already holds B-C without a road on the map.
    B->GetTransform()->SetPosition((A->GetTransform()->GetPosition() + C->GetTransform()->GetPosition()) * 0.5f);
    // With B-C already in the record the builder refuses that pair, so of the chain A-B-C only A-B
    // is built. Its price alone may be kept, and C stays at grade 0.
    Data->CCData->RoadsData.push_back(RoadSaveData(1, B->UniqueID, C->UniqueID));
    App.Step();
    const double ab = Price(A, B);
    const double before = Money();
    MouseDrag({ScreenOf(A), ScreenOf(C)});
    EXPECT_NEAR(Money(), before - ab, 1e-9) << "only the road that stands is paid";
    EXPECT_EQ(RoadCount(A), 1);
    EXPECT_EQ(RoadCount(C), 0);
    EXPECT_EQ(C->Grade.Value(), 0);
    EXPECT_EQ(B->Grade.Value(), 1);
    EXPECT_EQ(Data->CCData->ConnectedCitiesCount, 2);
}

TEST_F(RoadDrag, ADragFromACityTheCastCannotMeetIsABlockedPath) {
    // Neither end has a collider the line cast could meet.
    A->ClickCollider->SetEnabled(false);
    B->ClickCollider->SetEnabled(false);
    App.Step();
    engine::PointerEventData pointer;
    pointer.Position = ScreenOf(B);
    ESRoadBuilding* roads = Roads();
    // Begin, select and drag are called by hand in the order of a real drag, as the cities' click
    // colliders are off.
    roads->BindBeginDrag(pointer, *A);
    roads->BindSelectCity(*B);
    roads->BindDrag(pointer, *A);
    EXPECT_TRUE(roads->RoadIsBlocked());
    // No hit at all must count as blocked: an empty result is not a clear path.
    EXPECT_EQ(roads->HitSize(), 0);
    const double before = Money();
    roads->BindEndDrag(*A);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(RoadCount(A), 0);
}

TEST_F(RoadDrag, WithoutSelectionLinesItSaysSoAndDragsBuildNothing) {
    ESRoadBuilding* roads = Roads();
    engine::GameObject* object = roads->GetGameObject();
    while (object->GetChildCount() > 0) engine::Object::DestroyImmediate(object->GetChild(0));
    App.ClearLogs();
    // Switching the object off and on makes it start up again, now without its children. The logs
    // were cleared just before, so the error found below comes from this start.
    object->SetActive(false);
    object->SetActive(true);
    App.StepFrames(3);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "no selection lines"));
    EXPECT_EQ(roads->SelectionLineCount(), 0u);
    const double before = Money();
    MouseDrag({ScreenOf(A), ScreenOf(B)});
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(RoadCount(A), 0);
}

} // namespace
} // namespace game::test
