// City names by zoom on the real main scene with the start continent made Active.
#include "engine/core/Time.h"
#include "game/world/ESCityName.h"
#include "game/world/MCamera.h"
#include "tests/game/world/MainSceneFixture.h"

namespace game::test {
namespace {

class CityNames : public MainSceneFixture {
protected:
    // Activates continent 0 and picks a city whose name can be seen. The tests use all four
    // pointers without checks, so each one is asserted here. If several cities qualify, the last
    // one found is kept.
    void SetUp() override {
        MainSceneFixture::SetUp();
        ASSERT_TRUE(Start());
        Names = engine::FindObjectOfType<ESCityName>();
        Camera = tessmark::Managers::Resolve<MCamera>();
        ASSERT_NE(Names, nullptr);
        ASSERT_NE(Camera, nullptr);
        Continent = Activate(0);
        ASSERT_NE(Continent, nullptr);
        App.StepFor(1.0);
        for (CCityName* n : engine::FindObjectsOfType<CCityName>())
            if (n->HasName && n->GetGameObject()->IsActiveInHierarchy()) Name = n;
        ASSERT_NE(Name, nullptr) << "a city of the open area has a name";
    }

    // The setting is used as a fraction from 0 to 1, whatever its name says: with limits 4 and 10
    // and a setting of 0.5, the middle is 7.
    float Middle() const {
        const engine::Vector2 z = Continent->MinMaxZoomSize;
        return z.x + (z.y - z.x) * Names->NamesShowZoomInPercents;
    }
    // A duration of zero, so the wait that follows is spent on the names' animation.
    void ZoomTo(float zoom) { Camera->ZoomSmoothlyTo(zoom, 0.0f, false); }
    float NameScale() const { return Name->NameGoT->GetLocalScale().x; }

    ESCityName* Names = nullptr;
    MCamera* Camera = nullptr;
    CContinent* Continent = nullptr;
    CCityName* Name = nullptr;
};

TEST_F(CityNames, NamesShowBelowTheMiddleOfTheZoomLimitsAndHideFromItOn) {
    struct Case {
        const char* what;
        float zoom;
        bool shown;
    };
    const engine::Vector2 limits = Continent->MinMaxZoomSize;
    // The order matters: each case starts from the state the previous one left, so names are both
    // hidden and shown again.
    const Case cases[] = {
        {"fully zoomed in", limits.x, true},
        {"just below the middle", Middle() - 0.01f, true},
        {"at the middle", Middle(), false},
        {"fully zoomed out", limits.y, false},
        {"back in", limits.x + 0.1f, true},
    };
    for (const Case& c : cases) {
        ZoomTo(c.zoom);
        App.StepFor(Names->ShowHideAnimationDuration + 0.05);
        EXPECT_EQ(Names->ShouldShowNames().Value(), c.shown) << c.what;
        EXPECT_FLOAT_EQ(NameScale(), c.shown ? Name->NameDefaultScale.x : 0.0f) << c.what;
    }
}

TEST_F(CityNames, TheNameScalesLinearlyOverItsDurationOnUnscaledTime) {
    ZoomTo(Continent->MinMaxZoomSize.y);
    App.StepFor(0.5);
    ASSERT_FLOAT_EQ(NameScale(), 0.0f) << "names start hidden";
    // With game time stopped, the name can grow only if its animation runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    ZoomTo(Continent->MinMaxZoomSize.x);
    App.StepFor(Names->ShowHideAnimationDuration * 0.5);
    EXPECT_NEAR(NameScale(), Name->NameDefaultScale.x * 0.5f, Name->NameDefaultScale.x * 0.08f) << "halfway, with the game paused";
    App.StepFor(Names->ShowHideAnimationDuration * 0.5 + 0.05);
    EXPECT_FLOAT_EQ(NameScale(), Name->NameDefaultScale.x);
    // The time scale is global and must be put back. The checks above are EXPECTs, so a failure
    // still reaches this line.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CityNames, ANewContinentWithTheSameAnswerStopsTheRunningAnimationsWhereTheyAre) {
    ZoomTo(Continent->MinMaxZoomSize.y);
    App.StepFor(0.5);
    ZoomTo(Continent->MinMaxZoomSize.x);
    // Stops at 40 percent, so the scale is strictly between hidden and full when the continent
    // changes.
    App.StepFor(Names->ShowHideAnimationDuration * 0.4);
    const float stopped = NameScale();
    ASSERT_GT(stopped, 0.0f);
    ASSERT_LT(stopped, Name->NameDefaultScale.x);
    CContinent* other = ContinentById(1);
    ASSERT_NE(other, nullptr);
    // The same zoom shows names there too.
    ASSERT_LT(Continent->MinMaxZoomSize.x, other->MinMaxZoomSize.x + (other->MinMaxZoomSize.y - other->MinMaxZoomSize.x) * 0.5f);
    Meta->CurrentContinent.SetValue(other);
    // Long enough to finish the animation had it gone on.
    App.StepFor(Names->ShowHideAnimationDuration);
    EXPECT_TRUE(Names->ShouldShowNames().Value());
    EXPECT_FLOAT_EQ(NameScale(), stopped);
}

} // namespace
} // namespace game::test
