// The area view on the real main scene with the start continent made Active: each state's colours,
// outline depth, cities and unlock icon; the animated change; the colour scheme; the price button.
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"
#include "game/world/ESAreaView.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::test {
namespace {

// Compares all four channels, alpha included, each within the tolerance. Colours that went through
// an animation or a conversion may differ in the last digits.
bool SameColor(engine::Color a, engine::Color b, float tolerance = 1e-4f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance &&
           std::fabs(a.a - b.a) <= tolerance;
}
std::string Text(engine::Color c) { return fmt::format("({:.3f} {:.3f} {:.3f} {:.3f})", c.r, c.g, c.b, c.a); }

// Holds the view and, once a test has activated it, continent 0 with its save record. Continent
// and Record are null after SetUp: a test that calls Activate itself must set Continent and has no
// Record.
class AreaView : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        ASSERT_TRUE(Start());
        View = engine::FindObjectOfType<ESAreaView>();
        ASSERT_NE(View, nullptr);
    }

    void ActivateAndSettle() {
        Continent = Activate(0);
        ASSERT_NE(Continent, nullptr);
        // A borrowed pointer into Data. The tests write money and slots through it, which makes
        // the rules give areas new states.
        Record = Data->CCData.get();
        App.StepFor(1.5); // every first animation has ended
    }

    const ColorSet& Scheme(int id) const {
        const ColorSet* scheme = tessmark::Managers::Resolve<MConfig>()->Skins()->FindColorScheme(id);
        EXPECT_NE(scheme, nullptr);
        return *scheme;
    }
    // Looks up the id that is current at the moment of the call, so the same expression gives
    // another set after a scheme change. Keep the returned reference when the old colours are
    // needed later.
    const ColorSet& Scheme() const { return Scheme(Data->CurrentColorSchemeId.Value()); }
    // Open areas are coloured by their country: its AreaColors value picks the pair from the
    // scheme. Closed areas share the scheme's own colours. The entry has to exist, as the result
    // is dereferenced without a check.
    static const CountrySpriteColors& CountryPair(const ColorSet& scheme, const CArea* area) {
        return *FindConfigEntry(scheme.CountryColors, area->ParentCountry->AreaColors);
    }

    // The first sprite stands for the whole area here and in the two helpers below.
    static engine::Color Fill(const CArea* area) { return area->AreaSprites.front()->GetColor(); }
    static engine::Color Outline(const CArea* area) { return area->AreaOutlineSprites.front()->GetColor(); }
    static float OutlineZ(const CArea* area) { return area->AreaOutlineSprites.front()->GetTransform()->GetPosition().z; }
    // For an area without cities both this and CitiesHidden are true, so the checks mean something
    // only for areas that have some.
    static bool CitiesShown(const CArea* area) {
        return std::all_of(area->Cities.begin(), area->Cities.end(), [](const auto& c) { return c->GetGameObject()->IsActiveSelf(); });
    }
    static bool CitiesHidden(const CArea* area) {
        return std::none_of(area->Cities.begin(), area->Cities.end(), [](const auto& c) { return c->GetGameObject()->IsActiveSelf(); });
    }
    static bool Active(const engine::Handle<engine::GameObject>& object) { return object->IsActiveSelf(); }
    static float ScaleX(const engine::Handle<engine::GameObject>& object) { return object->GetTransform()->GetLocalScale().x; }

    // Gives null when no area has the state, so callers check the result before they use it.
    CArea* FirstWithState(AreaState state) const {
        for (CArea* a : engine::FindObjectsOfType<CArea>())
            if (a->State.Value() == state) return a;
        return nullptr;
    }
    // A locked area next to the start area, in its region.
    CArea* LockedNeighbour() const {
        CArea* start = Continent->StartArea.Get();
        // Takes the first locked one in the list and null if there is none. Call it before a slot
        // is granted: with a slot the locked neighbours turn to CanUnlockForMoney and are no
        // longer found.
        for (const auto& n : start->NeighbourAreas)
            if (n->State.Value() == AreaState::Locked) return n.Get();
        return nullptr;
    }

    ESAreaView* View = nullptr;
    CContinent* Continent = nullptr;
    ContinentSaveData* Record = nullptr;
};

