// Start-up and the continent record: how long the game's own work takes from opening the loading
// scene to AppCore::APP_INITIALIZED (the fixed waits of the loading timeline pass on a virtual
// clock, so only real work is timed), and saving and loading the record of the largest continent.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderDevice.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/config/ConfigAssets.h"
#include "game/save/MData.h"
#include "game/app/MainSceneBuilder.h"
#include "game/services/MAds.h"
#include "game/map/CContinent.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/model/ContinentMapLoader.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"
#include "tests/support/TestApp.h"

#include "bench/LaunchPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A fresh data folder each time: the first start of a new installation, with every shipped
// continent built into the main scene. Frames are 1/60 s of virtual time; the wall time of the
// frames (scene builds, registrations, record loads) is what is measured.
void BM_StartupToAppInitialized(benchmark::State& state) {
    uint64_t syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::test::TestApp app;
            bench::ResetPlatformForLaunch();
            platform::AdMediationSdk::InitConfig().InitDelaySeconds = 0.0;
            game::MainSceneBuilder::RegisterScenes();
            const uint64_t syncsBefore = engine::AtomicFile::SyncCount();
            state.ResumeTiming();
            engine::SceneManager::LoadScene(game::AppLoader::LOADING_SCENE);
            int frames = 0;
            while (!game::AppCore::APP_INITIALIZED.Value() && frames < 600) {
                app.Step();
                ++frames;
            }
            state.PauseTiming();
            syncs = engine::AtomicFile::SyncCount() - syncsBefore;
            if (!game::AppCore::APP_INITIALIZED.Value()) state.SkipWithError("start-up did not finish");
            state.counters["frames"] = frames;
        }
        bench::ResetPlatformForLaunch();
        state.ResumeTiming();
    }
    // File syncs (fsync of a file or of its folder) made from opening the loading scene to APP_INITIALIZED.
    state.counters["syncs"] = static_cast<double>(syncs);
}
BENCHMARK(BM_StartupToAppInitialized)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the idle main scene after start-up (every shipped continent built) on a headless
// 540 x 960 screen: Arg 1 fills every frame's pixels as headless runs did before, Arg 0 only builds
// and submits the frame, as a headless run now does for the frames it writes no picture of.
void BM_IdleMainSceneFrameHeadless(benchmark::State& state) {
    engine::test::TestApp app;
    engine::RenderDevice device;
    engine::RenderDeviceOptions options;
    options.Headless = true;
    options.RasterizeOnlyScreenshots = state.range(0) == 0;
    if (!device.Open(options)) {
        state.SkipWithError("no headless device");
        return;
    }
    const bool launched = bench::LaunchGame(app);
    app.StepFrames(120);
    if (!launched) state.SkipWithError("start-up did not finish");
    for (auto _ : state) app.Step();
    state.counters["draw_calls"] = device.LastFrameStats().DrawCalls;
    engine::SceneManager::Reset();
    device.Close();
    bench::ResetPlatformForLaunch();
}
BENCHMARK(BM_IdleMainSceneFrameHeadless)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The largest shipped continent with a played-through record: every area open, every city graded,
// four roads per city.
struct LargestContinent {
    engine::test::TestApp App;
    game::CContinent* Continent = nullptr;
    game::MData* Data = nullptr;

    LargestContinent() {
        engine::SceneManager::RegisterScene("Bench", [this](engine::Scene& scene) {
            auto maps = game::ContinentMapLoader::LoadFolder(game::ConfigAssets::AssetsFolder() / "continents");
            const game::ValidContinentMap* largest = nullptr;
            for (const game::ValidContinentMap& map : maps.Maps)
                if (largest == nullptr || map->Counts.Cities > (*largest)->Counts.Cities) largest = &map;
            if (largest != nullptr) Continent = game::ContinentSceneBuilder().Build(*largest, &scene);
            Data = engine::GameObject::Create("MData", &scene)->AddComponent<game::MData>();
        });
        engine::SceneManager::LoadScene("Bench");
        if (Continent == nullptr) return;
        Data->LoadContinentData(*Continent);
        game::ContinentSaveData& record = *Data->CCData;
        Data->SetContinentDataToMaxed(record);
        record.WasLaunchedBefore = true;
        record.Money = 123456789.125;
        record.SetLastActiveTime(tessmark::DateTime::Now());
        Data->SaveContinentData(record);
    }
};

void BM_SaveLargestContinentRecord(benchmark::State& state) {
    LargestContinent bench;
    if (bench.Continent == nullptr) {
        state.SkipWithError("no continent map");
        return;
    }
    for (auto _ : state) {
        bench.Data->SaveContinentData(*bench.Data->CCData);
        // A record's save is written at the end of its frame; here, as at a pause, at once.
        engine::PlayerPrefs::SavePending();
    }
    state.counters["cities"] = static_cast<double>(bench.Data->CCData->CitiesData.size());
    state.counters["roads"] = static_cast<double>(bench.Data->CCData->RoadsData.size());
    state.counters["bytes"] = static_cast<double>(engine::JsonSerializer::ToJson(*bench.Data->CCData).size());
}
BENCHMARK(BM_SaveLargestContinentRecord)->Unit(benchmark::kMillisecond);

void BM_LoadLargestContinentRecord(benchmark::State& state) {
    LargestContinent bench;
    if (bench.Continent == nullptr) {
        state.SkipWithError("no continent map");
        return;
    }
    for (auto _ : state) {
        bench.Data->LoadContinentData(*bench.Continent);
        benchmark::DoNotOptimize(bench.Data->CCData.get());
    }
}
BENCHMARK(BM_LoadLargestContinentRecord)->Unit(benchmark::kMillisecond);

} // namespace
