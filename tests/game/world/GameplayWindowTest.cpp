// The gameplay window in the real game: the panels gated on the levels gained over all continents
// open at their levels while it is shown, the development switch opens all but the missions, the
// starter-pack button and the booster timer are tested at show begin, and a panel that is not
// registered then is skipped with an error.
#include "engine/core/Object.h"
#include "framework/modules/DateTime.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/screens/UIPShopButton.h"
#include "game/screens/UIPStarterPackOfferButton.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "tests/game/world/ScreensFixture.h"

namespace game::test {
namespace {

// Reads panels by type through UIM, so a test follows the same registration the window depends on.
class GameplayWindow : public ScreensFixture {
protected:
    // A panel that is not registered reads as closed, so a false result alone does not tell the
    // two cases apart.
    template <class P>
    static bool IsOpen() {
        P* panel = tessmark::UIM::ResolveUIEntity<P>();
        return panel != nullptr && panel->IsOpen.Value();
    }
    // Upgrade buttons, missions, shop button, daily-rewards button.
    static std::vector<bool> Gated() {
        // The expected lists in the tests follow this order, so a panel added here needs a place
        // in each of them.
        return {IsOpen<UIPUpgradeButtons>(), IsOpen<UIPMiniMissions>(), IsOpen<UIPShopButton>(),
                IsOpen<UIPDailyRewardsButton>()};
    }
};

TEST_F(GameplayWindow, EachThresholdOpensItsPanelsTheMomentTheTotalReachesIt) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    auto* window = tessmark::UIM::ResolveUIEntity<UIWGameplay>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen.Value());
    EXPECT_EQ(Gated(), (std::vector<bool>{false, false, false, false})) << "a fresh game shows none of them";
    // The defaults: upgrades from 1, the shop and daily-rewards buttons from 2, missions from 3.
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {1, {true, false, false, false}},
        {2, {true, false, true, true}},
        {3, {true, true, true, true}},
    };
    // The total only rises through the cases, so each row also checks that panels opened earlier
    // stay open: at 2 the upgrade buttons from 1 are still expected. The 0.6 s leaves the panels
    // time to open.
    for (const auto& [total, open] : cases) {
        Data->TotalLevelsGained.SetValue(total);
        App.StepFor(0.6);
        EXPECT_EQ(Gated(), open) << "at a total of " << total;
    }
}

TEST_F(GameplayWindow, ATotalAlreadyAtTheThresholdsOpensThemAtShowAndComingBackShowsThemOnce) {
    ASSERT_TRUE(PlayWithContinentsButton());
    EXPECT_EQ(Gated(), (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(OpenSelection());
    EXPECT_EQ(Gated(), (std::vector<bool>{false, false, false, false})) << "the selection does not list them";
    // Going back to the continent shows the window a second time, with the total unchanged, so the
    // panels have to open from the value found at show and not from a change of it.
    ASSERT_TRUE(GoToShownContinent());
    App.StepFor(1.0);
    EXPECT_EQ(Gated(), (std::vector<bool>{true, true, true, true}));
    auto* manager = tessmark::Managers::Resolve<tessmark::UIManager>();
    // IsOpen would be true for a panel listed twice as well, so the manager's list itself is
    // counted.
    int upgrades = 0;
    for (tessmark::UIPanel* panel : manager->ShowedPanels()) upgrades += dynamic_cast<UIPUpgradeButtons*>(panel) != nullptr;
    EXPECT_EQ(upgrades, 1);
}

class GameplayWindowOpenFromStart : public GameplayWindow {
protected:
    // The switch is set after the base SetUp has filled Options and before Play uses them. The
    // config is copied first, so the change stays out of the object Options pointed to.
    void SetUp() override {
        GameplayWindow::SetUp();
        auto dev = std::make_shared<DevConfig>(*Options.Dev);
        dev->OpenEuropeFromStart = true;
        Options.Dev = dev;
    }
};

TEST_F(GameplayWindowOpenFromStart, TheSwitchOpensAllButTheMissionCardsAtTheFirstShow) {
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    EXPECT_EQ(Gated(), (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(Bar()->ContinentsButtonAvailable());
    // The switch leaves the missions' own threshold in force: a total of 3 still opens them.
    Data->TotalLevelsGained.SetValue(3);
    App.StepFor(0.6);
    EXPECT_TRUE(IsOpen<UIPMiniMissions>());
}

TEST_F(GameplayWindow, TheStarterPackButtonShowsOnlyForARunningOfferAndOnlyAtShowBegin) {
    ASSERT_TRUE(PlayWithContinentsButton());
    Data->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::InProgress);
    App.StepFor(0.5);
    EXPECT_FALSE(IsOpen<UIPStarterPackOfferButton>()) << "tested at show begin only";
    // Leaving for the selection and coming back gives the window a new show begin, the moment at
    // which the status is read.
    ASSERT_TRUE(OpenSelection());
    ASSERT_TRUE(GoToShownContinent());
    App.StepFor(1.0);
    EXPECT_TRUE(IsOpen<UIPStarterPackOfferButton>());

    for (StarterPackOfferStatusEnum status :
         {StarterPackOfferStatusEnum::Pending, StarterPackOfferStatusEnum::Purchased, StarterPackOfferStatusEnum::Expired}) {
        // The button is hidden by hand before each status, so one left open by the round before
        // cannot pass for one opened by this show.
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ResolveUIEntity<UIPStarterPackOfferButton>()->Hide(false));
        Data->StarterPackOfferStatus.SetValue(status);
        ASSERT_TRUE(OpenSelection());
        ASSERT_TRUE(GoToShownContinent());
        App.StepFor(1.0);
        EXPECT_FALSE(IsOpen<UIPStarterPackOfferButton>()) << static_cast<int>(status);
    }
}

TEST_F(GameplayWindow, ABoosterTimerThatIsNotRegisteredAtShowIsSkippedWithAnError) {
    ASSERT_TRUE(PlayWithContinentsButton());
    auto* timer = tessmark::UIM::ResolveUIEntity<UIPBoosterTimer>();
    ASSERT_NE(timer, nullptr);
    engine::Object::Destroy(timer->GetGameObject());
    // The destruction is complete only after a step; the check below makes sure the panel is
    // really gone before the window looks for it.
    App.Step();
    ASSERT_EQ(tessmark::UIM::ResolveUIEntity<UIPBoosterTimer>(), nullptr);
    // A running offer makes the starter-pack button due at the next show, which gives the test
    // something to see after the step that fails.
    Data->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::InProgress);
    ASSERT_TRUE(OpenSelection());
    const tessmark::DateTime now = tessmark::DateTime::Now();
    // The booster is made to end 600 s from now, so the window has a reason to show the timer.
    // With no time left the missing panel might not be asked for and no error would come.
    Data->TimeBoosterEnds.SetValue(tessmark::DateTime(now.Ticks() + 600 * tessmark::DateTime::TicksPerSecond, now.Kind()));
    App.Step();
    ASSERT_GT(Meta->TimeTillBoosterEnds.Value().count(), 0);
    // Cleared just before the return, so the error found below comes from this show.
    App.ClearLogs();
    ASSERT_TRUE(GoToShownContinent());
    App.StepFor(1.0);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "UIPBoosterTimer is not registered"));
    EXPECT_TRUE(IsOpen<UIPStarterPackOfferButton>()) << "the step after it still runs";
    EXPECT_TRUE(tessmark::UIM::ResolveUIEntity<UIWGameplay>()->IsOpen.Value());
}

} // namespace
} // namespace game::test
