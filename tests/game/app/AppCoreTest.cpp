/*
 * Tests AppCore without the loading scene: in the main scene launched directly, in a scene holding
 * nothing but AppCore, and through its developer switches alone. The scene tests step simulated
 * frames and watch the static APP_INITIALIZED flag and the number of launch log lines. The switch
 * test needs no scene and reads the global log state after each combination.
 */
#include "game/app/AppCore.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/modules/MNetwork.h"
#include "game/save/MData.h"
#include "game/config/DevConfig.h"
#include "tests/game/app/AppStartFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using MainSceneAlone = AppStartFixture;

TEST_F(MainSceneAlone, StartsTheLaunchItselfOnceManagersAndSystemsAreReady) {
    Launch(AppLoader::MAIN_SCENE);
    EXPECT_FALSE(AppCore::APP_INITIALIZED.Value());
    // The flag is still false straight after the launch, so initialising needs stepped time; two
    // seconds is the most it may take.
    ASSERT_TRUE(StepUntil([] { return AppCore::APP_INITIALIZED.Value(); }, 2.0));
    EXPECT_NE(tessmark::Managers::Resolve<MData>(), nullptr);
    // Screens resolve the network state; without it in the scene they would wait out the time-out.
    EXPECT_NE(tessmark::Managers::Resolve<tessmark::MNetwork>(), nullptr);
    EXPECT_EQ(engine::Time::TargetFrameRate(), AppCore::TARGET_FRAME_RATE);
    EXPECT_FALSE(engine::Application::RunInBackground);
    App.StepFrames(3);
    EXPECT_FALSE(AppLoader::IsLoadingFromLoadingScene);
    EXPECT_EQ(LaunchLogs(), 1u);
    // Two more seconds give a repeated launch the chance to show up as a second log line.
    App.StepFor(2.0);
    EXPECT_EQ(LaunchLogs(), 1u);
    EXPECT_TRUE(AppCore::APP_INITIALIZED.Value());
}

// Initialisation completes even in the bare scene, but the steps behind it need the configuration:
// an error names the absent manager and no launch is logged.
TEST_F(MainSceneAlone, WithoutConfigurationTheStepsAfterInitialisationDoNotRun) {
    engine::SceneManager::RegisterScene("Bare", [](engine::Scene& scene) {
        engine::GameObject::Create("AppCore", &scene)->AddComponent<AppCore>();
    });
    engine::SceneManager::LoadScene("Bare");
    App.StepFrames(3);
    EXPECT_TRUE(AppCore::APP_INITIALIZED.Value());
    // Moves the real clock in one jump, so the test doesn't step through 31 seconds of frames.
    App.AdvanceRealTime(31.0);
    App.StepFrames(2);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "MConfig is not registered"));
    EXPECT_EQ(LaunchLogs(), 0u);
}

TEST(AppCoreDevSwitches, TheForcingSwitchesComeLastSoEnablingWins) {
    struct Case {
        const char* Name;
        bool DevPanel, ForceDisable, ForceEnable, DevelopmentBuild;
        bool LogOn;
    } cases[] = {
        {"development build", false, false, false, true, true},
        {"shipped build", false, false, false, false, false},
        {"shipped build with the panel", true, false, false, false, true},
        {"forced off", false, true, false, true, false},
        {"forced on in a shipped build", false, false, true, false, true},
        {"both forced", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Each case starts with the log on, so the cases expecting it off pass only if the
        // switches turn it off.
        engine::Log::SetEnabled(true);
        DevConfig dev;
        dev.EnableDevPanel = c.DevPanel;
        dev.ForceDebugLogDisable = c.ForceDisable;
        dev.ForceDebugLogEnable = c.ForceEnable;
        AppCore::ApplyDevSwitches(dev, c.DevelopmentBuild);
        EXPECT_EQ(engine::Log::IsEnabled(), c.LogOn) << c.Name;
    }
    // The log state is global, and the last case is not relied on to leave it on for later tests.
    engine::Log::SetEnabled(true);
}

} // namespace
} // namespace game::test
