// The area and region rules on the real main scene with the start continent made Active.
#include "game/map/CAreaUnlock.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"
#include "game/world/ESAreaBehaviour.h"
#include "game/world/ESRegionBehaviour.h"
#include "tests/game/world/MainSceneFixture.h"

namespace game::test {
namespace {

// Each test gets the started scene with continent 0 active. The tests write money, keys and slots
// into Record, call the two behaviours directly and read the result from the areas' and regions'
// reactive values.
class UnlockRules : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // A failed ASSERT ends SetUp and gtest then skips the test body, so the tests can use the
        // pointers set below without checking them.
        ASSERT_TRUE(Start());
        Continent = Activate(0);
        ASSERT_NE(Continent, nullptr);
        App.StepFrames(3);
        Areas = engine::FindObjectOfType<ESAreaBehaviour>();
        Regions = engine::FindObjectOfType<ESRegionBehaviour>();
        ASSERT_NE(Areas, nullptr);
        ASSERT_NE(Regions, nullptr);
        // Borrowed from the smart pointer in Data: if CCData is replaced, this has to be fetched
        // again.
        Record = Data->CCData.get();
    }

    static CArea* Area(int id) {
        for (CArea* a : engine::FindObjectsOfType<CArea>())
            if (a->UniqueID == id) return a;
        return nullptr;
    }
    static CRegion* RegionOf(const CArea* area) { return area->ParentCountry->ParentRegion.Get(); }
    // A region other than the start area's, and its areas.
    CRegion* OtherRegion() const {
        const CRegion* start = RegionOf(Continent->StartArea.Get());
        // Regions are compared by id and the first other one wins, so a test must not count on
        // which region it gets. The result is nullptr when the start region is the only one.
        for (CRegion* r : engine::FindObjectsOfType<CRegion>())
            if (r->UniqueID != start->UniqueID) return r;
        return nullptr;
    }
    // Flattens region, countries and areas in child order. The region must not be null.
    static std::vector<CArea*> AreasOf(const CRegion* region) {
        std::vector<CArea*> areas;
        for (const auto& country : region->ChildCountries)
            for (const auto& area : country->ChildAreas) areas.push_back(area.Get());
        return areas;
    }

    CContinent* Continent = nullptr;
    ESAreaBehaviour* Areas = nullptr;
    ESRegionBehaviour* Regions = nullptr;
    ContinentSaveData* Record = nullptr;
};

TEST_F(UnlockRules, ANewContinentOpensNeighboursForMoneyOnceASlotArrivesPricedBeforeTheStateChanges) {
    CArea* start = Continent->StartArea.Get();
    EXPECT_EQ(start->State.Value(), AreaState::Unlocked);
    EXPECT_FALSE(start->BlockingCollider->IsEnabled());
    // Only neighbours inside the start area's region are kept, since the areas of a region that is
    // still closed begin as Hidden, not Locked.
    std::vector<CArea*> neighbours;
    for (const auto& n : start->NeighbourAreas)
        if (RegionOf(n.Get())->UniqueID == RegionOf(start)->UniqueID) neighbours.push_back(n.Get());
    ASSERT_FALSE(neighbours.empty());
    // The price is copied at the moment the new state is announced. If the state were set before
    // the price, this would hold the older cost and the comparison below would fail; -1 means the
    // state never arrived.
    double priceSeen = -1.0;
    neighbours[0]->State.Subscribe([&](const AreaState& s) {
        if (s == AreaState::CanUnlockForMoney) priceSeen = neighbours[0]->UnlockCost.Value();
    });
    for (CArea* n : neighbours) {
        EXPECT_EQ(n->State.Value(), AreaState::Locked);
        EXPECT_TRUE(n->BlockingCollider->IsEnabled());
    }
    // No frame is stepped after this, so the slot has to reach the neighbours through the
    // subscriptions at once.
    Record->CanUnlockNewAreasCount.SetValue(1);
    // The argument is the ordinal of the area to be opened: one area is open, so the next is the
    // 2nd. After the purchase below two are open and the price becomes that of the 3rd.
    const double price = Meta->CalculateAreaUnlockCost(2);
    EXPECT_DOUBLE_EQ(priceSeen, price) << "the price is there when the state arrives";
    for (CArea* n : neighbours) EXPECT_EQ(n->State.Value(), AreaState::CanUnlockForMoney);

    // Not enough money: nothing at all.
    Record->Money = price - 1.0;
    Areas->UnlockForMoney(*neighbours[0]);
    EXPECT_EQ(neighbours[0]->State.Value(), AreaState::CanUnlockForMoney);
    EXPECT_EQ(Record->CanUnlockNewAreasCount.Value(), 1);

    // With two slots the second price follows the count of open areas.
    Record->CanUnlockNewAreasCount.SetValue(2);
    // Two slots less one purchase leaves one, which keeps the other neighbours on sale so that
    // their new price can be read.
    Record->Money = 1e9;
    Areas->UnlockForMoney(*neighbours[0]);
    EXPECT_EQ(neighbours[0]->State.Value(), AreaState::Unlocked);
    EXPECT_EQ(Record->UnlockedAreasCount, 2);
    EXPECT_EQ(Record->LastUnlockedArea, neighbours[0]->UniqueID);
    EXPECT_EQ(neighbours[0]->UnlockedAtLevel, 1);
    EXPECT_EQ(Record->CanUnlockNewAreasCount.Value(), 1);
    // The start area may have a single neighbour in its region, and then there is no second price
    // to compare.
    if (neighbours.size() > 1) {
        EXPECT_DOUBLE_EQ(neighbours[1]->UnlockCost.Value(), Meta->CalculateAreaUnlockCost(3));
    }
}