TEST_F(AreaView, EachStateHasItsColoursDepthCitiesAndIcon) {
    ActivateAndSettle();
    const ColorSet& scheme = Scheme();
    CArea* open = Continent->StartArea.Get();
    CArea* locked = LockedNeighbour();
    // Hidden differs from Locked in that it shows no icon at all and uses the scheme's region
    // colours.
    CArea* hidden = FirstWithState(AreaState::Hidden);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(hidden, nullptr);

    EXPECT_TRUE(SameColor(Fill(open), CountryPair(scheme, open).StateColor.ToColor())) << Text(Fill(open));
    EXPECT_TRUE(SameColor(Outline(open), CountryPair(scheme, open).BorderColor.ToColor())) << Text(Outline(open));
    EXPECT_FLOAT_EQ(OutlineZ(open), ESAreaView::kOpenOutlineZ);
    EXPECT_TRUE(CitiesShown(open));
    EXPECT_FALSE(open->AreaUnlock->GetGameObject()->IsActiveSelf());

    EXPECT_TRUE(SameColor(Fill(locked), scheme.LockedStateColor.ToColor())) << Text(Fill(locked));
    EXPECT_TRUE(SameColor(Outline(locked), scheme.LockedStateBorderColor.ToColor())) << Text(Outline(locked));
    EXPECT_FLOAT_EQ(OutlineZ(locked), ESAreaView::kClosedOutlineZ);
    EXPECT_TRUE(CitiesHidden(locked));
    for (const auto& decor : locked->DecorSprites) EXPECT_FALSE(decor->GetGameObject()->IsActiveSelf());
    const CAreaUnlock* icons = locked->AreaUnlock.Get();
    EXPECT_TRUE(icons->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Active(icons->LockedGO));
    EXPECT_FALSE(Active(icons->UnlockForMoneyGO));
    EXPECT_FALSE(Active(icons->UnlockForFreeGO));
    // Compared with the stored default and not with 1, since an icon may have its own size.
    EXPECT_FLOAT_EQ(ScaleX(icons->LockedGO), icons->LockedDefaultScale.x) << "the grow-in settles at the default scale";

    EXPECT_TRUE(SameColor(Fill(hidden), scheme.LockedRegionColor.ToColor())) << Text(Fill(hidden));
    EXPECT_TRUE(SameColor(Outline(hidden), scheme.LockedRegionBorderColor.ToColor())) << Text(Outline(hidden));
    EXPECT_TRUE(CitiesHidden(hidden));
    EXPECT_FALSE(hidden->AreaUnlock->GetGameObject()->IsActiveSelf());
}

TEST_F(AreaView, AnAreaShowsHiddenFirstThenAnimatesToTheStateTheRulesGive) {
    Continent = Activate(0);
    CArea* open = Continent->StartArea.Get();
    const engine::Color hiddenFill = Scheme().LockedRegionColor.ToColor();
    const engine::Color target = CountryPair(Scheme(), open).StateColor.ToColor();
    // The first look of the registration is Hidden, and the rules' state then animates in: the
    // colours pass between the two looks and the cities come back growing in.
    bool sawBetween = false;
    // Starts so high that the first measured city replaces it. If the cities never showed, it
    // would stay there and the check below would fail.
    float smallestCity = 1e9f;
    for (int frame = 0; frame < 50; ++frame) {
        App.Step();
        const engine::Color f = Fill(open);
        // Uses a wider tolerance than the final check, so a frame that is nearly at one end does
        // not count as being in between.
        sawBetween = sawBetween || (!SameColor(f, hiddenFill, 1e-3f) && !SameColor(f, target, 1e-3f));
        // Measured only while the cities are shown, because the scale of a hidden city says
        // nothing about the growth.
        if (CitiesShown(open)) smallestCity = std::min(smallestCity, open->Cities.front()->GetTransform()->GetLocalScale().x);
    }
    EXPECT_TRUE(sawBetween) << "the colours move from the hidden look to the country's";
    EXPECT_LT(smallestCity, Continent->ObjectsScale * 0.5f) << "the cities grow in from nearly nothing";
    App.StepFor(1.0);
    EXPECT_TRUE(SameColor(Fill(open), target)) << Text(Fill(open));
    EXPECT_FLOAT_EQ(open->Cities.front()->GetTransform()->GetLocalScale().x, Continent->ObjectsScale);
}

