/*
 * Checks how a UISafeArea sets the anchors of its RectTransform from the screen's safe area and
 * from an ad banner in the top or bottom row. The fixture starts a UI on a phone of fixed size; a
 * test then sets the static screen, density and banner state, creates the fitter and reads the
 * anchors back through Min and Max. The order matters, because the fitter measures while it is
 * being added, and the later changes tested here reach it through a banner notification.
 */
#include "engine/render/Screen.h"
#include "framework/ui/UISafeArea.h"
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using engine::LogLevel;
using platform::AdBanner;
using platform::AdMediationSdk;

// A 1080x2340 phone whose UI is laid out against a 1920-unit reference height.
class SafeAreaFit : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        Device.Resize(1080, 2340);
        StartUI(StartUpConfig({}));
        // Banner pixels become canvas units against this height and lose their fraction: 131 *
        // 1920 / 2340 is 107.49 and gives 107, 180 px is 147.69 and gives 147. The expected
        // anchors divide those units by 1920.
        Manager->MainCanvasScaler()->ReferenceResolution = {1080.0f, 1920.0f};
    }

    UISafeArea* MakeFitter() {
        GameObject* object = GameObject::Create("SafeArea", Manager->GetGameObject());
        object->AddComponent<engine::RectTransform>();
        Fitter = object->AddComponent<UISafeArea>();
        return Fitter;
    }
    Vector2 Min() const { return Fitter->GetComponent<engine::RectTransform>()->GetAnchorMin(); }
    Vector2 Max() const { return Fitter->GetComponent<engine::RectTransform>()->GetAnchorMax(); }

    UISafeArea* Fitter = nullptr;
};

TEST_F(SafeAreaFit, BannerInTheTopOrBottomRowIsKeptClearOfAndTheMiddleRowIsNot) {
    const struct {
        const char* What;
        float Density;
        bool Tablet;
        int Position;
        bool Active;
        engine::Rect SafeArea; // empty: the whole screen
        float MinY, MaxY;
    } cases[] = {
        {"phone, bottom centre: 131 px, 107 units", 2.625f, false, 7, true, {}, 107.0f / 1920.0f, 1.0f},
        {"tablet, top left: 180 px, 147 units", 2.0f, true, 0, true, {}, 0.0f, 1.0f - 147.0f / 1920.0f},
        {"tablet, top right, a notch already lower", 2.0f, true, 2, true, {0, 0, 1080, 2040}, 0.0f, 2040.0f / 2340.0f},
        {"bottom left over a home bar", 2.625f, false, 6, true, {0, 60, 1080, 2280}, 107.0f / 1920.0f, 1.0f},
        {"middle row", 2.625f, false, 4, true, {0, 60, 1080, 2220}, 60.0f / 2340.0f, 2280.0f / 2340.0f},
        {"position code past the bottom row", 2.625f, false, 9, true, {}, 0.0f, 1.0f},
        {"banner hidden", 2.625f, false, 7, false, {0, 60, 1080, 2220}, 60.0f / 2340.0f, 2280.0f / 2340.0f},
    };
    // An edge takes whichever limit reaches further in, not their sum. Over the home bar the
    // banner's 107/1920 (0.056) beats 60/2340 (0.026); below the notch 2040/2340 (0.872) beats the
    // banner's 1 - 147/1920 (0.923).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.SafeArea.width > 0) engine::Screen::SetSafeArea(c.SafeArea);
        else engine::Screen::ClearSafeArea();
        AdMediationSdk::SetScreenDensity(c.Density);
        AdMediationSdk::SetTablet(c.Tablet);
        AdBanner::SetBannerPosition(c.Position);
        AdBanner::SetBannerIsActive(c.Active);
        // Created after the state is set, since no step or notification comes before the anchors
        // are read.
        MakeFitter();
        EXPECT_FLOAT_EQ(Min().y, c.MinY);
        EXPECT_FLOAT_EQ(Max().y, c.MaxY);
        EXPECT_FLOAT_EQ(Min().x, c.SafeArea.x / 1080.0f);
        engine::Object::DestroyImmediate(Fitter->GetGameObject());
    }
}

// The heights are 50 * density on a phone and 90 * density on a tablet. Thus 2.25 gives 112.5 and
// goes down to 112, while 2.75 gives 137.5 and goes up to 138; rounding halves up would turn the
// first into 113.
TEST_F(SafeAreaFit, BannerHeightRoundsHalvesToTheEvenPixel) {
    const struct {
        float Density;
        bool Tablet;
        int Pixels;
    } cases[] = {{2.25f, false, 112}, {2.75f, false, 138}, {2.625f, false, 131}, {2.0f, true, 180}, {1.25f, true, 112}};
    for (const auto& c : cases) {
        AdMediationSdk::SetScreenDensity(c.Density);
        AdMediationSdk::SetTablet(c.Tablet);
        EXPECT_EQ(UISafeArea::BannerHeightPixels(), c.Pixels) << c.Density;
    }
}

TEST_F(SafeAreaFit, EveryBannerNotificationRefitsAndAHiddenBannerGivesThePlainFitBack) {
    AdMediationSdk::SetScreenDensity(2.625f);
    AdMediationSdk::SetTablet(false);
    MakeFitter();
    EXPECT_FLOAT_EQ(Min().y, 0.0f);
    AdBanner::SetBannerIsActive(true);
    EXPECT_FLOAT_EQ(Min().y, 107.0f / 1920.0f);

    // Anchors that no fit here would produce, so the next check can pass only if the repeated
    // value really triggers a new fit.
    Fitter->GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    AdBanner::SetBannerIsActive(true);
    EXPECT_FLOAT_EQ(Min().y, 107.0f / 1920.0f) << "the same value again refits";

    AdBanner::SetBannerPosition(1);
    AdBanner::SetBannerIsActive(true);
    EXPECT_FLOAT_EQ(Min().y, 0.0f) << "the position is read anew at each notification";
    EXPECT_FLOAT_EQ(Max().y, 1.0f - 107.0f / 1920.0f);

    AdBanner::SetBannerIsActive(false);
    EXPECT_FLOAT_EQ(Max().y, 1.0f);

    Fitter->SetEnabled(false);
    AdBanner::SetBannerIsActive(true);
    EXPECT_FLOAT_EQ(Max().y, 1.0f) << "a disabled fitter no longer listens";
}

TEST_F(SafeAreaFit, WithoutARectTransformItLogsAndRemovesItsObject) {
    GameObject* object = GameObject::Create("Loose");
    object->AddComponent<UISafeArea>();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Cannot apply safe area - no RectTransform found."));
    // The removal is deferred: the error is logged while the component is added, but the object is
    // gone only after a step.
    App.Step();
    EXPECT_EQ(engine::FindGameObject("Loose"), nullptr);
}

} // namespace
} // namespace tessmark::test