TEST_F(UnlockRules, MoneyOpensOnlyAnAreaOfferedForMoney) {
    // A locked area with money and a slot (a stale tap on its button): nothing is taken.
    CArea* hidden = AreasOf(OtherRegion()).front();
    ASSERT_EQ(hidden->State.Value(), AreaState::Hidden);
    Record->Money = 1e9;
    Record->CanUnlockNewAreasCount.SetValue(0);
    Areas->UnlockForMoney(*hidden);
    EXPECT_EQ(hidden->State.Value(), AreaState::Hidden);
    EXPECT_DOUBLE_EQ(Record->Money, 1e9);
    // The one open area is the start area, so the refused call has counted nothing.
    EXPECT_EQ(Record->UnlockedAreasCount, 1);
}

TEST_F(UnlockRules, ASlotCountBelowZeroCountsAsASlotAndAMoneyOpeningResetsItWithTheError) {
    CArea* neighbour = Continent->StartArea->NeighbourAreas.front().Get();
    // Any count other than zero offers the area, so -1 puts it on sale as 1 would. The purchase
    // then ends at 0, where plain subtraction would give -2.
    Record->CanUnlockNewAreasCount.SetValue(-1);
    ASSERT_EQ(neighbour->State.Value(), AreaState::CanUnlockForMoney);
    Record->Money = 1e9;
    // Cleared so that the error found below can only come from the purchase.
    App.ClearLogs();
    Areas->UnlockForMoney(*neighbour);
    EXPECT_EQ(Record->CanUnlockNewAreasCount.Value(), 0);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, std::string("[ESAreaBehaviour]:</b> ") + ESAreaBehaviour::BELOW_ZERO_ERROR));
}

TEST_F(UnlockRules, ARegionOpenedForKeysOffersItsAreasFreeAndOneFreeOpeningKeepsTheSlots) {
    CRegion* region = OtherRegion();
    ASSERT_NE(region, nullptr);
    std::vector<CArea*> areas = AreasOf(region);
    // One area is opened for free and at least one more must remain to show what happens to the
    // rest.
    ASSERT_GE(areas.size(), 2u);
    for (CArea* a : areas) EXPECT_EQ(a->State.Value(), AreaState::Hidden);
    Record->Keys = region->KeysToUnlock - 1;
    Regions->UnlockForKeys(*region);
    EXPECT_FALSE(region->Unlocked.Value()) << "a key short does nothing";
    Record->Keys = region->KeysToUnlock;
    Regions->UnlockForKeys(*region);
    EXPECT_TRUE(region->Unlocked.Value());
    EXPECT_EQ(Record->Keys, 0);
    for (CArea* a : areas) EXPECT_EQ(a->State.Value(), AreaState::CanUnlockForFree);

    // With no slots a free opening that took one would show as -1. The other areas lose their free
    // offer because the region now has an open area, and without a slot they fall back to Locked.
    Record->CanUnlockNewAreasCount.SetValue(0);
    Areas->UnlockForFree(*areas[0]);
    EXPECT_EQ(areas[0]->State.Value(), AreaState::Unlocked);
    EXPECT_EQ(Record->CanUnlockNewAreasCount.Value(), 0);
    for (size_t i = 1; i < areas.size(); ++i) EXPECT_EQ(areas[i]->State.Value(), AreaState::Locked) << "no slot left";
}

TEST_F(UnlockRules, TheStartRegionsAreasAreNeverFreeEvenWithNoOpenArea) {
    // AreasData is indexed by the area's UniqueID. Clearing the flag leaves the start region with
    // no open area, the condition under which another unlocked region offers its areas for free.
    Record->AreasData[static_cast<size_t>(Continent->StartArea->UniqueID)].Unlocked = false;
    for (CArea* a : AreasOf(RegionOf(Continent->StartArea.Get()))) {
        a->UpdateState.Execute();
        EXPECT_NE(a->State.Value(), AreaState::CanUnlockForFree);
    }
}

} // namespace
} // namespace game::test