TEST_F(AreaView, OpeningAnAreaChangesColoursInTwoHalvesWithAnOutlineFlashAndGrowsItsCitiesNeverPastTheirSize) {
    ActivateAndSettle();
    CArea* area = LockedNeighbour();
    ASSERT_NE(area, nullptr);
    const CountrySpriteColors& pair = CountryPair(Scheme(), area);
    // Read while the cities are still hidden, when they have their full size. After the unlock the
    // growth would already have changed it.
    const float cityScale = area->Cities.front()->GetTransform()->GetLocalScale().x;
    Record->CanUnlockNewAreasCount.SetValue(1);
    Record->Money = 1e12;
    // Lets the price button finish growing in, so that only the unlock is animating afterwards.
    App.StepFor(1.2);
    area->UnlockThisArea.Execute();
    // Nothing is stepped between the command and these checks: state, cities, outline depth and
    // icon switch at once, and only colours and sizes take time.
    ASSERT_EQ(area->State.Value(), AreaState::Unlocked);
    EXPECT_TRUE(CitiesShown(area));
    EXPECT_FLOAT_EQ(OutlineZ(area), ESAreaView::kOpenOutlineZ);
    EXPECT_FALSE(area->AreaUnlock->GetGameObject()->IsActiveSelf());
    float biggestCity = 0.0f;
    // Filled on the first pass of the loop, before any step, so it holds the size at the very
    // moment of the unlock. The -1 marks it as not yet read, since a scale is not below zero here.
    float firstCity = -1.0f;
    float flashAlpha = 0.0f;
    // Only frames between the middle and the end count, with 0.04 s and 0.05 s kept clear. For a
    // duration of 0.5 s that would be 0.29 s to 0.45 s, so a fill that reached its colour only at
    // the end would not pass.
    bool fillDoneEarly = false;
    for (double t = 0.0; t < View->LerpDuration + 0.1; t += 1.0 / 60.0) {
        const float s = area->Cities.front()->GetTransform()->GetLocalScale().x;
        if (firstCity < 0.0f) firstCity = s;
        biggestCity = std::max(biggestCity, s);
        // The outline goes over its final alpha halfway and comes back. Keeping the maximum finds
        // that peak without knowing its frame: a border alpha of 0.5 should peak near 0.6.
        flashAlpha = std::max(flashAlpha, Outline(area).a);
        // The fill reaches its colour by the end of the first half.
        if (t > View->LerpDuration * 0.5 + 0.04 && t < View->LerpDuration - 0.05)
            fillDoneEarly = fillDoneEarly || SameColor(Fill(area), pair.StateColor.ToColor());
        App.Step();
    }
    EXPECT_LT(firstCity, cityScale * 0.6f);
    EXPECT_LE(biggestCity, cityScale + 1e-6f) << "the grow-in is clamped to the city's scale";
    EXPECT_TRUE(fillDoneEarly);
    EXPECT_NEAR(flashAlpha, pair.BorderColor.a + 0.1f, 0.02f) << "the outline flashes more opaque halfway";
    EXPECT_TRUE(SameColor(Outline(area), pair.BorderColor.ToColor())) << Text(Outline(area));
    EXPECT_FLOAT_EQ(area->Cities.front()->GetTransform()->GetLocalScale().x, cityScale);
}

TEST_F(AreaView, TheCitiesGrowInToTheEndThoughTheNextLookStopsTheColours) {
    ActivateAndSettle();
    CArea* area = LockedNeighbour();
    ASSERT_NE(area, nullptr);
    const float cityScale = area->Cities.front()->GetTransform()->GetLocalScale().x;
    // Run straight from the locked state, with no slot granted first; the command opens the area
    // all the same.
    area->UnlockThisArea.Execute();
    // Leaves both animations running, the colours and the growing cities, when the scheme changes.
    App.StepFrames(3);
    // A colour scheme change puts the open look on at once and clears the state's bag.
    const int other = Data->CurrentColorSchemeId.Value() == 1200 ? 1201 : 1200;
    Data->CurrentColorSchemeId.SetValue(other);
    EXPECT_TRUE(SameColor(Fill(area), CountryPair(Scheme(other), area).StateColor.ToColor())) << "at once";
    // Still below full size: the scheme change must not cut the growth short the way it cuts the
    // colour change.
    const float mid = area->Cities.front()->GetTransform()->GetLocalScale().x;
    EXPECT_LT(mid, cityScale);
    // A whole duration, in which a colour change still running would write the old scheme's
    // colours over the new ones. The last check would then fail.
    App.StepFor(View->LerpDuration);
    EXPECT_FLOAT_EQ(area->Cities.front()->GetTransform()->GetLocalScale().x, cityScale);
    EXPECT_TRUE(SameColor(Fill(area), CountryPair(Scheme(other), area).StateColor.ToColor())) << "the stopped colour change stays stopped";
}

