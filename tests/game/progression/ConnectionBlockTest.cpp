/*
 * Switches the simulated network off and on through the developer panel and checks when the
 * blocking popup covers the game and stops its clock. PlayArmed comes first: it stores the
 * tutorial flag, starts the game and finds the manager and the popup that the tests then watch.
 * SetNetwork changes the reachability, and stepping the app lets the game react. The last test
 * drives the loading overlay from the same panel and needs no armed manager.
 */
#include "game/progression/MNoConnectionBlock.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPConnectionProblemBlock.h"
#include "game/screens/UIPNoConnectionBlock.h"
#include "tests/game/services/DevPanelFixture.h"

#include <algorithm>
#include <filesystem>

namespace game::test {
namespace {

class ConnectionBlock : public DevPanelFixture {
protected:
    // Returns true when the arming matches tutorialDone. With false, the wait has to run its full
    // 3 s without the manager arming, so success then means that it stayed unarmed. The flag is
    // stored before Play because finishing the tutorial later in the run does not arm the block.
    bool PlayArmed(bool tutorialDone = true) {
        engine::PlayerPrefs::SetInt("UpgradeTutorialCompleted", tutorialDone ? 1 : 0);
        engine::PlayerPrefs::Save();
        if (!Play()) return false;
        Manager = tessmark::Managers::Resolve<MNoConnectionBlock>();
        Block = tessmark::UIM::ResolveUIEntity<UIPNoConnectionBlock>();
        if (Manager == nullptr || Block == nullptr) return false;
        // 1 s after the launch (or the ad SDK's start-up) the block arms.
        return StepUntil([this] { return Manager->IsArmed(); }, 3.0) == tutorialDone;
    }
    // Opens the panel if needed and leaves it open, so a test that looks at or taps the game
    // closes it afterwards. A failed ASSERT ends only this helper, not the calling test.
    void SetNetwork(bool reachable) {
        if (!platform::DebugPanel::IsOpen()) {
            ASSERT_TRUE(OpenPanel());
        }
        const bool now = engine::Reachability::Get() != engine::NetworkReachability::NotReachable;
        // The button toggles, so it is pressed only when the state differs; a needless click would
        // turn the network the wrong way.
        if (now != reachable) Click(Center("Network reachable"));
        ASSERT_EQ(engine::Reachability::Get() != engine::NetworkReachability::NotReachable, reachable);
    }

