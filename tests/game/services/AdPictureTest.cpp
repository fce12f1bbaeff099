// What the mediation stand-in draws over the launched game on a 540 x 960 screen: the banner strip
// at the bottom and a full-screen interstitial that takes every press while it is up.
#include "engine/render/Screen.h"
#include "game/map/CCity.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

using AdPicture = PlayFixture;

TEST_F(AdPicture, TheBannerStripAndAnInterstitialThatTakesEveryPress) {
    ASSERT_TRUE(Play());
    MAds* ads = tessmark::Managers::Resolve<MAds>();
    ASSERT_TRUE(StepUntil([&] { return ads->BannerIsActive.Value() && ads->InterstitialAvailable(); }, 5.0));
    App.StepFor(1.5);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/ad-banner.png"));
    const int strip = platform::AdMediationSdk::BannerHeightPixels();
    ASSERT_GT(strip, 0);
    const engine::Color32 banner = Device.ReadPixel(engine::Screen::Width() - 6, engine::Screen::Height() - strip / 2);
    EXPECT_GT(banner.r, 220) << "the light strip at the bottom";

    platform::AdMediationSdk::Config().AdSeconds = 4.0;
    auto answer = std::make_shared<AdAnswer>();
    KeepAnswer(ads->ShowInterstitialWithResult(""), answer).Forget();
    App.StepFor(1.2);
    ASSERT_TRUE(platform::AdMediationSdk::IsFullScreenAdShown());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/ad-interstitial.png"));
    const engine::Color32 cover = Device.ReadPixel(10, 10);
    EXPECT_LT(cover.r, 30) << "the dark cover over the map";

    // A drag between two cities while the ad is up reaches nothing under it.
    CCity* a = City(0);
    CCity* b = City(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const size_t roads = a->ConnectedRoads.size();
    Data->CCData->Money = 100000.0;
    MouseDrag({ScreenOf(a), ScreenOf(b)});
    EXPECT_EQ(Roads()->CityDraggedFrom(), nullptr);
    EXPECT_EQ(a->ConnectedRoads.size(), roads);
    ASSERT_TRUE(StepUntil([&] { return answer->Value.has_value(); }, 6.0));
    EXPECT_TRUE(*answer->Value);
    EXPECT_FALSE(platform::AdMediationSdk::IsFullScreenAdShown());
}

} // namespace
} // namespace game::test