TEST_F(AreaView, TheLockGrowsInPastItsSizeAndSettles) {
    Continent = Activate(0);
    // Two frames are enough for the rules to lock the neighbours, and the icon is still near the
    // beginning of its growth.
    App.StepFrames(2);
    CArea* area = LockedNeighbour();
    ASSERT_NE(area, nullptr);
    const CAreaUnlock* icons = area->AreaUnlock.Get();
    float biggest = 0.0f;
    // Looks at every frame, since the overshoot lasts only part of the animation. For a default
    // scale of 1 some frame has to exceed 1.02, and the end has to be exactly 1.
    for (double t = 0.0; t < View->IconsUpsizeDuration + 0.1; t += 1.0 / 60.0) {
        biggest = std::max(biggest, ScaleX(icons->LockedGO));
        App.Step();
    }
    EXPECT_GT(biggest, icons->LockedDefaultScale.x * 1.02f) << "unclamped: it overshoots";
    EXPECT_FLOAT_EQ(ScaleX(icons->LockedGO), icons->LockedDefaultScale.x);
}

TEST_F(AreaView, ThePriceButtonShowsTheCostOnBothLooksAndTurnsGreenAtExactlyThePrice) {
    ActivateAndSettle();
    CArea* area = LockedNeighbour();
    ASSERT_NE(area, nullptr);
    Record->Money = 0.0;
    // The free slot turns the locked neighbour into one that can be bought. The money does not
    // matter for the state, only for which of the two button looks shows.
    Record->CanUnlockNewAreasCount.SetValue(1);
    ASSERT_EQ(area->State.Value(), AreaState::CanUnlockForMoney);
    App.StepFor(1.2);
    const CAreaUnlock* button = area->AreaUnlock.Get();
    EXPECT_TRUE(Active(button->UnlockForMoneyGO));
    EXPECT_FALSE(Active(button->LockedGO));
    EXPECT_FLOAT_EQ(ScaleX(button->UnlockForMoneyGO), button->UnlockForMoneyDefaultScale.x);
    // Formatted by the same function as the label, so the test holds for any cost.
    const std::string price = UtilityCalculations::FormatDoubleShort(area->UnlockCost.Value());
    EXPECT_EQ(button->EnoughCostLabel->GetText(), price);
    EXPECT_EQ(button->NotEnoughCostLabel->GetText(), price);
    EXPECT_FALSE(Active(button->EnoughButtonObject));
    EXPECT_TRUE(Active(button->NotEnoughButtonObject));

    // One below the price and then the price itself: this pair pins the comparison to "at least
    // the cost".
    Record->Money = area->UnlockCost.Value() - 1.0;
    App.StepFrames(2);
    EXPECT_TRUE(Active(button->NotEnoughButtonObject));
    Record->Money = area->UnlockCost.Value();
    // Setting the money does not switch the look by itself in this test; the frames give the view
    // time to notice.
    App.StepFrames(2);
    EXPECT_TRUE(Active(button->EnoughButtonObject)) << "exactly the price is enough";
    EXPECT_FALSE(Active(button->NotEnoughButtonObject));
    EXPECT_EQ(button->EnoughCostLabel->GetText(), price) << "money alone does not rewrite the labels";

    // A new price (one more open area) is written into both labels.
    CArea* other = nullptr;
    for (const auto& n : Continent->StartArea->NeighbourAreas)
        if (n.Get() != area && n->State.Value() == AreaState::CanUnlockForMoney) other = n.Get();
    // Skipped when the start area has no second neighbour for sale, so the price change is then
    // not tested.
    if (other != nullptr) {
        // Two slots, because the other area uses one up. The area under test must stay for sale,
        // or its labels would not be rewritten.
        Record->CanUnlockNewAreasCount.SetValue(2);
        other->UnlockThisArea.Execute();
        const std::string newPrice = UtilityCalculations::FormatDoubleShort(area->UnlockCost.Value());
        EXPECT_EQ(button->EnoughCostLabel->GetText(), newPrice);
        EXPECT_EQ(button->NotEnoughCostLabel->GetText(), newPrice);
    }
}

