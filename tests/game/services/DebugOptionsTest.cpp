/*
 * Checks the debug options on two levels. The plain tests call them directly, for the panel's
 * list, the money text and the behaviour with no managers running. The DebugPanelPlay tests run
 * the whole game, act on the open panel with clicks and typed text, and read the result from the
 * game's data and managers. The panel's state is static and outlives a test, so the list test
 * resets it first and removes its container at the end, and the fixture resets it around every
 * game.
 */
#include "game/services/DebugOptions.h"

#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/debugpanel/DebugPanel.h"
#include "game/services/MAds.h"
#include "tests/game/services/DevPanelFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace game::test {
namespace {

using platform::DebugOption;
using platform::DebugPanel;

TEST(DebugOptionsList, LabelsCategoriesSortsAndStepsInPanelOrder) {
    DebugPanel::Reset();
    const int id = DebugPanel::AddContainer("DebugOptions", DebugOptions::Options());
    struct Row {
        const char* Name;
        const char* Shown;
        const char* Category;
        int Sort;
        DebugOption::Kind Kind;
    };
    // Rows go by rising Sort, from -1 to 50, and the order of rows with equal numbers is checked
    // too: CurrentLevel comes before CurrentKeys, both 11.
    const Row expected[] = {
        {"ResetPlayerData", "Reset player data (need to restart app after)", "App Options", -1, DebugOption::Kind::Action},
        {"AdsEnabled", "Ads enabled", "App Options", 0, DebugOption::Kind::Bool},
        {"CurrentLevel", "CurrentLevel", "Gameplay Options", 11, DebugOption::Kind::Int},
        {"CurrentKeys", "CurrentKeys", "Gameplay Options", 11, DebugOption::Kind::Int},
        {"CurrentMoney", "CurrentMoney", "Gameplay Options", 12, DebugOption::Kind::Text},
        {"CurrentCrystals", "CurrentCrystals", "Gameplay Options", 16, DebugOption::Kind::Int},
        {"SetMaxMoney", "Give infinite money", "Gameplay Options", 21, DebugOption::Kind::Action},
        {"UpgradeAllOpenCitiesToMax", "Upgrade All Opened Cities To Max", "Gameplay Options", 22, DebugOption::Kind::Action},
        {"ShowContinentButton", "Show continent button", "Gameplay Options", 22, DebugOption::Kind::Action},
        {"ShowMediationDebugger", "Show mediation debugger", "", 50, DebugOption::Kind::Action},
    };
    const std::vector<const DebugOption*> listed = DebugPanel::Listed();
    // The panel may list more rows after these ten; fewer would make the loop below read past the
    // end.
    ASSERT_GE(listed.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(listed[i]->Name, expected[i].Name);
        EXPECT_EQ(listed[i]->Shown(), expected[i].Shown);
        EXPECT_EQ(listed[i]->Category, expected[i].Category);
        EXPECT_EQ(listed[i]->Sort, expected[i].Sort);
        EXPECT_EQ(listed[i]->Type, expected[i].Kind);
        if (listed[i]->Type == DebugOption::Kind::Int) {
            EXPECT_EQ(listed[i]->Step, 1);
        }
    }
    DebugPanel::RemoveContainer(id);
    EXPECT_TRUE(DebugPanel::Listed().empty());
}

TEST(DebugOptionsMoney, PlainUpToOneHundredThousandThenFiveDigitsAndAPowerOfTen) {
    // Up to 100000 the amount is rounded to a whole number: 12.4 gives 12. Above it five rounded
    // digits are kept: 123456 is 12345.6 x 10 and gives 12346E+1. When rounding reaches six digits
    // the power goes up by one: 999999 is 99999.9 x 10, which rounds to 100000 and is written
    // 10000E+2.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},          {12.4, "12"},          {99999.6, "100000"},       {100000.0, "100000"},
        {100001.0, "10000E+1"}, {123456.0, "12346E+1"}, {999999.0, "10000E+2"}, {DebugOptions::kMaxMoney, "89885E+303"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(DebugOptions::FormatMoney(money), text) << money;
}

TEST(DebugOptionsWithoutManagers, ReadsGiveZeroAndWritesDoNothing) {
    engine::test::TestApp app;
    EXPECT_EQ(DebugOptions::CurrentLevel(), 0);
    EXPECT_EQ(DebugOptions::CurrentKeys(), 0);
    EXPECT_EQ(DebugOptions::CurrentCrystals(), 0);
    EXPECT_EQ(DebugOptions::CurrentMoney(), "0");
    EXPECT_FALSE(DebugOptions::AdsEnabled());
    DebugOptions::SetCurrentLevel(5);
    DebugOptions::SetCurrentMoney("12");
    DebugOptions::SetCurrentCrystals(3);
    DebugOptions::UpgradeAllOpenCitiesToMax();
    EXPECT_EQ(DebugOptions::CurrentLevel(), 0);
}

// The real game with the development panel on, and the player's hand on it.
class DebugPanelPlay : public DevPanelFixture {};

TEST_F(DebugPanelPlay, TheMoneyFieldTakesTypedAmountsAndRejectsNegativeAndText) {
    ASSERT_TRUE(PlayWithPanel());
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/debug-panel.png"));
    // Drawn over the game: the panel's navy body where the map was.
    const engine::Rect window = DebugPanel::WindowRect();
    ASSERT_GT(window.width, 400.0f);
    const engine::Color32 body = Device.ReadPixel(static_cast<int>(window.x + window.width - 12.0f),
                                                  static_cast<int>(engine::Screen::DeviceY(window.y + 12.0f)));
    EXPECT_LT(body.r, 60);
    EXPECT_LT(body.g, 70);

    // The rows share one running game, so -5 comes right after 250000: its 0 shows that a refused
    // text sets the money to zero and does not keep the old amount.
    const std::pair<const char*, double> cases[] = {{"250000", 250000.0}, {"-5", 0.0}, {"lots", 0.0}, {"100000", 100000.0}};
    for (const auto& [typed, money] : cases) {
        SCOPED_TRACE(typed);
        Type("CurrentMoney", typed);
        EXPECT_DOUBLE_EQ(Money(), money);
    }
    EXPECT_EQ(DebugOptions::CurrentMoney(), "100000");
    // The five-digit text is only for show: the typed 100001 is kept in full, as the check after
    // the next frame proves.
    Type("CurrentMoney", "100001");
    EXPECT_EQ(DebugOptions::CurrentMoney(), "10000E+1");
    // The economy's mirror takes the record's value over on the next frame.
    App.Step();
    EXPECT_DOUBLE_EQ(Meta->CCMoneyRx.Value(), 100001.0);
}

TEST_F(DebugPanelPlay, StepButtonsAndActionsChangeTheGame) {
    ASSERT_TRUE(PlayWithPanel());
    const int level = Data->CCData->Level;
    Click(Center("CurrentLevel/+"));
    EXPECT_EQ(Data->CCData->Level, level + 1);
    // Up, up and down leave 1, which also relies on the game starting with no keys.
    Click(Center("CurrentKeys/+"));
    Click(Center("CurrentKeys/+"));
    Click(Center("CurrentKeys/-"));
    EXPECT_EQ(Data->CCData->Keys, 1);
    Type("CurrentCrystals", "40");
    EXPECT_EQ(Data->Crystals.Value(), 40);

    Click(Center("Give infinite money"));
    EXPECT_EQ(Data->CCData->Keys, 99);
    EXPECT_DOUBLE_EQ(Data->CCData->Money, DebugOptions::kMaxMoney);

    Click(Center("Show continent button"));
    EXPECT_EQ(Data->TotalLevelsGained.Value(), 999);

    // Grades are taken before the click because only cities already open, with a grade above 0, go
    // to 3; a city at 0 must stay at 0. An empty list would let the loop pass without checking
    // anything.
    std::vector<std::pair<CCity*, int>> before;
    for (CCity* city : engine::FindObjectsOfType<CCity>()) before.emplace_back(city, city->Grade.Value());
    ASSERT_FALSE(before.empty());
    Click(Center("Upgrade All Opened Cities To Max"));
    for (const auto& [city, grade] : before) EXPECT_EQ(city->Grade.Value(), grade > 0 ? 3 : 0);
}

TEST_F(DebugPanelPlay, TheAdsSwitchTurnsAdsOffAndOnButNotBackAfterNoAds) {
    ASSERT_TRUE(PlayWithPanel());
    auto* ads = tessmark::Managers::Resolve<MAds>();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->AdsEnabled());
    Click(Center("Ads enabled"));
    EXPECT_FALSE(ads->AdsEnabled());
    Click(Center("Ads enabled"));
    EXPECT_TRUE(ads->AdsEnabled());
    Data->NoAdsPurchased.SetValue(true);
    App.Step();
    // The test does not assume that the purchase alone turns the switch off: if ads are still on,
    // this click turns them off, so the next click is in either case a try to turn them on.
    if (ads->AdsEnabled()) Click(Center("Ads enabled"));
    Click(Center("Ads enabled"));
    EXPECT_FALSE(ads->AdsEnabled());
    Click(Center("Show mediation debugger"));
    EXPECT_TRUE(platform::AdMediationSdk::IsMediationDebuggerShown());
}

TEST_F(DebugPanelPlay, APressOnThePanelNeverReachesTheMapUnderIt) {
    ASSERT_TRUE(PlayWithPanel());
    const engine::Vector3 cameraBefore = Camera()->MainCamera()->GetTransform()->GetPosition();
    const engine::Rect window = DebugPanel::WindowRect();
    // The drag starts at this point inside the open panel, and the same point is used again once
    // the panel is closed, when it must no longer be covered.
    const engine::Vector2 a{window.x + window.width * 0.8f, window.y + window.height * 0.3f};
    MouseDrag({a, a + engine::Vector2{-150.0f, 0.0f}, a + engine::Vector2{-300.0f, 0.0f}});
    App.StepFor(0.5);
    const engine::Vector3 cameraAfter = Camera()->MainCamera()->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(cameraAfter.x, cameraBefore.x);
    // Closed, only its switch holds presses back.
    Click(Center("DEV"));
    ASSERT_FALSE(DebugPanel::IsOpen());
    EXPECT_FALSE(engine::EventSystem::OverlayRect().Contains(a));
    EXPECT_TRUE(engine::EventSystem::OverlayRect().Contains(Center("DEV")));
}

TEST_F(DebugPanelPlay, ResetDeletesEveryStoredValueAndTheQuitSavesNothingBack) {
    ASSERT_TRUE(PlayWithPanel());
    Data->SaveContinentData();
    Data->SaveDataNow();
    // The key must be there before the reset, or its absence at the end would prove nothing.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(MData::ContinentKey(0)));
    Click(Center("Reset player data (need to restart app after)"));
    App.Step();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Fresh values in memory give the quit something to save, so a save that still ran would bring
    // the keys back.
    Data->CCData->Money = 777.0;
    Data->Crystals.SetValue(12);
    Data->OnApplicationQuit(); // what the host runs on the way out
    // Reads the store again, so the checks see what was written and not what memory holds.
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MData::ContinentKey(0)));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Crystals"));
    // Only the store was emptied: the rest of the data folder is as it was.
    EXPECT_TRUE(std::filesystem::exists(App.DataFolder()));
}

TEST_F(DebugPanelPlay, WithoutTheDevelopmentSwitchNoPanelIsDrawn) {
    // The fixture's SetUp has switched the panel on, so a copy with it off replaces that config
    // before Play.
    auto dev = std::make_shared<DevConfig>(*Options.Dev);
    dev->EnableDevPanel = false;
    Options.Dev = dev;
    ASSERT_TRUE(Play());
    App.StepFrames(3);
    EXPECT_FALSE(DebugPanel::IsStarted());
    EXPECT_EQ(DebugPanel::ItemRect("DEV").width, 0.0f);
}

} // namespace
} // namespace game::test
