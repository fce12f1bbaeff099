/*
 * Checks that the strip along the bottom edge is shown to a player who sees ads and hidden from
 * one who removed them. PlayAndFind launches the game and fetches the panel; the tests then read
 * two separate states, the panel's IsOpen, which stays true, and the active flag of its Band,
 * which follows NoAdsPurchased. One test changes that value during play, the other stores it
 * before the launch.
 */
#include "game/screens/UIPAdBannerBackground.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIM.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

class BannerBackground : public PlayFixture {
protected:
    UIPAdBannerBackground* PlayAndFind() {
        if (!Play()) return nullptr;
        return tessmark::UIM::ResolveUIEntity<UIPAdBannerBackground>();
    }
};

TEST_F(BannerBackground, TheLaunchShowsTheStripAndBuyingNoAdsTakesItAwayInTheSameFrame) {
    UIPAdBannerBackground* banner = PlayAndFind();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->IsOpen.Value());
    ASSERT_TRUE(banner->Band()->IsActiveInHierarchy());
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/banner-strip.png"));
    // Across the whole bottom edge, where the banner comes.
    const engine::Rect strip = banner->Band()->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_FLOAT_EQ(strip.y, 0.0f);
    EXPECT_FLOAT_EQ(strip.width, static_cast<float>(engine::Screen::Width()));
    EXPECT_GT(strip.height, 40.0f);

    Data->NoAdsPurchased.SetValue(true);
    // IsActiveSelf reads the strip's own switch, so false here means that the strip itself was
    // hidden and not that a parent above it was closed.
    EXPECT_FALSE(banner->Band()->IsActiveSelf()); // no frame in between
    App.StepFor(1.0);
    EXPECT_TRUE(banner->IsOpen.Value()); // shown for the whole run, only its strip is gone
    EXPECT_FALSE(banner->Band()->IsActiveSelf());
}

TEST_F(BannerBackground, APlayerWhoRemovedAdsBeforeNeverSeesTheStrip) {
    engine::PlayerPrefs::SetInt("NoAdsPurchased", 1);
    engine::PlayerPrefs::Save();
    UIPAdBannerBackground* banner = PlayAndFind();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsOpen.Value());
    EXPECT_FALSE(banner->Band()->IsActiveSelf());
}

} // namespace
} // namespace game::test
