#pragma once
// A whole start of the game in the test app: the real scenes, the platform stand-ins set back to a
// fresh device, and helpers to step until something holds. NewRun() plays quitting and starting the
// game again in the same data folder.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "framework/ui/UIManager.h"
#include "game/app/MainSceneBuilder.h"
#include "game/screens/UIWEmptyLoading.h"
#include "game/config/ConfigAssets.h"
#include "game/config/DevConfig.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/ads/AudioAdsSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/analytics/ProductAnalytics.h"
#include "platform/consent/ConsentModule.h"
#include "platform/consent/ConsentSettingsEntries.h"
#include "platform/notifications/NotificationService.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::test {


class AppStartFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatform(); }
    void TearDown() override {
        engine::Log::SetEnabled(true);
        ResetPlatform();
    }

    static void ResetPlatform() {
        platform::ConsentModule::Instance().ResetRunState();
        platform::ConsentModule::ResetSettings();
        platform::AdMediationSdk::ResetInitialisation();
        // The shipped ad settings, without the game's consent popup: start-up tests need no hand on
        // the screen (the consent tests switch both back on).
        platform::ConsentModule::Config().SimulatedPlayer = true;
        platform::AdMediationSdk::LoadSettingsOnce(ConfigAssets::ConfigFolder() / "AdMediation.json");
        platform::AdMediationSdk::Config().ShowGdpr = false;
        // The banner's 10 s refresh is an event of its own (a new banner, its paid impression,
        // logged); tests that watch idle frames or time whole flows keep it off unless they test it.
        platform::AdMediationSdk::Config().BannerRefreshes = false;
        platform::AppAnalytics::Reset();
        platform::NotificationService::ResetRunState();
        platform::ConsentSettingsEntries::ResetRunState();
        platform::ProductAnalytics::Reset();
        platform::Attribution::Reset();
        platform::GameAnalytics::Reset();
        platform::AnalyticsFile::Close();
        platform::AudioAdsSdk::Reset();
        AppCore::ResetForNewRun();
        AppLoader::IsLoadingFromLoadingScene = false;
        MAds::MaxSdkInitialised.SetValue(false);
    }

    void Launch(const char* scene = AppLoader::LOADING_SCENE) {
        MainSceneBuilder::RegisterScenes(Options);
        engine::SceneManager::LoadScene(scene);
    }

    // Steps frames of 1/60 s until done answers true or seconds of game time passed.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            App.Step();
        }
        return done();
    }

    static bool LoadingSceneGone() { return engine::SceneManager::GetSceneByName(AppLoader::LOADING_SCENE) == nullptr; }
    static AppLoader* Loader() {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(AppLoader::LOADING_SCENE);
        if (scene == nullptr || scene->GetRootCount() == 0) return nullptr;
        return scene->GetRootGameObjects()[0]->GetComponent<AppLoader>();
    }

    // How often the game's launch has started in this run: each start shows the empty loading
    // window, and every window show stays on the UI manager's stack (logging is off in release).
    static size_t LaunchLogs() {
        const auto* ui = tessmark::Managers::Resolve<tessmark::UIManager>();
        if (ui == nullptr) return 0;
        size_t count = 0;
        for (const tessmark::UIWindow* window : ui->WindowsStack())
            if (dynamic_cast<const UIWEmptyLoading*>(window) != nullptr) ++count;
        return count;
    }

    // Quits and starts again in the same data folder; what was not saved is gone.
    void NewRun() {
        engine::SceneManager::UnloadScene(AppLoader::MAIN_SCENE);
        engine::SceneManager::UnloadScene(AppLoader::LOADING_SCENE);
        App.Step();
        ResetPlatform();
        engine::PlayerPrefs::Reload();
        App.ClearLogs();
    }

    // A shipped build turns the log off at start-up; these tests read the log, so they force it on
    // the way the game's development switch does, and read the same in every build.
    static std::shared_ptr<const DevConfig> LogForcedOn() {
        const std::shared_ptr<const DevConfig> shipped = ConfigAssets::Load<DevConfig>("DevConfig");
        auto dev = std::make_shared<DevConfig>(shipped ? *shipped : DevConfig{});
        dev->ForceDebugLogEnable = true;
        return dev;
    }

    engine::test::TestApp App;
    MainSceneOptions Options{.Continents = false, .Dev = LogForcedOn(), .Features = nullptr, .ChoiceEvents = nullptr};
};

} // namespace game::test
