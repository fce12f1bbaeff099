#pragma once
// The platform stand-ins set back for a bench that starts the whole game: a fresh consent module,
// an ad SDK that was never started, and a player who answers the consent forms at once (the game's
// own consent popup stays off), so a launch runs through without a hand on the screen.
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/config/ConfigAssets.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

namespace bench {

inline void ResetPlatformForLaunch() {
    platform::ConsentModule::Instance().ResetRunState();
    platform::ConsentModule::ResetSettings();
    platform::AdMediationSdk::ResetInitialisation();
    platform::ConsentModule::Config().SimulatedPlayer = true;
    platform::AdMediationSdk::LoadSettingsOnce(game::ConfigAssets::ConfigFolder() / "AdMediation.json");
    platform::AdMediationSdk::Config().ShowGdpr = false;
    platform::AppAnalytics::Reset();
    game::AppCore::ResetForNewRun();
    game::AppLoader::IsLoadingFromLoadingScene = false;
    game::MAds::MaxSdkInitialised.SetValue(false);
}

// Opens the headless device a launched game draws on, filling pixels only for screenshots. False,
// with the bench marked as skipped, when there is none.
inline bool OpenHeadlessDevice(engine::RenderDevice& device, benchmark::State& state) {
    engine::RenderDeviceOptions options;
    options.Headless = true;
    options.RasterizeOnlyScreenshots = true;
    if (device.Open(options)) return true;
    state.SkipWithError("no headless device");
    return false;
}

// Starts the whole game on the headless device the caller has opened: the platform set back, the ad
// SDK starting at once, the loading scene stepped until it has gone (at most 1200 frames). True when
// the game's start-up finished.
inline bool LaunchGame(engine::test::TestApp& app) {
    ResetPlatformForLaunch();
    platform::AdMediationSdk::InitConfig().InitDelaySeconds = 0.0;
    game::MainSceneBuilder::RegisterScenes();
    engine::SceneManager::LoadScene(game::AppLoader::LOADING_SCENE);
    for (int frames = 0; frames < 1200 && engine::SceneManager::GetSceneByName(game::AppLoader::LOADING_SCENE) != nullptr; ++frames)
        app.Step();
    return game::AppCore::APP_INITIALIZED.Value();
}

} // namespace bench