TEST_F(AreaView, ASchemeChangeRecoloursAtOnceAndPutsTheButtonBackToItsSize) {
    ActivateAndSettle();
    CArea* area = LockedNeighbour();
    ASSERT_NE(area, nullptr);
    Record->CanUnlockNewAreasCount.SetValue(1);
    App.StepFrames(10); // the price button is growing in
    const CAreaUnlock* button = area->AreaUnlock.Get();
    // A precondition: if the button had already reached its size, the checks after the change
    // would pass without showing anything.
    ASSERT_NE(ScaleX(button->UnlockForMoneyGO), button->UnlockForMoneyDefaultScale.x);
    // Picks whichever of the two ids is not in use, so the value really changes: 1200 gives 1201,
    // and anything else gives 1200.
    const int other = Data->CurrentColorSchemeId.Value() == 1200 ? 1201 : 1200;
    Data->CurrentColorSchemeId.SetValue(other);
    EXPECT_TRUE(SameColor(Fill(area), Scheme(other).LockedStateColor.ToColor())) << Text(Fill(area));
    EXPECT_TRUE(SameColor(Outline(area), Scheme(other).LockedStateBorderColor.ToColor()));
    // Set in the same call as the colours. A stopped growth that left the button at its halfway
    // size would fail here.
    EXPECT_FLOAT_EQ(ScaleX(button->UnlockForMoneyGO), button->UnlockForMoneyDefaultScale.x);
    App.StepFor(1.0);
    EXPECT_FLOAT_EQ(ScaleX(button->UnlockForMoneyGO), button->UnlockForMoneyDefaultScale.x) << "the grow-in was stopped";
    CArea* open = Continent->StartArea.Get();
    EXPECT_TRUE(SameColor(Fill(open), CountryPair(Scheme(other), open).StateColor.ToColor()));
}

TEST_F(AreaView, ASchemeIdTheSkinsLackKeepsTheColoursAndNamesTheFileAndField) {
    ActivateAndSettle();
    CArea* open = Continent->StartArea.Get();
    CArea* locked = LockedNeighbour();
    const engine::Color openFill = Fill(open);
    const engine::Color lockedFill = Fill(locked);
    // Kept before the id changes, as a lookup with 1299 finds no scheme. The area opened later is
    // compared with this one.
    const ColorSet& before = Scheme();
    Data->CurrentColorSchemeId.SetValue(1299);
    App.StepFrames(2);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "no colour scheme with id 1299 in SkinsConfig.json, field \"ColorSchemes\""));
    // The colours must stay exactly as they were, so a failed lookup may not fall back to some
    // default scheme.
    EXPECT_TRUE(SameColor(Fill(open), openFill));
    EXPECT_TRUE(SameColor(Fill(locked), lockedFill));
    // Later looks keep the colours of the last scheme that exists.
    locked->UnlockThisArea.Execute();
    App.StepFor(1.0);
    EXPECT_TRUE(SameColor(Fill(locked), CountryPair(before, locked).StateColor.ToColor())) << Text(Fill(locked));
}

TEST_F(AreaView, AStateOutsideTheListIsAnErrorNamingState) {
    ActivateAndSettle();
    CArea* open = Continent->StartArea.Get();
    // Forces in a value that is no AreaState, past the rules that set the state otherwise.
    open->State.SetValue(static_cast<AreaState>(42));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "'state'"));
}

} // namespace
} // namespace game::test