    MNoConnectionBlock* Manager = nullptr;
    UIPNoConnectionBlock* Block = nullptr;
};

TEST_F(ConnectionBlock, ALostNetworkBlocksPlayAndStopsTheClockUntilItReturns) {
    ASSERT_TRUE(PlayArmed());
    SetNetwork(false);
    ASSERT_TRUE(ClosePanel());
    App.StepFor(0.5); // the block's fade
    ASSERT_TRUE(Block->IsOpen.Value());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double gameTime = engine::Time::TimeSinceStart();
    App.StepFor(1.0);
    // Game time stands still at a time scale of 0 although the app goes on stepping frames, so the
    // two readings must be exactly equal.
    EXPECT_EQ(engine::Time::TimeSinceStart(), gameTime);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/no-connection-block.png"));
    const engine::Color32 centre = Device.ReadPixel(270, 480);
    EXPECT_GT(centre.r, 230); // the white card over the shade
    const engine::Color32 corner = Device.ReadPixel(520, 800); // above the ad banner
    EXPECT_LT(corner.r, 60); // the dark shade over the map

    // A tap on a city under the block opens nothing.
    auto* popup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    Click({270.0f, 200.0f});
    EXPECT_FALSE(popup->IsOpen.Value());

    SetNetwork(true);
    App.StepFor(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Block->IsOpen.Value());
    App.StepFor(0.5);
    // About half a second has passed since the clock was seen running again; the limit of 0.4
    // leaves room for frame rounding.
    EXPECT_GT(engine::Time::TimeSinceStart(), gameTime + 0.4);
}

TEST_F(ConnectionBlock, ANetworkBackDuringTheBlocksFadeLeavesTheClockRunningAndTheBlockHidden) {
    ASSERT_TRUE(PlayArmed());
    SetNetwork(false);
    App.Step();
    // One frame is enough for the popup to count as open, while its fade is still running. That
    // puts the network's return in the middle of the fade.
    ASSERT_TRUE(Block->IsOpen.Value());
    SetNetwork(true); // within the block's fade
    // Longer than the fade, so a fade that stopped the clock or showed the block at its end would
    // be caught here.
    App.StepFor(1.0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Block->IsOpen.Value());
}

TEST_F(ConnectionBlock, APlayerBeforeTheUpgradeTutorialIsNeverBlocked) {
    ASSERT_TRUE(PlayArmed(/*tutorialDone=*/false));
    Data->UpgradeTutorialCompleted.SetValue(true); // finishing it later in the run changes nothing
    SetNetwork(false);
    App.StepFor(2.0);
    EXPECT_FALSE(Block->IsOpen.Value());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ConnectionBlock, BuyingNoAdsLiftsTheBlockForGood) {
    ASSERT_TRUE(PlayArmed());
    SetNetwork(false);
    App.StepFor(0.5);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // Bought while the block is up and the clock stands, so the purchase itself has to lift both.
    Data->NoAdsPurchased.SetValue(true);
    App.StepFor(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Block->IsOpen.Value());
    EXPECT_FALSE(Manager->IsArmed());
    // The network must come back before it can be lost again. That second loss would bring the
    // block back if the manager were still armed.
    SetNetwork(true);
    SetNetwork(false);
    App.StepFor(1.0);
    EXPECT_FALSE(Block->IsOpen.Value());
}

TEST_F(ConnectionBlock, TheLoadingOverlayStepsItsDotsAndClosesWithOrWithoutTheNotice) {
    ASSERT_TRUE(PlayWithPanel());
    auto* overlay = tessmark::UIM::ResolveUIEntity<UIPConnectionProblemBlock>();
    ASSERT_NE(overlay, nullptr);
    Click(Center("Show loading overlay"));
    ASSERT_TRUE(overlay->IsOpen.Value());
    ASSERT_TRUE(ClosePanel());
    // The frames of the clicks above already passed some of the first step; start counting afresh.
    tessmark::TaskExtension::RunParallel(overlay->Show(true)); // shown already: nothing restarts
    std::vector<std::string> seen;
    for (int i = 0; i < 80; ++i) {
        // The text is read on every frame but stored only when it changes, so the list holds the
        // order of the steps and not their length.
        const std::string text = overlay->LoadText()->GetText();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        App.Step();
    }
    // Five texts make four changes, which is one whole round including the step from three dots
    // back to none.
    ASSERT_GE(seen.size(), 5u);
    const std::vector<std::string> cycle = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    for (size_t i = 1; i < seen.size(); ++i) {
        const auto at = std::find(cycle.begin(), cycle.end(), seen[i - 1]);
        ASSERT_NE(at, cycle.end());
        // The first text may be any of the four, so each one is checked against its predecessor.
        // After "LOADING..." at index 3 comes (3 + 1) % 4 = 0, which is "LOADING".
        EXPECT_EQ(seen[i], cycle[(static_cast<size_t>(at - cycle.begin()) + 1) % cycle.size()]);
    }
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/loading-overlay.png"));

    ASSERT_TRUE(OpenPanel());
    Click(Center("Close overlay with problem notice"));
    EXPECT_TRUE(overlay->ConnectionProblemPanel()->IsActiveInHierarchy());
    EXPECT_FALSE(overlay->LoadingPanel()->IsActiveSelf());
    ASSERT_TRUE(ClosePanel());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/connection-problem-notice.png"));
    const std::string frozen = overlay->LoadText()->GetText();
    App.StepFor(1.0);
    // The notice keeps the overlay up for more than 1 s after the panel closes, and by 1.7 s it
    // has closed by itself.
    EXPECT_TRUE(overlay->IsOpen.Value());
    EXPECT_EQ(overlay->LoadText()->GetText(), frozen); // the loading steps stopped
    App.StepFor(0.7);
    EXPECT_FALSE(overlay->IsOpen.Value());

    ASSERT_TRUE(OpenPanel());
    Click(Center("Show loading overlay"));
    ASSERT_TRUE(overlay->IsOpen.Value());
    // The notice hid the loading panel, so a new showing has to bring it back.
    EXPECT_TRUE(overlay->LoadingPanel()->IsActiveSelf());
    Click(Center("Close overlay"));
    App.Step();
    EXPECT_FALSE(overlay->IsOpen.Value());
    const std::string last = overlay->LoadText()->GetText();
    App.StepFor(1.0);
    EXPECT_EQ(overlay->LoadText()->GetText(), last); // nothing runs after the hide
}

} // namespace
} // namespace game::test
