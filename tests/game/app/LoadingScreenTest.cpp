#include "game/app/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/AppLoader.h"
#include "tests/game/app/AppStartFixture.h"
#include "tests/support/HeadlessScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game::test {
namespace {

bool Near(engine::Color32 a, int r, int g, int b, int tolerance = 4) {
    return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}

// The phone layout on a 540x960 screen: canvas units are half a pixel.
class LoadingScreenPicture : public AppStartFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        AppStartFixture::SetUp();
        ASSERT_TRUE(engine::test::OpenHeadlessScreen(Device, kWidth, kHeight));
    }
    void TearDown() override {
        engine::test::CloseHeadlessScreen(Device);
        AppStartFixture::TearDown();
    }

    // The pixel under a screen point (origin bottom-left).
    engine::Color32 At(int x, int y) { return Device.ReadPixel(x, kHeight - 1 - y); }

    engine::RenderDevice Device;
};

TEST_F(LoadingScreenPicture, DrawsTheBackgroundTheEmblemTheTitleAndTheBarAtItsProgress) {
    engine::SceneManager::RegisterScene(AppLoader::LOADING_SCENE, [](engine::Scene& scene) { LoadingScreen::Build(scene); });
    engine::SceneManager::LoadScene(AppLoader::LOADING_SCENE);
    AppLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);

    App.Step();
    // Before the elements fade in only the background shows where the bar will be.
    EXPECT_TRUE(Near(At(150, 150), 28, 51, 69)) << int(At(150, 150).r);

    loader->GetGameObject()->FindChild("Elements")->GetComponent<engine::CanvasGroup>()->Alpha = 1.0f;
    loader->SetProgress(0.5f);
    App.Step();
    // The bar is 720 x 40 units, 300 units above the bottom: pixels 90..450 wide, centred at y 150.
    EXPECT_TRUE(Near(At(150, 150), 250, 171, 69)) << "fill " << int(At(150, 150).r);
    EXPECT_TRUE(Near(At(400, 150), 15, 31, 41)) << "back " << int(At(400, 150).r);
    EXPECT_TRUE(Near(At(60, 150), 28, 51, 69)) << "beside the bar";
    EXPECT_TRUE(Near(At(270, 665), 255, 255, 255)) << "the emblem's middle city";
    int lit = 0; // the title's white letters, 230 units under the middle
    for (int x = 40; x < 500; ++x)
        if (At(x, 365).r > 200 && At(x, 365).g > 200) ++lit;
    EXPECT_GT(lit, 40);

    loader->SetProgress(1.0f);
    App.Step();
    EXPECT_TRUE(Near(At(440, 150), 250, 171, 69)) << "a full bar";
}

} // namespace
} // namespace game::test