// The unlock buttons on the played map, tapped through SDL's event queue.
namespace game::test {
namespace {

class AreaButtons : public PlayFixture {
protected:
    // One open area and one free slot. The second region is unlocked but has no open area, which
    // makes its first area free to open. The money is filled in by PlayWithMoney.
    static constexpr const char* kRecord =
        R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"UnlockedAreasCount":1,"CanUnlockNewAreasCount":{"value":1},)"
        R"("AreasData":[{"Unlocked":true}],"RegionsData":[{"Unlocked":true,"UnlockedAreasCount":1},{"Unlocked":true}],"Money":%MONEY%,)"
        R"("CurrentLevelProgress":0,"ConnectedCitiesCount":1,"CitiesData":[{"Grade":1}]})";

    void PlayWithMoney(double money) {
        std::string record = kRecord;
        // The 7 is the length of the %MONEY% mark. The cast drops the decimals, so 5000.0 is
        // written as 5000.
        record.replace(record.find("%MONEY%"), 7, std::to_string(static_cast<long long>(money)));
        StoreRecord(0, record);
        ASSERT_TRUE(Play());
        App.StepFor(5.0); // the greeting closes and the buttons have grown in
    }
    // Brings a map object to the middle of the screen and answers where it stands on it.
    engine::Vector2 Centre(const engine::Handle<engine::GameObject>& object) {
        // The map position stays the same while the camera moves, so it can be read first. The
        // screen position depends on the camera and is therefore worked out only after the move
        // has had its frames.
        const engine::Vector3 at = object->GetTransform()->GetPosition();
        Camera()->MoveAndZoomSmoothlyTo({at.x, at.y}, 6.0f, 0.0f, false);
        App.StepFrames(2);
        return ScreenOf(at);
    }
};

TEST_F(AreaButtons, ATapOnTheGreenPriceButtonBuysTheAreaAndItsCitiesAppear) {
    PlayWithMoney(5000);
    CArea* area = Area(3);
    ASSERT_EQ(area->State.Value(), AreaState::CanUnlockForMoney);
    const double price = area->UnlockCost.Value();
    // Makes sure that the green look is up before the tap, as the grey one in the same place buys
    // nothing.
    ASSERT_TRUE(area->AreaUnlock->EnoughButtonObject->IsActiveSelf());
    Click(Centre(area->AreaUnlock->UnlockForMoneyGO));
    EXPECT_EQ(area->State.Value(), AreaState::Unlocked);
    // Within 1.0 and not exact, as play goes on around the tap.
    EXPECT_NEAR(Money(), 5000.0 - price, 1.0);
    EXPECT_EQ(Data->CCData->CanUnlockNewAreasCount.Value(), 0);
    App.StepFor(0.6);
    // Checked through the parents as well, since the cities must really be visible on the map.
    EXPECT_TRUE(area->Cities.front()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(area->AreaUnlock->GetGameObject()->IsActiveSelf());
    // The other neighbours have no slot left: their price buttons give way to locks.
    EXPECT_TRUE(Area(1)->AreaUnlock->LockedGO->IsActiveSelf());
    EXPECT_FALSE(Area(1)->AreaUnlock->UnlockForMoneyGO->IsActiveSelf());
}

TEST_F(AreaButtons, ATapOnTheGreyPriceButtonBuysNothing) {
    PlayWithMoney(10);
    CArea* area = Area(3);
    ASSERT_TRUE(area->AreaUnlock->NotEnoughButtonObject->IsActiveSelf());
    // The tapped object holds both looks, so the point is the same as in the test that buys; only
    // the money differs.
    Click(Centre(area->AreaUnlock->UnlockForMoneyGO));
    EXPECT_EQ(area->State.Value(), AreaState::CanUnlockForMoney);
    EXPECT_NEAR(Money(), 10.0, 1.0);
}

TEST_F(AreaButtons, ATapOnTheFreeButtonOpensTheAreaWithoutASlot) {
    PlayWithMoney(0);
    CArea* area = Area(8);
    ASSERT_EQ(area->State.Value(), AreaState::CanUnlockForFree);
    Click(Centre(area->AreaUnlock->UnlockForFreeGO));
    // Opened with no money at all, and the slot count below stays at 1: a free area uses up
    // neither.
    EXPECT_EQ(area->State.Value(), AreaState::Unlocked);
    EXPECT_EQ(Data->CCData->CanUnlockNewAreasCount.Value(), 1);
    // Its region has an open area now: its neighbour there waits for a slot and money instead.
    EXPECT_NE(Area(9)->State.Value(), AreaState::CanUnlockForFree);
}

} // namespace
} // namespace game::test
