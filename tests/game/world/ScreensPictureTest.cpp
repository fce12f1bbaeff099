// Pictures of the game's screens at the phone's 540 x 960, written to screenshots/ and checked by a
// few pixels: the gameplay window at continent level 0 (continents button locked) and 2 (shop
// buttons, continents button open), the level-up blink mid-leg, the carousel on a completed, an
// in-progress card with its away mark and a coming-soon card, and the iris transition closing.
#include "engine/ui/Image.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/UIManager.h"
#include "tests/game/map/WorldFixture.h"
#include "tests/game/world/ScreensFixture.h"

#include <filesystem>
#include <fmt/format.h>

namespace game::test {
namespace {

class ScreensPicture : public ScreensFixture {
protected:
    static std::filesystem::path Shot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return std::filesystem::path("screenshots") / (name + ".png");
    }
    engine::Color32 PixelAt(engine::Vector2 screen) {
        return Device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(engine::Screen::DeviceY(screen.y)));
    }
    static engine::Vector2 Centre(const engine::Component* c) { return ScreenOf(c->GetGameObject()->GetComponent<engine::RectTransform>()); }
    static engine::Color32 C32(engine::Color c) { return c.ToColor32(); }
};

TEST_F(ScreensPicture, TheGameplayWindowAtLevelZeroShowsTheCountersAndTheLockedContinentsButton) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("screens_gameplay_level0")));
    UIPInGameTopPanel* bar = Bar();
    EXPECT_FALSE(bar->AddMoneyButton()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(bar->ContinentsButtonAvailable());
    // The level pill is white beside its number; the locked button is the header navy.
    EXPECT_TRUE(Near(PixelAt(Centre(bar->LevelText()) + engine::Vector2{40.0f, -26.0f}), C32(engine::Color::White()), 20));
    EXPECT_TRUE(Near(PixelAt(Centre(bar->ContinentSelectButton()) + engine::Vector2{30.0f, -16.0f}),
                     C32(engine::Color::FromBytes(36, 67, 90)), 24));
}

TEST_F(ScreensPicture, AtLevelTwoTheShopButtonsShowAndTheOpenContinentsButtonHasItsOwnLook) {
    ASSERT_TRUE(Play());
    Data->TotalLevelsGained.SetValue(89);
    Data->CCData->Level = 2;
    App.StepFor(4.0); // the level-up blink ends
    ASSERT_TRUE(Device.SaveScreenshot(Shot("screens_gameplay_level2")));
    UIPInGameTopPanel* bar = Bar();
    EXPECT_EQ(bar->LevelText()->GetText(), "3");
    ASSERT_TRUE(bar->AddMoneyButton()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Near(PixelAt(Centre(bar->AddMoneyButton()) + engine::Vector2{-12.0f, 12.0f}), C32(engine::Color::FromBytes(63, 178, 79)), 30));
    EXPECT_TRUE(bar->ContinentsButtonAvailable());
}

TEST_F(ScreensPicture, TheLevelUpBlinkMidLegShowsTheBarFullInABlendedColour) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    Data->CCData->Level = 1;
    App.StepFor(0.25);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("screens_level_up_blink")));
    UIPInGameTopPanel* bar = Bar();
    const engine::Color shown = bar->ExperienceFill()->GetColor();
    EXPECT_TRUE(Near(PixelAt(Centre(bar->ExperienceFill()) + engine::Vector2{30.0f, 0.0f}), C32(shown), 30)) << "the bar is full";
}

TEST_F(ScreensPicture, TheCarouselShowsACompletedAnInProgressWithItsAwayMarkAndAComingSoonCard) {
    StoreRecord(1, R"({"ContinentId":1,"WasLaunchedBefore":true,"Level":6,"Money":48200,"ConnectedCitiesCount":100000})");
    const tessmark::DateTime now = tessmark::DateTime::Now();
    StoreRecord(2, fmt::format(R"({{"ContinentId":2,"WasLaunchedBefore":true,"Level":3,"Money":1520,"ConnectedCitiesCount":126,)"
                               R"("_lastActiveTimeString":"{}"}})",
                               tessmark::DataManagerStore::DateTimeText(
                                   tessmark::DateTime(now.Ticks() - 3600 * tessmark::DateTime::TicksPerSecond, now.Kind()))));
    engine::PlayerPrefs::SetInt("UpgradeTutorialCompleted", 1);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_TRUE(OpenSelection());
    UIWContinentSelection* selection = Selection();
    const char* names[] = {"", "screens_carousel_completed", "screens_carousel_in_progress", "screens_carousel_coming_soon"};
    for (int index = 1; index <= 3; ++index) {
        Press(selection->RightButton());
        App.StepFor(1.5);
        ASSERT_TRUE(Device.SaveScreenshot(Shot(names[index])));
        UIEContinentPanel* card = selection->ContinentPanels()[static_cast<size_t>(index)];
        // The card is centred: its name sits in the middle of the screen's width.
        EXPECT_NEAR(Centre(card->NameText()).x, 270.0f, 2.0f);
        if (index == 3) {
            EXPECT_FALSE(card->GoButtonShown());
        } else {
            EXPECT_TRUE(Near(PixelAt(Centre(card->GoButton()) + engine::Vector2{-100.0f, 0.0f}), C32(engine::Color::FromBytes(63, 178, 79)), 24));
        }
        EXPECT_EQ(card->OfflineIndicatorShown(), index == 2);
    }
}

TEST_F(ScreensPicture, TheIrisRingClosesOverTheScreenInNavy) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    auto* manager = tessmark::Managers::Resolve<tessmark::UIManager>();
    ASSERT_NE(manager->FindTransition("Iris"), nullptr);
    tessmark::TaskExtension::RunParallel(manager->ShowTransition("Iris"));
    App.StepFor(0.2);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("screens_iris_closing")));
    // Part way: the band covers a corner-ward ring of the screen while the centre still shows the map.
    const engine::Color32 navy = C32(engine::Color::FromBytes(30, 50, 70));
    int navyCount = 0;
    for (int y = 0; y < 960; y += 40)
        for (int x = 0; x < 540; x += 40) navyCount += Near(PixelAt({float(x), float(y)}), navy, 6) ? 1 : 0;
    EXPECT_GT(navyCount, 20);
    EXPECT_FALSE(Near(PixelAt({270.0f, 480.0f}), navy, 6)) << "the hole is open";
    App.StepFor(2.0);
}

} // namespace
} // namespace game::test
