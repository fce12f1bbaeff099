/*
 * Checks what a continent shows in its Inactive, Preview and Active states, and what it does with
 * gained levels and a new colour scheme. A test sets the state, steps through the animation that
 * follows and reads the objects at chosen moments. The time steps therefore depend on how long the
 * fill and the cover take.
 */
#include "game/world/ESContinentBehaviour.h"

#include "engine/physics/PolygonCollider2D.h"
#include "tests/game/world/MainSceneFixture.h"

namespace game::test {
namespace {

using ContinentStates = MainSceneFixture;

// The fill's height is the share of connected cities, from 0 for empty to 1 for full.
float FillScale(const CContinent& c) { return c.ProgressFillParent.Get()->GetLocalScale().y; }

TEST_F(ContinentStates, EveryContinentRegistersInactiveWithItsMapHidden) {
    ASSERT_TRUE(Start());
    App.StepFor(1.0);
    for (CContinent* c : engine::FindObjectsOfType<CContinent>(true)) {
        SCOPED_TRACE(c->Name);
        EXPECT_EQ(c->State.Value(), ContinentState::Inactive);
        EXPECT_FALSE(c->ActiveGO.Get()->IsActiveSelf());
        EXPECT_TRUE(c->InactiveGO.Get()->IsActiveSelf());
        EXPECT_FALSE(c->OuterCollidersParent.Get()->IsActiveSelf());
    }
}

TEST_F(ContinentStates, ActiveShowsTheMapAtOnceThenEmptiesTheFillAndFadesTheCover) {
    ASSERT_TRUE(Start());
    CContinent* c = ContinentById(0);
    App.StepFor(0.3); // the Inactive look of the registration has emptied the fill
    // Gives the activation something to empty. It has to come after the wait above, or the
    // animation still running would overwrite the 0.6.
    c->ProgressFillParent.Get()->SetLocalScale({1.0f, 0.6f, 1.0f});
    Activate(0);
    EXPECT_TRUE(c->ActiveGO.Get()->IsActiveSelf());
    EXPECT_TRUE(c->CountryBordersParent.Get()->IsActiveSelf());
    EXPECT_TRUE(c->OuterCollidersParent.Get()->IsActiveSelf());
    // The fill is on its way at 0.1 s and empty by 0.3 s, while the cover takes longer and is gone
    // by 1.1 s.
    App.StepFor(0.1);
    EXPECT_GT(FillScale(*c), 0.0f);
    EXPECT_LT(FillScale(*c), 0.6f);
    App.StepFor(0.2);
    EXPECT_FLOAT_EQ(FillScale(*c), 0.0f);
    EXPECT_FALSE(c->InactiveSM.Get()->IsEnabled());
    EXPECT_TRUE(c->InactiveGO.Get()->IsActiveSelf()); // the cover still fades
    App.StepFor(0.8);
    EXPECT_FALSE(c->InactiveGO.Get()->IsActiveSelf());
    EXPECT_FLOAT_EQ(c->InactiveSR.Get()->GetColor().a, 0.0f);
}

TEST_F(ContinentStates, PreviewFillsToTheShareOfConnectedCities) {
    ASSERT_TRUE(Start());
    CContinent* c = ContinentById(0);
    // Loading makes this continent's record the current one; the changed count is then saved, so
    // that it is stored before Preview shows it.
    Data->LoadContinentData(*c);
    Data->CCData->ConnectedCitiesCount = 10; // of 40
    Data->SaveContinentData();
    c->State.SetValue(ContinentState::Preview);
    App.StepFor(0.6);
    EXPECT_TRUE(c->InactiveSM.Get()->IsEnabled());
    // The target is 10 / 40 = 0.25, not yet reached at 0.6 s but reached by 1.2 s.
    EXPECT_LT(FillScale(*c), 0.25f);
    App.StepFor(0.6);
    EXPECT_FLOAT_EQ(FillScale(*c), 0.25f);
    EXPECT_FALSE(c->ActiveGO.Get()->IsActiveSelf());
}

TEST_F(ContinentStates, LevelsGainedAddUnlockSlotsOnlyWhileActive) {
    ASSERT_TRUE(Start());
    CContinent* c = Activate(0);
    App.Step();
    const int slots = Data->CCData->CanUnlockNewAreasCount.Value();
    Data->CCData->Level += 1;
    App.Step();
    EXPECT_EQ(Data->CCData->CanUnlockNewAreasCount.Value(), slots + 1);
    c->State.SetValue(ContinentState::Inactive);
    Data->CCData->Level += 1;
    App.Step();
    EXPECT_EQ(Data->CCData->CanUnlockNewAreasCount.Value(), slots + 1);
}

TEST_F(ContinentStates, TheColourSchemeRecoloursEveryContinentAndItsBindingEndsWithTheContinent) {
    ASSERT_TRUE(Start());
    App.Step();
    // Counted after a Step, once the continents have bound themselves, so that the difference at
    // the end comes from the destroyed one alone.
    const size_t observers = Data->CurrentColorSchemeId.ObserverCount();
    CContinent* c = ContinentById(1);
    // Red serves as a marker: it would still be there if the change of scheme did not repaint the
    // borders.
    for (const auto& line : c->CountryBorderSRs) line.Get()->StartColor = engine::Color::Red();
    Data->CurrentColorSchemeId.SetValue(Data->CurrentColorSchemeId.Value() + 1);
    EXPECT_NE(c->CountryBorderSRs[0].Get()->StartColor, engine::Color::Red());
    engine::Object::Destroy(c->GetGameObject());
    App.Step();
    EXPECT_EQ(Data->CurrentColorSchemeId.ObserverCount(), observers - 1);
}

} // namespace
} // namespace game::test
